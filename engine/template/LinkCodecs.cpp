/*
 * Turns the JSON of object references, event handlers and render layers into values. References
 * and handlers work in two steps: compiling checks paths, components and methods against the
 * template tree and keeps only indices, and resolving looks those indices up in one instance. Each
 * compile step reports its problem to the context and returns nothing on failure, so an empty link
 * or an empty call list still counts as success. Layers need no tree and decode directly to a
 * number or a mask.
 */
#include "engine/template/LinkCodecs.h"

#include "engine/core/RenderLayers.h"

namespace engine {
namespace detail {
namespace {

constexpr std::string_view REFERENCE_FORM = "a path of object names below the template root, or null";

// The node a path names, or nothing with an error; null gives a link to nothing.
std::optional<NodeLink> FindNode(const Json& json, ReadContext& ctx, bool& none) {
    none = false;
    // Tested before null, so even a null reference is refused outside a template.
    if (!ctx.Tree()) {
        ctx.Error("object references can only be set in a template");
        return std::nullopt;
    }
    if (json.is_null()) {
        // Tells the caller that the link is valid but has no node to look into.
        none = true;
        return NodeLink{};
    }
    if (!json.is_string()) {
        ctx.Error(Expected(REFERENCE_FORM, json));
        return std::nullopt;
    }
    const std::string& path = json.get_ref<const std::string&>();
    const int node = ctx.Tree()->Find(path);
    if (node < 0) {
        ctx.Error("no object at \"" + path + "\"");
        return std::nullopt;
    }
    // The component index stays -1 for a plain object reference; callers that need a component
    // fill it in.
    return NodeLink{node, -1};
}

}  // namespace

std::optional<NodeLink> CompileObjectLink(const Json& json, ReadContext& ctx) {
    bool none = false;
    return FindNode(json, ctx, none);
}

std::optional<NodeLink> CompileComponentLink(const Json& json, ReadContext& ctx,
                                             const std::function<bool(const ComponentType&)>& matches,
                                             std::type_index wanted) {
    bool none = false;
    auto link = FindNode(json, ctx, none);
    // A null reference must leave here, before its node is used as an index.
    if (!link || none) return link;
    const auto& components = ctx.Tree()->Nodes()[static_cast<size_t>(link->node)].components;
    for (size_t i = 0; i < components.size(); ++i) {
        // Empty entries are skipped but still counted, so the stored index is the position in the
        // node's full list.
        if (components[i] && matches(*components[i])) {
            link->component = static_cast<int>(i);
            return link;
        }
    }
    // An unregistered type still gets a readable name in the message.
    auto registered = ComponentTypes::Find(wanted);
    ctx.Error("no component of type " + (registered ? registered->Name() : ShortTypeName(wanted)) + " on \"" +
              json.get<std::string>() + "\"");
    return std::nullopt;
}

}  // namespace detail

namespace {

constexpr std::string_view CALL_FORM =
    R"(a call {"target": path, "component": type, "method": name, "argument": value} or a list of calls)";

std::optional<Codec<TemplateAction>::BoundCall> CompileCall(const Json& json, ReadContext& ctx) {
    if (!json.is_object()) {
        ctx.Error(Expected(CALL_FORM, json));
        return std::nullopt;
    }
    // A misspelt member fails the call whether or not the context asks for unknown members to be
    // reported.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() != "target" && it.key() != "component" && it.key() != "method" &&
            it.key() != "argument") {
            ctx.Error("unknown member \"" + it.key() + "\" of a call");
            return std::nullopt;
        }
    }
    auto component = json.find("component");
    auto method = json.find("method");
    if (component == json.end() || !component->is_string() || method == json.end() || !method->is_string()) {
        ctx.Error(Expected(CALL_FORM, json));
        return std::nullopt;
    }
    auto target = json.find("target");
    // A missing target stands for "", the root, while an explicit null compiles to an empty link
    // and is refused below.
    auto link = detail::CompileObjectLink(target == json.end() ? Json("") : *target, ctx);
    if (!link) return std::nullopt;
    if (link->node < 0) {
        ctx.Error("a call needs a target object");
        return std::nullopt;
    }
    const std::string& typeName = component->get_ref<const std::string&>();
    const auto& node = ctx.Tree()->Nodes()[static_cast<size_t>(link->node)];
    const ComponentType* type = nullptr;
    for (size_t i = 0; i < node.components.size() && !type; ++i) {
        if (node.components[i] && node.components[i]->Name() == typeName) {
            link->component = static_cast<int>(i);
            type = node.components[i].get();
        }
    }
    if (!type) {
        ctx.Error("no component \"" + typeName + "\" on \"" + node.path + "\"");
        return std::nullopt;
    }
    const std::string& methodName = method->get_ref<const std::string&>();
    const ComponentType::Method* found = type->FindMethod(methodName);
    if (!found) {
        ctx.Error("component \"" + typeName + "\" has no method \"" + methodName + "\"");
        return std::nullopt;
    }
    auto argument = json.find("argument");
    // An absent argument arrives as a null pointer, which the method can tell apart from a JSON
    // null.
    auto call = found->compile(argument == json.end() ? nullptr : &*argument, ctx);
    if (!call) return std::nullopt;
    return Codec<TemplateAction>::BoundCall{*link, std::move(call)};
}

}  // namespace

