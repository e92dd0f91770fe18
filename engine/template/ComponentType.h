#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/template/FieldSet.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

namespace detail {
template <class C>
[[noreturn]] void ThrowNullOf() {
    throw static_cast<C*>(nullptr);
}
// The readable name of a C++ type, without namespaces ("Image").
std::string ShortTypeName(std::type_index type);
}  // namespace detail

// A component class that templates may add under a type name, with the fields they may set and
// the methods they may bind to events.
class ComponentType {
public:
    using Factory = std::function<Component*(SceneObject&)>;
    // A call bound to one component.
    using Call = std::function<void(Component&)>;

    struct Method {
        std::string name;
        // The call with the template's argument (nullptr when it gives none); empty, with an
        // error in ctx, when the argument does not fit the method.
        std::function<Call(const Json* argument, ReadContext& ctx)> compile;
    };

    ComponentType(std::string typeName, std::type_index typeIndex, void (*throwNull)())
        : name(std::move(typeName)), type(typeIndex), thrower(throwNull) {}

    const std::string& Name() const { return name; }
    std::type_index Type() const { return type; }
    // Adds a component of this type to the object; nullptr when the factory refuses.
    Component* AddTo(SceneObject& object) const { return factory ? factory(object) : nullptr; }
    const FieldSet<Component>& Fields() const { return fields; }
    const Method* FindMethod(std::string_view methodName) const;

    // Whether components of this type are G (G itself or a public base of it). Types are
    // registered without their bases, so the test asks the language's own conversion rules:
    // a thrown C* is caught as G* exactly when C* converts to G*.
    template <class G>
    bool Is() const {
        try {
            thrower();
        } catch (G*) {
            return true;
        } catch (...) {
        }
        return false;
    }

private:
    template <class C>
    friend class ComponentTypeBuilder;
    friend class ComponentTypes;

    std::string name;
    std::type_index type;
    void (*thrower)();
    Factory factory;
    FieldSet<Component> fields;
    std::vector<Method> methods;
};

// Completes a registration: the factory and the methods of a component type.
template <class C>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(std::shared_ptr<ComponentType> registered) : type(std::move(registered)) {}

    // Replaces how the component is added (by default SceneObject::AddComponent<C>()).
    ComponentTypeBuilder& Factory(std::function<C*(SceneObject&)> make) {
        type->factory = [make = std::move(make)](SceneObject& object) -> Component* { return make(object); };
        return *this;
    }

    // A method without parameters that templates may bind to events (a result is ignored).
    template <class B, class R>
    requires std::derived_from<C, B> ComponentTypeBuilder& Method(std::string methodName, R (B::*method)()) {
        type->methods.push_back({std::move(methodName), [method](const Json* argument, ReadContext& ctx) {
                                     if (argument) {
                                         ctx.Error(Expected("no argument", *argument));
                                         return ComponentType::Call{};
                                     }
                                     return ComponentType::Call([method](Component& component) {
                                         (static_cast<C&>(component).*method)();
                                     });
                                 }});
        return *this;
    }

    // A method with one parameter; the template gives its argument, read with the parameter's codec.
    template <class B, class R, class P>
    requires std::derived_from<C, B> ComponentTypeBuilder& Method(std::string methodName, R (B::*method)(P)) {
        using Parameter = std::remove_cvref_t<P>;
        // A string_view parameter gets a string that the bound call owns.
        using Value = std::conditional_t<std::is_same_v<Parameter, std::string_view>, std::string, Parameter>;
        static_assert(!LinkCodec<Codec<Value>>, "method arguments are plain values");
        type->methods.push_back({std::move(methodName), [method](const Json* argument, ReadContext& ctx) {
                                     if (!argument) {
                                         ctx.Error("missing \"argument\"");
                                         return ComponentType::Call{};
                                     }
                                     auto scope = ctx.Member("argument");
                                     auto value = Codec<Value>::Decode(*argument, ctx);
                                     if (!value) return ComponentType::Call{};
                                     return ComponentType::Call(
                                         [method, value = *value](Component& component) {
                                             (static_cast<C&>(component).*method)(value);
                                         });
                                 }});
        return *this;
    }

    std::shared_ptr<const ComponentType> Type() const { return type; }

private:
    std::shared_ptr<ComponentType> type;
};

// The registry of component types by name. Registering a name again replaces the earlier type.
// The engine's own components are registered on first use; a game registers its components before
// it loads templates that use them. Registrations are declarations of code, so a module reset
// keeps them.
class ComponentTypes {
public:
    // With the fields of the class's own declaration (RecordFields), or none.
    template <class C>
    requires std::derived_from<C, Component>
    static ComponentTypeBuilder<C> Register(std::string name) {
        if constexpr (DeclaredRecord<C>) return Register<C>(std::move(name), RecordFields<C>::Get());
        else return Register<C>(std::move(name), FieldSet<C>{});
    }

    template <class C>
    requires std::derived_from<C, Component>
    static ComponentTypeBuilder<C> Register(std::string name, const FieldSet<C>& fields) {
        auto builder = Register<C>(std::move(name), fields, nullptr);
        builder.Factory([](SceneObject& object) { return object.AddComponent<C>(); });
        return builder;
    }

    // With a factory of its own, for components that are not made by AddComponent<C>().
    template <class C>
    requires std::derived_from<C, Component>
    static ComponentTypeBuilder<C> Register(std::string name, const FieldSet<C>& fields,
                                            std::function<C*(SceneObject&)> factory) {
        auto type = std::make_shared<ComponentType>(std::move(name), std::type_index(typeid(C)),
                                                    &detail::ThrowNullOf<C>);
        type->fields.Adopt(fields);
        ComponentTypeBuilder<C> builder(type);
        if (factory) builder.Factory(std::move(factory));
        Insert(std::move(type));
        return builder;
    }

    static std::shared_ptr<const ComponentType> Find(std::string_view name);
    static std::shared_ptr<const ComponentType> Find(std::type_index type);
    // Every registered name, in registration order.
    static std::vector<std::string> Names();

private:
    static void Insert(std::shared_ptr<ComponentType> type);
};

}  // namespace engine
