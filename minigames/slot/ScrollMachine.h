#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/template/Template.h"
#include "engine/tween/EaseCurve.h"
#include "engine/ui/Sprite.h"
#include "minigames/slot/MachineItem.h"
#include "minigames/slot/ReelGeometry.h"

#include <functional>
#include <vector>

namespace Pim {

// A generic scrolling strip laid out and spun as PimSlotReel is, with plain MachineItem cells and
// no award cell, reset or window of its own.
class ScrollMachine : public engine::Component {
public:
    // The cell template; its root carries a MachineItem.
    engine::TemplatePtr matchineItem;
    engine::Vec2 itemSize{117, 94};
    int interval = 15;
    engine::EaseCurve curve;
    int turns = 5;
    float scrollTime = 4;
    std::vector<engine::SpriteRef> randomSprites;

    int curIndex = 0;
    float itemHeightDis = 0;
    float topPos_y = 0;
    float bottomPos_y = 0;
    float frameDis = 0;
    int itemCount = 0;
    std::vector<engine::Ref<MachineItem>> machineItemList;
    std::function<void()> finishCallback;
    float runDis = 0;
    int stopId = 0;
    float curTime = 0;

    // Builds the cells "scrollItem_0" ... from randomSprites, replacing any earlier ones.
    void Layout(int index);
    // Spins and stops with cell id in the centre row; action runs once when the spin ends.
    void StartScroll(int id, std::function<void()> action);
    void SetPosition(float timePercent);

    bool IsScrolling() const { return isScrolling; }
    ReelGeometry Geometry() const { return {itemHeightDis, topPos_y, bottomPos_y, frameDis}; }

    static void Register();

private:
    engine::Routine Scroll();

    engine::RoutineHandle scrolling;
    bool isScrolling = false;
};

}  // namespace Pim
