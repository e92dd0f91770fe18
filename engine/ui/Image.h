#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite (or a plain colour without one) drawn over the rectangle: stretched (Simple), nine-sliced
// by the sprite's borders (Sliced), or partly filled (Filled) horizontally, vertically or radially.
class Image : public Graphic, public LayoutSizeSource {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right,
    // 2 top, 3 left.
    static constexpr int ORIGIN_LEFT = 0;
    static constexpr int ORIGIN_RIGHT = 1;
    static constexpr int ORIGIN_BOTTOM = 0;
    static constexpr int ORIGIN_TOP = 1;
    static constexpr int ORIGIN_RADIAL_BOTTOM = 0;
    static constexpr int ORIGIN_RADIAL_RIGHT = 1;
    static constexpr int ORIGIN_RADIAL_TOP = 2;
    static constexpr int ORIGIN_RADIAL_LEFT = 3;

    const SpriteRef& GetSprite() const { return sprite; }
    void SetSprite(SpriteRef value);
    Type GetType() const { return type; }
    void SetType(Type value);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    int GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value);
    bool GetFillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value);
    // 0..1; values outside are clamped.
    float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    // Simple and filled images keep the sprite's proportions inside the rectangle.
    bool GetPreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);
    // Sizes the rectangle to the sprite's pixel size (anchors brought together).
    void SetNativeSize();

    void PopulateMesh(DrawList& list, const DrawContext& context) const override;
    LayoutSizeValues LayoutSizesAlong(int axis) const override;

private:
    void Changed(bool layout);

    SpriteRef sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
};

}  // namespace engine
