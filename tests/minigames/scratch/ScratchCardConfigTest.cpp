#include "minigames/scratch/PimScratchCardConfig.h"

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using Pim::PimScratchCardConfig;

class ScratchCardConfigTest : public testing_support::ModuleTest {
protected:
    void Write(const std::string& text) {
        std::filesystem::create_directories(dir.Path() / "Config");
        std::ofstream(dir.Path() / "Config" / "ScratchCardConfig.json", std::ios::binary) << text;
        engine::Resources::SetRoot(dir.Path());
    }
    static bool Empty(const PimScratchCardConfig& table) {
        const Pim::ScratchCardGeneralConfig& general = table.general();
        return table.config().empty() && table.reward().empty() && general.MaxScratchTimes.Value == 0 &&
               general.FirstRewardInterval.Value == 0 && general.CashRate.Value == 0;
    }
    testing_support::TempDir dir;
};

// Every id the shipped table names can be found, so no draw on it meets an unknown one.
TEST_F(ScratchCardConfigTest, TheShippedTableLoadsCleanlyAndEveryIdItNamesExists) {
    PimScratchCardConfig& table = PimScratchCardConfig::Instance();
    table.Initialize();
    EXPECT_TRUE(Log().Lines().empty());
    ASSERT_EQ(table.config().size(), 6u);
    const Pim::ScratchCardGeneralConfig& general = table.general();
    EXPECT_EQ(general.MaxScratchTimes.Value, 8);
    EXPECT_EQ(general.FirstRewardInterval.Value, 4);
    EXPECT_EQ(general.MaxThirdReward.Value, 2);
    EXPECT_EQ(general.CardGroupAmount.Value, 4);
    EXPECT_EQ(general.CashRate.Value, 2);
    int firstPrizeCards = 0;
    std::set<int> unlockDays;
    for (const auto& [key, card] : table.config()) {
        SCOPED_TRACE("card " + key);
        EXPECT_EQ(key, std::to_string(card.ScratchCardId));
        EXPECT_GT(card.CardValue, 0);
        unlockDays.insert(card.UnlockDay);
        if (card.TotalMax > 0) {
            ++firstPrizeCards;
            const Pim::RewardItem* first = table.GetRewardConfig(card.FirstReward);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->RewardType, 2) << "first prizes are cash";
        }
        for (const auto* list :
             {&card.SecondGoldReward, &card.SecondUSDReward, &card.ThirdGoldReward, &card.ThirdUSDReward}) {
            EXPECT_FALSE(list->empty());
            for (const int id : *list) EXPECT_NE(table.GetRewardConfig(id), nullptr) << id;
        }
        for (const int id : card.SecondGoldReward) EXPECT_EQ(table.GetRewardConfig(id)->RewardType, 1) << id;
        for (const int id : card.ThirdGoldReward) EXPECT_EQ(table.GetRewardConfig(id)->RewardType, 1) << id;
        for (const int id : card.SecondUSDReward) EXPECT_EQ(table.GetRewardConfig(id)->RewardType, 2) << id;
        for (const int id : card.ThirdUSDReward) EXPECT_EQ(table.GetRewardConfig(id)->RewardType, 2) << id;
    }
    EXPECT_GE(firstPrizeCards, 1);
    EXPECT_TRUE(unlockDays.contains(1)) << "some card can be played on the first day";
    for (const auto& [key, reward] : table.reward()) EXPECT_EQ(key, std::to_string(reward.RewardId));
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(ScratchCardConfigTest, AMissingOrEmptyTableIsSkippedWithItsLineAndLeavesTheTableEmpty) {
    const std::string line = "<color=#FF0000>加载刮刮卡配置错误,跳过加载</color>";
    const std::filesystem::path shipped = engine::Resources::Root();
    for (const bool exists : {false, true}) {
        SCOPED_TRACE(exists ? "empty text" : "no resource");
        engine::Resources::SetRoot(shipped);
        PimScratchCardConfig::Instance().Initialize();
        ASSERT_FALSE(Empty(PimScratchCardConfig::Instance()));
        Log().Clear();
        if (exists) Write("");
        else engine::Resources::SetRoot(dir.Path() / "nowhere");
        PimScratchCardConfig::Instance().Initialize();
        EXPECT_EQ(Log().Texts(engine::LogLevel::Error), std::vector<std::string>{line});
        EXPECT_TRUE(Empty(PimScratchCardConfig::Instance())) << "the table loaded before is gone";
    }
}

