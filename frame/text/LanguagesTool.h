#pragma once

#include "engine/template/OrderedMap.h"
#include "frame/text/LanguageChangeCallbacks.h"

#include <map>
#include <string>
#include <vector>

namespace Pim {

// The SDK layer's text service. It answers lookups from its own table "Config/SDKLanguage" (text id to
// language name to text) in a language chosen once per installation: the stored choice, else the
// device's language when the table offers it, else the pay settings' language.
class LanguagesTool {
public:
    // The stored language name: written when the language is first chosen and on every change.
    static constexpr const char* LANGUAGE_KEY = "pim_language_key";
    static constexpr const char* TABLE = "Config/SDKLanguage";

    // The one instance, created on first use; a reset of the module forgets it.
    static LanguagesTool& Instance();

    // Loads the table and chooses the language. A missing or malformed table is an error line and
    // leaves the table empty, so that every lookup yields the empty text.
    void Initialize();
    // The text of an id in the current language; empty when the table lacks the id or the language.
    std::string GetText(const std::string& textID) const;
    // Switches to a language the table offers, raises changeCallback and stores the choice; an unknown
    // language is an error line and changes nothing.
    void ChangeLanguage(const std::string& type);

    // Text id to language name to text, languages in file order.
    std::map<std::string, engine::OrderedMap<std::string>> configs;
    LanguageChangeCallbacks changeCallback;
    // The languages the table offers: those of its first entry, in file order.
    std::vector<std::string> category;
    std::string languageType;

    LanguagesTool(const LanguagesTool&) = delete;
    LanguagesTool& operator=(const LanguagesTool&) = delete;

private:
    LanguagesTool() = default;

    void LoadConfig();
    void ChooseLanguage();
    bool Offers(const std::string& language) const;
};

}  // namespace Pim
