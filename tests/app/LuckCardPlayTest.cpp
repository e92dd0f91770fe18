/*
 * Plays the card view by script: one deal, a restart that waits for a held video, and a second
 * deal. Dumps are taken while the video is pending, after the second deal and after the view
 * closes. The last one is then audited: the prizes in the saved record, valued by the shipped
 * table, must match the coins in the wallet and the cash sent to the host.
 */
#include "engine/core/Json.h"
#include "state/StarBoxConfig.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

constexpr const char* VIEW = "GameRoot/GUI/UIRoot/ViewLayer/LuckCard";

class LuckCardPlayTest : public runner_test::ScriptPlayTest {
protected:
    // Four taps a deal, yet two deals must give six prizes in all, so one tap of each four has to
    // pay nothing.
    static std::string TapCards() {
        std::string taps;
        for (int i = 1; i <= 4; ++i)
            taps += "tap " + std::string(VIEW) + "/Content/Cards/Card" + std::to_string(i) + "\n";
        return taps;
    }

    static const engine::Json* Node(const engine::Json& tree, const std::string& path) {
        return runner_test::TreeNode(tree, path);
    }
    // A part that is not in the tree counts as inactive, just like one that is there but hidden.
    static bool Active(const engine::Json& state, const std::string& part) {
        const engine::Json* node = Node(state["tree"], std::string(VIEW) + "/Content/" + part);
        return node && (*node)["active"] == true;
    }
};

TEST_F(LuckCardPlayTest, TwoDealsTheSecondByAHeldVideoCreditEverySixPrizesOnce) {
    // Restart is tapped while ads are held, so waiting.json shows the view between the request and
    // the VideoComplete that lets the second deal begin.
    const std::string script =
        "wait 3\nads hold\nopen LuckCard\nwait 6\n" + TapCards() + "wait 3\n" + "tap " + VIEW +
        "/Content/Restart\nwait 2\n" + Dump("waiting.json") + "host VideoComplete\nwait 6\n" + TapCards() +
        "wait 3\n" + Dump("second.json") + "tap " + VIEW + "/Content/OK\nwait 2\n" + Dump("closed.json");
    ASSERT_EQ(Play(script), 0) << errors;

    const engine::Json waiting = ReadDump("waiting.json");
    EXPECT_TRUE(Active(waiting, "Restart")) << "the video has not come back yet";
    EXPECT_FALSE(Active(waiting, "OK"));
    const engine::Json second = ReadDump("second.json");
    EXPECT_TRUE(Active(second, "OK"));
    EXPECT_FALSE(Active(second, "Restart"));
    EXPECT_FALSE(Active(second, "Close"));

    const engine::Json closed = ReadDump("closed.json");
    EXPECT_EQ(Node(closed["tree"], VIEW), nullptr);
    const auto record = engine::ParseJson(closed["prefs"]["StarBoxModel"].get<std::string>());
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["gameTimes"], 2);
    // What the six prizes received are worth, by the shipped table.
    const Pim::StarBoxConfig table = Pim::StarBoxConfig::Load();
    int received = 0;
    double coins = 0;
    double cash = 0;
    // The record maps a prize id to the times it was won, so a prize won twice counts its reward
    // twice.
    for (const auto& [id, times] : (*record)["record"].items()) {
        const Pim::StarBoxRewardData* prize = table.rewards.Find(id);
        ASSERT_NE(prize, nullptr) << id;
        received += times.get<int>();
        (prize->Type == Pim::CardRewardType::Cash ? cash : coins) += times.get<int>() * prize->Reward;
    }
    EXPECT_EQ(received, 6);
    const auto wallet = engine::ParseJson(closed["prefs"]["pim_user_data"].get<std::string>());
    ASSERT_TRUE(wallet.has_value());
    EXPECT_DOUBLE_EQ((*wallet)["coin"].get<double>(), coins);
    double credited = 0;
    int videos = 0;
    for (const auto& call : closed["host"]) {
        if (call["call"] == "AddCash") credited += call["args"][0].get<double>();
        if (call["call"] == "ShowRewardVideoAd") {
            ++videos;
            EXPECT_EQ(call["args"][0], "幸运翻牌");
        }
    }
    // The two cash totals are added up in different steps, so their last digits may differ.
    EXPECT_NEAR(credited, cash, 1e-6);
    EXPECT_EQ(videos, 1);
}

}  // namespace
