#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Pim {

// Keeps a pop-up whole on every screen shape. On a view's root, stretched over its layer, it scales
// the root by the largest factor up to 1 at which designSize fits the layer, and enlarges the root
// by the inverse, so the root still covers the layer exactly while its fixed-size content shrinks
// about the centre. The view's open and close animations must scale another object (its panel).
class PopupScaler : public engine::Component {
public:
    // The area, in design units, that the pop-up's content needs around the centre of the screen.
    engine::Vec2 designSize{720, 1280};

    // The factor the root is scaled by, as last applied.
    float Factor() const { return factor; }
    // Fits the root to its layer now; the scaler does it every frame after the updates.
    void Apply();

    static void Register();

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    float factor = 1;
};

}  // namespace Pim
