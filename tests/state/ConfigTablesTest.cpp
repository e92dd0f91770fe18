/*
 * Writes small JSON tables under a temporary resource root, loads them through the config types,
 * and compares the rows, the loaded flag and the error lines in the captured log. Each failure
 * case clears the log and writes its file before it loads, so one case's error can't be counted
 * for another. A mini-game table read through ReadGameTable is held to the same rule: one member
 * of the wrong type refuses the whole table. The last test writes nothing and loads the shipped
 * tables through ConfigManager, checking what the wheel and the card flip need of them.
 */
#include "engine/core/Resources.h"
#include "state/ConfigManager.h"
#include "state/ConfigTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class ConfigTablesTest : public testing_support::ModuleTest {
protected:
    // The name has no extension, as in the resource path Config/Odds for the file
    // Config/Odds.json. The stream is a temporary, so the file is flushed and closed at the end of
    // that statement, before any load can read it.
    void Write(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(dir.Path() / "Config");
        std::ofstream(dir.Path() / "Config" / (name + ".json")) << json;
        engine::Resources::SetRoot(dir.Path());
    }
    // Ids count from 1 in list order and the rewards derive from them, so a row can be recognised
    // by its Max: the second range {11, 20} becomes ID 2 with Min 2 and Max 20. No ranges give an
    // empty table object, which still has to load.
    static std::string Rows(const std::vector<std::pair<int, int>>& ranges) {
        std::string rows;
        int id = 0;
        for (auto [low, high] : ranges) {
            if (!rows.empty()) rows += ",";
            ++id;
            rows += "\"" + std::to_string(id) + "\": {\"ID\": " + std::to_string(id) +
                    ", \"LevelMin\": " + std::to_string(low) + ", \"LevelMax\": " + std::to_string(high) +
                    ", \"Min\": " + std::to_string(id) + ", \"Max\": " + std::to_string(id * 10) + "}";
        }
        return R"({"LevelRewardConfig": {)" + rows + "}}";
    }
    // GoogleTest builds a new fixture object for each test, so this directory lasts for one test;
    // the cases inside a test overwrite the same file in it.
    testing_support::TempDir dir;
};

TEST_F(ConfigTablesTest, TheLevelRewardIsTheFirstRowInFileOrderWhoseRangeHoldsTheLevel) {
    struct Case {
        std::vector<std::pair<int, int>> rows;
        int level;
        int id;  // 0: the all-zero row
    };
    // A row with equal ends is expected to hold its level and all above it: {21, 21} answers for
    // 500, and {5, 5} placed first takes level 7 from {1, 10}. Level 3 is below 5 and falls
    // through to the second row. With unequal ends the range is closed, so 11 misses {1, 10}.
    const Case cases[] = {
        {{{1, 10}, {11, 20}, {21, 21}}, 5, 1},
        {{{1, 10}, {11, 20}, {21, 21}}, 20, 2},
        {{{1, 10}, {11, 20}, {21, 21}}, 500, 3},
        {{{5, 5}, {1, 10}}, 7, 1},
        {{{5, 5}, {1, 10}}, 3, 2},
        {{{1, 10}}, 11, 0},
        {{}, 1, 0},
    };
    for (const Case& c : cases) {
        Write("LevelRewardConfig", Rows(c.rows));
        const Pim::LevelRewardConfig table = Pim::LevelRewardConfig::Load();
        ASSERT_TRUE(table.loaded);
        // A level that no row holds gives a zeroed row, not an error, so for id 0 both the ID and
        // the Max of 0 × 10 are compared with 0.
        const Pim::LevelRewardData row = table.GetRewardRange(c.level);
        EXPECT_EQ(row.ID, c.id) << c.level;
        EXPECT_EQ(row.Max, static_cast<float>(c.id * 10)) << c.level;
    }
}

