/*
 * Keeps a grid of cover bytes that brush stamps lower, together with a running erased total, so
 * progress is known without a scan. A brush carries alpha bytes plus the non-zero column span of
 * each row. Stamp clips those spans to the mask, trims cells that are already zero and hands the
 * remaining run to scratch_rows::EraseRow, then reports the touched rows and their bounding
 * rectangle. Reset sets the grid size and drops the counted set, so SetCounted has to follow it.
 */
#include "engine/ui/ScratchMask.h"

#include "engine/ui/ScratchRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr uint32_t FULL = 255;

// Tests eight cells at once; the caller must make sure that eight bytes remain. The copy through
// memcpy allows a pointer of any alignment.
bool Zero8(const uint8_t* p) {
    uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word == 0;
}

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
            // Distances are taken from cell centres and scaled by the radius on each axis, so
            // unequal sides give an ellipse. A 1 × 1 brush has d = 0 and is fully opaque.
            const float dx = (static_cast<float>(x) + 0.5f - rx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - ry) / ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            float a = 0;
            if (d <= SOLID) {
                a = 1;
            } else if (d < 1) {
                // t falls from 1 at half the radius to 0 at the rim. At d = 0.75, t is 0.5 and a
                // is 0.25 × 2 = 0.5, stored as 128.
                const float t = (1 - d) / (1 - SOLID);
                a = t * t * (3 - 2 * t);
            }
            brush.alpha[static_cast<size_t>(y) * brush.width + x] =
                static_cast<uint8_t>(std::lround(a * static_cast<float>(FULL)));
        }
    }
    brush.FindSpans();
    return brush;
}

// An image whose pixel count does not match its size gives an empty brush, which Stamp ignores and
// ScratchSurface::BuildBrush replaces with the round one.
ScratchBrush ScratchBrush::FromImage(const PixelImage& image, int width, int height) {
    ScratchBrush brush;
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        return brush;
    brush.width = std::max(width, 1);
    brush.height = std::max(height, 1);
    brush.alpha.resize(static_cast<size_t>(brush.width) * brush.height);
    for (int y = 0; y < brush.height; ++y) {
        // Each cell takes the pixel under its centre.
        const int sy = std::min(static_cast<int>((2 * static_cast<int64_t>(y) + 1) * image.height /
                                                 (2 * static_cast<int64_t>(brush.height))),
                                image.height - 1);
        for (int x = 0; x < brush.width; ++x) {
            // Four pixels taken into two cells give 1 × 4 / 4 = 1 and 3 × 4 / 4 = 3, so pixels 1
            // and 3 are used.
            const int sx = std::min(static_cast<int>((2 * static_cast<int64_t>(x) + 1) * image.width /
                                                     (2 * static_cast<int64_t>(brush.width))),
                                    image.width - 1);
            brush.alpha[static_cast<size_t>(y) * brush.width + x] =
                static_cast<uint8_t>(image.pixels[static_cast<size_t>(sy) * image.width + sx] >> 24);
        }
    }
    brush.FindSpans();
    return brush;
}

// Trims only the zero ends of a row; zeros between covered cells stay in the span. Alphas 0 0 9 0
// 5 0 give {2, 5}, and an all-zero row gives {width, width}. It has to run after alpha is filled,
// because Stamp reads no column outside the span.
void ScratchBrush::FindSpans() {
    spans.assign(static_cast<size_t>(height), {0, 0});
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = Row(y);
        int first = 0;
        while (first < width && row[first] == 0) ++first;
        int end = width;
        while (end > first && row[end - 1] == 0) --end;
        spans[static_cast<size_t>(y)] = {first, end};
    }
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
        // An empty list stands for "every cell counts", which lets Stamp use the plain row sum and
        // skip the counted one.
        counted.clear();
    } else {
        counted = std::move(newCounted);
        // EraseRow multiplies by these bytes and turns them into lane masks, so any non-zero value
        // has to become exactly 1.
        for (uint8_t& c : counted) c = c != 0 ? 1 : 0;
    }
    // Both totals are rebuilt from the present cells, so the counted set can also change on a
    // partly erased mask.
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
    // Compared before the fill overwrites the cells; a mask already at this value reports no
    // change.
    const bool changed = std::any_of(cells.begin(), cells.end(), [value](uint8_t m) { return m != value; });
    std::fill(cells.begin(), cells.end(), value);
    // All cells are now equal, so the sum needs no scan: erasing 100 counted cells gives 255 × 100
    // = 25500.
    erasedSum = static_cast<int64_t>(FULL - value) * countedCells;
    return changed ? Change{{0, 0, width, height}} : Change{};
}

