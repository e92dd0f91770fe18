/*
 * Reads a PNG's width and height from its first 24 bytes without decoding the image. Signature and
 * first chunk are checked before the sizes are believed.
 */
#include "engine/template/PngSize.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The format's own limit on either side.
constexpr uint32_t MAX_SIDE = 0x7FFFFFFFu;

// Most significant byte first, as PNG stores its integers: 0, 0, 1, 0 gives 256.
uint32_t BigEndian(const unsigned char* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
           uint32_t{bytes[3]};
}

}  // namespace

std::optional<PngSize> ReadPngSize(std::string_view header) {
    if (header.size() < PNG_HEADER_BYTES) return std::nullopt;
    std::array<unsigned char, PNG_HEADER_BYTES> bytes{};
    std::memcpy(bytes.data(), header.data(), bytes.size());
    if (std::memcmp(bytes.data(), SIGNATURE.data(), SIGNATURE.size()) != 0) return std::nullopt;
    // PNG requires IHDR as the first chunk, with 13 bytes of data.
    if (BigEndian(&bytes[8]) != 13 || std::memcmp(&bytes[12], "IHDR", 4) != 0) return std::nullopt;
    const uint32_t width = BigEndian(&bytes[16]);
    const uint32_t height = BigEndian(&bytes[20]);
    // The upper limit also guarantees that both casts to int keep the value.
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;
    return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace engine
