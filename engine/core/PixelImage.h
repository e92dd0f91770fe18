#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A picture in memory: 0xAARRGGBB pixels with straight (not premultiplied) alpha, row by row from
// the top left; pixels holds width × height values.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine
