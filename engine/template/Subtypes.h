#pragma once

#include "engine/template/FieldSet.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// The member that names the record of a polymorphic value.
inline constexpr std::string_view TYPE_MEMBER = "$type";

// The records a polymorphic value of base B may hold, each under its full name. A value whose
// record is B itself (when B is listed) needs no "$type" member and is written without one;
// every other record is read and written with "$type" naming it.
template <class B>
class SubtypeSet {
public:
    using Builder = std::function<std::shared_ptr<B>(const TemplateInstance*)>;

    struct Entry {
        std::string name;
        std::type_index type;
        std::function<Builder(const Json&, ReadContext&)> compile;
        std::function<Json(const B&)> write;
    };

    // D's fields come from its own declaration, which normally inherits those of B.
    template <class D>
    requires(std::derived_from<D, B>&& DeclaredRecord<D>) SubtypeSet& Add(std::string typeName) {
        Entry entry{std::move(typeName), std::type_index(typeid(D)), nullptr, nullptr};
        entry.compile = [](const Json& json, ReadContext& ctx) -> Builder {
            auto appliers = RecordFields<D>::Get().Compile(json, ctx, {TYPE_MEMBER});
            return [appliers = std::move(appliers)](const TemplateInstance* instance) -> std::shared_ptr<B> {
                auto value = std::make_shared<D>();
                for (const auto& apply : appliers) apply(*value, instance);
                return value;
            };
        };
        entry.write = [](const B& value) {
            return RecordFields<D>::Get().Write(static_cast<const D&>(value));
        };
        entries.push_back(std::move(entry));
        return *this;
    }

    const Entry* Find(std::string_view name) const {
        for (const auto& entry : entries)
            if (entry.name == name) return &entry;
        return nullptr;
    }
    const Entry* Find(std::type_index type) const {
        for (const auto& entry : entries)
            if (entry.type == type) return &entry;
        return nullptr;
    }
    // The entry of B itself, or nullptr when B is not listed (an abstract base).
    const Entry* Base() const { return Find(std::type_index(typeid(B))); }

    std::string Names() const {
        std::string text;
        for (const auto& entry : entries) text += (text.empty() ? "\"" : ", \"") + entry.name + "\"";
        return text;
    }

private:
    std::vector<Entry> entries;
};

// Where the records of a polymorphic base are listed: by default its static `Subtypes()`.
template <class B>
struct RecordSubtypes;

template <class B>
requires requires {
    { B::Subtypes() } -> std::convertible_to<const SubtypeSet<B>&>;
}
struct RecordSubtypes<B> {
    static const SubtypeSet<B>& Get() { return B::Subtypes(); }
};

template <class B>
concept PolymorphicRecord = requires {
    { RecordSubtypes<B>::Get() } -> std::convertible_to<const SubtypeSet<B>&>;
};

// A shared record of one of the listed types; JSON null is no record.
template <PolymorphicRecord B>
struct Codec<std::shared_ptr<B>> {
    using Value = std::shared_ptr<B>;
    using Compiled = typename SubtypeSet<B>::Builder;

    static std::optional<Compiled> Compile(const Json& json, ReadContext& ctx) {
        const SubtypeSet<B>& subtypes = RecordSubtypes<B>::Get();
        if (json.is_null()) return Compiled{};
        if (!json.is_object()) {
            ctx.Error(Expected("an object", json));
            return std::nullopt;
        }
        const typename SubtypeSet<B>::Entry* entry = subtypes.Base();
        auto named = json.find(TYPE_MEMBER);
        if (named != json.end()) {
            entry = nullptr;
            if (named->is_string()) entry = subtypes.Find(named->template get_ref<const std::string&>());
            if (!entry) {
                auto scope = ctx.Member(TYPE_MEMBER);
                ctx.Error(Expected("one of " + subtypes.Names(), *named));
                return std::nullopt;
            }
        } else if (!entry) {
            ctx.Error("missing \"" + std::string(TYPE_MEMBER) + "\": expected one of " + subtypes.Names());
            return std::nullopt;
        }
        return entry->compile(json, ctx);
    }

    static Value Resolve(const Compiled& compiled, const TemplateInstance* instance) {
        return compiled ? compiled(instance) : nullptr;
    }

    static Json Encode(const Value& value) {
        if (!value) return nullptr;
        const SubtypeSet<B>& subtypes = RecordSubtypes<B>::Get();
        const auto* entry = subtypes.Find(std::type_index(typeid(*value)));
        if (!entry) return nullptr;
        Json fields = entry->write(*value);
        if (entry == subtypes.Base()) return fields;
        Json object = Json::object();
        object[std::string(TYPE_MEMBER)] = entry->name;
        for (auto it = fields.begin(); it != fields.end(); ++it) object[it.key()] = it.value();
        return object;
    }
};

}  // namespace engine
