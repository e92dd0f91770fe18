/*
 * Turns the canvas walk into a draw list and remembers what it depended on. Build updates the
 * layout first, then takes each walk entry, drops those that would not show, moves the clip stack
 * to the entry's clip and lets the graphic add its mesh. The versions it records of transforms,
 * the registry and the screen are what NeedsRebuild compares, so a caller can keep the old list
 * while they match.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenConversions.h"
#include "engine/ui/UiRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Placements whose projected area is below this fraction of their true area (seen edge-on or
// collapsed to scale 0) draw nothing.
constexpr float MINIMUM_PROJECTED_FRACTION = 1e-5f;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

bool Collapsed(Vec3 ex, Vec3 ey) {
    // The cross product uses x and y only, while the lengths include z. Axes (100, 0, 0) and (0,
    // 0, 100) give an area of 10000 but a cross product of 0, so the placement counts as edge-on.
    // The negated comparisons also catch NaN.
    const float area = Length(ex) * Length(ey);
    return !(area > 0) || !(std::fabs(ex.x * ey.y - ey.x * ex.y) > MINIMUM_PROJECTED_FRACTION * area);
}

}  // namespace

UiRenderer& UiRenderer::Instance() {
    static UiRenderer* renderer = new UiRenderer();
    return *renderer;
}

UiRenderer::UiRenderer() {
    Services::Register("engine.ui.UiRenderer", [] {
        auto& self = Instance();
        self.built = false;
        self.walked.clear();
        self.cameras.clear();
    });
}

// Screen bounds of a clip, cut by its parents through recursion and worked out once per Build. The
// index must not be negative.
RectF UiRenderer::ClipRect(int clip) {
    const auto index = static_cast<size_t>(clip);
    if (clipKnown[index]) return clipRects[index];
    const WalkClip& c = walk.Clips()[index];
    Vec2 corners[4];
    const RectF& r = c.rect;
    const Vec3 local[4] = {{r.x, r.y, 0}, {r.x, r.YMax(), 0}, {r.XMax(), r.YMax(), 0}, {r.XMax(), r.y, 0}};
    for (int i = 0; i < 4; ++i) corners[i] = WorldToScreenPoint(c.camera, c.world.Apply(local[i]));
    RectF bounds = RectF::Bounds(corners, 4);
    if (c.parent >= 0) bounds = RectF::Intersect(bounds, ClipRect(c.parent));
    clipRects[index] = bounds;
    clipKnown[index] = 1;
    return bounds;
}

// Emits only the pops and pushes that lead from the current clip to the target, where -1 means
// none. With 0 and 1 on the stack and a target 2 whose parent is 0, it pops 1, keeps 0 and pushes
// 2.
void UiRenderer::MoveClip(DrawList& list, int target) {
    const int current = clipStack.empty() ? -1 : clipStack.back();
    if (current == target) return;
    // The chain from the target up to the outermost clip.
    std::vector<int> chain;
    for (int c = target; c >= 0; c = walk.Clips()[static_cast<size_t>(c)].parent) chain.push_back(c);
    // Pop until the top of the stack is an ancestor of the target (or the stack is empty).
    while (!clipStack.empty() && std::find(chain.begin(), chain.end(), clipStack.back()) == chain.end()) {
        clipStack.pop_back();
        list.PopClip();
    }
    const int common = clipStack.empty() ? -1 : clipStack.back();
    // The chain runs from inner to outer, so it is read backwards, starting just inside the shared
    // clip.
    auto from = chain.rbegin();
    if (common >= 0) from = std::find(chain.rbegin(), chain.rend(), common) + 1;
    for (auto it = from; it != chain.rend(); ++it) {
        const RectF r = ClipRect(*it);
        list.PushClip(r.x, r.y, r.width, r.height);
        clipStack.push_back(*it);
    }
}

void UiRenderer::Build(DrawList& list) {
    LayoutService::Instance().Update();
    list.Clear();
    walk.Run();
    clipRects.assign(walk.Clips().size(), RectF{});
    clipKnown.assign(walk.Clips().size(), 0);
    clipStack.clear();
    walked.clear();
    cameras.clear();
    const Camera* lastCamera = nullptr;
    for (const WalkEntry& entry : walk.Entries()) {
        const Graphic* graphic = entry.graphic;
        // Graphics left out below are watched as well: one at scale 0 grows with its parent's
        // transform alone, which no setter of its own reports.
        walked.emplace_back(entry.graphic, graphic->GetTransform().Version());
        // Only a repeat of the previous camera is skipped, so one may be listed twice, which just
        // repeats its check.
        if (entry.camera && entry.camera != lastCamera) {
            lastCamera = entry.camera;
            cameras.emplace_back(const_cast<Camera*>(entry.camera), entry.camera->GetTransform().Version());
        }
        Color color = Multiply(graphic->GetColor(), graphic->GetTint());
        color.a *= entry.alpha;
        if (!(color.a > 0)) continue;
        const Vec3 ex = entry.world.Axis(0);
        const Vec3 ey = entry.world.Axis(1);
        if (Collapsed(ex, ey)) continue;
        DrawContext context;
        context.origin = WorldToScreenPoint(entry.camera, entry.world.Origin());
        context.axisX = {ex.x, -ex.y};
        context.axisY = {ey.x, -ey.y};
        context.rect = entry.rect;
        context.color = color;
        context.groupAlpha = entry.alpha;
        context.camera = entry.camera;
        // Reached only by graphics that draw, so a clip with none emits no push.
        MoveClip(list, entry.clip);
        graphic->PopulateMesh(list, context);
    }
    // Closes the clips still open, so that pushes and pops balance.
    MoveClip(list, -1);
    built = true;
    // Read last, so that changes marked during the layout or drawing above do not ask for another
    // build.
    builtVisualVersion = UiRegistry::VisualVersion();
    builtScreenVersion = Screen::Version();
}

bool UiRenderer::NeedsRebuild() const {
    if (!built || UiRegistry::VisualVersion() != builtVisualVersion ||
        Screen::Version() != builtScreenVersion)
        return true;
    for (const auto& [ref, version] : walked) {
        const Graphic* graphic = ref.Get();
        if (!graphic || !graphic->IsActiveAndEnabled() || graphic->GetTransform().Version() != version)
            return true;
    }
    for (const auto& [ref, version] : cameras) {
        const Camera* camera = ref.Get();
        if (!camera || camera->GetTransform().Version() != version) return true;
    }
    return false;
}

}  // namespace engine
