/*
 * Keeps the process-wide list of component types that templates look up by name or by C++ class.
 * Access goes through one accessor, which registers the engine's own types on the first call, so a
 * game's registration comes after them and can replace one by reusing its name. Lookups scan from
 * the front and hand out shared pointers, so a replaced type stays alive for whoever still holds
 * it.
 */
#include "engine/template/ComponentType.h"

#include "engine/core/Log.h"
#include "engine/template/BuiltinRegistrations.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {
namespace {

struct Registry {
    std::vector<std::shared_ptr<ComponentType>> types;
    bool builtinsDone = false;
};

Registry& State() {
    static Registry registry;
    if (!registry.builtinsDone) {
        // Set first: the built-in registrations come back here through Register.
        registry.builtinsDone = true;
        detail::RegisterCoreComponents();
        detail::RegisterUiComponents();
        detail::RegisterAnimComponents();
        detail::RegisterAudioComponents();
    }
    return registry;
}

}  // namespace

namespace detail {

std::string ShortTypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the text is copied into name before the
    // buffer is freed. On failure the mangled name is used instead.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace detail

// The result points into the methods vector, so it holds only until another method is added to the
// type.
const ComponentType::Method* ComponentType::FindMethod(std::string_view methodName) const {
    for (const auto& method : methods)
        if (method.name == methodName) return &method;
    return nullptr;
}

std::shared_ptr<const ComponentType> ComponentTypes::Find(std::string_view name) {
    for (const auto& type : State().types)
        if (type->Name() == name) return type;
    return nullptr;
}

std::shared_ptr<const ComponentType> ComponentTypes::Find(std::type_index type) {
    for (const auto& registered : State().types)
        if (registered->Type() == type) return registered;
    return nullptr;
}

std::vector<std::string> ComponentTypes::Names() {
    std::vector<std::string> names;
    for (const auto& type : State().types) names.push_back(type->Name());
    return names;
}

void ComponentTypes::Insert(std::shared_ptr<ComponentType> type) {
    for (const char* member : {"type", "enabled"})
        if (type->Fields().Find(member))
            Log::Error("Component type \"" + type->Name() + "\": a field cannot be named \"" + member +
                       "\", which templates use for the component itself");
    auto& types = State().types;
    for (auto& existing : types) {
        if (existing->Name() != type->Name()) continue;
        if (existing->Type() != type->Type())
            Log::Warning("Component type \"" + type->Name() + "\" now names " +
                         detail::ShortTypeName(type->Type()) + " instead of " +
                         detail::ShortTypeName(existing->Type()));
        // Replacing in place keeps the name's position in Names(). The builder shares this same
        // object, so methods added after registration still reach the registry.
        existing = std::move(type);
        return;
    }
    types.push_back(std::move(type));
}

}  // namespace engine
