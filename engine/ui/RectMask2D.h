#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the drawing of everything below it to its rectangle (as screen-aligned bounds) and makes
// taps outside the rectangle miss what is below it. Needs a RectTransform on the same object.
class RectMask2D : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
