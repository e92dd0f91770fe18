/*
 * Tells the kind of an encoded clip by its first bytes and works out its sample rate, channels and
 * sample frames without decoding the sound. ReadClipHeader picks one of three readers, which walk
 * the bytes page by page, chunk by chunk or frame by frame and check each size against what is
 * left. The number helpers read little-endian values and do not check bounds, so a reader must
 * test the size before calling them. Failures go through Fail, which returns nothing and fills why
 * if the caller gave one.
 */
#include "engine/audio/ClipHeader.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

uint8_t U8(std::string_view b, size_t at) { return static_cast<uint8_t>(b[at]); }

// The low byte comes first: the bytes 0x44 0xAC give 0xAC44, which is 44100.
uint16_t U16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(U8(b, at) | (U8(b, at + 1) << 8));
}

uint32_t U32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(U16(b, at)) | (static_cast<uint32_t>(U16(b, at + 2)) << 16);
}

uint64_t U64(std::string_view b, size_t at) {
    return static_cast<uint64_t>(U32(b, at)) | (static_cast<uint64_t>(U32(b, at + 4)) << 32);
}

// The test of at keeps substr from throwing; near the end substr returns a shorter piece, which
// then compares unequal.
bool Has(std::string_view b, size_t at, std::string_view text) {
    return at <= b.size() && b.substr(at, text.size()) == text;
}

std::optional<ClipHeader> Fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return std::nullopt;
}

// Pages follow one another, each giving its own length; the granule position of the last page of
// the stream that carries the Vorbis identification header counts its sample frames.
std::optional<ClipHeader> ReadOgg(std::string_view b, std::string* why) {
    constexpr size_t PAGE_HEADER = 27;
    ClipHeader header{AudioFormat::Ogg};
    bool identified = false;
    uint32_t serial = 0;
    int64_t lastGranule = -1;
    size_t at = 0;
    while (at + PAGE_HEADER <= b.size() && Has(b, at, "OggS")) {
        // Byte 26 counts the entries of the segment table that follows the fixed header, and the
        // entries add up to the body size. Entries of 255, 255 and 10 mean a 30-byte header and a
        // 520-byte body.
        const size_t segments = U8(b, at + 26);
        const size_t bodyAt = at + PAGE_HEADER + segments;
        if (bodyAt > b.size()) break;
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += U8(b, at + PAGE_HEADER + i);
        // A page cut short ends the stream; the complete pages before it still play.
        if (bodyAt + body > b.size()) break;
        const uint32_t pageSerial = U32(b, at + 14);
        const auto granule = static_cast<int64_t>(U64(b, at + 6));
        if (!identified) {
            // The identification packet has type 1 in byte 0, "vorbis" in bytes 1 to 6, the
            // channel count in byte 11 and the rate in bytes 12 to 15, hence the minimum of 16.
            if (body < 16 || U8(b, bodyAt) != 1 || !Has(b, bodyAt + 1, "vorbis"))
                return Fail(why, "an OGG stream that is not Vorbis");
            header.channels = U8(b, bodyAt + 11);
            const uint32_t rate = U32(b, bodyAt + 12);
            if (header.channels == 0 || rate == 0 || rate > 768000)
                return Fail(why, "a Vorbis identification header without channels or sample rate");
            header.frequency = static_cast<int>(rate);
            serial = pageSerial;
            identified = true;
        } else if (pageSerial == serial && granule >= 0) {
            // A granule position of -1 marks a page on which no packet ends, so negative values
            // must not replace the last real count. Pages of other streams are told apart by their
            // serial.
            lastGranule = granule;
        }
        at = bodyAt + body;
    }
    if (!identified) return Fail(why, "an OGG file cut short before its identification header");
    // Without a later page that gives a count, lastGranule is still -1; the clip is then accepted
    // with a length of 0.
    header.samples = std::max<int64_t>(lastGranule, 0);
    return header;
}

