/*
 * Reads and writes lists, fixed-size arrays and tables by handing each element to the codec of its
 * own type, so containers can be nested. Reading has two steps: Compile checks the JSON and keeps
 * the elements in compiled form, and Resolve later turns that form into values for a given
 * template instance. Compile goes on after a bad element, so one pass reports the errors of all of
 * them, and then returns nothing rather than a partial container. Because these codecs define
 * Compiled, they count as link codecs even when their elements are plain values, which rules them
 * out as method arguments.
 */
#pragma once

#include "engine/template/Codec.h"
#include "engine/template/EnumCodec.h"
#include "engine/template/OrderedMap.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A JSON array. One element that does not fit leaves the whole list as it was.
template <class V>
struct Codec<std::vector<V>> {
    using Value = std::vector<V>;
    using Element = Codec<V>;
    using Compiled = std::vector<CompiledOf<Element>>;

    // With int elements, [1, "a", 2, true] records one error at index 1 and one at index 3 and
    // returns nothing. An empty array is valid and gives an empty list.
    static std::optional<Compiled> Compile(const Json& json, ReadContext& ctx) {
        if (!json.is_array()) {
            ctx.Error(Expected("a list", json));
            return std::nullopt;
        }
        Compiled items;
        items.reserve(json.size());
        bool fits = true;
        for (size_t i = 0; i < json.size(); ++i) {
            // The scope must be a named variable: it has to last while the element is compiled, so
            // that errors found there belong to this index. An unnamed temporary would end at
            // once.
            auto scope = ctx.Index(i);
            auto item = CompileWith<Element>(json[i], ctx);
            if (item) items.push_back(std::move(*item));
            else fits = false;
        }
        // By now items may have closed up over a skipped element, so its positions no longer match
        // the JSON and it must not be returned.
        if (!fits) return std::nullopt;
        return items;
    }

    // Builds a fresh list on each call and leaves the compiled items untouched, so they can be
    // resolved again for another instance.
    static Value Resolve(const Compiled& compiled, const TemplateInstance* instance) {
        Value values;
        values.reserve(compiled.size());
        for (const auto& item : compiled) values.push_back(ResolveWith<Element>(item, instance));
        return values;
    }

    // The constraint makes a list encodable only if its elements are. Without it, EncodableCodec
    // would accept the list by its signature alone and the body would then fail to compile.
    static Json Encode(const Value& values) requires EncodableCodec<Element> {
        Json array = Json::array();
        for (const auto& value : values) array.push_back(Element::Encode(value));
        return array;
    }
};

// A JSON array of exactly N values.
template <class V, size_t N>
struct Codec<std::array<V, N>> {
    using Value = std::array<V, N>;
    using Element = Codec<V>;
    using Compiled = std::array<CompiledOf<Element>, N>;

    // The size is checked before any element is read, which keeps json[i] within bounds below. For
    // N = 3, [1, 2] is refused as a whole.
    static std::optional<Compiled> Compile(const Json& json, ReadContext& ctx) {
        if (!json.is_array() || json.size() != N) {
            ctx.Error(Expected("a list of " + std::to_string(N) + " values", json));
            return std::nullopt;
        }
        // Elements are stored by position, so the compiled element type must be default
        // constructible.
        Compiled items{};
        bool fits = true;
        for (size_t i = 0; i < N; ++i) {
            auto scope = ctx.Index(i);
            auto item = CompileWith<Element>(json[i], ctx);
            if (item) items[i] = std::move(*item);
            else fits = false;
        }
        if (!fits) return std::nullopt;
        return items;
    }

    static Value Resolve(const Compiled& compiled, const TemplateInstance* instance) {
        Value values{};
        for (size_t i = 0; i < N; ++i) values[i] = ResolveWith<Element>(compiled[i], instance);
        return values;
    }

    static Json Encode(const Value& values) requires EncodableCodec<Element> {
        Json array = Json::array();
        for (const auto& value : values) array.push_back(Element::Encode(value));
        return array;
    }
};

