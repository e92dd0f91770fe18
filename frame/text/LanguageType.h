#pragma once

#include "engine/template/EnumCodec.h"

#include <span>

namespace Pim {

// The languages of the module's texts; the values are the platform's system-language codes, and
// the names are spelled as the text tables' language keys.
enum class LanguageType { Chinese = 6, English = 10, Indonesian = 20, Portuguese = 28, Thai = 36 };

inline constexpr engine::EnumMember<LanguageType> LANGUAGE_TYPES[] = {
    {"Chinese", LanguageType::Chinese},
    {"English", LanguageType::English},
    {"Indonesian", LanguageType::Indonesian},
    {"Portuguese", LanguageType::Portuguese},
    {"Thai", LanguageType::Thai},
};
constexpr std::span<const engine::EnumMember<LanguageType>> EnumMembers(LanguageType) {
    return LANGUAGE_TYPES;
}

}  // namespace Pim
