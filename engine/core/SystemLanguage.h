#pragma once

#include <string>

namespace engine {

// The device's language as the engine names system languages ("English", "Chinese", "Thai", ...,
// "Unknown"). Off the device it comes from the environment's locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, in that order); Chinese in any script or region is "Chinese".
class SystemLanguage {
public:
    static std::string Name();
    // Sets the language reported from now on, whatever the environment says ("" forgets it).
    static void Override(std::string name);
    // The engine's name of a locale such as "zh_CN.UTF-8", "pt-BR" or "C".
    static std::string NameOfLocale(const std::string& locale);
};

}  // namespace engine
