#pragma once

#include "engine/template/Codec.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumMember {
    std::string_view name;
    E value;
};

// An enumeration names its members with a function beside it, found by argument-dependent lookup:
//     constexpr engine::EnumMember<LimitType> LIMIT_TYPES[] = {{"Moves", LimitType::Moves}, ...};
//     constexpr std::span<const engine::EnumMember<LimitType>> EnumMembers(LimitType) { return LIMIT_TYPES; }
// A declared enumeration is read by member name or number and written by name; one without
// names is read and written as a number of its underlying type.
template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires(E e) {
    { EnumMembers(e) } -> std::convertible_to<std::span<const EnumMember<E>>>;
};

template <DeclaredEnum E>
std::optional<std::string_view> EnumName(E value) {
    for (const auto& member : EnumMembers(E{}))
        if (member.value == value) return member.name;
    return std::nullopt;
}

template <DeclaredEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& member : EnumMembers(E{}))
        if (member.name == name) return member.value;
    return std::nullopt;
}

namespace detail {
template <DeclaredEnum E>
std::string EnumChoices() {
    std::string text = "one of ";
    bool first = true;
    for (const auto& member : EnumMembers(E{})) {
        if (!first) text += ", ";
        first = false;
        // Appended piece by piece: g++ 12 at -O3 warns falsely about a literal + temporary string.
        text += '"';
        text += member.name;
        text += '"';
    }
    return text;
}
}  // namespace detail

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    using Value = E;
    using Underlying = std::underlying_type_t<E>;

    static std::optional<E> Decode(const Json& json, ReadContext& ctx) {
        if constexpr (DeclaredEnum<E>) {
            if (json.is_string()) {
                if (auto value = EnumFromName<E>(json.get_ref<const std::string&>())) return value;
            } else if (json.is_number()) {
                ReadContext probe;
                if (auto number = Codec<Underlying>::Decode(json, probe)) {
                    const E value = static_cast<E>(*number);
                    if (EnumName(value)) return value;
                }
            }
            ctx.Error(Expected(detail::EnumChoices<E>(), json));
            return std::nullopt;
        } else {
            auto number = Codec<Underlying>::Decode(json, ctx);
            if (!number) return std::nullopt;
            return static_cast<E>(*number);
        }
    }

    static Json Encode(E value) {
        if constexpr (DeclaredEnum<E>) {
            if (auto name = EnumName(value)) return std::string(*name);
        }
        return static_cast<Underlying>(value);
    }
};

}  // namespace engine
