#include "minigames/slot/PimSlotReel.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/template/ComponentType.h"
#include "engine/template/CurveCodec.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace Pim {
namespace {

std::string CellName(int index) { return "scrollItem_" + std::to_string(index); }

// A cell made without the template, so that a reel with a faulty template still spins.
PimSlotReelItem* BareCell(engine::SceneObject& reel, const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name, &reel);
    object->AddComponent<engine::RectTransform>();
    auto* cell = object->AddComponent<PimSlotReelItem>();
    cell->icon = object->AddComponent<engine::Image>();
    return cell;
}

}  // namespace

void PimSlotReel::Register() {
    engine::ComponentTypes::Register<PimSlotReel>("PimSlotReel",
                                                  engine::FieldSet<PimSlotReel>()
                                                      .Add("matchineItem", &PimSlotReel::matchineItem)
                                                      .Add("itemSize", &PimSlotReel::itemSize)
                                                      .Add("interval", &PimSlotReel::interval)
                                                      .Add("curve", &PimSlotReel::curve)
                                                      .Add("turns", &PimSlotReel::turns)
                                                      .Add("scrollTime", &PimSlotReel::scrollTime)
                                                      .Add("randomSprites", &PimSlotReel::randomSprites)
                                                      .Add("mask", &PimSlotReel::mask)
                                                      .Add("maskImage", &PimSlotReel::maskImage));
}

void PimSlotReel::Layout(int index) {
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
    if (n == 0)
        engine::Log::Warning("PimSlotReel: " + Owner().Name() + " has no icons; the reel stays empty");
    if (n > 0 && !matchineItem)
        engine::Log::Error("PimSlotReel: " + Owner().Name() + " has no cell template; plain cells stand in");

    for (int i = 0; i < n; ++i) {
        const std::string name = CellName(i);
        PimSlotReelItem* cell = nullptr;
        if (matchineItem) {
            if (engine::SceneObject* object = matchineItem->Instantiate(&Owner())) {
                object->SetName(name);
                cell = object->GetComponent<PimSlotReelItem>();
                if (!cell) {
                    engine::Log::Error("PimSlotReel: the cell template " + matchineItem->Path() +
                                       " has no PimSlotReelItem");
                    cell = object->AddComponent<PimSlotReelItem>();
                    cell->icon = object->GetComponent<engine::Image>();
                }
            } else {
                engine::Log::Error("PimSlotReel: the cell template " + matchineItem->Path() +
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

void PimSlotReel::StartScroll(int id, std::function<void()> action) {
    StopRoutine(scrolling);
    isScrolling = false;
    stopId = id;
    finishCallback = std::move(action);
    PimSlotReelItem* award = GetAwardItem();
    if (!award) {
        // The caller still hears of the end, so a view waiting for its reels goes on.
        engine::Log::Error("PimSlotReel: " + Owner().Name() + " has no cell " + std::to_string(id) +
                           " among " + std::to_string(machineItemList.size()) + "; the reel stays still");
        if (finishCallback) finishCallback();
        return;
    }
    runDis = Geometry().SpinDistance(award->GetTransform().LocalPosition().y, turns);
    for (const auto& cell : machineItemList)
        if (cell) cell->startPos = cell->GetTransform().LocalPosition();
    curTime = 0;
    isScrolling = true;
    scrolling = StartRoutine(Scroll());
}

engine::Routine PimSlotReel::Scroll() {
    co_await engine::EndOfFrame{};
    if (!(scrollTime > 0)) {
        engine::Log::Warning("PimSlotReel: scrollTime " + std::to_string(scrollTime) +
                             " is not positive; the reel stops at once");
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

void PimSlotReel::SetPosition(float timePercent) {
    const ReelGeometry geometry = Geometry();
    const float travelled = curve(timePercent) * runDis;
    for (const auto& cell : machineItemList) {
        if (!cell) continue;
        engine::Transform& transform = cell->GetTransform();
        const float height = geometry.HeightAfter(cell->startPos.y, travelled);
        transform.SetLocalPosition({transform.LocalPosition().x, height, 0});
    }
}

PimSlotReelItem* PimSlotReel::GetAwardItem() const {
    if (stopId < 0 || static_cast<size_t>(stopId) >= machineItemList.size()) return nullptr;
    return machineItemList[static_cast<size_t>(stopId)].Get();
}

void PimSlotReel::Recover() {
    for (const auto& cell : machineItemList)
        if (cell) cell->RecoverState();
}

engine::RectMask2D* PimSlotReel::Mask() const {
    if (mask) return mask.Get();
    engine::SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<engine::RectMask2D>() : nullptr;
}

void PimSlotReel::EnableMask(bool enable) {
    engine::RectMask2D* window = Mask();
    if (window) window->SetEnabled(enable);
    if (maskImage) maskImage->SetEnabled(enable);
    if (!window && !maskImage && !warnedNoMask) {
        warnedNoMask = true;
        engine::Log::Warning("PimSlotReel: " + Owner().Name() + " has no clipping window to switch");
    }
}

void PimSlotReel::OnlyShowResult() {
    PimSlotReelItem* award = GetAwardItem();
    if (!award) {
        engine::Log::Warning("PimSlotReel: " + Owner().Name() + " has no award cell to show alone");
        return;
    }
    EnableMask(false);
    for (const auto& cell : machineItemList)
        if (cell) cell->Owner().SetActive(cell.Get() == award);
}

void PimSlotReel::ReplyShow() {
    EnableMask(true);
    for (const auto& cell : machineItemList)
        if (cell) cell->Owner().SetActive(true);
}

}  // namespace Pim
