#pragma once

#include "engine/core/Json.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WallClock.h"
#include "host/Native.h"
#include "minigames/slot/PimSlotConfig.h"
#include "minigames/slot/PimSlotModel.h"
#include "state/MonitorModel.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace slot_test {

inline constexpr int64_t DAY_MS = int64_t{24} * 60 * 60 * 1000;

// A symbol of the test tables: coins (Type 1) unless told, paying [min, max], adding prize points.
inline engine::Json Symbol(int id, int type = 1, double min = 10, double max = 20, int prize = 1) {
    return {{"Id", id},
            {"Type", type},
            {"Icon", "sym_" + std::to_string(id)},
            {"IconScale", 1},
            {"RewardRange", {min, max}},
            {"Prize", prize}};
}

// A reel row whose entries stop on their own row.
inline engine::Json Row(int row, int reel1, int reel2, int reel3, int weight = 10) {
    return {
        {"Rell1", {reel1, weight, row}}, {"Rell2", {reel2, weight, row}}, {"Rell3", {reel3, weight, row}}};
}

inline engine::Json Combination(std::vector<int> match, int mode, int weight = 1, int obtainType = 2,
                                int rewardType = 2, int reward = 0) {
    return {{"Match", match},   {"RewardType", rewardType}, {"ObtainType", obtainType},
            {"Reward", reward}, {"RewardMode", mode},       {"Weight", weight}};
}

// The symbol ids of a result in reel order.
inline std::vector<int> Symbols(const std::vector<Pim::SlotEntry>& result) {
    std::vector<int> ids;
    ids.reserve(result.size());
    for (const Pim::SlotEntry& entry : result) ids.push_back(entry[0]);
    return ids;
}

// A result of these symbols in reel order, each entry of the given weight stopping on row 0.
inline std::vector<Pim::SlotEntry> Result(const std::vector<int>& ids, int weight = 1) {
    std::vector<Pim::SlotEntry> result;
    result.reserve(ids.size());
    for (const int id : ids) result.push_back({id, weight, 0});
    return result;
}

// A fresh module with the slot services on a table and settings the test writes under an asset
// root of its own, the day monitor's check driven by the receiver.
class SlotFixture : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        shipped = engine::Resources::Root();
        engine::WallClock::Set(Local(2026, 3, 15, 12, 0));
        engine::SceneObject::Create("Native")->AddComponent<Pim::Native>();
        engine::Resources::SetRoot(dir.Path());
        std::filesystem::create_directories(dir.Path() / "Config");
        std::filesystem::copy_file(shipped / "SDKSetting.json", dir.Path() / "SDKSetting.json");
    }

    static int64_t Local(int year, int month, int day, int hour, int minute, int second = 0) {
        return engine::WallClock::FromLocal({year, month, day, hour, minute, second});
    }

    // Adds a symbol to Items under its id.
    void Item(const engine::Json& symbol) { items[std::to_string(symbol["Id"].get<int>())] = symbol; }
    void WriteTable() const {
        const engine::Json table = {
            {"Rells", rows},
            {"Items", items},
            {"SpecialReward", specials},
            {"General", {{"PrizeProgress", {{"Key", "PrizeProgress"}, {"Value", progress}}}}}};
        WriteTableText(engine::DumpJson(table, 2));
    }
    void WriteTableText(const std::string& text) const {
        std::ofstream(dir.Path() / "Config" / "SlotConfig.json", std::ios::binary | std::ios::trunc) << text;
    }
    void WriteSettings(const std::string& json) const {
        std::ofstream(dir.Path() / "SDKSetting.json", std::ios::trunc) << json;
    }
    void UseShippedAssets() { engine::Resources::SetRoot(shipped); }

    // The table, then the model, then the day monitor, as the module starts them.
    void Boot() {
        WriteTable();
        Pim::PimSlotConfig::Instance().Initialize();
        Pim::PimSlotModel::Instance().Initialize();
        Pim::MonitorModel::Start();
    }
    // The next start of the process: the model is made again from what is stored.
    static void Restart() {
        Pim::PimSlotModel::Instance().Dispose();
        Pim::PimSlotModel::Instance().Initialize();
    }
    // A day later; the monitor's once-a-second check finds it within a second.
    static void NextDay() {
        engine::WallClock::Advance(DAY_MS);
        Seconds(1);
    }

    // Warnings and errors logged since the log was last cleared.
    bool Quiet() {
        return Log().Texts(engine::LogLevel::Warning).empty() && Log().Texts(engine::LogLevel::Error).empty();
    }
    // Every captured line, for a failure message.
    std::string LogText() {
        std::string text;
        for (const engine::LogLine& line : Log().Lines())
            text += "\n  " + std::string(engine::LogLevelName(line.level)) + ": " + line.text;
        return text;
    }

    static Pim::PimSlotModel& Model() { return Pim::PimSlotModel::Instance(); }
    static const Pim::PimSlotConfig& Table() { return Pim::PimSlotConfig::Instance(); }
    static std::string Stored() { return engine::PreferenceStore::Instance().GetString("pim_slot_data"); }
    static void Store(const std::string& text) {
        engine::PreferenceStore::Instance().SetString("pim_slot_data", text);
    }

    engine::Json rows = engine::Json::array();
    engine::Json items = engine::Json::object();
    engine::Json specials = engine::Json::array();
    int progress = 30;

    testing_support::ScopedTimeZone zone{"Asia/Shanghai"};
    testing_support::TempDir dir;
    std::filesystem::path shipped;
};

}  // namespace slot_test
