#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "minigames/slot/PimSlotReelItem.h"
#include "minigames/slot/ReelStrip.h"

namespace Pim {

// One reel of the slot machine: a strip of cells (ReelStrip) seen through a clipping window, with
// the award cell the view presents a result on.
class PimSlotReel : public ReelStrip<PimSlotReel, PimSlotReelItem> {
public:
    static constexpr const char* KIND = "PimSlotReel";
    static constexpr const char* CELL_KIND = "PimSlotReelItem";

    // The clipping window: a RectMask2D (on the reel's parent when none is set) and the window's
    // picture, both switched by EnableMask.
    engine::Ref<engine::RectMask2D> mask;
    engine::Ref<engine::Image> maskImage;

    // The cell at stopId, or nullptr outside the strip.
    PimSlotReelItem* GetAwardItem() const { return CellAt(stopId); }
    // Resets every cell.
    void Recover();
    void EnableMask(bool enable);
    // Window off, only the award cell shown.
    void OnlyShowResult();
    // Window on, every cell shown.
    void ReplyShow();

    static void WirePicture(PimSlotReelItem& cell, engine::Image* image) { cell.icon = image; }
    static void Register();

private:
    engine::RectMask2D* Mask() const;

    bool warnedNoMask = false;
};

}  // namespace Pim
