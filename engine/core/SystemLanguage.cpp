/*
 * Works out the language name from an override or, failing that, from the locale variables of the
 * environment. Name picks the locale and NameOfLocale maps its leading letters through the table.
 */
#include "engine/core/SystemLanguage.h"

#include "engine/core/Services.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// Language codes and the engine's names of them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> NAMES = {{
    {"ar", "Arabic"},  {"de", "German"},     {"en", "English"},    {"es", "Spanish"},    {"fr", "French"},
    {"hi", "Hindi"},   {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
    {"ko", "Korean"},  {"ms", "Malay"},      {"nl", "Dutch"},      {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ru", "Russian"}, {"th", "Thai"},       {"tr", "Turkish"},    {"vi", "Vietnamese"}, {"zh", "Chinese"},
}};

std::string& Overridden() {
    static std::string name;
    // The first use registers the reset, once, so Services::ResetAll also forgets the override.
    static const bool registered = [] {
        Services::Register("SystemLanguage", [] { name.clear(); });
        return true;
    }();
    (void)registered;
    return name;
}

}  // namespace

// Reads letters up to the first other character, in lower case: "pt-BR" gives "pt" and so
// "Portuguese". "C" gives "c", which is not in the table and ends as "Unknown".
std::string SystemLanguage::NameOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [iso, name] : NAMES)
        if (code == iso) return std::string(name);
    return "Unknown";
}

std::string SystemLanguage::Name() {
    if (!Overridden().empty()) return Overridden();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // LANGUAGE may list several, "zh_CN:en"; the first one counts.
        std::string first(value);
        first = first.substr(0, first.find(':'));
        // These locales name no language, so the next variable is tried; the last test matches
        // prefixes such as "C.UTF-8". The first value that passes decides, even if its name is
        // "Unknown".
        if (first == "C" || first == "POSIX" || first.rfind("C.", 0) == 0) continue;
        return NameOfLocale(first);
    }
    return "English";
}

void SystemLanguage::Override(std::string name) { Overridden() = std::move(name); }

}  // namespace engine
