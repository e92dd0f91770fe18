#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Base of everything a canvas draws and taps can hit: a colour with alpha and a raycast-target flag.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    bool raycastTarget = true;

protected:
    Color color;
};

}  // namespace engine
