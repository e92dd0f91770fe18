#include "engine/ui/ScratchMask.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr int FULL = 255;

}  // namespace

ScratchBrush ScratchBrush::SoftDisc(int width, int height) {
    ScratchBrush brush;
    brush.width = std::max(width, 1);
    brush.height = std::max(height, 1);
    brush.alpha.resize(static_cast<size_t>(brush.width) * brush.height);
    const float rx = static_cast<float>(brush.width) * 0.5f;
    const float ry = static_cast<float>(brush.height) * 0.5f;
    // Opaque inside half the radius, then a smooth fall to nothing at the rim.
    constexpr float SOLID = 0.5f;
    for (int y = 0; y < brush.height; ++y) {
        for (int x = 0; x < brush.width; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - rx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - ry) / ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            float a = 0;
            if (d <= SOLID) {
                a = 1;
            } else if (d < 1) {
                const float t = (1 - d) / (1 - SOLID);
                a = t * t * (3 - 2 * t);
            }
            brush.alpha[static_cast<size_t>(y) * brush.width + x] =
                static_cast<uint8_t>(std::lround(a * FULL));
        }
    }
    return brush;
}

ScratchBrush ScratchBrush::FromImage(const PixelImage& image, int width, int height) {
    ScratchBrush brush;
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        return brush;
    brush.width = std::max(width, 1);
    brush.height = std::max(height, 1);
    brush.alpha.resize(static_cast<size_t>(brush.width) * brush.height);
    for (int y = 0; y < brush.height; ++y) {
        const int sy = std::min(static_cast<int>(static_cast<int64_t>(y) * image.height / brush.height),
                                image.height - 1);
        for (int x = 0; x < brush.width; ++x) {
            const int sx = std::min(static_cast<int>(static_cast<int64_t>(x) * image.width / brush.width),
                                    image.width - 1);
            brush.alpha[static_cast<size_t>(y) * brush.width + x] =
                static_cast<uint8_t>(image.pixels[static_cast<size_t>(sy) * image.width + sx] >> 24);
        }
    }
    return brush;
}

void ScratchMask::Reset(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
    cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), FULL);
    counted.clear();
    countedCells = static_cast<int64_t>(cells.size());
    erasedSum = 0;
}

void ScratchMask::SetCounted(std::vector<uint8_t> newCounted) {
    if (newCounted.size() != cells.size() ||
        std::all_of(newCounted.begin(), newCounted.end(), [](uint8_t c) { return c != 0; })) {
        counted.clear();
    } else {
        counted = std::move(newCounted);
    }
    countedCells = 0;
    erasedSum = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!counted.empty() && counted[i] == 0) continue;
        ++countedCells;
        erasedSum += FULL - cells[i];
    }
}

ScratchMask::Change ScratchMask::Cover() { return Fill(FULL); }

ScratchMask::Change ScratchMask::EraseAll() { return Fill(0); }

ScratchMask::Change ScratchMask::Fill(uint8_t value) {
    const bool changed = std::any_of(cells.begin(), cells.end(), [value](uint8_t m) { return m != value; });
    std::fill(cells.begin(), cells.end(), value);
    erasedSum = static_cast<int64_t>(FULL - value) * countedCells;
    return changed ? Change{{0, 0, width, height}} : Change{};
}

ScratchMask::Change ScratchMask::Stamp(const ScratchBrush& brush, Vec2 centre) {
    if (brush.Empty() || cells.empty() || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return {};
    // Far-off centres are clamped first so the integer corner cannot overflow; such a stamp misses anyway.
    const float limit = static_cast<float>(std::max(width, height)) +
                        static_cast<float>(std::max(brush.Width(), brush.Height()));
    const auto cx = static_cast<int>(std::lround(std::clamp(centre.x, -limit, limit)));
    const auto cy = static_cast<int>(std::lround(std::clamp(centre.y, -limit, limit)));
    const int left = cx - brush.Width() / 2;
    const int top = cy - brush.Height() / 2;
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    const int x1 = std::min(left + brush.Width(), width);
    const int y1 = std::min(top + brush.Height(), height);
    // The changed cells' bounds, empty until a cell changes.
    int minX = std::numeric_limits<int>::max();
    int minY = std::numeric_limits<int>::max();
    int maxX = std::numeric_limits<int>::min();
    int maxY = std::numeric_limits<int>::min();
    int64_t removed = 0;
    for (int y = y0; y < y1; ++y) {
        uint8_t* row = cells.data() + static_cast<size_t>(y) * width;
        const uint8_t* countRow = counted.empty() ? nullptr : counted.data() + static_cast<size_t>(y) * width;
        for (int x = x0; x < x1; ++x) {
            const int a = brush.At(x - left, y - top);
            const int m = row[x];
            if (a == 0 || m == 0) continue;
            const int next = (m * (FULL - a) + FULL / 2) / FULL;
            if (next == m) continue;
            row[x] = static_cast<uint8_t>(next);
            if (!countRow || countRow[x] != 0) removed += m - next;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    erasedSum += removed;
    if (maxX < minX) return {};
    return {{minX, minY, maxX - minX + 1, maxY - minY + 1}};
}

double ScratchMask::ErasedFraction() const {
    if (countedCells == 0) return 0;
    return static_cast<double>(erasedSum) / (static_cast<double>(FULL) * static_cast<double>(countedCells));
}

double ScratchMask::ErasedFractionByScan() const {
    int64_t sum = 0;
    int64_t count = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!counted.empty() && counted[i] == 0) continue;
        ++count;
        sum += FULL - cells[i];
    }
    if (count == 0) return 0;
    return static_cast<double>(sum) / (static_cast<double>(FULL) * static_cast<double>(count));
}

}  // namespace engine
