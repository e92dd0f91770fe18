#pragma once

namespace engine {
class SceneObject;
}

namespace Pim {

// Scales a view as a whole so that the design resolution fits inside its layer, and sizes it
// to fill the layer at that scale: a screen wider or taller than the design shows the whole design
// with more backdrop around it, never a cut edge. A view with no layer rectangle is left alone.
void FitViewToLayer(engine::SceneObject& view);

}  // namespace Pim
