#pragma once

#include "engine/core/Component.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectF.h"

#include <vector>

namespace engine {

class RectTransform;
class SceneObject;

// Space kept free inside a layout group's rectangle, in canvas units.
struct LayoutPadding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    bool operator==(const LayoutPadding&) const = default;
};

// Arranges the active children that have a RectTransform in a row or a column, from the top left of
// the group's rectangle. Along an axis it controls, a child gets a size between its min and
// preferred size (and a share of the surplus by flexible size, at least 1 each when force-expand is
// set); along an axis it does not control, a child keeps its size. Changing the settings, the
// children or their sizes lays the group out again in the next layout pass.
class LayoutGroup : public Component, public LayoutSizeSource {
public:
    ~LayoutGroup() override;

    LayoutPadding padding;
    float spacing = 0;
    TextAlign childAlignment = TextAlign::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    bool IsVertical() const { return vertical; }
    // Lays the children out now.
    void ApplyLayout();

    LayoutSizeValues LayoutSizesAlong(int axis) const override;

protected:
    explicit LayoutGroup(bool isVertical);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutService;

    struct Settings {
        LayoutPadding padding;
        float spacing = 0;
        TextAlign childAlignment = TextAlign::UpperLeft;
        bool controlWidth = false;
        bool controlHeight = false;
        bool expandWidth = false;
        bool expandHeight = false;
        bool operator==(const Settings&) const = default;
    };
    struct Totals {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    Settings CurrentSettings() const;
    // Whether the settings or the list of children changed since the last layout.
    bool ChangedSinceLayout() const;
    std::vector<RectTransform*> LayoutChildren() const;
    LayoutSizeValues ChildSizes(const RectTransform& child, int axis) const;
    std::vector<LayoutSizeValues> AllChildSizes(const std::vector<RectTransform*>& children, int axis) const;
    Totals CalcAlongAxis(const std::vector<LayoutSizeValues>& sizes, int axis) const;
    void SetChildrenAlongAxis(const std::vector<RectTransform*>& children, int axis) const;
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    float PaddingAlong(int axis) const;
    RectF OwnRect() const;

    bool vertical;
    bool dirty = false;
    Settings applied;
    std::vector<const SceneObject*> laidOutChildren;
};

}  // namespace engine