std::optional<ClipHeader> ReadWav(std::string_view b, std::string* why) {
    if (b.size() < 12 || !Has(b, 8, "WAVE")) return Fail(why, "a RIFF file that is not WAVE");
    ClipHeader header{AudioFormat::Wav};
    bool haveFormat = false;
    bool haveData = false;
    uint16_t tag = 0;
    uint16_t blockAlign = 0;
    uint32_t byteRate = 0;
    size_t dataBytes = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const size_t length = U32(b, at + 4);
        const size_t bodyAt = at + 8;
        // A chunk that claims more than the file holds counts with the bytes present, so a data
        // chunk cut short still gives a length.
        const size_t available = std::min(length, b.size() - bodyAt);
        if (Has(b, at, "fmt ") && available >= 16) {
            tag = U16(b, bodyAt);
            header.channels = U16(b, bodyAt + 2);
            // A rate above 768000 is lowered to it, not refused as in ReadOgg; the cap also keeps
            // the cast within int.
            header.frequency = static_cast<int>(std::min<uint32_t>(U32(b, bodyAt + 4), 768000));
            byteRate = U32(b, bodyAt + 8);
            blockAlign = U16(b, bodyAt + 12);
            haveFormat = true;
        } else if (Has(b, at, "data")) {
            dataBytes = available;
            haveData = true;
        }
        if (length > b.size() - bodyAt) break;
        // Chunk bodies are padded to an even size: after a body of 5 bytes the next chunk starts 6
        // bytes on.
        at = bodyAt + length + (length & 1);
    }
    if (!haveFormat) return Fail(why, "a WAVE file without a format chunk");
    if (!haveData) return Fail(why, "a WAVE file without a data chunk");
    if (header.channels == 0 || header.frequency == 0 || blockAlign == 0 || byteRate == 0)
        return Fail(why, "a WAVE format chunk without channels, sample rate or block size");
    constexpr uint16_t PCM = 1;
    constexpr uint16_t FLOAT = 3;
    constexpr uint16_t EXTENSIBLE = 0xFFFE;
    // Compressed kinds (ADPCM) hold more frames per block than bytes tell; their byte rate does not.
    if (tag == PCM || tag == FLOAT || tag == EXTENSIBLE)
        header.samples = static_cast<int64_t>(dataBytes / blockAlign);
    else header.samples = static_cast<int64_t>(static_cast<double>(dataBytes) * header.frequency / byteRate);
    return header;
}

// The kilobits per second of a frame header's bitrate index, by MPEG version and layer.
int Bitrate(bool mpeg1, int layer, int index) {
    static constexpr std::array<std::array<int, 15>, 5> TABLE = {{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2 layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2 layers II, III
    }};
    // Rows 0 to 2 are MPEG-1 by layer, while MPEG-2 and MPEG-2.5 share rows 3 and 4. A row has 15
    // entries, so the caller must have refused index 15.
    const size_t row = mpeg1 ? static_cast<size_t>(layer - 1) : (layer == 1 ? 3 : 4);
    return TABLE[row][static_cast<size_t>(index)];
}

struct MpegFrame {
    int frequency = 0;
    int channels = 0;
    int samples = 0;
    size_t bytes = 0;
};

