#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The interface roles a component plays, worked out once per concrete type: drawing and hit testing
// visit every component of every canvas each time, and a cast per role per component costs more
// than the rest of the walk.
class ComponentKinds {
public:
    static constexpr unsigned RECT_TRANSFORM = 1u << 0;
    static constexpr unsigned CANVAS = 1u << 1;
    static constexpr unsigned CANVAS_GROUP = 1u << 2;
    static constexpr unsigned RECT_MASK = 1u << 3;
    static constexpr unsigned GRAPHIC = 1u << 4;
    static constexpr unsigned LAYOUT_GROUP = 1u << 5;
    static constexpr unsigned LAYOUT_ELEMENT = 1u << 6;
    // Implements LayoutSizeSource (found by a cross cast, so only these need one).
    static constexpr unsigned LAYOUT_SOURCE = 1u << 7;

    static unsigned Of(const Component& component);

    // The first component of an object with a role (not being destroyed), as the class that role names.
    template <class T>
    static T* First(const SceneObject& object, unsigned kind) {
        for (const auto& owned : object.Components())
            if (!owned->IsDestroying() && (Of(*owned) & kind)) return static_cast<T*>(owned.get());
        return nullptr;
    }
};

}  // namespace engine
