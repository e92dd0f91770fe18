/*
 * Brings the UI's rectangles up to date in one pass: canvases first, then rectangles with a new
 * parent, then rounds of aspect ratio fitters and dirty layout groups. Between passes,
 * MarkForRebuild queues groups in the dirty list, and the pass itself adds those that report a
 * change nobody announced. A group's own dirty flag keeps it from being queued twice. The rounds
 * end when no group is queued or the limit is reached.
 */
#include "engine/ui/LayoutService.h"

#include "engine/core/MainLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

#include <algorithm>

namespace engine {
namespace {

// Groups laid out in one pass may resize nested groups; a few rounds settle any sane hierarchy.
constexpr int MAXIMUM_ROUNDS = 8;

int Depth(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* p = object.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

LayoutGroup* ActiveGroup(const SceneObject& object) {
    auto* group = ComponentKinds::First<LayoutGroup>(object, ComponentKinds::LAYOUT_GROUP);
    return group && group->IsActiveAndEnabled() ? group : nullptr;
}

}  // namespace

LayoutService& LayoutService::Instance() {
    // Never destroyed: it outlives the scene's components, which notify it while the process exits.
    static LayoutService* service = new LayoutService();
    return *service;
}

// The lambdas fetch the instance when they run, which must be after this constructor returns: the
// static that holds it is still being initialised here.
LayoutService::LayoutService() {
    MainLoop::Instance().AddHook(MainLoop::Phase::LateUpdate, [] { Instance().Update(); });
    Services::Register("engine.ui.LayoutService", [] {
        auto& self = Instance();
        self.dirty.clear();
        self.applying = nullptr;
        self.lastWork = 0;
        // A count that matches no real one, so the next pass checks the rectangles for a new
        // parent.
        self.reparentsSeen = UINT64_MAX;
    });
}

void LayoutService::MarkForRebuild(SceneObject& object) {
    auto& self = Instance();
    if (LayoutGroup* own = ActiveGroup(object)) self.Mark(own);
    // The walk stops at the first ancestor without an active group. For a text in a row in a
    // column both groups are marked; with a plain object between row and column, only the row is.
    for (SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) {
        LayoutGroup* group = ActiveGroup(*parent);
        if (!group) break;
        self.Mark(group);
    }
}

void LayoutService::Mark(LayoutGroup* group) {
    // A child resized while its group is being applied comes back here through MarkForRebuild.
    // Without the first test the group would queue itself again.
    if (group == applying || group->dirty) return;
    group->dirty = true;
    dirty.emplace_back(group);
}

size_t LayoutService::ApplyFitters() {
    const auto& fitters = UiRegistry::Instance().AspectRatioFitters();
    fitterOrder.clear();
    for (size_t i = 0; i < fitters.size(); ++i)
        if (fitters[i]->IsActiveAndEnabled())
            fitterOrder.push_back({Depth(fitters[i]->Owner()), i, fitters[i]});
    // std::sort is not stable, so the index settles ties and keeps the order the same from pass to
    // pass.
    std::sort(fitterOrder.begin(), fitterOrder.end(), [](const FitterAt& a, const FitterAt& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.index < b.index;
    });
    size_t changed = 0;
    for (const FitterAt& at : fitterOrder)
        if (at.fitter->Apply()) ++changed;
    return changed;
}

void LayoutService::Update() {
    // A call made from inside the pass returns at once and leaves the work to the outer one.
    if (updating) return;
    updating = true;
    size_t work = 0;
    auto& registry = UiRegistry::Instance();
    for (size_t i = 0; i < registry.Canvases().size(); ++i)
        if (registry.Canvases()[i]->Refresh()) ++work;
    if (SceneObject::ReparentCount() != reparentsSeen || registry.RectTransformsAdded() != rectsSeen) {
        // Stored before the scan, so a move made during it causes another scan in the next pass.
        reparentsSeen = SceneObject::ReparentCount();
        rectsSeen = registry.RectTransformsAdded();
        for (size_t i = 0; i < registry.RectTransforms().size(); ++i) {
            RectTransform* rect = registry.RectTransforms()[i];
            if (!rect->ParentChanged()) continue;
            rect->Recalculate();
            ++work;
        }
    }
    for (LayoutGroup* group : registry.LayoutGroups())
        if (group->IsActiveAndEnabled() && !group->dirty && group->ChangedSinceLayout()) Mark(group);

    for (int round = 0; round < MAXIMUM_ROUNDS; ++round) {
        // A fitter that resizes may dirty the groups around it, and a group may resize a fitter's parent.
        work += ApplyFitters();
        if (dirty.empty()) break;
        std::vector<std::pair<int, LayoutGroup*>> batch;
        for (const auto& ref : dirty)
            if (LayoutGroup* group = ref.Get()) batch.emplace_back(Depth(group->Owner()), group);
        // Emptied before the layouts run, so groups they mark are collected for the next round.
        dirty.clear();
        std::stable_sort(batch.begin(), batch.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [depth, group] : batch) {
            // Lowered just before the layout, so a later group in the batch can queue this one
            // again. A nested group still waiting keeps its flag: when its outer group resizes it,
            // it is not queued twice but laid out once, at its new size.
            group->dirty = false;
            if (!group->IsActiveAndEnabled()) continue;
            applying = group;
            group->ApplyLayout();
            applying = nullptr;
            ++work;
        }
    }
    // Groups or fitters still out of date here (a layout that keeps resizing itself) wait for the
    // next pass.
    lastWork = work;
    updating = false;
}

}  // namespace engine
