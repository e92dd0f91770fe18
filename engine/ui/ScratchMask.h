#pragma once

#include "engine/core/Math.h"
#include "engine/core/PixelImage.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// A brush's shape as one alpha byte per mask cell it covers.
class ScratchBrush {
public:
    // The round brush used when none is given: a disc of the given diameter in cells, opaque in the
    // middle and fading towards its rim.
    static ScratchBrush SoftDisc(int width, int height);
    // A picture's alpha resampled to width × height cells.
    static ScratchBrush FromImage(const PixelImage& image, int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    uint8_t At(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
    const uint8_t* Row(int y) const { return alpha.data() + static_cast<size_t>(y) * width; }
    // The columns [first, end) of a row whose alpha is not zero; first == end for an empty row.
    int RowFirst(int y) const { return spans[static_cast<size_t>(y)].first; }
    int RowEnd(int y) const { return spans[static_cast<size_t>(y)].second; }
    bool Empty() const { return width <= 0 || height <= 0; }

private:
    void FindSpans();

    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
    std::vector<std::pair<int, int>> spans;
};

// The scratch rules without any scene object: a grid of cells from 255 (covered) to 0 (erased),
// a set of cells that count towards progress, and the erased sum over the counted cells, kept
// exact by every change without a scan.
class ScratchMask {
public:
    // What a change touched: the cells' bounding rectangle (empty: nothing changed).
    struct Change {
        RectI rect;
        bool Changed() const { return rect.w > 0 && rect.h > 0; }
    };
    // The cells [x0, x1) of row y, holding every cell of the row that a stamp changed.
    struct RowSpan {
        int y = 0;
        int x0 = 0;
        int x1 = 0;
    };

    // A whole cover of width × height cells (each at least 1); every cell counts.
    void Reset(int width, int height);
    // Which cells count (non-zero: counted), one byte per cell; any other size counts every cell.
    void SetCounted(std::vector<uint8_t> counted);
    // Every cell covered again; the counted set stays.
    Change Cover();
    // Every cell erased.
    Change EraseAll();
    // One erasing stamp of the brush centred on a cell (x right, y down); parts off the mask are
    // ignored. Each cell becomes m × (255 − a) / 255, rounded, so a fully opaque brush erases.
    Change Stamp(const ScratchBrush& brush, Vec2 centre);

    int Width() const { return width; }
    int Height() const { return height; }
    uint8_t At(int x, int y) const { return cells[static_cast<size_t>(y) * width + x]; }
    const uint8_t* Cells() const { return cells.data(); }
    int64_t CountedCells() const { return countedCells; }
    // The rows the last Stamp changed, top to bottom; a stamp's cells beyond its rectangle's
    // corners (a round brush's) are in no span.
    const std::vector<RowSpan>& ChangedRows() const { return changedRows; }
    // Σ (255 − m) over the counted cells.
    int64_t ErasedSum() const { return erasedSum; }
    // The erased sum over its maximum, 0..1; 0 when no cell counts.
    double ErasedFraction() const;
    // The same from a scan of every cell, for checks and comparison.
    double ErasedFractionByScan() const;

private:
    Change Fill(uint8_t value);

    int width = 0;
    int height = 0;
    std::vector<uint8_t> cells;
    // 1 for a counted cell, 0 for another; empty: every cell counts.
    std::vector<uint8_t> counted;
    int64_t countedCells = 0;
    int64_t erasedSum = 0;
    std::vector<RowSpan> changedRows;
};

}  // namespace engine