namespace detail {
// Map keys as JSON member names: strings as they are, declared enumerations by member name.
template <class K>
struct MapKey;

template <>
struct MapKey<std::string> {
    // Any name is a valid string key, so this cannot fail and ignores the context.
    static std::optional<std::string> FromName(const std::string& name, ReadContext&) { return name; }
    static std::string ToName(const std::string& key) { return key; }
};

template <DeclaredEnum E>
struct MapKey<E> {
    static std::optional<E> FromName(const std::string& name, ReadContext& ctx) {
        if (auto value = EnumFromName<E>(name)) return value;
        ctx.Error("unknown key \"" + name + "\": expected " + EnumChoices<E>());
        return std::nullopt;
    }
    // A value without a declared name is written as its underlying number, for example 7 as "7".
    static std::string ToName(E key) {
        auto name = EnumName(key);
        return name ? std::string(*name) : std::to_string(static_cast<std::underlying_type_t<E>>(key));
    }
};
}  // namespace detail

// A JSON object whose member names are the keys (strings, or names of a declared enumeration).
// One entry that does not fit leaves the whole table as it was.
template <class K, class V>
requires requires { detail::MapKey<K>::ToName(std::declval<const K&>()); }
// The constraint admits only key types that have a MapKey. For others, such as std::map<int, V>,
// this specialisation does not apply.
struct Codec<std::map<K, V>> {
    using Value = std::map<K, V>;
    using Element = Codec<V>;
    using Compiled = std::vector<std::pair<K, CompiledOf<Element>>>;

    static std::optional<Compiled> Compile(const Json& json, ReadContext& ctx) {
        if (!json.is_object()) {
            ctx.Error(Expected("an object", json));
            return std::nullopt;
        }
        Compiled entries;
        bool fits = true;
        for (auto it = json.begin(); it != json.end(); ++it) {
            auto scope = ctx.Member(it.key());
            // The key and the value are both read before either is tested, so an entry with an
            // unknown key and a bad value reports both errors.
            auto key = detail::MapKey<K>::FromName(it.key(), ctx);
            auto item = CompileWith<Element>(it.value(), ctx);
            if (key && item) entries.emplace_back(std::move(*key), std::move(*item));
            else fits = false;
        }
        if (!fits) return std::nullopt;
        return entries;
    }

    // If two member names stand for the same enum value, insert_or_assign lets the later entry
    // win.
    static Value Resolve(const Compiled& compiled, const TemplateInstance* instance) {
        Value values;
        for (const auto& [key, item] : compiled)
            values.insert_or_assign(key, ResolveWith<Element>(item, instance));
        return values;
    }

    // Entries are visited in the map's key order, so enum keys go by numeric value and not by
    // name.
    static Json Encode(const Value& values) requires EncodableCodec<Element> {
        JsonObjectBuilder object;
        for (const auto& [key, value] : values)
            object[detail::MapKey<K>::ToName(key)] = Element::Encode(value);
        return object.Build();
    }
};

// A JSON object read into a table that keeps the file's order of members. One entry that does not
// fit leaves the whole table as it was.
template <class V>
struct Codec<OrderedMap<V>> {
    using Value = OrderedMap<V>;
    using Element = Codec<V>;
    using Compiled = std::vector<std::pair<std::string, CompiledOf<Element>>>;

    // Member names serve directly as keys, and the vector of pairs carries their order from the
    // JSON over to Resolve.
    static std::optional<Compiled> Compile(const Json& json, ReadContext& ctx) {
        if (!json.is_object()) {
            ctx.Error(Expected("an object", json));
            return std::nullopt;
        }
        Compiled entries;
        entries.reserve(json.size());
        bool fits = true;
        for (auto it = json.begin(); it != json.end(); ++it) {
            auto scope = ctx.Member(it.key());
            auto item = CompileWith<Element>(it.value(), ctx);
            if (item) entries.emplace_back(it.key(), std::move(*item));
            else fits = false;
        }
        if (!fits) return std::nullopt;
        return entries;
    }

    static Value Resolve(const Compiled& compiled, const TemplateInstance* instance) {
        Value values;
        // A parsed object holds each member name once.
        for (const auto& [key, item] : compiled) values.Append(key, ResolveWith<Element>(item, instance));
        return values;
    }

    static Json Encode(const Value& values) requires EncodableCodec<Element> {
        JsonObjectBuilder object;
        for (const auto& [key, value] : values) object[key] = Element::Encode(value);
        return object.Build();
    }
};

}  // namespace engine
