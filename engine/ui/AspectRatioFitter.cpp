/*
 * Resizes an object's RectTransform so that its width over height matches a set ratio. Enabling
 * the component or changing a setting leads to Apply, which does nothing unless a mode is set, the
 * component is active and a rectangle exists. Each fitter is in the UiRegistry from construction
 * to destruction.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

struct Placement {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 sizeDelta;
    Vec2 anchoredPosition;
    bool operator==(const Placement&) const = default;
};

Placement PlacementOf(const RectTransform& rect) {
    return {rect.AnchorMin(), rect.AnchorMax(), rect.SizeDelta(), rect.AnchoredPosition()};
}

// A parent without a RectTransform, or one turned inside out, counts as an empty rectangle.
Vec2 ParentSize(const RectTransform& rect) {
    const SceneObject* parent = rect.Owner().Parent();
    if (!parent) return {};
    const auto* parentRect = ComponentKinds::First<RectTransform>(*parent, ComponentKinds::RECT_TRANSFORM);
    if (!parentRect) return {};
    const Vec2 size = parentRect->Rect().Size();
    return {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
}

}  // namespace

AspectRatioFitter::AspectRatioFitter() {
    UiRegistry::Instance().Add(this);
    LayoutService::Instance();
}

AspectRatioFitter::~AspectRatioFitter() { UiRegistry::Instance().Remove(this); }

void AspectRatioFitter::OnEnable() { Apply(); }

void AspectRatioFitter::SetAspectMode(AspectMode value) {
    if (aspectMode == value) return;
    aspectMode = value;
    Apply();
}

void AspectRatioFitter::SetAspectRatio(float value) {
    // Tested before the clamp, which would let NaN through, since its comparisons with the limits
    // are all false.
    if (std::isnan(value)) {
        Log::Warning("Aspect ratio refused on \"" + Owner().Name() + "\": not a number");
        return;
    }
    const float clamped = std::clamp(value, MIN_RATIO, MAX_RATIO);
    if (clamped != value)
        Log::Warning("Aspect ratio " + std::to_string(value) + " on \"" + Owner().Name() + "\" clamped to " +
                     std::to_string(clamped));
    if (aspectRatio == clamped) return;
    aspectRatio = clamped;
    Apply();
}

bool AspectRatioFitter::Apply() {
    if (aspectMode == AspectMode::None || !IsActiveAndEnabled()) return false;
    auto* rect = ComponentKinds::First<RectTransform>(Owner(), ComponentKinds::RECT_TRANSFORM);
    if (!rect) return false;
    // Taken before the change, so that the result reports a real difference and not merely that
    // the setters ran.
    const Placement before = PlacementOf(*rect);
    switch (aspectMode) {
        case AspectMode::None: break;
        case AspectMode::WidthControlsHeight:
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->Rect().width / aspectRatio);
            break;
        case AspectMode::HeightControlsWidth:
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                            rect->Rect().height * aspectRatio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const Vec2 parent = ParentSize(*rect);
            // Starts from the parent's full height and switches to its full width if that suits
            // the mode. In a 400 × 300 parent at ratio 2 this is 600 × 300, too wide: FitInParent
            // takes 400 × 200, EnvelopeParent keeps 600 × 300.
            Vec2 size{parent.y * aspectRatio, parent.y};
            const bool tooWide = size.x > parent.x;
            if (tooWide == (aspectMode == AspectMode::FitInParent)) size = {parent.x, parent.x / aspectRatio};
            // With the anchors at the parent's corners, sizeDelta is the difference from the
            // parent's size. In the example FitInParent gives (0, -100), and a pivot of y 0 is
            // moved up by 50, leaving 50 free above and below.
            const Vec2 delta = size - parent;
            const Vec2 pivot = rect->Pivot();
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetSizeDelta(delta);
            // Centred whatever the pivot: the pivot sits at its own fraction of the parent.
            rect->SetAnchoredPosition({delta.x * (pivot.x - 0.5f), delta.y * (pivot.y - 0.5f)});
            break;
        }
    }
    return !(PlacementOf(*rect) == before);
}

}  // namespace engine