ScratchMask::Change ScratchMask::Stamp(const ScratchBrush& brush, Vec2 centre) {
    if (brush.Empty() || cells.empty() || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return {};
    // Far-off centres are clamped first so the integer corner cannot overflow; such a stamp misses anyway.
    const auto limit = static_cast<float>(std::max(width, height)) +
                       static_cast<float>(std::max(brush.Width(), brush.Height()));
    const auto cx = static_cast<int>(std::lround(std::clamp(centre.x, -limit, limit)));
    const auto cy = static_cast<int>(std::lround(std::clamp(centre.y, -limit, limit)));
    // An even width reaches one cell further to the left: 64 cells cover centre − 32 to centre +
    // 31.
    const int left = cx - brush.Width() / 2;
    const int top = cy - brush.Height() / 2;
    const int y0 = std::max(top, 0);
    const int y1 = std::min(top + brush.Height(), height);
    int minX = std::numeric_limits<int>::max();
    int maxX = std::numeric_limits<int>::min();
    int minY = std::numeric_limits<int>::max();
    int maxY = std::numeric_limits<int>::min();
    int64_t removed = 0;
    changedRows.clear();
    for (int y = y0; y < y1; ++y) {
        const int by = y - top;
        int x0 = std::max(left + brush.RowFirst(by), 0);
        int x1 = std::min(left + brush.RowEnd(by), width);
        // Erased cells stay erased, so the run to work on starts and ends at cells still covered;
        // along a stroke that skips the half the previous stamp cleared.
        const uint8_t* row = cells.data() + static_cast<size_t>(y) * width;
        while (x1 - x0 >= 8 && Zero8(row + x0)) x0 += 8;
        while (x0 < x1 && row[x0] == 0) ++x0;
        while (x1 - x0 >= 8 && Zero8(row + x1 - 8)) x1 -= 8;
        while (x1 > x0 && row[x1 - 1] == 0) --x1;
        if (x0 >= x1) continue;
        const size_t first = static_cast<size_t>(y) * width + x0;
        uint32_t rowCounted = 0;
        // The brush pointer moves by the columns cut off on the left: with left = −5 and x0 = 0,
        // the row starts at brush column 5.
        const uint32_t rowRemoved =
            scratch_rows::EraseRow(cells.data() + first, brush.Row(by) + (x0 - left),
                                   counted.empty() ? nullptr : counted.data() + first, x1 - x0, rowCounted);
        removed += counted.empty() ? rowRemoved : rowCounted;
        // A run of covered cells can still lose nothing, since rounding may return the old value:
        // m = 1 under a = 100 gives 155 / 255, which rounds back to 1.
        if (rowRemoved == 0) continue;
        changedRows.push_back({y, x0, x1});
        minX = std::min(minX, x0);
        maxX = std::max(maxX, x1 - 1);
        minY = std::min(minY, y);
        maxY = y;
    }
    erasedSum += removed;
    // With no changed row the limits keep their starting extremes, and returning here also keeps
    // the subtraction below from overflowing.
    if (maxX < minX) return {};
    return {{minX, minY, maxX - minX + 1, maxY - minY + 1}};
}

double ScratchMask::ErasedFraction() const {
    // Avoids dividing by zero when the counted set excludes every cell.
    if (countedCells == 0) return 0;
    return static_cast<double>(erasedSum) / (static_cast<double>(FULL) * static_cast<double>(countedCells));
}

double ScratchMask::ErasedFractionByScan() const {
    int64_t sum = 0;
    int64_t count = 0;
    if (counted.empty()) {
        for (uint8_t m : cells) sum += FULL - m;
        count = static_cast<int64_t>(cells.size());
    } else {
        for (size_t i = 0; i < cells.size(); ++i) {
            // The 0 or 1 in counted drops the cells that do not count.
            sum += static_cast<int64_t>((FULL - cells[i]) * counted[i]);
            count += counted[i];
        }
    }
    if (count == 0) return 0;
    return static_cast<double>(sum) / (static_cast<double>(FULL) * static_cast<double>(count));
}

}  // namespace engine
