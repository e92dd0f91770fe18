#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateTree.h"

#include <cstdint>
#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// Object references in templates: a path of object names below the template root ("Bar/Fill";
// "" or "." is the root), or null for none. A reference to a component names the object; the
// component is the first on it of the field's type. References are resolved to the objects of
// each new instance, so they may point forward or back anywhere in the same tree.
namespace detail {
std::optional<NodeLink> CompileObjectLink(const Json& json, ReadContext& ctx);
std::optional<NodeLink> CompileComponentLink(const Json& json, ReadContext& ctx,
                                             const std::function<bool(const ComponentType&)>& matches,
                                             std::type_index wanted);

template <class C>
std::optional<NodeLink> CompileComponentLinkOf(const Json& json, ReadContext& ctx) {
    const auto matches = [](const ComponentType& type) { return type.template Is<C>(); };
    return CompileComponentLink(json, ctx, matches, std::type_index(typeid(C)));
}
}  // namespace detail

template <>
struct Codec<SceneObject*> {
    using Value = SceneObject*;
    using Compiled = NodeLink;
    static std::optional<NodeLink> Compile(const Json& json, ReadContext& ctx) {
        return detail::CompileObjectLink(json, ctx);
    }
    static SceneObject* Resolve(const NodeLink& link, const TemplateInstance* instance) {
        return instance ? instance->Object(link) : nullptr;
    }
};

template <>
struct Codec<Ref<SceneObject>> {
    using Value = Ref<SceneObject>;
    using Compiled = NodeLink;
    static std::optional<NodeLink> Compile(const Json& json, ReadContext& ctx) {
        return detail::CompileObjectLink(json, ctx);
    }
    static Ref<SceneObject> Resolve(const NodeLink& link, const TemplateInstance* instance) {
        return Codec<SceneObject*>::Resolve(link, instance);
    }
};

// The transform of the referenced object.
template <>
struct Codec<Transform*> {
    using Value = Transform*;
    using Compiled = NodeLink;
    static std::optional<NodeLink> Compile(const Json& json, ReadContext& ctx) {
        return detail::CompileObjectLink(json, ctx);
    }
    static Transform* Resolve(const NodeLink& link, const TemplateInstance* instance) {
        SceneObject* object = Codec<SceneObject*>::Resolve(link, instance);
        return object ? &object->GetTransform() : nullptr;
    }
};

template <class C>
requires std::derived_from<C, Component>
struct Codec<C*> {
    using Value = C*;
    using Compiled = NodeLink;
    static std::optional<NodeLink> Compile(const Json& json, ReadContext& ctx) {
        return detail::CompileComponentLinkOf<C>(json, ctx);
    }
    static C* Resolve(const NodeLink& link, const TemplateInstance* instance) {
        return instance ? dynamic_cast<C*>(instance->ComponentAt(link)) : nullptr;
    }
};

template <class C>
requires std::derived_from<C, Component>
struct Codec<Ref<C>> {
    using Value = Ref<C>;
    using Compiled = NodeLink;
    static std::optional<NodeLink> Compile(const Json& json, ReadContext& ctx) {
        return detail::CompileComponentLinkOf<C>(json, ctx);
    }
    static Ref<C> Resolve(const NodeLink& link, const TemplateInstance* instance) {
        return Codec<C*>::Resolve(link, instance);
    }
};

// An event handler set by a template: calls of registered methods on components of the same
// tree, in order; a call whose component is gone is skipped. JSON: one call or a list of calls,
//     {"target": "Panel", "component": "LoadView", "method": "OnClickTest", "argument": "Slot"}
// with "target" a path as for references (default: the root) and "argument" only for methods
// that take one. null or [] is no handler (an empty function).
using TemplateAction = std::function<void()>;

template <>
struct Codec<TemplateAction> {
    struct BoundCall {
        NodeLink link;
        ComponentType::Call call;
    };
    using Value = TemplateAction;
    using Compiled = std::vector<BoundCall>;
    static std::optional<Compiled> Compile(const Json& json, ReadContext& ctx);
    static TemplateAction Resolve(const Compiled& compiled, const TemplateInstance* instance);
};

// A render layer by name ("UI") or number 0 to 31.
struct LayerCodec {
    using Value = int;
    static std::optional<int> Decode(const Json& json, ReadContext& ctx);
    static Json Encode(int layer);
};

// A set of render layers: a 32-bit mask, or a list of layer names and numbers.
struct LayerMaskCodec {
    using Value = std::uint32_t;
    static std::optional<std::uint32_t> Decode(const Json& json, ReadContext& ctx);
    static Json Encode(std::uint32_t mask) { return mask; }
};

}  // namespace engine
