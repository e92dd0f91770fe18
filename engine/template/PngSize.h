#pragma once

#include <filesystem>
#include <optional>

namespace engine {

struct PngSize {
    int width = 0;
    int height = 0;
};

// The pixel size of a PNG file from its header, or nothing when the file is not a PNG.
std::optional<PngSize> ReadPngSize(const std::filesystem::path& file);

}  // namespace engine
