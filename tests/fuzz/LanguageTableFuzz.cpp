/*
 * Feeds the input to the text table and compares the table's lookups with a plain search of its
 * own data. A table that logs an error must be empty; otherwise each offered language is chosen in
 * turn and its texts are checked.
 */
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/FuzzTargets.h"

#include "engine/core/PreferenceStore.h"
#include "frame/text/LanguagesTool.h"

#include <string>

namespace fuzz {

int LanguageTableEntry(const uint8_t* data, size_t size) {
    ResetModule();
    PutAsset(std::string(Pim::LanguagesTool::TABLE) + ".json", Text(data, size));
    // The capture has to exist before Initialize, or the error line that marks a refused table
    // would be missed.
    engine::LogCapture log;
    Pim::LanguagesTool& texts = Pim::LanguagesTool::Instance();
    texts.Initialize();
    if (Logged(log, engine::LogLevel::Error)) {
        Require(texts.configs.empty() && texts.category.empty(), "a refused text table is left empty");
        return 0;
    }
    // Each language the table offers can be chosen, is stored, and answers every id with the
    // id's first text in that language.
    for (const std::string& language : std::vector<std::string>(texts.category)) {
        texts.ChangeLanguage(language);
        Require(texts.languageType == language, "an offered language is chosen");
        Require(engine::PreferenceStore::Instance().GetString(Pim::LanguagesTool::LANGUAGE_KEY) == language,
                "a chosen language is stored");
        for (const auto& [id, wordings] : texts.configs) {
            const std::string* expected = nullptr;
            // The loop runs to the end, but the null test keeps the first match: with two wordings
            // for one language, the earlier one is expected.
            for (const auto& [name, wording] : wordings)
                if (name == language && !expected) expected = &wording;
            // An id without a wording in the chosen language must give an empty string.
            Require(texts.GetText(id) == (expected ? *expected : std::string()),
                    "a text is the id's first wording in the language");
        }
    }
    return 0;
}

}  // namespace fuzz

#ifdef PIM_FUZZ_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::LanguageTableEntry(data, size);
}
#endif
