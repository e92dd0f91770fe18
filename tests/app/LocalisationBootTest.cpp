#include "app/ModuleBoot.h"
#include "app/Options.h"
#include "engine/core/Json.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Resources.h"
#include "engine/core/SystemLanguage.h"
#include "frame/text/LanguageManager.h"
#include "frame/text/LanguagesTool.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using LocalisationBootTest = testing_support::ModuleTest;

TEST_F(LocalisationBootTest, TheBootBringsUpBothTextServicesWithTheShippedTables) {
    engine::SystemLanguage::Override("Chinese");
    app::BootModule(app::Options{});
    Seconds(1);
    // The shipped assets lack the entrance views still to come; the text tables must not be missing.
    for (const std::string& error : Log().Texts(engine::LogLevel::Error))
        EXPECT_EQ(error.find("LanguagesTool"), std::string::npos) << error;
    const Pim::LanguagesTool& tool = Pim::LanguagesTool::Instance();
    ASSERT_FALSE(tool.category.empty());
    EXPECT_EQ(tool.languageType, "Chinese");
    EXPECT_EQ(engine::PreferenceStore::Instance().GetString(Pim::LanguagesTool::LANGUAGE_KEY), "Chinese");
    EXPECT_EQ(Pim::LanguageManager::Instance().GetText("10043"), "加载中 ") << "the host's text";
}

// Every id the module's own code looks up has an English and a Chinese text in the off-device host's table.
TEST_F(LocalisationBootTest, TheHostTableHasEveryIdTheModuleLooksUpInEnglishAndChinese) {
    const auto text = engine::Resources::LoadText("Language/Language");
    ASSERT_TRUE(text.has_value());
    const auto table = engine::ParseJson(*text);
    ASSERT_TRUE(table && table->is_object());
    for (const char* id : {"10036", "10037", "10043", "10046"}) {
        ASSERT_TRUE(table->contains(id)) << id;
        for (const char* language : {"English", "Chinese"}) {
            const engine::Json& entry = (*table)[id];
            EXPECT_TRUE(entry.contains(language) && entry[language].is_string() &&
                        !entry[language].get<std::string>().empty())
                << id << " " << language;
        }
    }
}

}  // namespace
