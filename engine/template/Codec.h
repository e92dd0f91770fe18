#pragma once

#include "engine/core/Json.h"
#include "engine/template/ReadContext.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class TemplateInstance;

// How values of one C++ type are read from and written to JSON. A codec has `Value` and either
// `Decode(json, ctx)` (a plain value) or `Compiled` with `Compile(json, ctx)` and
// `Resolve(compiled, instance)` (a value that needs the objects of a template instance, such as
// an object reference). Optional: `ApplyInto(compiled, value&, instance)` to fill an existing
// value in place, and `Encode(value)` to write it. Every codec checks the JSON type and range
// before converting, records a clear error in the context and returns nothing when it cannot.
template <class V>
struct Codec;

template <class C>
concept LinkCodec = requires {
    typename C::Compiled;
};

template <class C>
concept EncodableCodec = requires(const typename C::Value& value) {
    { C::Encode(value) } -> std::convertible_to<Json>;
};

template <class C>
concept InPlaceCodec = LinkCodec<C> &&
    requires(const typename C::Compiled& compiled, typename C::Value& value) {
    C::ApplyInto(compiled, value, static_cast<const TemplateInstance*>(nullptr));
};

namespace detail {
template <class C>
struct CompiledType {
    using type = typename C::Value;
};
template <LinkCodec C>
struct CompiledType<C> {
    using type = typename C::Compiled;
};
}  // namespace detail

template <class C>
using CompiledOf = typename detail::CompiledType<C>::type;

// The codec a field uses: the given one, or Codec<V> when none is given (void).
template <class C, class V>
using CodecFor = std::conditional_t<std::is_void_v<C>, Codec<V>, C>;

template <class C>
std::optional<CompiledOf<C>> CompileWith(const Json& json, ReadContext& ctx) {
    if constexpr (LinkCodec<C>) return C::Compile(json, ctx);
    else return C::Decode(json, ctx);
}

template <class C>
typename C::Value ResolveWith(const CompiledOf<C>& compiled, const TemplateInstance* instance) {
    if constexpr (LinkCodec<C>) return C::Resolve(compiled, instance);
    else return compiled;
}

template <class C>
void ApplyWith(const CompiledOf<C>& compiled, typename C::Value& target, const TemplateInstance* instance) {
    if constexpr (InPlaceCodec<C>) C::ApplyInto(compiled, target, instance);
    else target = ResolveWith<C>(compiled, instance);
}

namespace detail {
std::string IntegerRange(std::intmax_t min, std::uintmax_t max);
std::optional<double> DecodeNumber(const Json& json, ReadContext& ctx);
// The shortest decimal that reads back as the same float, as a JSON number.
Json FloatJson(float value);
}  // namespace detail

template <>
struct Codec<bool> {
    using Value = bool;
    static std::optional<bool> Decode(const Json& json, ReadContext& ctx) {
        if (json.is_boolean()) return json.get<bool>();
        ctx.Error(Expected("true or false", json));
        return std::nullopt;
    }
    static Json Encode(bool value) { return value; }
};

template <class V>
requires(std::integral<V> && !std::same_as<V, bool>) struct Codec<V> {
    using Value = V;
    static constexpr std::intmax_t MIN = std::numeric_limits<V>::min();
    static constexpr std::uintmax_t MAX = std::numeric_limits<V>::max();

    static std::optional<V> Decode(const Json& json, ReadContext& ctx) {
        if (json.is_number_unsigned()) {
            const auto value = json.get<std::uint64_t>();
            if (value <= MAX) return static_cast<V>(value);
        } else if (json.is_number_integer()) {
            const auto value = json.get<std::int64_t>();
            if (value >= MIN && (value < 0 || static_cast<std::uintmax_t>(value) <= MAX))
                return static_cast<V>(value);
        } else if (json.is_number_float()) {
            const double value = json.get<double>();
            // A whole number written with a fraction part ("2.0") is accepted; 1.9 is not an integer.
            if (std::trunc(value) != value) {
                ctx.Error(Expected("an integer", json));
                return std::nullopt;
            }
            if (value >= static_cast<double>(MIN) && value < static_cast<double>(MAX) + 1.0)
                return static_cast<V>(value);
        } else {
            ctx.Error(Expected("an integer", json));
            return std::nullopt;
        }
        ctx.Error(Expected("an integer " + detail::IntegerRange(MIN, MAX), json));
        return std::nullopt;
    }
    static Json Encode(V value) { return value; }
};

template <>
struct Codec<double> {
    using Value = double;
    static std::optional<double> Decode(const Json& json, ReadContext& ctx) {
        return detail::DecodeNumber(json, ctx);
    }
    static Json Encode(double value) { return value; }
};

template <>
struct Codec<float> {
    using Value = float;
    static std::optional<float> Decode(const Json& json, ReadContext& ctx);
    static Json Encode(float value) { return detail::FloatJson(value); }
};

template <>
struct Codec<std::string> {
    using Value = std::string;
    static std::optional<std::string> Decode(const Json& json, ReadContext& ctx) {
        if (json.is_string()) return json.get<std::string>();
        ctx.Error(Expected("a string", json));
        return std::nullopt;
    }
    static Json Encode(const std::string& value) { return value; }
};

}  // namespace engine
