#pragma once

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace Pim {

// Scales a view as a whole by the largest factor up to 1 at which design (in design units) fits
// inside its layer, and sizes it to fill the layer at that scale: a screen wider or taller than
// the design shows the whole design with more backdrop around it, never a cut edge. Returns the
// factor; a view with no layer rectangle (or a design without area) is left alone, factor 1.
float FitViewToLayer(engine::SceneObject& view, engine::Vec2 design);
// The same with the module's design resolution.
float FitViewToLayer(engine::SceneObject& view);

}  // namespace Pim
