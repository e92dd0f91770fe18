#pragma once

#include "engine/core/Json.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WallClock.h"
#include "host/Native.h"
#include "minigames/scratch/PimScratchCardConfig.h"
#include "minigames/scratch/PimScratchCardModel.h"
#include "state/MonitorModel.h"
#include "tests/minigames/MiniGameFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace scratch_test {

using minigame_test::DAY_MS;

// A card of the test tables: unlocked on day 1, cash-type, promising nothing (CardValue 0), no
// first prizes, and one reward in each pool: coin 21 and cash 22 for second prizes, coin 31 and
// cash 32 for third prizes.
inline engine::Json Card(int id, const engine::Json& changes = engine::Json::object()) {
    engine::Json card = {{"ScratchCardId", id},
                         {"CardValue", 0},
                         {"UnlockDay", 1},
                         {"ScratchCardType", 2},
                         {"IsHaveFirstReward", 0},
                         {"TotalMax", 0},
                         {"DayMax", 0},
                         {"FirstReward", 11},
                         {"SecondGoldReward", {21}},
                         {"SecondUSDReward", {22}},
                         {"ThirdGoldReward", {31}},
                         {"ThirdUSDReward", {32}}};
    card.update(changes);
    return card;
}

// The rewards the test cards name: 11 and 12 are first prizes.
inline engine::Json Rewards() {
    engine::Json rewards = engine::Json::object();
    const auto add = [&](int id, int type, double amount) {
        rewards[std::to_string(id)] = {{"RewardId", id}, {"RewardType", type}, {"Reward", amount}};
    };
    add(11, 2, 1.5);
    add(12, 2, 2);
    add(21, 1, 300);
    add(22, 2, 0.3);
    add(31, 1, 50);
    add(32, 2, 0.05);
    return rewards;
}

// A fresh module with the scratch-card services on a table and settings the test writes under
// an asset root of its own, the day monitor's check driven by the receiver.
class ScratchFixture
    : public minigame_test::MiniGameFixture<Pim::PimScratchCardConfig, Pim::PimScratchCardModel> {
protected:
    // Sets a general limit of the table.
    void Limit(const std::string& name, int value) { general[name] = {{"Key", name}, {"Value", value}}; }
    void WriteTable() const override {
        const engine::Json table = {{"Config", cards}, {"Reward", rewards}, {"General", general}};
        std::ofstream(dir.Path() / "Config" / "ScratchCardConfig.json") << engine::DumpJson(table, 2);
    }
    static Pim::PimScratchCardModel& Model() { return Pim::PimScratchCardModel::Instance(); }
    static const Pim::ScratchCardData& Record() { return Model().data(); }
    static std::string Stored() {
        return engine::PreferenceStore::Instance().GetString("pim_scratchcard_data");
    }
    static void Store(const std::string& text) {
        engine::PreferenceStore::Instance().SetString("pim_scratchcard_data", text);
    }

    // One card shown and scratched open: its prize, or nothing when it had none.
    static std::optional<Pim::PlayerRewardModel> Play() {
        const Pim::PlayerRewardModel* prize = Model().GetReward();
        if (!prize) return std::nullopt;
        const Pim::PlayerRewardModel drawn = *prize;
        Model().AddCount();
        return drawn;
    }

    engine::Json cards = engine::Json::object();
    engine::Json rewards = Rewards();
    engine::Json general = {{"MaxScratchTimes", {{"Key", "MaxScratchTimes"}, {"Value", 8}}},
                            {"FirstRewardInterval", {{"Key", "FirstRewardInterval"}, {"Value", 4}}},
                            {"MaxThirdReward", {{"Key", "MaxThirdReward"}, {"Value", 2}}},
                            {"CardGroupAmount", {{"Key", "CardGroupAmount"}, {"Value", 4}}},
                            {"CashRate", {{"Key", "CashRate"}, {"Value", 2}}}};
};

}  // namespace scratch_test