std::optional<MpegFrame> ReadMpegFrame(std::string_view b, size_t at) {
    if (at + 4 > b.size() || U8(b, at) != 0xFF || (U8(b, at + 1) & 0xE0) != 0xE0) return std::nullopt;
    const int version = (U8(b, at + 1) >> 3) & 3;  // 0: MPEG-2.5, 1: reserved, 2: MPEG-2, 3: MPEG-1
    const int layerBits = (U8(b, at + 1) >> 1) & 3;
    const int bitrateIndex = U8(b, at + 2) >> 4;
    const int rateIndex = (U8(b, at + 2) >> 2) & 3;
    // The table lookups below rely on this check. Bitrate index 0 is the free format, whose header
    // does not tell the frame's size, so such a frame cannot be stepped over.
    if (version == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    // The layer bits count backwards: 3 is layer I, 2 is layer II and 1 is layer III.
    const int layer = 4 - layerBits;
    const bool mpeg1 = version == 3;
    static constexpr std::array<int, 3> RATES = {44100, 48000, 32000};
    MpegFrame frame;
    // MPEG-2 halves the MPEG-1 rate and MPEG-2.5 quarters it: 44100 becomes 22050 or 11025.
    frame.frequency = RATES[static_cast<size_t>(rateIndex)] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    frame.channels = (U8(b, at + 3) >> 6) == 3 ? 1 : 2;
    frame.samples = layer == 1 ? 384 : (layer == 3 && !mpeg1) ? 576 : 1152;
    const int64_t bitsPerSecond = int64_t{Bitrate(mpeg1, layer, bitrateIndex)} * 1000;
    const int64_t padding = (U8(b, at + 2) >> 1) & 1;
    const int64_t bytes = layer == 1 ? (12 * bitsPerSecond / frame.frequency + padding) * 4
                                     : frame.samples / 8 * bitsPerSecond / frame.frequency + padding;
    frame.bytes = static_cast<size_t>(bytes);
    return frame;
}

// Every frame header is read in turn; bytes between frames (tags, damage) are skipped to the next
// header of the same sample rate.
std::optional<ClipHeader> ReadMp3(std::string_view b, std::string* why) {
    ClipHeader header{AudioFormat::Mp3};
    size_t at = 0;
    if (Has(b, 0, "ID3") && b.size() >= 10) {
        // The tag size holds 7 bits per byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257. It leaves out
        // the 10-byte header and the 10-byte footer that flag 0x10 announces, so both are added.
        const size_t tag = (size_t{U8(b, 6)} & 0x7F) << 21 | (size_t{U8(b, 7)} & 0x7F) << 14 |
                           (size_t{U8(b, 8)} & 0x7F) << 7 | (size_t{U8(b, 9)} & 0x7F);
        at = 10 + tag + ((U8(b, 5) & 0x10) ? 10 : 0);
    }
    int64_t frames = 0;
    bool first = true;
    while (at + 4 <= b.size()) {
        const std::optional<MpegFrame> frame = ReadMpegFrame(b, at);
        // A frame that runs past the end is treated like damage, so a last frame cut short adds no
        // samples.
        if (!frame || (!first && frame->frequency != header.frequency) || at + frame->bytes > b.size()) {
            ++at;
            continue;
        }
        const std::string_view body = b.substr(at, frame->bytes);
        // An encoder's information frame at the start is silent and not counted.
        const bool information = first && (body.find("Xing") != std::string_view::npos ||
                                           body.find("Info") != std::string_view::npos);
        // The information frame also sets the rate and channels and clears first, so at most one
        // frame is left uncounted.
        if (first) {
            header.frequency = frame->frequency;
            header.channels = frame->channels;
            first = false;
        }
        if (!information) {
            header.samples += frame->samples;
            ++frames;
        }
        at += frame->bytes;
    }
    if (frames == 0) return Fail(why, "an MPEG audio file without a complete frame");
    return header;
}

}  // namespace

std::optional<ClipHeader> ReadClipHeader(std::string_view bytes, std::string* why) {
    if (Has(bytes, 0, "OggS")) return ReadOgg(bytes, why);
    if (Has(bytes, 0, "RIFF")) return ReadWav(bytes, why);
    // The 11 set bits of a frame header admit streams that begin without an ID3 tag.
    if (Has(bytes, 0, "ID3") || (bytes.size() >= 2 && U8(bytes, 0) == 0xFF && (U8(bytes, 1) & 0xE0) == 0xE0))
        return ReadMp3(bytes, why);
    return Fail(why, "not an OGG, WAVE or MPEG audio file");
}

}  // namespace engine
