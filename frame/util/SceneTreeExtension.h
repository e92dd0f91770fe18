#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Pim {

// Operations on scene objects: render layers, camera masks, finding components by path, and
// reparenting with the placement each caller wants.
class SceneTreeExtension {
public:
    // What a search by type found: the object itself, its transform, or one of its components.
    struct Found {
        engine::SceneObject* object = nullptr;
        engine::Transform* transform = nullptr;
        engine::Component* component = nullptr;
        explicit operator bool() const { return object || transform || component; }
    };

    // Puts t's object on a render layer; with allChild, every descendant too, depth first.
    static void SetLayer(engine::Transform& t, int layer, bool allChild);
    // The same with the layer given by name; an unknown name is an error line and changes nothing.
    static void SetLayer(engine::Transform& t, std::string_view layerName, bool allChild);
    // Sets the camera's culling mask to exactly the named layers.
    static void SetMask(engine::Camera& camera, std::span<const std::string> layersNames);
    static void AllMask(engine::Camera& camera, bool enable);

    // The component T of the object at a child path under t (t itself when the path is empty).
    template <class T>
    static T* FindComponent(engine::Transform& t, std::string_view relative = "");
    // By runtime type: the scene-object type gives the object, no type the transform, any other
    // the first component of exactly that type.
    static Found FindComponent(engine::Transform& t, const std::type_info* type, std::string_view relative);
    // By type name, qualified or not ("Pim::ScheduleManager" or "ScheduleManager"); "" gives the transform.
    static Found FindComponent(engine::Transform& t, std::string_view type, std::string_view relative);

    // Reparents keeping local position, scale and rotation.
    static void SetParentEx(engine::Transform& t, engine::Transform* parent);
    // Reparents and resets: local position 0, scale 1, no rotation.
    static void SetParentOEx(engine::Transform& t, engine::Transform* parent);
    // Reparents and sets the local position, rotation (Euler degrees) and scale.
    static void SetParentEx(engine::Transform& t, engine::Transform* parent, engine::Vec3 pos,
                            engine::Vec3 angles, engine::Vec3 scale);

    // The unqualified name of a component's type, as a type-name search matches it.
    static std::string TypeName(const engine::Component& component);

private:
    static engine::SceneObject* At(engine::Transform& t, std::string_view relative);
};

template <class T>
T* SceneTreeExtension::FindComponent(engine::Transform& t, std::string_view relative) {
    engine::SceneObject* object = At(t, relative);
    if (!object) return nullptr;
    if constexpr (std::is_same_v<T, engine::SceneObject>) return object;
    else if constexpr (std::is_same_v<T, engine::Transform>) return &object->GetTransform();
    else return object->GetComponent<T>();
}

}  // namespace Pim
