/*
 * Lines up an object's children in a row or a column and reports the size they need. ApplyLayout
 * records the settings and children it runs with, gathers the children that take part, and places
 * them along x, then y. Along the group's direction CalcAlongAxis totals the sizes and
 * SetChildrenAlongAxis shares out the space; across it, each child is fitted separately.
 * ChangedSinceLayout compares that record with the present state.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

#include <algorithm>

namespace engine {
namespace {

float Along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Tests lo first, so a minimum above the upper limit is allowed, which std::clamp does not permit:
// value 90, lo 120, hi 100 gives 120.
float Clamp(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

}  // namespace

LayoutGroup::LayoutGroup(bool isVertical) : vertical(isVertical) {
    UiRegistry::Instance().Add(this);
    LayoutService::Instance();
}

LayoutGroup::~LayoutGroup() { UiRegistry::Instance().Remove(this); }

void LayoutGroup::OnEnable() { LayoutService::MarkForRebuild(Owner()); }

// Marks the parent, since this group no longer places its own children; a root object has nothing
// to mark.
void LayoutGroup::OnDisable() {
    if (Owner().Parent()) LayoutService::MarkForRebuild(*Owner().Parent());
}

LayoutGroup::Settings LayoutGroup::CurrentSettings() const {
    return {padding,
            spacing,
            childAlignment,
            childControlWidth,
            childControlHeight,
            childForceExpandWidth,
            childForceExpandHeight};
}

// Compares settings, child count and child order by address. A change in a child's own sizes does
// not show here.
bool LayoutGroup::ChangedSinceLayout() const {
    if (!(CurrentSettings() == applied)) return true;
    const SceneObject& node = Owner();
    if (node.ChildCount() != laidOutChildren.size()) return true;
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i) != laidOutChildren[i]) return true;
    return false;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const SceneObject& node = Owner();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        SceneObject* child = node.Child(i);
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        auto* rect = ComponentKinds::First<RectTransform>(*child, ComponentKinds::RECT_TRANSFORM);
        if (!rect) continue;
        const auto* element = ComponentKinds::First<LayoutElement>(*child, ComponentKinds::LAYOUT_ELEMENT);
        // A disabled LayoutElement does not take its object out of the layout.
        if (element && element->Enabled() && element->GetIgnoreLayout()) continue;
        children.push_back(rect);
    }
    return children;
}

RectF LayoutGroup::OwnRect() const {
    const auto* rect = ComponentKinds::First<RectTransform>(Owner(), ComponentKinds::RECT_TRANSFORM);
    return rect ? rect->Rect() : RectF{};
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The alignment counts through a 3 x 3 grid row by row: value 5 is column 2, row 1, giving 1.0
    // across and 0.5 down.
    const int anchor = static_cast<int>(childAlignment);
    const int column = anchor % 3;
    const int row = anchor / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

LayoutSizeValues LayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizeValues sizes;
    if (control) {
        sizes = LayoutSizes::Of(child.Owner(), axis);
    } else {
        // A child whose size is not controlled counts with its present size delta as both minimum
        // and preferred.
        sizes.min = Along(child.SizeDelta(), axis);
        sizes.preferred = sizes.min;
        sizes.flexible = 0;
    }
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

std::vector<LayoutSizeValues> LayoutGroup::AllChildSizes(const std::vector<RectTransform*>& children,
                                                         int axis) const {
    std::vector<LayoutSizeValues> all;
    all.reserve(children.size());
    for (const RectTransform* child : children) all.push_back(ChildSizes(*child, axis));
    return all;
}

LayoutGroup::Totals LayoutGroup::CalcAlongAxis(const std::vector<LayoutSizeValues>& childSizes,
                                               int axis) const {
    const float pad = PaddingAlong(axis);
    Totals totals{pad, pad, 0};
    // True across the group's direction: x for a vertical group, y for a horizontal one. There the
    // largest child decides instead of the sum.
    const bool alongOtherAxis = vertical != (axis == 1);
    for (const LayoutSizeValues& sizes : childSizes) {
        if (alongOtherAxis) {
            totals.min = std::max(sizes.min + pad, totals.min);
            totals.preferred = std::max(sizes.preferred + pad, totals.preferred);
            totals.flexible = std::max(sizes.flexible, totals.flexible);
        } else {
            totals.min += sizes.min + spacing;
            totals.preferred += sizes.preferred + spacing;
            totals.flexible += sizes.flexible;
        }
    }
    // Each child added one spacing, one more than there are gaps. With padding 10, spacing 5 and
    // children of 20 and 30, that is 70 - 5 = 65. Without children only the padding remains.
    if (!alongOtherAxis && !childSizes.empty()) {
        totals.min -= spacing;
        totals.preferred -= spacing;
    }
    totals.preferred = std::max(totals.min, totals.preferred);
    return totals;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + PaddingAlong(axis);
    const float available = Along(OwnRect().Size(), axis);
    // Measured from the left or top edge. Width 200, padding 10 on each side, required 100 and
    // centre alignment give 10 + (200 - 120) * 0.5 = 50.
    return (axis == 0 ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildrenAlongAxis(const std::vector<RectTransform*>& children, int axis) const {
    const float size = Along(OwnRect().Size(), axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const std::vector<LayoutSizeValues> childSizes = AllChildSizes(children, axis);
    if (vertical != (axis == 1)) {
        const float inner = size - PaddingAlong(axis);
        for (size_t i = 0; i < children.size(); ++i) {
            RectTransform* child = children[i];
            const LayoutSizeValues& sizes = childSizes[i];
            // The child gets the inner space, but no less than its minimum and, unless flexible,
            // no more than its preferred size.
            const float required = Clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                child->SetLayoutAlongAxis(axis, start, required, true);
            } else {
                const float offset = (required - Along(child->SizeDelta(), axis)) * alignment;
                child->SetLayoutAlongAxis(axis, start + offset, 0, false);
            }
        }
        return;
    }
    const Totals totals = CalcAlongAxis(childSizes, axis);
    float position = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    const float surplus = size - totals.preferred;
    if (surplus > 0) {
        // Spare space either moves the whole block by the alignment or is shared by flexible
        // weight: 100 spare over weights 1 and 3 gives 25 and 75.
        if (totals.flexible == 0) position = StartOffset(axis, totals.preferred - PaddingAlong(axis));
        else if (totals.flexible > 0) flexibleMultiplier = surplus / totals.flexible;
    }
    float minMaxLerp = 0;
    // Below the preferred total, children shrink together towards their minimums: size 150 between
    // 100 and 200 gives 0.5. Below the minimum total they stay at minimum and overflow. Equal
    // totals would divide by zero.
    if (totals.min != totals.preferred)
        minMaxLerp = std::clamp((size - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const LayoutSizeValues& sizes = childSizes[i];
        const float childSize =
            sizes.min + (sizes.preferred - sizes.min) * minMaxLerp + sizes.flexible * flexibleMultiplier;
        if (control) {
            child->SetLayoutAlongAxis(axis, position, childSize, true);
        } else {
            // The slot can be larger than an uncontrolled child, which is then aligned inside it:
            // slot 100, child 40, centred, moves it by 30.
            const float offset = (childSize - Along(child->SizeDelta(), axis)) * alignment;
            child->SetLayoutAlongAxis(axis, position + offset, 0, false);
        }
        position += childSize + spacing;
    }
}

void LayoutGroup::ApplyLayout() {
    dirty = false;
    // Recorded before the early return below, so an object without a RectTransform does not keep
    // reporting a change.
    applied = CurrentSettings();
    const SceneObject& node = Owner();
    laidOutChildren.clear();
    for (size_t i = 0; i < node.ChildCount(); ++i) laidOutChildren.push_back(node.Child(i));
    if (!ComponentKinds::First<RectTransform>(node, ComponentKinds::RECT_TRANSFORM)) return;
    const std::vector<RectTransform*> children = LayoutChildren();
    // Widths first: a wrapped text's preferred height depends on the width it was given.
    SetChildrenAlongAxis(children, 0);
    SetChildrenAlongAxis(children, 1);
}

// Uses the same totals as the placement, so the reported size and the layout agree.
LayoutSizeValues LayoutGroup::LayoutSizesAlong(int axis) const {
    const Totals totals = CalcAlongAxis(AllChildSizes(LayoutChildren(), axis), axis);
    return {totals.min, totals.preferred, totals.flexible};
}

}  // namespace engine
