/*
 * Changes render layers, camera masks and parents of scene objects, and finds components below a
 * transform. Both runtime-type searches resolve the path through At, then answer with a Found in
 * which one pointer is set, or none when the path or the type has no match. The search by name
 * compares demangled type names, while the search by type_info compares the types themselves.
 */
#include "frame/util/SceneTreeExtension.h"

#include "engine/core/Log.h"
#include "engine/core/RenderLayers.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Pim {
namespace {

// Sets the object before its children and recurses, so the depth of the call stack follows the
// depth of the hierarchy.
void Apply(engine::SceneObject& object, int layer, bool allChild) {
    object.SetLayer(layer);
    if (!allChild) return;
    for (size_t i = 0; i < object.ChildCount(); ++i) Apply(*object.Child(i), layer, true);
}

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the release through free rather than
    // delete. On failure the pointer is null and the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

engine::SceneObject* SceneTreeExtension::At(engine::Transform& t, std::string_view relative) {
    return t.Object().Find(relative);
}

void SceneTreeExtension::SetLayer(engine::Transform& t, int layer, bool allChild) {
    Apply(t.Object(), layer, allChild);
}

void SceneTreeExtension::SetLayer(engine::Transform& t, std::string_view layerName, bool allChild) {
    const int layer = engine::RenderLayers::NameToLayer(layerName);
    if (layer < 0) {
        engine::Log::Error("Unknown render layer \"" + std::string(layerName) + "\"");
        return;
    }
    Apply(t.Object(), layer, allChild);
}

void SceneTreeExtension::SetMask(engine::Camera& camera, std::span<const std::string> layersNames) {
    // Built from zero and assigned whole, so earlier mask bits do not survive and an empty list
    // leaves the camera with no layers.
    uint32_t mask = 0;
    for (const auto& name : layersNames)
        mask |= engine::RenderLayers::Bit(engine::RenderLayers::NameToLayer(name));
    camera.cullingMask = mask;
}

void SceneTreeExtension::AllMask(engine::Camera& camera, bool enable) {
    camera.cullingMask = enable ? ~0u : 0u;
}

SceneTreeExtension::Found SceneTreeExtension::FindComponent(engine::Transform& t, const std::type_info* type,
                                                            std::string_view relative) {
    engine::SceneObject* object = At(t, relative);
    if (!object) return {};
    if (!type) return {nullptr, &object->GetTransform(), nullptr};
    if (*type == typeid(engine::SceneObject)) return {object, nullptr, nullptr};
    for (const auto& owned : object->Components()) {
        engine::Component& component = *owned;
        // typeid on the reference gives the dynamic type, so a component of a class derived from
        // the requested one does not match. Components being destroyed are passed over even if the
        // type fits.
        if (typeid(component) == *type && !component.IsDestroying()) return {nullptr, nullptr, &component};
    }
    return {};
}

SceneTreeExtension::Found SceneTreeExtension::FindComponent(engine::Transform& t, std::string_view type,
                                                            std::string_view relative) {
    engine::SceneObject* object = At(t, relative);
    if (!object) return {};
    if (type.empty()) return {nullptr, &object->GetTransform(), nullptr};
    if (type == "SceneObject" || type == "engine::SceneObject") return {object, nullptr, nullptr};
    for (const auto& owned : object->Components()) {
        engine::Component& component = *owned;
        if (component.IsDestroying()) continue;
        const std::string full = Demangled(typeid(component));
        // Accepts either spelling, so a short name shared by two namespaces gives whichever
        // component comes first in the object's list; the qualified name tells them apart.
        if (full == type || TypeName(component) == type) return {nullptr, nullptr, &component};
    }
    return {};
}

std::string SceneTreeExtension::TypeName(const engine::Component& component) {
    const std::string full = Demangled(typeid(component));
    // Cuts after the last "::", so "Pim::ScheduleManager" becomes "ScheduleManager"; a name
    // without a namespace is returned whole.
    const size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

void SceneTreeExtension::SetParentEx(engine::Transform& t, engine::Transform* parent) {
    t.SetParent(parent, false);
}

void SceneTreeExtension::SetParentOEx(engine::Transform& t, engine::Transform* parent) {
    t.SetParent(parent, false);
    // Written after the reparenting because local values are relative to the new parent.
    t.SetLocalPosition({});
    t.SetLocalScale(engine::Vec3::One());
    t.SetLocalEulerAngles({});
}

void SceneTreeExtension::SetParentEx(engine::Transform& t, engine::Transform* parent, engine::Vec3 pos,
                                     engine::Vec3 angles, engine::Vec3 scale) {
    t.SetParent(parent, false);
    t.SetLocalPosition(pos);
    t.SetLocalEulerAngles(angles);
    t.SetLocalScale(scale);
}

}  // namespace Pim