std::optional<Codec<TemplateAction>::Compiled> Codec<TemplateAction>::Compile(const Json& json,
                                                                              ReadContext& ctx) {
    Compiled calls;
    // An empty list, not a failure: it resolves to an empty function.
    if (json.is_null()) return calls;
    if (!json.is_array()) {
        auto call = CompileCall(json, ctx);
        if (!call) return std::nullopt;
        calls.push_back(std::move(*call));
        return calls;
    }
    // A bad call does not end the loop, so one read reports the errors of the whole list. With the
    // second of three calls bad, two are collected, but the result is still nothing.
    bool fits = true;
    for (size_t i = 0; i < json.size(); ++i) {
        auto scope = ctx.Index(i);
        auto call = CompileCall(json[i], ctx);
        if (call) calls.push_back(std::move(*call));
        else fits = false;
    }
    if (!fits) return std::nullopt;
    return calls;
}

TemplateAction Codec<TemplateAction>::Resolve(const Compiled& compiled, const TemplateInstance* instance) {
    if (compiled.empty() || !instance) return {};
    // Components are looked up once, here, and the calls are copied, so the returned function does
    // not depend on the compiled list or the instance pointer.
    std::vector<std::pair<Ref<Component>, ComponentType::Call>> calls;
    for (const auto& bound : compiled) calls.emplace_back(instance->ComponentAt(bound.link), bound.call);
    return [calls = std::move(calls)] {
        // Each reference is tested just before its own call, because an earlier call may have
        // destroyed a later target.
        for (const auto& [component, call] : calls)
            if (Component* live = component.Get()) call(*live);
    };
}

std::optional<int> LayerCodec::Decode(const Json& json, ReadContext& ctx) {
    if (json.is_string()) {
        const int layer = RenderLayers::NameToLayer(json.get_ref<const std::string&>());
        if (layer >= 0) return layer;
        ctx.Error("unknown layer " + DescribeJson(json));
        return std::nullopt;
    }
    // The range is checked in 64 bits before narrowing to int, so 4294967296 is refused rather
    // than wrapped to 0. A fraction such as 3.0 is not an integer here and is refused too.
    if (json.is_number_integer() && json.get<std::int64_t>() >= 0 && json.get<std::int64_t>() <= 31)
        return json.get<int>();
    ctx.Error(Expected("a layer name or a number from 0 to 31", json));
    return std::nullopt;
}

Json LayerCodec::Encode(int layer) {
    std::string name = RenderLayers::LayerToName(layer);
    // A layer without a name is written as its number, which Decode also reads.
    if (name.empty()) return layer;
    return name;
}

std::optional<std::uint32_t> LayerMaskCodec::Decode(const Json& json, ReadContext& ctx) {
    // A bare number is the mask itself, not a layer: 5 is the mask 5, while [5] is the set holding
    // layer 5.
    if (json.is_number()) return Codec<std::uint32_t>::Decode(json, ctx);
    if (!json.is_array()) {
        ctx.Error(Expected("a layer mask or a list of layers", json));
        return std::nullopt;
    }
    // An empty list gives 0, and a layer listed twice changes nothing, since bits are combined
    // with OR.
    std::uint32_t mask = 0;
    for (size_t i = 0; i < json.size(); ++i) {
        auto scope = ctx.Index(i);
        auto layer = LayerCodec::Decode(json[i], ctx);
        // Unlike a list of calls, this stops at the first bad entry.
        if (!layer) return std::nullopt;
        mask |= RenderLayers::Bit(*layer);
    }
    return mask;
}

}  // namespace engine