TEST_F(ScratchCardConfigTest, ATableThatDoesNotParseIsAnErrorNamingWhyAndLeavesTheTableEmpty) {
    struct Case {
        const char* what;
        std::string text;
        std::string why;  // empty: the parser's own message for the text
    };
    const Case cases[] = {
        {"not JSON", R"({"Config": {)", ""},
        {"not an object", "[1, 2]", "expected an object, found [1,2]"},
        {"a card field of the wrong type", R"({"Config": {"1": {"ScratchCardId": 1, "CardValue": "lots"}}})",
         R"(member "Config.1.CardValue": expected an integer, found "lots")"},
        {"a reward type that names nothing", R"({"Reward": {"7": {"RewardId": 7, "RewardType": 3}}})", ""},
        {"a limit that is not a number", R"({"General": {"MaxScratchTimes": {"Key": "a", "Value": "8"}}})",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log().Clear();
        Write(c.text);
        PimScratchCardConfig::Instance().Initialize();
        EXPECT_TRUE(Empty(PimScratchCardConfig::Instance()));
        const std::vector<std::string> errors = Log().Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        const std::string prefix = "<color=#FF0000>解析刮刮卡配置错误: ";
        const std::string suffix = "</color>";
        ASSERT_TRUE(errors[0].starts_with(prefix) && errors[0].ends_with(suffix)) << errors[0];
        const std::string why =
            errors[0].substr(prefix.size(), errors[0].size() - prefix.size() - suffix.size());
        if (!c.why.empty()) {
            EXPECT_EQ(why, c.why);
        } else if (std::string parser; !engine::ParseJson(c.text, &parser)) {
            EXPECT_EQ(why, parser);
        } else {
            EXPECT_FALSE(why.empty());
        }
    }
}

TEST_F(ScratchCardConfigTest, UnknownIdsAreErrorsNamingTheIdAndFindNothing) {
    Write(R"({"Config": {"3": {"ScratchCardId": 3, "CardValue": 100}},
              "Reward": {"12": {"RewardId": 12, "RewardType": 2, "Reward": 0.25}}})");
    const PimScratchCardConfig& table = PimScratchCardConfig::Instance();
    PimScratchCardConfig::Instance().Initialize();
    ASSERT_NE(table.GetScratchCardConfig("3"), nullptr);
    EXPECT_EQ(table.GetScratchCardConfig("3")->CardValue, 100);
    ASSERT_NE(table.GetRewardConfig(12), nullptr);
    EXPECT_FLOAT_EQ(table.GetRewardConfig(12)->Reward, 0.25f);
    EXPECT_TRUE(Log().Lines().empty());

    EXPECT_EQ(table.GetScratchCardConfig("4"), nullptr);
    EXPECT_EQ(table.GetScratchCardConfig("03"), nullptr) << "ids are looked up by their text";
    EXPECT_EQ(table.GetScratchCardConfig(""), nullptr);
    EXPECT_EQ(table.GetRewardConfig(-12), nullptr);
    EXPECT_EQ(table.GetRewardConfig(0), nullptr);
    EXPECT_EQ(Log().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"错误ID: 4", "错误ID: 03", "错误ID: ", "错误ID: -12", "错误ID: 0"}));
}

TEST_F(ScratchCardConfigTest, EntriesKeyedOtherwiseThanByTheirIdAndUnknownMembersAreWarnedAbout) {
    Write(R"({"Config": {"5": {"ScratchCardId": 6}}, "Reward": {"1": {"RewardId": 1, "Colour": "red"}},
              "Notes": "draft"})");
    PimScratchCardConfig::Instance().Initialize();
    EXPECT_EQ(PimScratchCardConfig::Instance().config().size(), 1u) << "the table is kept";
    EXPECT_TRUE(Log().Texts(engine::LogLevel::Error).empty());
    EXPECT_EQ(Log().Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  R"(PimScratchCardConfig: unknown member "Reward.1.Colour" is ignored)",
                  R"(PimScratchCardConfig: unknown member "Notes" is ignored)",
                  R"(PimScratchCardConfig: the card keyed "5" has the id 6 and can never be drawn)"}));
}

}  // namespace
