/*
 * Tests how LanguagesTool loads its text table, chooses a language, stores the choice and answers
 * lookups. A stored name wins, then the system language if the table offers it, then the language
 * of the pay settings. SetUp only writes the files and sets the system language; each test calls
 * Initialize itself, so it can first change the table, the settings or the stored value. Log,
 * stored preference and lookups are then compared, and the last test runs over the shipped table.
 */
#include "frame/text/LanguagesTool.h"

#include "engine/core/PreferenceStore.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/core/SystemLanguage.h"
#include "frame/text/CompositeFormat.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::LogLevel;
using Pim::LanguagesTool;

// The first entry offers English, Chinese and Thai. The others differ from it: 20002 has another
// order, 20003 has one language, and 20004 has Japanese, which is therefore not offered.
constexpr const char* TABLE = R"({
  "20001": {"English": "Loading...", "Chinese": "加载中...", "Thai": "กำลังโหลด..."},
  "20002": {"Thai": "การ์ด: {0}", "English": "Cards: {0}", "Chinese": "卡片：{0}"},
  "20003": {"English": "Only English"},
  "20004": {"Japanese": "日本語だけ", "English": "Claim"}
})";

class LanguagesToolTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        engine::Resources::SetRoot(dir.Path());
        WritePay(R"({"languageType": "Thai"})");
        WriteTable(TABLE);
        engine::SystemLanguage::Override("English");
    }

    void Write(const std::string& name, std::string_view json) {
        std::filesystem::create_directories(dir.Path() / "Config");
        // Opening the stream this way empties an existing file, so a second write replaces what
        // SetUp put there.
        std::ofstream(dir.Path() / "Config" / (name + ".json")) << json;
    }
    void WriteTable(std::string_view json) { Write("SDKLanguage", json); }
    void WritePay(std::string_view json) { Write("PayConfig", json); }

    static LanguagesTool& Tool() { return LanguagesTool::Instance(); }
    static engine::PreferenceStore& Store() { return engine::PreferenceStore::Instance(); }
    void ExpectNoProblem() {
        EXPECT_TRUE(Log().Texts(LogLevel::Warning).empty())
            << testing::PrintToString(Log().Texts(LogLevel::Warning));
        EXPECT_TRUE(Log().Texts(LogLevel::Error).empty())
            << testing::PrintToString(Log().Texts(LogLevel::Error));
    }
    // The default tells a key that was never stored from one that holds a name.
    static std::string Stored() { return Store().GetString(LanguagesTool::LANGUAGE_KEY, "(none)"); }

    testing_support::TempDir dir;
};

TEST_F(LanguagesToolTest, TheTableOffersTheLanguagesOfItsFirstEntryInFileOrder) {
    Tool().Initialize();
    ExpectNoProblem();
    EXPECT_EQ(Tool().category, (std::vector<std::string>{"English", "Chinese", "Thai"}));
    EXPECT_EQ(Tool().configs.size(), 4u);
    // The languages of an entry are a list of pairs and not a map, which is what keeps the file's
    // order.
    EXPECT_EQ(Tool().configs.at("20002")[0].first, "Thai") << "each entry keeps its own order";
}

TEST_F(LanguagesToolTest, AFirstStartTakesAnOfferedSystemLanguageStoresItAndKeepsItWhenTheDeviceChanges) {
    engine::SystemLanguage::Override("Chinese");
    Tool().Initialize();
    EXPECT_EQ(Tool().languageType, "Chinese");
    EXPECT_EQ(Stored(), "Chinese");
    EXPECT_EQ(Tool().GetText("20001"), "加载中...");

    engine::SystemLanguage::Override("Thai");
    std::vector<std::string> writes;
    // Installed after the first Initialize, whose write is expected, so only writes of the second
    // one are recorded.
    Store().SetWriteListener([&](std::string_view key) { writes.emplace_back(key); });
    Tool().Initialize();
    // Removed before the test ends, because the listener refers to a local list.
    Store().SetWriteListener(nullptr);
    EXPECT_EQ(Tool().languageType, "Chinese");
    EXPECT_TRUE(writes.empty()) << "a kept choice is not written again";
}

struct FallbackCase {
    const char* what;
    const char* system;
    const char* pay;
    const char* chosen;
};

