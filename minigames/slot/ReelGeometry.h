#pragma once

namespace Pim {

// The arithmetic of a reel strip: cells one row pitch apart, one row above the centre down to the
// bottom, moving down and re-entering at the top. A spin covers whole turns plus the way that brings
// the award cell to height 0, the centre row. Shared by PimSlotReel and ScrollMachine.
struct ReelGeometry {
    // Row pitch: cell height plus the gap.
    float pitch = 0;
    // Where a wrapped cell re-enters: two rows above the centre.
    float top = 0;
    // The lowest height a cell reaches before it wraps.
    float bottom = 0;
    // One full turn: the pitch times the cell count.
    float frame = 0;

    static ReelGeometry For(float cellHeight, int interval, int cellCount);

    // Height of cell index at layout: cell 0 one row above the centre, cell 1 in it, the rest below.
    float LayoutHeight(int index) const;
    // The distance of a spin of `turns` turns (fewer than one count as one) that ends with the cell
    // now at awardHeight in the centre row.
    float SpinDistance(float awardHeight, int turns) const;
    // Height of a cell that started at startHeight after the strip has moved `travelled` down.
    float HeightAfter(float startHeight, float travelled) const;
};

}  // namespace Pim
