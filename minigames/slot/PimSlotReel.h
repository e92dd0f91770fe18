#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/template/Template.h"
#include "engine/tween/EaseCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "minigames/slot/PimSlotReelItem.h"
#include "minigames/slot/ReelGeometry.h"

#include <functional>
#include <vector>

namespace Pim {

// One reel of the slot machine: a vertical strip of cells, one per icon of randomSprites, seen
// through a clipping window. A spin scrolls turns - 1 full turns along `curve` plus the way that
// brings the stop cell to the centre row, in scrollTime seconds whatever the frame rate; cells keep
// their places between spins, so each spin starts where the last one ended.
class PimSlotReel : public engine::Component {
public:
    // The cell template; its root carries a PimSlotReelItem.
    engine::TemplatePtr matchineItem;
    // Only the height is used.
    engine::Vec2 itemSize{117, 94};
    int interval = 15;
    // Time fraction 0..1 to distance fraction 0..1; it must end at 1 for the stop cell to land.
    engine::EaseCurve curve;
    int turns = 5;
    float scrollTime = 4;
    // The strip's icons, one per cell in strip order, filled before Layout.
    std::vector<engine::SpriteRef> randomSprites;
    // The clipping window: a RectMask2D (on the reel's parent when none is set) and the window's
    // picture, both switched by EnableMask.
    engine::Ref<engine::RectMask2D> mask;
    engine::Ref<engine::Image> maskImage;

    int curIndex = 0;
    float itemHeightDis = 0;
    float topPos_y = 0;
    float bottomPos_y = 0;
    float frameDis = 0;
    int itemCount = 0;
    std::vector<engine::Ref<PimSlotReelItem>> machineItemList;
    std::function<void()> finishCallback;
    float runDis = 0;
    int stopId = 0;
    float curTime = 0;

    // Builds the cells "scrollItem_0" ... from randomSprites, replacing any earlier ones.
    void Layout(int index);
    // Spins and stops with cell id in the centre row; action runs once when the spin ends. A bad id
    // is logged and the reel stays still; a spin under way is replaced from where it is.
    void StartScroll(int id, std::function<void()> action);
    // The cell at stopId, or nullptr outside the strip.
    PimSlotReelItem* GetAwardItem() const;
    // Resets every cell.
    void Recover();
    void EnableMask(bool enable);
    // Window off, only the award cell shown.
    void OnlyShowResult();
    // Window on, every cell shown.
    void ReplyShow();
    // Places every cell for a time fraction of the current spin.
    void SetPosition(float timePercent);

    bool IsScrolling() const { return isScrolling; }
    ReelGeometry Geometry() const { return {itemHeightDis, topPos_y, bottomPos_y, frameDis}; }

    static void Register();

private:
    engine::Routine Scroll();
    engine::RectMask2D* Mask() const;

    engine::RoutineHandle scrolling;
    bool isScrolling = false;
    bool warnedNoMask = false;
};

}  // namespace Pim
