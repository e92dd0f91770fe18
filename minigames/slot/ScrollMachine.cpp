#include "minigames/slot/ScrollMachine.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/template/ComponentType.h"
#include "engine/template/CurveCodec.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace Pim {
namespace {

// A cell made without the template, so that a machine with a faulty template still spins.
MachineItem* BareCell(engine::SceneObject& machine, const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name, &machine);
    object->AddComponent<engine::RectTransform>();
    auto* cell = object->AddComponent<MachineItem>();
    cell->image = object->AddComponent<engine::Image>();
    return cell;
}

}  // namespace

void ScrollMachine::Register() {
    engine::ComponentTypes::Register<ScrollMachine>("ScrollMachine",
                                                    engine::FieldSet<ScrollMachine>()
                                                        .Add("matchineItem", &ScrollMachine::matchineItem)
                                                        .Add("itemSize", &ScrollMachine::itemSize)
                                                        .Add("interval", &ScrollMachine::interval)
                                                        .Add("curve", &ScrollMachine::curve)
                                                        .Add("turns", &ScrollMachine::turns)
                                                        .Add("scrollTime", &ScrollMachine::scrollTime)
                                                        .Add("randomSprites", &ScrollMachine::randomSprites));
}

void ScrollMachine::Layout(int index) {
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
    if (n == 0) engine::Log::Warning("ScrollMachine: " + Owner().Name() + " has no sprites; it stays empty");
    if (n > 0 && !matchineItem)
        engine::Log::Error("ScrollMachine: " + Owner().Name() +
                           " has no cell template; plain cells stand in");

    for (int i = 0; i < n; ++i) {
        const std::string name = "scrollItem_" + std::to_string(i);
        MachineItem* cell = nullptr;
        if (matchineItem) {
            if (engine::SceneObject* object = matchineItem->Instantiate(&Owner())) {
                object->SetName(name);
                cell = object->GetComponent<MachineItem>();
                if (!cell) {
                    engine::Log::Error("ScrollMachine: the cell template " + matchineItem->Path() +
                                       " has no MachineItem");
                    cell = object->AddComponent<MachineItem>();
                }
            } else {
                engine::Log::Error("ScrollMachine: the cell template " + matchineItem->Path() +
                                   " made no cell");
            }
        }
        if (!cell) cell = BareCell(Owner(), name);
        engine::Transform& transform = cell->GetTransform();
        transform.SetLocalScale(engine::Vec3::One());
        transform.SetLocalPosition({0, geometry.LayoutHeight(i), 0});
        machineItemList.emplace_back(cell);
        cell->Layout({}, randomSprites[static_cast<size_t>(i)]);
    }
}

void ScrollMachine::StartScroll(int id, std::function<void()> action) {
    StopRoutine(scrolling);
    isScrolling = false;
    stopId = id;
    finishCallback = std::move(action);
    MachineItem* stop = id >= 0 && static_cast<size_t>(id) < machineItemList.size()
                            ? machineItemList[static_cast<size_t>(id)].Get()
                            : nullptr;
    if (!stop) {
        // The caller still hears of the end.
        engine::Log::Error("ScrollMachine: " + Owner().Name() + " has no cell " + std::to_string(id) +
                           " among " + std::to_string(machineItemList.size()) + "; it stays still");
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

engine::Routine ScrollMachine::Scroll() {
    co_await engine::EndOfFrame{};
    if (!(scrollTime > 0)) {
        engine::Log::Warning("ScrollMachine: scrollTime " + std::to_string(scrollTime) +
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

void ScrollMachine::SetPosition(float timePercent) {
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
