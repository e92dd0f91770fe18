#include "frame/text/LanguagesTool.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/core/SystemLanguage.h"
#include "frame/text/PayConfig.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

namespace Pim {
namespace {

void TableError(const std::string& problem) {
    engine::Log::Error(std::string("LanguagesTool: the text table ") + LanguagesTool::TABLE + " " + problem +
                       "; every SDK text is empty");
}

}  // namespace

LanguagesTool& LanguagesTool::Instance() {
    static std::mutex lock;
    static std::unique_ptr<LanguagesTool> instance;
    std::lock_guard guard(lock);
    if (!instance) {
        instance.reset(new LanguagesTool());
        engine::Services::Register("LanguagesTool", [] {
            std::unique_ptr<LanguagesTool> doomed;
            std::lock_guard again(lock);
            doomed = std::move(instance);
        });
    }
    return *instance;
}

void LanguagesTool::Initialize() {
    LoadConfig();
    ChooseLanguage();
}

void LanguagesTool::LoadConfig() {
    configs.clear();
    category.clear();
    const std::optional<std::string> text = engine::Resources::LoadText(TABLE);
    if (!text) {
        TableError("is missing");
        return;
    }
    std::string why;
    const std::optional<engine::Json> table = engine::ParseJson(*text, &why);
    if (!table) {
        TableError("is not JSON (" + why + ")");
        return;
    }
    if (!table->is_object()) {
        TableError("is not an object of text ids");
        return;
    }
    std::map<std::string, engine::OrderedMap<std::string>> parsed;
    std::vector<std::string> offered;
    bool first = true;
    for (const auto& [id, languages] : table->items()) {
        if (!languages.is_object()) {
            TableError("gives \"" + id + "\" no object of languages");
            return;
        }
        engine::OrderedMap<std::string> texts;
        for (const auto& [language, wording] : languages.items()) {
            if (!wording.is_string()) {
                std::string problem = "gives \"" + id + "\" in ";
                problem += language;
                problem += " no string";
                TableError(problem);
                return;
            }
            texts.Append(language, wording.get<std::string>());
        }
        if (first)
            for (const auto& [language, wording] : texts) offered.push_back(language);
        first = false;
        parsed.emplace(id, std::move(texts));
    }
    if (offered.empty())
        engine::Log::Warning(std::string("LanguagesTool: the text table ") + TABLE + " offers no language");
    configs = std::move(parsed);
    category = std::move(offered);
}

void LanguagesTool::ChooseLanguage() {
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    if (store.HasKey(LANGUAGE_KEY)) {
        // A value of another type (or a lone NUL, which names no language) is no choice; a fresh
        // choice replaces it.
        const std::string marker(1, '\0');
        std::string stored = store.GetString(LANGUAGE_KEY, marker);
        if (stored != marker) {
            languageType = std::move(stored);
            if (!category.empty() && !Offers(languageType))
                engine::Log::Warning("LanguagesTool: the stored language " + languageType +
                                     " is not in the text table; every SDK text is empty");
            return;
        }
        engine::Log::Warning(std::string("LanguagesTool: ") + LANGUAGE_KEY +
                             " holds no language name; the language is chosen again");
    }
    std::string name = engine::SystemLanguage::Name();
    if (!Offers(name)) {
        const auto fallback = engine::EnumName(PayConfig::Instance().languageType);
        name = fallback ? std::string(*fallback) : "English";
    }
    languageType = name;
    store.SetString(LANGUAGE_KEY, languageType);
}

std::string LanguagesTool::GetText(const std::string& textID) const {
    const auto entry = configs.find(textID);
    if (entry == configs.end()) return "";
    for (const auto& [language, text] : entry->second)
        if (language == languageType) return text;
    return "";
}

void LanguagesTool::ChangeLanguage(const std::string& type) {
    if (!Offers(type)) {
        engine::Log::Error("The language was not found - " + type);
        return;
    }
    languageType = type;
    changeCallback.Raise();
    engine::PreferenceStore::Instance().SetString(LANGUAGE_KEY, type);
}

bool LanguagesTool::Offers(const std::string& language) const {
    return std::find(category.begin(), category.end(), language) != category.end();
}

}  // namespace Pim