TEST_F(LanguagesToolTest, ASystemLanguageTheTableLacksFallsBackToThePaySettingsLanguage) {
    // With Japanese as the system language, which the table does not offer, the pay settings
    // decide: Chinese is taken when they name it, and English when they name nothing.
    const std::vector<FallbackCase> cases = {
        {"offered", "Thai", R"({"languageType": "Chinese"})", "Thai"},
        {"not offered", "Japanese", R"({"languageType": "Chinese"})", "Chinese"},
        {"unknown to the engine", "Unknown", R"({"languageType": "Thai"})", "Thai"},
        {"the pay settings do not set it", "Japanese", R"({"pays": []})", "English"},
        // The pay language need not be offered either; every lookup is then empty.
        {"pay language not offered", "Japanese", R"({"languageType": "Indonesian"})", "Indonesian"},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the choice the previous case stored, which would otherwise win over the system
        // language. The resource root is set again after it for the same reason.
        engine::Services::ResetAll();
        engine::Resources::SetRoot(dir.Path());
        WritePay(c.pay);
        engine::SystemLanguage::Override(c.system);
        Tool().Initialize();
        EXPECT_EQ(Tool().languageType, c.chosen);
        EXPECT_EQ(Stored(), c.chosen);
    }
}

TEST_F(LanguagesToolTest, AStoredChoiceIsKeptEvenWhenTheTableDoesNotOfferIt) {
    // Stored before Initialize, so it must win over Chinese even though the table offers Chinese
    // and not Japanese.
    Store().SetString(LanguagesTool::LANGUAGE_KEY, "Japanese");
    engine::SystemLanguage::Override("Chinese");
    Tool().Initialize();
    EXPECT_EQ(Tool().languageType, "Japanese");
    EXPECT_EQ(Stored(), "Japanese");
    EXPECT_EQ(Tool().GetText("20001"), "");
    EXPECT_EQ(Tool().GetText("20004"), "日本語だけ") << "an entry that has it still answers";
    EXPECT_EQ(
        Log().Texts(LogLevel::Warning),
        std::vector<std::string>{"LanguagesTool: the stored language Japanese is not in the text table; "
                                 "every SDK text is empty"});
}

TEST_F(LanguagesToolTest, AStoredValueThatIsNoLanguageNameIsReplacedByAFreshChoice) {
    // A number under the key that should hold a name, so Initialize must choose again and
    // overwrite it.
    Store().SetInt(LanguagesTool::LANGUAGE_KEY, 6);
    engine::SystemLanguage::Override("Chinese");
    Tool().Initialize();
    EXPECT_EQ(Tool().languageType, "Chinese");
    EXPECT_EQ(Stored(), "Chinese");
    EXPECT_TRUE(Log().Contains(
        LogLevel::Warning,
        "LanguagesTool: pim_language_key holds no language name; the language is chosen again"));
}

TEST_F(LanguagesToolTest, ChangingToAnOfferedLanguageRaisesTheCallbacksAndStoresIt) {
    Tool().Initialize();
    int raised = 0;
    std::string seen;
    // The callback copies the current language as it runs, which shows that the new one is set
    // before the callbacks are raised.
    Tool().changeCallback.Add(
        [&] {
            ++raised;
            seen = Tool().languageType;
        },
        nullptr);
    Tool().ChangeLanguage("Thai");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seen, "Thai") << "the callbacks see the new language";
    EXPECT_EQ(Tool().languageType, "Thai");
    EXPECT_EQ(Stored(), "Thai");
    EXPECT_EQ(Tool().GetText("20002"), "การ์ด: {0}");
    ExpectNoProblem();
}

TEST_F(LanguagesToolTest, AnUnknownLanguageIsAnErrorAndChangesNothing) {
    Tool().Initialize();
    int raised = 0;
    Tool().changeCallback.Add([&] { ++raised; }, nullptr);
    // Japanese occurs in one entry but not in the first, so it is not offered; "english" shows
    // that case matters, and the empty name is refused like any other.
    for (const char* unknown : {"Japanese", "english", ""}) {
        Log().Clear();
        Tool().ChangeLanguage(unknown);
        EXPECT_EQ(Log().Texts(LogLevel::Error),
                  std::vector<std::string>{std::string("The language was not found - ") + unknown});
    }
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Tool().languageType, "English");
    EXPECT_EQ(Stored(), "English");
}

TEST_F(LanguagesToolTest, ALookupWalksTheEntrysLanguagesAndIsEmptyWithoutTheIdOrTheLanguage) {
    Tool().Initialize();
    // Under Chinese, 20003 must answer with an empty string although it has an English text: a
    // lookup does not fall back to another language.
    Tool().ChangeLanguage("Chinese");
    EXPECT_EQ(Tool().GetText("20001"), "加载中...");
    EXPECT_EQ(Tool().GetText("20002"), "卡片：{0}") << "found wherever it sits in the entry";
    EXPECT_EQ(Tool().GetText("20003"), "") << "the entry lacks the language";
    EXPECT_EQ(Tool().GetText("99999"), "") << "no such id";
    EXPECT_EQ(Tool().GetText(""), "");
}

