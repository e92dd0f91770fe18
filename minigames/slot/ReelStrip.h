#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/template/FieldSet.h"
#include "engine/template/Template.h"
#include "engine/tween/EaseCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "minigames/slot/ReelGeometry.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Pim {

// What the slot reel and its generic twin share: the fields, the cells "scrollItem_0" ... built
// from the strip's icons, and the spin that scrolls turns - 1 full turns along `curve` plus the
// way that brings a chosen cell to the centre row, in scrollTime seconds whatever the frame rate.
// Cells keep their places between spins, so each spin starts where the last one ended.
//
// Self gives KIND (its name in log lines) and WirePicture(cell, image), which hands a cell the
// image it shows its sprite on; Cell has startPos and Layout(data, sprite).
template <class Self, class Cell>
class ReelStrip : public engine::Component {
public:
    // The cell template; its root carries a Cell.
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

    int curIndex = 0;
    float itemHeightDis = 0;
    float topPos_y = 0;
    float bottomPos_y = 0;
    float frameDis = 0;
    int itemCount = 0;
    std::vector<engine::Ref<Cell>> machineItemList;
    std::function<void()> finishCallback;
    float runDis = 0;
    int stopId = 0;
    float curTime = 0;

    // Builds the cells from randomSprites, replacing any earlier ones.
    void Layout(int index);
    // Spins and stops with cell id in the centre row; action runs once when the spin ends. A bad id
    // is logged and the strip stays still (action still runs); a spin under way is replaced from
    // where it is.
    void StartScroll(int id, std::function<void()> action);
    // Places every cell for a time fraction of the current spin.
    void SetPosition(float timePercent);

    bool IsScrolling() const { return isScrolling; }
    ReelGeometry Geometry() const { return {itemHeightDis, topPos_y, bottomPos_y, frameDis}; }

    // The cell at index, or nullptr outside the strip.
    Cell* CellAt(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= machineItemList.size()) return nullptr;
        return machineItemList[static_cast<size_t>(index)].Get();
    }

protected:
    // The template fields both components declare, under their given names.
    template <class T>
    static engine::FieldSet<T>& AddStripFields(engine::FieldSet<T>& fields) {
        return fields.Add("matchineItem", &ReelStrip::matchineItem)
            .Add("itemSize", &ReelStrip::itemSize)
            .Add("interval", &ReelStrip::interval)
            .Add("curve", &ReelStrip::curve)
            .Add("turns", &ReelStrip::turns)
            .Add("scrollTime", &ReelStrip::scrollTime)
            .Add("randomSprites", &ReelStrip::randomSprites);
    }

private:
    static std::string Kind() { return Self::KIND; }
    Cell* MakeCell(const std::string& name);
    engine::Routine Scroll();

    engine::RoutineHandle scrolling;
    bool isScrolling = false;
};

template <class Self, class Cell>
Cell* ReelStrip<Self, Cell>::MakeCell(const std::string& name) {
    if (matchineItem) {
        if (engine::SceneObject* object = matchineItem->Instantiate(&Owner())) {
            object->SetName(name);
            if (Cell* cell = object->GetComponent<Cell>()) return cell;
            engine::Log::Error(Kind() + ": the cell template " + matchineItem->Path() + " has no " +
                               Self::CELL_KIND);
            Cell* cell = object->AddComponent<Cell>();
            Self::WirePicture(*cell, object->GetComponent<engine::Image>());
            return cell;
        }
        engine::Log::Error(Kind() + ": the cell template " + matchineItem->Path() + " made no cell");
    }
    // A cell made without the template, so that a strip with a faulty template still spins.
    engine::SceneObject* object = engine::SceneObject::Create(name, &Owner());
    object->AddComponent<engine::RectTransform>();
    Cell* cell = object->AddComponent<Cell>();
    Self::WirePicture(*cell, object->AddComponent<engine::Image>());
    return cell;
}

template <class Self, class Cell>
void ReelStrip<Self, Cell>::Layout(int index) {
    curIndex = index;
    StopRoutine(scrolling);
    isScrolling = false;
    for (const auto& old : machineItemList)
        if (old) engine::SceneObject::Destroy(&old->Owner());
    machineItemList.clear();

    const int n = static_cast<int>(randomSprites.size());
    const ReelGeometry geometry = ReelGeometry::For(itemSize.y, interval, n);
    itemHeightDis = geometry.pitch;
    topPos_y = geometry.top;
    bottomPos_y = geometry.bottom;
    frameDis = geometry.frame;
    itemCount = n;
    if (n == 0) engine::Log::Warning(Kind() + ": " + Owner().Name() + " has no icons; it stays empty");
    if (n > 0 && !matchineItem)
        engine::Log::Error(Kind() + ": " + Owner().Name() + " has no cell template; plain cells stand in");

    for (int i = 0; i < n; ++i) {
        Cell* cell = MakeCell("scrollItem_" + std::to_string(i));
        engine::Transform& transform = cell->GetTransform();
        transform.SetLocalScale(engine::Vec3::One());
        transform.SetLocalPosition({0, geometry.LayoutHeight(i), 0});
        machineItemList.emplace_back(cell);
        cell->Layout({}, randomSprites[static_cast<size_t>(i)]);
    }
}

template <class Self, class Cell>
void ReelStrip<Self, Cell>::StartScroll(int id, std::function<void()> action) {
    StopRoutine(scrolling);
    isScrolling = false;
    stopId = id;
    finishCallback = std::move(action);
    Cell* stop = CellAt(id);
    if (!stop) {
        // The caller still hears of the end, so a view waiting for its reels goes on.
        engine::Log::Error(Kind() + ": " + Owner().Name() + " has no cell " + std::to_string(id) + " among " +
                           std::to_string(machineItemList.size()) + "; it stays still");
        if (finishCallback) finishCallback();
        return;
    }
    runDis = Geometry().SpinDistance(stop->GetTransform().LocalPosition().y, turns);
    for (const auto& cell : machineItemList)
        if (cell) cell->startPos = cell->GetTransform().LocalPosition();
    curTime = 0;
    isScrolling = true;
    scrolling = StartRoutine(Scroll());
}

template <class Self, class Cell>
engine::Routine ReelStrip<Self, Cell>::Scroll() {
    co_await engine::EndOfFrame{};
    if (!(scrollTime > 0)) {
        engine::Log::Warning(Kind() + ": scrollTime " + std::to_string(scrollTime) +
                             " is not positive; it stops at once");
        SetPosition(1);
    }
    while (scrollTime > 0 && curTime / scrollTime <= 1) {
        curTime += engine::Time::DeltaTime();
        SetPosition(curTime / scrollTime);
        co_await engine::EndOfFrame{};
    }
    isScrolling = false;
    scrolling = {};
    // A copy: the callback may start the next spin, which sets a new one.
    auto callback = finishCallback;
    if (callback) callback();
}

template <class Self, class Cell>
void ReelStrip<Self, Cell>::SetPosition(float timePercent) {
    const ReelGeometry geometry = Geometry();
    const float travelled = curve(timePercent) * runDis;
    for (const auto& cell : machineItemList) {
        if (!cell) continue;
        engine::Transform& transform = cell->GetTransform();
        const float height = geometry.HeightAfter(cell->startPos.y, travelled);
        transform.SetLocalPosition({transform.LocalPosition().x, height, 0});
    }
}

}  // namespace Pim
