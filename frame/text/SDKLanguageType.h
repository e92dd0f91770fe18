#pragma once

#include "engine/template/EnumCodec.h"

#include <span>

namespace Pim::SDK {

// The SDK layer's languages: those of Pim::LanguageType and Japanese, with the same platform codes.
enum class SDKLanguageType {
    Chinese = 6,
    English = 10,
    Indonesian = 20,
    Japanese = 22,
    Portuguese = 28,
    Thai = 36
};

inline constexpr engine::EnumMember<SDKLanguageType> SDK_LANGUAGE_TYPES[] = {
    {"Chinese", SDKLanguageType::Chinese},       {"English", SDKLanguageType::English},
    {"Indonesian", SDKLanguageType::Indonesian}, {"Japanese", SDKLanguageType::Japanese},
    {"Portuguese", SDKLanguageType::Portuguese}, {"Thai", SDKLanguageType::Thai},
};
constexpr std::span<const engine::EnumMember<SDKLanguageType>> EnumMembers(SDKLanguageType) {
    return SDK_LANGUAGE_TYPES;
}

}  // namespace Pim::SDK

// The SDK layer's second copy, in the global namespace. Inside namespace Pim the plain name
// LanguageType means Pim::LanguageType; outside it, code that also uses that one qualifies both
// (::LanguageType and Pim::LanguageType).
enum class LanguageType {
    Chinese = 6,
    English = 10,
    Indonesian = 20,
    Japanese = 22,
    Portuguese = 28,
    Thai = 36
};

inline constexpr engine::EnumMember<LanguageType> GLOBAL_LANGUAGE_TYPES[] = {
    {"Chinese", LanguageType::Chinese},       {"English", LanguageType::English},
    {"Indonesian", LanguageType::Indonesian}, {"Japanese", LanguageType::Japanese},
    {"Portuguese", LanguageType::Portuguese}, {"Thai", LanguageType::Thai},
};
constexpr std::span<const engine::EnumMember<LanguageType>> EnumMembers(LanguageType) {
    return GLOBAL_LANGUAGE_TYPES;
}
