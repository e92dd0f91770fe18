/*
 * Checks which settings come from SDKSetting.json, which fall back to their defaults, and which
 * log lines tell of it. The fixture writes an asset into a temporary directory and makes that the
 * resource root, and Values lines up the seven getters so that one comparison covers them all. The
 * instance reads the asset on first use and keeps the result, so the file must be in place before
 * the first call to Instance, and a loop over several assets has to reset the services between
 * them.
 */
#include "state/SDKSetting.h"

#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class SDKSettingTest : public testing_support::ModuleTest {
protected:
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before anything can read it. Writing again replaces the earlier file.
    void Write(const std::string& json) {
        std::ofstream(dir.Path() / "SDKSetting.json") << json;
        engine::Resources::SetRoot(dir.Path());
    }
    // The seven values in their declared order.
    static std::vector<int> Values(const Pim::SDKSetting& setting) {
        return {setting.GetDefaultCardAmount(),
                setting.GetScratchCardVideoInterval(),
                setting.GetScratchCardCoolingInterval(),
                setting.GetScratchCardCoolingTime(),
                setting.GetSlotVideoInterval(),
                setting.GetSlotCoolingInterval(),
                setting.GetSlotCoolingTime()};
    }
    // Positions match Values: index 0 is the card amount, 1 to 3 are the scratch card's video
    // interval, cooling interval and cooling time, and 4 to 6 are the same three for the slot.
    const std::vector<int> defaults{8, 3, 2, 60, 3, 6, 60};
    testing_support::TempDir dir;
};

TEST_F(SDKSettingTest, AMissingAssetGivesTheDefaultsWithTheLineThatAsksForIt) {
    // The root is the empty temporary directory, so no asset can be found.
    engine::Resources::SetRoot(dir.Path());
    EXPECT_EQ(Values(Pim::SDKSetting::Instance()), defaults);
    EXPECT_EQ(Log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"请先配置: Pim -> SDK/SDK Setting"});
    EXPECT_EQ(Values(Pim::SDKSetting::Instance()), defaults);
    // Lines counts every level, so the second call to Instance may not log anything at all.
    EXPECT_EQ(Log().Lines().size(), 1u) << "the settings are looked for once";
}

TEST_F(SDKSettingTest, APartialAssetSetsItsMembersAndKeepsTheOtherDefaults) {
    Write(R"({"scVideoInterval": 5, "slotCoolingTime": 90})");
    // Index 1 becomes 5 and index 6 becomes 90; the other five are the defaults.
    EXPECT_EQ(Values(Pim::SDKSetting::Instance()), (std::vector<int>{8, 5, 2, 60, 3, 6, 90}));
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(SDKSettingTest, AMemberThatDoesNotFitIsAnErrorAndKeepsItsDefault) {
    Write(R"({"defaultCardAmount": "many", "scCoolingTime": 45})");
    // The bad member does not spoil the good one beside it: index 0 stays 8 while index 3 takes
    // 45.
    EXPECT_EQ(Values(Pim::SDKSetting::Instance()), (std::vector<int>{8, 3, 2, 45, 3, 6, 60}));
    const std::vector<std::string> errors = Log().Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("defaultCardAmount"), std::string::npos) << errors[0];
}

TEST_F(SDKSettingTest, TextThatIsNotJsonGivesTheDefaultsWithTheLoadersLineAndTheOneThatAsksForIt) {
    // Neither the quotes around the name nor the closing brace are there, so the text fails as a
    // whole and the 3 is not used.
    Write("{defaultCardAmount: 3");
    EXPECT_EQ(Values(Pim::SDKSetting::Instance()), defaults);
    const std::vector<std::string> errors = Log().Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    // The last line is the same one a missing asset gives; the loader's own line comes before it.
    EXPECT_EQ(errors.back(), "请先配置: Pim -> SDK/SDK Setting");
}

TEST_F(SDKSettingTest, TheShippedAssetLoadsCleanly) {
    // Write is not called, so the root stays as the base fixture left it. A warning would fail
    // this test as well as an error.
    Pim::SDKSetting::Instance();
    EXPECT_TRUE(Log().Lines().empty());
}

}  // namespace

namespace {

// Adds nothing to the fixture; it gives the range tests a suite name of their own.
class SDKSettingRangeTest : public SDKSettingTest {};

// Values that would lock a game or give no cards: refused or cut, with a line naming the member.
TEST_F(SDKSettingRangeTest, HarmfulValuesAreRefusedOrCutByName) {
    struct Case {
        const char* what;
        std::string json;
        std::vector<int> values;
        std::string member;  // named by the one error line
    };
    // Too large and negative are treated differently. A cooling time of 2147483647 is cut to
    // 86400, the seconds of one day, while a negative value is refused and the default stays: -1
    // gives 60, not 0, and a card amount of -5 gives 8.
    const Case cases[] = {
        {"a scratch cooling of 68 years",
         R"({"scCoolingTime": 2147483647})",
         {8, 3, 2, 86400, 3, 6, 60},
         "scCoolingTime"},
        {"a slot cooling of 68 years",
         R"({"slotCoolingTime": 2147483647})",
         {8, 3, 2, 60, 3, 6, 86400},
         "slotCoolingTime"},
        {"a negative cooling", R"({"slotCoolingTime": -1})", {8, 3, 2, 60, 3, 6, 60}, "slotCoolingTime"},
        {"a negative card stock",
         R"({"defaultCardAmount": -5})",
         {8, 3, 2, 60, 3, 6, 60},
         "defaultCardAmount"},
        {"a negative interval", R"({"slotVideoInterval": -2})", {8, 3, 2, 60, 3, 6, 60}, "slotVideoInterval"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the settings loaded for the previous row; otherwise Instance would go on returning
        // them. Write comes after it and sets the resource root again.
        engine::Services::ResetAll();
        Log().Clear();
        Write(c.json);
        EXPECT_EQ(Values(Pim::SDKSetting::Instance()), c.values);
        const std::vector<std::string> errors = Log().Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // The quotes are part of the search, so a longer member name that merely contains this one
        // does not count.
        EXPECT_NE(errors[0].find("\"" + c.member + "\""), std::string::npos) << errors[0];
    }
}

TEST_F(SDKSettingRangeTest, AnIntervalOfZeroIsKeptWithAWarningNamingIt) {
    Write(R"({"scVideoInterval": 0, "slotCoolingInterval": 0})");
    // Zero is neither refused nor raised to the default of 3 or 6.
    EXPECT_EQ(Values(Pim::SDKSetting::Instance()), (std::vector<int>{8, 0, 2, 60, 3, 0, 60}));
    EXPECT_TRUE(Log().Texts(engine::LogLevel::Error).empty());
    EXPECT_EQ(Log().Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "Settings \"SDKSetting\": member \"scVideoInterval\" is 0; it is kept as it is",
                  "Settings \"SDKSetting\": member \"slotCoolingInterval\" is 0; it is kept as "
                  "it is"}));
}

}  // namespace
