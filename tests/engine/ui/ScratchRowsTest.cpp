/*
 * Compares the row routines for erasing and composing with plain per-cell integer formulas.
 * Results must match exactly, because the removed amounts are summed and a rounding difference of
 * one would change the totals. Erasing works in place and is run with and without a row of counted
 * flags; composing is run with and without a cover.
 */
#include "engine/ui/ScratchRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace engine;

// Every pair of cell and brush value, in rows whose lengths leave tails past the vector blocks.
TEST(ScratchRowsTest, ErasingMatchesTheRoundedProductForEveryCellAndBrushValue) {
    for (const int n : {1, 15, 16, 17, 40, 257}) {
        // Rows of n walk through the 65536 pairs; the last row may run past the end, where the
        // modulo wraps it to the first pairs.
        for (int start = 0; start < 256 * 256; start += n) {
            std::vector<uint8_t> cells(static_cast<size_t>(n));
            std::vector<uint8_t> brush(static_cast<size_t>(n));
            std::vector<uint8_t> counted(static_cast<size_t>(n));
            uint32_t expected = 0;
            uint32_t expectedCounted = 0;
            std::vector<uint8_t> after(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                const int pair = (start + i) % (256 * 256);
                const auto m = static_cast<uint32_t>(pair / 256);
                const auto a = static_cast<uint32_t>(pair % 256);
                cells[static_cast<size_t>(i)] = static_cast<uint8_t>(m);
                brush[static_cast<size_t>(i)] = static_cast<uint8_t>(a);
                counted[static_cast<size_t>(i)] = static_cast<uint8_t>(pair % 3 == 0 ? 1 : 0);
                // Adding 127 before dividing rounds to the nearest value. For a cell of 200 and a
                // brush of 100, 200 * 155 = 31000 and (31000 + 127) / 255 = 122, so 78 is removed.
                const uint32_t next = (m * (255 - a) + 127) / 255;
                after[static_cast<size_t>(i)] = static_cast<uint8_t>(next);
                expected += m - next;
                if (pair % 3 == 0) expectedCounted += m - next;
            }
            // The first call overwrites its cells, so it gets a copy and the second starts from
            // the same values.
            std::vector<uint8_t> plain = cells;
            uint32_t ignored = 0;
            ASSERT_EQ(scratch_rows::EraseRow(plain.data(), brush.data(), nullptr, n, ignored), expected);
            ASSERT_EQ(plain, after) << "n " << n << " from " << start;
            // The flags change what is counted, not what is erased: the returned total and the
            // cells must equal those of the call without flags.
            uint32_t countedRemoved = 0;
            ASSERT_EQ(scratch_rows::EraseRow(cells.data(), brush.data(), counted.data(), n, countedRemoved),
                      expected);
            ASSERT_EQ(countedRemoved, expectedCounted);
            ASSERT_EQ(cells, after);
        }
    }
}

TEST(ScratchRowsTest, ComposingShowsTheCoverWithItsAlphaTimesTheMask) {
    const int n = 256 + 13;
    std::vector<uint8_t> mask(static_cast<size_t>(n));
    std::vector<uint32_t> cover(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Since 7 is odd, the first 256 products cut to a byte take every mask value once; i = 37
        // gives 259, stored as 3.
        mask[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 7);
        cover[static_cast<size_t>(i)] =
            (static_cast<uint32_t>(255 - i % 256) << 24) | (0x123456u + static_cast<uint32_t>(i));
    }
    std::vector<uint32_t> out(static_cast<size_t>(n));
    scratch_rows::ComposeRow(out.data(), mask.data(), cover.data(), n);
    for (int i = 0; i < n; ++i) {
        const uint32_t a = cover[static_cast<size_t>(i)] >> 24;
        const uint32_t m = mask[static_cast<size_t>(i)];
        // Only the alpha is scaled; the colour bits pass unchanged. At i = 10 the alpha is 245 and
        // the mask 70, so the result is (17150 + 127) / 255 = 67.
        ASSERT_EQ(out[static_cast<size_t>(i)],
                  (((a * m + 127) / 255) << 24) | (cover[static_cast<size_t>(i)] & 0xffffffu))
            << i;
    }
    // Without a cover the row is white with the mask as its alpha, the same as an opaque white
    // cover would give.
    scratch_rows::ComposeRow(out.data(), mask.data(), nullptr, n);
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(out[static_cast<size_t>(i)],
                  (static_cast<uint32_t>(mask[static_cast<size_t>(i)]) << 24) | 0xffffffu)
            << i;
}

}  // namespace
