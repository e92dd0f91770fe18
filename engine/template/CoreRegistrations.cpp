/*
 * Registers the camera as a component type that templates can add, with its fields bound straight
 * to the class's data members. The name table for the clear flags and the overload that returns it
 * come first, so that the registration can treat that enum as one with declared names.
 */
#include "engine/core/Camera.h"
#include "engine/template/BuiltinRegistrations.h"
#include "engine/template/TemplateFields.h"

namespace engine {

constexpr EnumMember<Camera::ClearFlags> CAMERA_CLEAR_FLAGS[] = {
    {"Skybox", Camera::ClearFlags::Skybox},
    {"SolidColor", Camera::ClearFlags::SolidColor},
    {"Depth", Camera::ClearFlags::Depth},
    {"Nothing", Camera::ClearFlags::Nothing},
};
// The parameter is never read; its type alone selects this table among the EnumMembers overloads.
constexpr std::span<const EnumMember<Camera::ClearFlags>> EnumMembers(Camera::ClearFlags) {
    return CAMERA_CLEAR_FLAGS;
}

namespace detail {

// Range applies to the field added just before it, so 1 to 179 concerns fieldOfView alone. The
// cullingMask field names its codec, which replaces the default one for the member's type.
void RegisterCoreComponents() {
    ComponentTypes::Register<Camera>("Camera", FieldSet<Camera>()
                                                   .Add("depth", &Camera::depth)
                                                   .Add("clearFlags", &Camera::clearFlags)
                                                   .Add("backgroundColor", &Camera::backgroundColor)
                                                   .Add("nearClipPlane", &Camera::nearClipPlane)
                                                   .Add("farClipPlane", &Camera::farClipPlane)
                                                   .Add("fieldOfView", &Camera::fieldOfView)
                                                   .Range(1, 179)
                                                   .Add("orthographic", &Camera::orthographic)
                                                   .Add("orthographicSize", &Camera::orthographicSize)
                                                   .Add("allowHDR", &Camera::allowHDR)
                                                   .Add("useOcclusionCulling", &Camera::useOcclusionCulling)
                                                   .Add<LayerMaskCodec>("cullingMask", &Camera::cullingMask));
}

}  // namespace detail
}  // namespace engine
