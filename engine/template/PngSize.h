#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

struct PngSize {
    int width = 0;
    int height = 0;
};

// The bytes at the start of a PNG file that hold its size: signature, chunk length, "IHDR",
// width, height.
inline constexpr size_t PNG_HEADER_BYTES = 24;

// The pixel size of a PNG from the first bytes of its file, or nothing when they are not a PNG's.
std::optional<PngSize> ReadPngSize(std::string_view header);

}  // namespace engine
