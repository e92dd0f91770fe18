#include "engine/ui/Sprite.h"

#include <cmath>

namespace engine {

RectI Sprite::PixelRect() const {
    const auto scaled = [this](int v) {
        return static_cast<int>(std::lround(static_cast<float>(v) * pixelScale));
    };
    // Edges are rounded, not sizes, so neighbouring regions stay exactly adjacent.
    const int x = scaled(rect.x);
    const int y = scaled(rect.y);
    return {x, y, scaled(rect.x + rect.w) - x, scaled(rect.y + rect.h) - y};
}

}  // namespace engine
