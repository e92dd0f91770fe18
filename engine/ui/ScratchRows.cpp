/*
 * Scales rows of bytes by other bytes with rounded division by 255, for erasing mask cells and for
 * composing texture pixels. With SSE2 each entry point handles whole blocks first and passes the
 * index it reached to a scalar tail; without it the tail does the whole row. Both paths must round
 * alike, or a cell's result would depend on its place in the row.
 */
#include "engine/ui/ScratchRows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::scratch_rows {
namespace {

// Adds to countedRemoved without clearing it, because the vector loop may already have put its
// share there.
uint32_t EraseTail(uint8_t* cells, const uint8_t* brush, const uint8_t* counted, int from, int n,
                   uint32_t& countedRemoved) {
    uint32_t removed = 0;
    for (int i = from; i < n; ++i) {
        const uint32_t m = cells[i];
        // For m = 200 and a = 100 this is 200 × 155 = 31000, which gives 122, so 78 is removed.
        const uint32_t next = Div255(m * (255u - brush[i]));
        cells[i] = static_cast<uint8_t>(next);
        removed += m - next;
        if (counted) countedRemoved += (m - next) * counted[i];
    }
    return removed;
}

void ComposeTail(uint32_t* out, const uint8_t* mask, const uint32_t* cover, int from, int n) {
    for (int i = from; i < n; ++i) {
        const uint32_t source = cover ? cover[i] : 0xffffffffu;
        // Only the alpha byte is scaled; the colour bits pass through. Cover 0x80336699 under mask
        // 128 gives 128 × 128 / 255 = 64, so 0x40336699.
        out[i] = (Div255((source >> 24) * mask[i]) << 24) | (source & 0x00ffffffu);
    }
}

#if defined(__SSE2__)

// Div255 on eight 16-bit lanes, exact for v up to 255 × 255: t = v + 127, (t + 1 + t / 256) / 256.
__m128i Div255Lanes(__m128i v) {
    // No lane overflows: the largest product, 65025, gives t = 65152, and adding 1 and 254 makes
    // 65407, still below 65536.
    const __m128i t = _mm_add_epi16(v, _mm_set1_epi16(127));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_set1_epi16(1)), _mm_srli_epi16(t, 8)), 8);
}

// _mm_sad_epu8 leaves one partial sum in each 64-bit half, at most 8 × 255 = 2040, so the low 32
// bits of each half hold it whole.
uint32_t Sum(__m128i sad) {
    return static_cast<uint32_t>(_mm_cvtsi128_si32(sad)) +
           static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sad, sad)));
}

#endif

}  // namespace

uint32_t EraseRow(uint8_t* cells, const uint8_t* brush, const uint8_t* counted, int n,
                  uint32_t& countedRemoved) {
    uint32_t removed = 0;
    countedRemoved = 0;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    // A row of 37 cells takes two blocks here and leaves five to the tail. Loads and stores are
    // unaligned because a run may start at any column.
    for (; i + 16 <= n; i += 16) {
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + i));
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(brush + i));
        // Bytes are widened to 16 bits since a product can reach 65025, which still fits an
        // unsigned lane.
        const __m128i low = Div255Lanes(
            _mm_mullo_epi16(_mm_unpacklo_epi8(m, zero), _mm_sub_epi16(full, _mm_unpacklo_epi8(a, zero))));
        const __m128i high = Div255Lanes(
            _mm_mullo_epi16(_mm_unpackhi_epi8(m, zero), _mm_sub_epi16(full, _mm_unpackhi_epi8(a, zero))));
        const __m128i next = _mm_packus_epi16(low, high);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + i), next);
        // next is never above m, so the byte subtraction cannot wrap.
        const __m128i gone = _mm_sub_epi8(m, next);
        removed += Sum(_mm_sad_epu8(gone, zero));
        if (counted) {
            // Counted bytes are 0 or 1; 0 − 1 is the all-ones byte that keeps a lane.
            const __m128i keep =
                _mm_sub_epi8(zero, _mm_loadu_si128(reinterpret_cast<const __m128i*>(counted + i)));
            countedRemoved += Sum(_mm_sad_epu8(_mm_and_si128(gone, keep), zero));
        }
    }
#endif
    return removed + EraseTail(cells, brush, counted, i, n, countedRemoved);
}

void ComposeRow(uint32_t* out, const uint8_t* mask, const uint32_t* cover, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i ones = _mm_set1_epi8(-1);
    const __m128i zero = _mm_setzero_si128();
    if (!cover) {
        // Interleaving the mask bytes under all-ones bytes gives 0xmmFFFFFF per pixel.
        for (; i + 16 <= n; i += 16) {
            const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + i));
            const __m128i low = _mm_unpacklo_epi8(ones, m);
            const __m128i high = _mm_unpackhi_epi8(ones, m);
            auto* target = reinterpret_cast<__m128i*>(out + i);
            _mm_storeu_si128(target, _mm_unpacklo_epi16(ones, low));
            _mm_storeu_si128(target + 1, _mm_unpackhi_epi16(ones, low));
            _mm_storeu_si128(target + 2, _mm_unpacklo_epi16(ones, high));
            _mm_storeu_si128(target + 3, _mm_unpackhi_epi16(ones, high));
        }
    } else {
        const __m128i colour = _mm_set1_epi32(0x00ffffff);
        // Eight pixels per step here, because the cover's four-byte pixels already fill two
        // registers.
        for (; i + 8 <= n; i += 8) {
            const __m128i s0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cover + i));
            const __m128i s1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cover + i + 4));
            // The eight cover alphas and mask cells as 16-bit lanes.
            const __m128i alpha = _mm_packs_epi32(_mm_srli_epi32(s0, 24), _mm_srli_epi32(s1, 24));
            const __m128i m =
                _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(mask + i)), zero);
            const __m128i shown = Div255Lanes(_mm_mullo_epi16(alpha, m));
            // Widening to 32 bits and shifting by 24 puts each scaled alpha in its pixel's top
            // byte, with zeros below for the colour.
            const __m128i a0 = _mm_slli_epi32(_mm_unpacklo_epi16(shown, zero), 24);
            const __m128i a1 = _mm_slli_epi32(_mm_unpackhi_epi16(shown, zero), 24);
            auto* target = reinterpret_cast<__m128i*>(out + i);
            _mm_storeu_si128(target, _mm_or_si128(a0, _mm_and_si128(s0, colour)));
            _mm_storeu_si128(target + 1, _mm_or_si128(a1, _mm_and_si128(s1, colour)));
        }
    }
#endif
    ComposeTail(out, mask, cover, i, n);
}

}  // namespace engine::scratch_rows
