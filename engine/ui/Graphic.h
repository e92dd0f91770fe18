#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectF.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of everything a canvas draws and taps can hit: a colour with alpha and a raycast-target flag.
// A subclass draws its own geometry by overriding PopulateMesh and shapes where it catches taps by
// overriding IsRaycastLocationValid. A graphic whose drawing changes without one of these setters
// (an animated one) calls SetVerticesDirty so the frame is drawn again.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) {
        if (color == value) return;
        color = value;
        UiRegistry::MarkVisualChange();
    }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float alpha) {
        if (color.a == alpha) return;
        color.a = alpha;
        UiRegistry::MarkVisualChange();
    }
    // A colour multiplied into the colour when drawn. Selectables show their state with it and toggles
    // hide their mark, which leaves the colour itself to tweens.
    Color GetTint() const { return tint; }
    void SetTint(Color value);

    bool raycastTarget = true;

    RectTransform* GetRectTransform() const;
    // The local rectangle; empty without a RectTransform.
    RectF GetRect() const;
    // The nearest active, enabled canvas on the object or above it.
    Canvas* GetCanvas() const;

    // Adds this graphic's drawing to the list, in screen pixels (origin top left, y down). The
    // default draws the rectangle in plain colour.
    virtual void PopulateMesh(DrawList& list, const DrawContext& context) const;
    // Whether a tap at a screen point that lies inside the rectangle hits this graphic; a graphic
    // with a hole returns false over the hole, so the tap goes to what lies behind.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const;
    // The drawing changed in a way no setter reported.
    void SetVerticesDirty() const { UiRegistry::MarkVisualChange(); }

protected:
    // Subclasses that override these call them.
    void OnEnable() override;
    void OnDisable() override;

    Color color;

private:
    Color tint;
};

}  // namespace engine