// A null json means that no file is written; problem is what follows the fixed beginning of the
// error message.
struct BadTable {
    const char* what;
    const char* json;
    const char* problem;
};

TEST_F(LanguagesToolTest, AMissingOrMalformedTableIsAnErrorEveryLookupIsEmptyAndTheLanguageIsStillChosen) {
    const std::vector<BadTable> cases = {
        {"missing", nullptr, "is missing"},
        {"not JSON", R"({"20001": {"English": )", "is not JSON ("},
        {"not an object", R"(["20001"])", "is not an object of text ids"},
        {"an entry that is no object", R"({"20001": {"English": "a"}, "20002": "b"})",
         "gives \"20002\" no object of languages"},
        {"a text that is no string", R"({"20001": {"English": "a"}, "20002": {"English": 2}})",
         "gives \"20002\" in English no string"},
    };
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with no stored choice and no loaded table, so the language really is
        // chosen again.
        engine::Services::ResetAll();
        engine::Resources::SetRoot(dir.Path());
        // Takes away the table of SetUp or of the case before, which the "missing" case would
        // otherwise still find.
        std::filesystem::remove(dir.Path() / "Config" / "SDKLanguage.json");
        if (c.json) WriteTable(c.json);
        Log().Clear();
        engine::SystemLanguage::Override("English");
        Tool().Initialize();
        const auto errors = Log().Texts(LogLevel::Error);
        // Guards the access to the first error below.
        ASSERT_EQ(errors.size(), 1u);
        // Only the beginning is compared, since the message for broken JSON goes on with details
        // after the bracket.
        EXPECT_EQ(
            errors[0].rfind(std::string("LanguagesTool: the text table Config/SDKLanguage ") + c.problem, 0),
            0u)
            << errors[0];
        // One bad entry drops the whole table: in the last two cases 20001 is well formed, yet it
        // is not kept either.
        EXPECT_TRUE(Tool().configs.empty());
        EXPECT_TRUE(Tool().category.empty());
        EXPECT_EQ(Tool().GetText("20001"), "");
        EXPECT_EQ(Tool().languageType, "Thai") << "nothing is offered, so the pay settings' language";
        EXPECT_EQ(Stored(), "Thai");
    }
}

TEST_F(LanguagesToolTest, AnEmptyTableIsAWarningAndOffersNothing) {
    // Valid JSON with no entries, so it gives a warning where a malformed table gives an error.
    WriteTable("{}");
    Tool().Initialize();
    EXPECT_EQ(
        Log().Texts(LogLevel::Warning),
        std::vector<std::string>{"LanguagesTool: the text table Config/SDKLanguage offers no language"});
    EXPECT_TRUE(Tool().category.empty());
    EXPECT_EQ(Tool().GetText("20001"), "");
}

using ShippedSdkTableTest = testing_support::ModuleTest;

// Every entry of the shipped table offers the same languages as the first, in the same order,
// English and Chinese among them, and every text fills with arguments.
TEST_F(ShippedSdkTableTest, EveryEntryOffersTheSameLanguagesAndEveryTextFormats) {
    // No root is set here, so the table is read from wherever the base fixture leaves the root,
    // not from a temporary folder.
    engine::SystemLanguage::Override("English");
    LanguagesTool& tool = LanguagesTool::Instance();
    tool.Initialize();
    EXPECT_TRUE(Log().Texts(LogLevel::Warning).empty());
    EXPECT_TRUE(Log().Texts(LogLevel::Error).empty());
    ASSERT_FALSE(tool.configs.empty());
    EXPECT_NE(std::find(tool.category.begin(), tool.category.end(), "English"), tool.category.end());
    EXPECT_NE(std::find(tool.category.begin(), tool.category.end(), "Chinese"), tool.category.end());
    // Nine arguments fill the indexes 0 to 8; a text with a higher index would be refused and fail
    // the test.
    const std::vector<std::string> args = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (const auto& [id, texts] : tool.configs) {
        std::vector<std::string> languages;
        for (const auto& [language, text] : texts) {
            languages.push_back(language);
            std::string why;
            EXPECT_TRUE(Pim::CompositeFormat::TryFormat(text, args, &why))
                << id << " " << language << ": " << why;
            EXPECT_FALSE(text.empty()) << id << " " << language;
        }
        // Comparing the lists in order catches a missing or added language as well as a swapped
        // pair.
        EXPECT_EQ(languages, tool.category) << id;
    }
}

}  // namespace
