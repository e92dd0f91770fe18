#pragma once

namespace engine {

class SceneObject;

// Sizes along one axis for layout groups; a negative value means "no opinion".
struct LayoutSizeValues {
    float min = -1;
    float preferred = -1;
    float flexible = -1;
};

// A component that tells layout groups how large its object would like to be (images, texts, groups,
// layout elements). Axis 0 is horizontal, 1 vertical.
class LayoutSizeSource {
public:
    virtual ~LayoutSizeSource() = default;
    virtual LayoutSizeValues LayoutSizesAlong(int axis) const = 0;
    // Among the sources of one object the highest priority with an opinion wins; equal priorities
    // give the largest value.
    virtual int LayoutPriority() const { return 0; }
};

// The combined sizes of an object from its active, enabled sources: min and flexible default to 0,
// and the preferred size is at least the min.
class LayoutSizes {
public:
    static LayoutSizeValues Of(const SceneObject& object, int axis);
};

}  // namespace engine