TEST_F(ConfigTablesTest, ABrokenTableIsLoggedWithItsReasonAndStaysEmpty) {
    struct Case {
        const char* what;
        std::string json;
        // Only a part of the logged message; for a bad member it is the dotted path through the
        // table and the row key.
        const char* reason;
    };
    // The last text opens 100 brackets and closes none, so it is cut short as well. The depth
    // limit of 64 must be met before the end of the text, or the reason would be that of the
    // truncated case.
    const Case cases[] = {
        {"truncated", R"({"LevelRewardConfig": {"1": {"ID": 1)", "not JSON"},
        {"a fraction for an integer", R"({"LevelRewardConfig": {"1": {"ID": 1.5}}})",
         "member \"LevelRewardConfig.1.ID\""},
        {"a string for a number", R"({"LevelRewardConfig": {"1": {"Min": "low"}}})",
         "member \"LevelRewardConfig.1.Min\""},
        {"true for a float", R"({"LevelRewardConfig": {"1": {"LevelMin": 1, "LevelMax": 9, "Max": true}}})",
         "member \"LevelRewardConfig.1.Max\""},
        {"false for a float", R"({"LevelRewardConfig": {"1": {"Min": false, "Max": 2}}})",
         "member \"LevelRewardConfig.1.Min\""},
        {"a numeric string for a float", R"({"LevelRewardConfig": {"1": {"Max": "2.5"}}})",
         "member \"LevelRewardConfig.1.Max\""},
        {"an object for a float", R"({"LevelRewardConfig": {"1": {"Max": {"value": 2}}}})",
         "member \"LevelRewardConfig.1.Max\""},
        {"not an object", R"([1])", "not a JSON object"},
        {"a negative reward",
         R"({"LevelRewardConfig": {"1": {"LevelMin": 1, "LevelMax": 9, "Min": -2.19, "Max": 1}}})",
         "member \"LevelRewardConfig.1.Min\""},
        {"nested too deep", "{\"LevelRewardConfig\": " + std::string(100, '['),
         "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        Log().Clear();
        Write("LevelRewardConfig", c.json);
        const Pim::LevelRewardConfig table = Pim::LevelRewardConfig::Load();
        EXPECT_FALSE(table.loaded) << c.what;
        EXPECT_TRUE(table.rows.empty()) << c.what;
        // A refused table can still be asked for a row and answers with the zeroed one, so a
        // caller that skips the loaded flag gets a reward of 0.
        EXPECT_EQ(table.GetRewardRange(3).Max, 0) << c.what;
        const auto errors = Log().Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.what;
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(errors[0].rfind("解析 LevelRewardConfig 配置异常: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    }
    // A root that doesn't exist makes the file missing instead of malformed; the load fails with
    // the same prefix and a reason that names the resource.
    engine::Resources::SetRoot(dir.Path() / "nowhere");
    Log().Clear();
    EXPECT_FALSE(Pim::StarBoxConfig::Load().loaded);
    EXPECT_EQ(Log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{
                  "解析 StarBoxConfig 配置异常: the resource Config/StarBoxConfig is missing"});
}

TEST_F(ConfigTablesTest, EveryRewardTableRefusesANegativeAmountWithItsLine) {
    struct Case {
        const char* table;
        const char* json;
        // Lambdas without captures convert to a plain function pointer, which lets table types
        // with no common base share one list; only the loaded flag comes back.
        bool (*load)();
    };
    // The outer shapes differ: CommonRewardConfig keys its rows under its own name, StarBoxConfig
    // under "Rewards", and TurnTabRewardConfig holds a list.
    const Case cases[] = {
        {"CommonRewardConfig", R"({"CommonRewardConfig": {"1": {"RewardType": 1, "Min": 0.1, "Max": -3}}})",
         [] { return Pim::CommonRewardConfig::Load().loaded; }},
        {"StarBoxConfig", R"({"Rewards": {"1": {"ID": 1, "Reward": -50, "Type": 1}}})",
         [] { return Pim::StarBoxConfig::Load().loaded; }},
        {"TurnTabRewardConfig", R"({"TurnTabRewardConfig": [{"ID": 1, "Reward": -1.5, "Type": 2}]})",
         [] { return Pim::TurnTabRewardConfig::Load().loaded; }},
    };
    for (const Case& c : cases) {
        Log().Clear();
        Write(c.table, c.json);
        EXPECT_FALSE(c.load()) << c.table;
        const auto errors = Log().Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.table;
        EXPECT_EQ(errors[0].rfind("解析 " + std::string(c.table) + " 配置异常: ", 0), 0u) << errors[0];
    }
}

// A mini-game's table with a float and a double, read as the games read theirs.
struct OddsTable {
    float weight = 1;
    double bonus = 0;

    // The set is built once, on the first call, and ties each JSON name to the struct member it
    // fills.
    static const engine::FieldSet<OddsTable>& Fields() {
        static const auto fields =
            engine::FieldSet<OddsTable>().Add("Weight", &OddsTable::weight).Add("Bonus", &OddsTable::bonus);
        return fields;
    }
};

TEST_F(ConfigTablesTest, AGameTableRefusesAFloatOrDoubleOfTheWrongTypeWholeWithItsLine) {
    // The {0} in the second line takes the reason, which is why the checks below look for the
    // member's name after "odds broken: ".
    const Pim::GameTableLines lines{"odds missing", "odds broken: {0}", "OddsTable"};
    struct Case {
        const char* what;
        const char* json;
        const char* member;
    };
    const Case cases[] = {
        {"true for a float", R"({"Weight": true, "Bonus": 2.5})", "\"Weight\""},
        {"false for a double", R"({"Weight": 3, "Bonus": false})", "\"Bonus\""},
        {"true for a double", R"({"Bonus": true})", "\"Bonus\""},
        {"a string for a float", R"({"Weight": "3"})", "\"Weight\""},
        {"a string for a double", R"({"Bonus": "2.5"})", "\"Bonus\""},
        {"an object for a float", R"({"Weight": {"value": 3}})", "\"Weight\""},
        {"a list for a double", R"({"Bonus": [2.5]})", "\"Bonus\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log().Clear();
        Write("Odds", c.json);
        EXPECT_FALSE(Pim::ReadGameTable<OddsTable>("Config/Odds", lines).has_value());
        const auto errors = Log().Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("odds broken: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.member), std::string::npos) << errors[0];
    }
    // The same file with right types loads, so the refusals above come from the types alone. The
    // integer 3 is accepted for a float.
    Write("Odds", R"({"Weight": 3, "Bonus": 2.5})");
    const std::optional<OddsTable> good = Pim::ReadGameTable<OddsTable>("Config/Odds", lines);
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->weight, 3.0f);
    EXPECT_EQ(good->bonus, 2.5);
}

TEST_F(ConfigTablesTest, TheShippedTablesLoadAndKeepTheirFileOrder) {
    Pim::ConfigManager& config = Pim::ConfigManager::Instance();
    config.Initialize();
    EXPECT_TRUE(Log().Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(config.levelRewardConfig.loaded);
    EXPECT_TRUE(config.starBoxConfig.loaded);
    EXPECT_TRUE(config.commonRewardConfig.loaded);
    ASSERT_TRUE(config.turnTabRewardConfig.loaded);
    const auto& wheel = config.turnTabRewardConfig.rewards;
    // With the last cell left out of the draw, a single cell would leave nothing to draw from.
    ASSERT_GE(wheel.size(), 2u) << "the wheel draws from all but its last cell";
    for (size_t i = 0; i < wheel.size(); ++i) EXPECT_EQ(wheel[i].ID, static_cast<int>(i + 1));
    EXPECT_GE(config.starBoxConfig.rewards.size(), 4u) << "the card flip deals four prizes";
    for (const auto& [key, reward] : config.starBoxConfig.rewards) EXPECT_EQ(key, std::to_string(reward.ID));
    for (int opened : {0, 5, 10, 1000}) EXPECT_NE(config.starBoxConfig.GetStarBox(opened), nullptr) << opened;
    // An unmatched level would give a Max of 0, so a positive one shows that a row was found.
    for (int level : {1, 50, 100, 101, 5000})
        EXPECT_GT(config.levelRewardConfig.GetRewardRange(level).Max, 0) << level;
}

}  // namespace
