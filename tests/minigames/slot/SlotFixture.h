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
#include "tests/minigames/MiniGameFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace slot_test {

using minigame_test::DAY_MS;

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
class SlotFixture : public minigame_test::MiniGameFixture<Pim::PimSlotConfig, Pim::PimSlotModel> {
protected:
    // Adds a symbol to Items under its id.
    void Item(const engine::Json& symbol) { items[std::to_string(symbol["Id"].get<int>())] = symbol; }
    void WriteTable() const override {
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
};

}  // namespace slot_test
