#include "engine/core/PreferenceStore.h"
#include "engine/core/Resources.h"
#include "engine/template/Record.h"
#include "frame/startup/FrameComponents.h"
#include "frame/timers/ScheduleManager.h"
#include "frame/util/TimeUtils.h"
#include "frame/views/UIManager.h"
#include "host/Native.h"
#include "minigames/slot/PimSlotConfig.h"
#include "minigames/slot/PimSlotModel.h"
#include "minigames/slot/PimSlotRewardItem.h"
#include "minigames/slot/PimSlotRewardView.h"
#include "minigames/slot/PimSlotView.h"
#include "minigames/slot/SlotComponents.h"
#include "minigames/slot/SlotRewards.h"
#include "tests/common/RewardFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Pim::SlotEntry;

// A host that records every call in order and keeps the rewarded videos asked for, with what
// each runs when it completes and when it fails.
class SlotHost : public state_test::FakeHost {
public:
    std::vector<Pim::AdCallback> videos;
    std::vector<Pim::AdCallback> failures;

    void ShowRewardVideoAd(const std::string& sceneName, Pim::AdCallback callback,
                           Pim::AdCallback failed) override {
        calls.push_back("ShowRewardVideoAd " + sceneName);
        videos.push_back(std::move(callback));
        failures.push_back(std::move(failed));
    }
    void ShowInterstitialAd(const std::string& sceneName, Pim::AdCallback) override {
        calls.push_back("ShowInterstitialAd " + sceneName);
    }
    void ReportEvent(const std::string& eventId, const engine::Json& param) override {
        calls.push_back("ReportEvent " + eventId + " " + engine::DumpJson(param));
    }
    void TracePageExposure(const std::string& page, const std::string&) override {
        calls.push_back("TracePageExposure " + page);
    }
    void TraceElementClick(const std::string& page, const std::string& element) override {
        calls.push_back("TraceElementClick " + page + " " + element);
    }
    void RecordTimes(int type) override { calls.push_back("RecordTimes " + std::to_string(type)); }
};

// The reels (4 s and the stagger), the presentation and the pop-up's opening, with some margin.
constexpr double UNTIL_POPUP = 12;

class SlotViewTest : public reward_test::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        auto fake = std::make_unique<SlotHost>();
        slotHost = fake.get();
        host = fake.get();
        Pim::NativePlatform::Install(std::move(fake));
        Pim::UserModel::Instance().Initialize();
        Pim::RegisterFrameComponents();
        Pim::RegisterSlotComponents();
        engine::SceneObject::Create("Schedule")->AddComponent<Pim::ScheduleManager>();
        engine::SceneObject::Create("Native")->AddComponent<Pim::Native>();
        Pim::PimSlotConfig::Instance().Initialize();
        Pim::PimSlotModel::Instance().Initialize();
    }

    Pim::PimSlotView* Open() {
        Pim::PimSlotView* opened = nullptr;
        Pim::UIManager::Instance().Show<Pim::PimSlotView>(
            Pim::PimSlotView::VIEW_NAME, [&opened](Pim::PimSlotView* view) { opened = view; });
        Frames(3);
        EXPECT_NE(opened, nullptr) << LogText();
        return opened;
    }

    static Pim::PimSlotRewardView* Popup() {
        auto* view = Pim::UIManager::Instance().GetView(Pim::PimSlotRewardView::VIEW_NAME);
        return view ? dynamic_cast<Pim::PimSlotRewardView*>(view) : nullptr;
    }

    static const std::vector<SlotEntry>& Reel(int k) {
        return Pim::PimSlotConfig::Instance().reels()[static_cast<size_t>(k)];
    }

    // The first entry of reel k whose symbol passes the test.
    template <class Test>
    static std::optional<SlotEntry> Entry(int k, Test test) {
        for (const SlotEntry& entry : Reel(k))
            if (test(entry[0])) return entry;
        return std::nullopt;
    }

    static bool Paying(int id) {
        const Pim::RellItem* item = Pim::PimSlotConfig::Instance().GetItem(id);
        return item && !Pim::PimSlotModel::IsSeven(id) && (item->Type == 1 || item->Type == 2);
    }

    // A result no special combination matches, with a seven on the given reels.
    static std::optional<std::vector<SlotEntry>> Ordinary(const std::vector<int>& sevens) {
        for (int attempt = 0; attempt < 64; ++attempt) {
            std::vector<SlotEntry> result;
            for (int k = 0; k < 3; ++k) {
                const bool seven = std::find(sevens.begin(), sevens.end(), k) != sevens.end();
                int skip = (attempt >> (2 * k)) & 3;
                std::optional<SlotEntry> found;
                for (const SlotEntry& entry : Reel(k)) {
                    if (seven ? !Pim::PimSlotModel::IsSeven(entry[0]) : !Paying(entry[0])) continue;
                    found = entry;
                    if (skip-- == 0) break;
                }
                if (!found) return std::nullopt;
                result.push_back(*found);
            }
            if (!Pim::PimSlotModel::Instance().GetResultConfig(result)) return result;
        }
        return std::nullopt;
    }

    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& call : host->calls)
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        return found;
    }

    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->ActiveInHierarchy();
    }

    // Spins to a result, waits for the pop-up and closes it.
    void SpinAndCollect(Pim::PimSlotView& view, std::optional<std::vector<SlotEntry>> result = std::nullopt) {
        if (result) ASSERT_TRUE(view.Spin(*result));
        else view.OnClickSpin();
        Seconds(UNTIL_POPUP);
        Pim::PimSlotRewardView* popup = Popup();
        ASSERT_NE(popup, nullptr) << LogText();
        popup->OnClickClose();
        Seconds(1);
    }

    SlotHost* slotHost = nullptr;
};

TEST_F(SlotViewTest, EveryEntryOfTheShippedReelsStopsWithItsOwnSymbolInTheCentre) {
    Pim::PimSlotView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Pim::PimSlotConfig::Instance().IsUsable()) << LogText();
    for (int k = 0; k < 3; ++k) {
        Pim::PimSlotReel& reel = *view->reels[static_cast<size_t>(k)];
        ASSERT_EQ(reel.machineItemList.size(), Reel(k).size());
        for (const SlotEntry& entry : Reel(k)) {
            bool stopped = false;
            reel.StartScroll(entry[2], [&stopped] { stopped = true; });
            Seconds(reel.scrollTime + 0.5);
            ASSERT_TRUE(stopped);
            EXPECT_EQ(view->PayLine()[static_cast<size_t>(k)], entry[0])
                << "reel " << k << " stop " << entry[2];
            const Pim::RellItem* item = Pim::PimSlotConfig::Instance().GetItem(entry[0]);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(reel.GetAwardItem()->icon->GetSprite(), view->atlas->GetSprite(item->Icon));
        }
    }
}

TEST_F(SlotViewTest, OneSevenDoublesTheOtherTwoAmountsAndThePopUpCreditsEachCurrencyOnce) {
    Pim::PimSlotView* view = Open();
    ASSERT_NE(view, nullptr);
    const auto result = Ordinary({0});
    ASSERT_TRUE(result) << "the shipped reels have an ordinary result with a seven on reel 1";
    host->calls.clear();
    ASSERT_TRUE(view->Spin(*result));
    const std::vector<float> drawn = view->rewards;
    ASSERT_EQ(drawn.size(), 2u) << "the two paying reels";
    view->OnClockClose();
    EXPECT_TRUE(Calls("TraceElementClick 老虎机 退出老虎机").empty())
        << "the close button waits for the spin";
    Seconds(4.6);
    // The reels have stopped: each paying reel shows its own amount, the seven's reel none.
    for (size_t i = 0; i < drawn.size(); ++i) {
        const int reel = view->rewardsReel[i];
        EXPECT_NE(reel, 0);
        EXPECT_EQ(view->PayLine()[static_cast<size_t>(reel)], (*result)[static_cast<size_t>(reel)][0]);
    }
    EXPECT_FALSE(view->reels[0]->GetAwardItem()->lblAmount->Owner().ActiveSelf());
    Seconds(UNTIL_POPUP);
    ASSERT_NE(Popup(), nullptr) << LogText();
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_FLOAT_EQ(view->rewards[i], drawn[i] * 2) << i;
    double cash = 0;
    double coins = 0;
    for (size_t i = 0; i < drawn.size(); ++i) (view->rewardsType[i][0] == 2 ? cash : coins) += drawn[i] * 2;
    EXPECT_EQ(Calls("AddCash").size(), cash > 0 ? 1u : 0u);
    EXPECT_NEAR(host->balance, cash, 1e-4);
    EXPECT_NEAR(Pim::UserModel::Instance().coin(), coins, 1e-3) << "coins are credited as coins";
    EXPECT_EQ(Popup()->container->ChildCount(), drawn.size());
    // The spin counts when the pop-up closes.
    EXPECT_EQ(Pim::PimSlotModel::Instance().spinTimes(), 0);
    Popup()->OnClickClose();
    EXPECT_EQ(Pim::PimSlotModel::Instance().spinTimes(), 1);
    EXPECT_FALSE(Calls("ShowInterstitialAd 老虎机奖励弹窗").empty());
    const auto record = Calls("RecordTimes 2");
    EXPECT_EQ(record.size(), 1u);
}

TEST_F(SlotViewTest, ASpecialCombinationWithObtainTypeOnePaysOneLine) {
    Pim::PimSlotView* view = Open();
    ASSERT_NE(view, nullptr);
    const auto& specials = Pim::PimSlotConfig::Instance().config().SpecialReward;
    const auto special = std::find_if(
        specials.begin(), specials.end(),
        [](const Pim::SpecialRewardItem& item) { return item.ObtainType == 1 && item.Match.size() == 3; });
    ASSERT_NE(special, specials.end());
    std::vector<SlotEntry> result(3);
    for (int k = 0; k < 3; ++k)
        result[static_cast<size_t>(k)] =
            *Entry(k, [&](int id) { return id == special->Match[static_cast<size_t>(k)]; });
    ASSERT_EQ(Pim::PimSlotModel::Instance().GetResultConfig(result), &*special);
    ASSERT_TRUE(view->Spin(result));
    EXPECT_EQ(view->rewards.size(), 1u);
    EXPECT_FLOAT_EQ(view->rewards[0], static_cast<float>(special->Reward));
    Seconds(UNTIL_POPUP);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->container->ChildCount(), 1u);
    EXPECT_EQ(Calls("AddCash").size() + (special->RewardType == 1 ? 1u : 0u), 1u);
}

TEST_F(SlotViewTest, AShortCombinationPaysItsOwnReelsAndTheOpenReelShowsNothing) {
    Pim::PimSlotView* view = Open();
    ASSERT_NE(view, nullptr);
    const auto& specials = Pim::PimSlotConfig::Instance().config().SpecialReward;
    const auto special = std::find_if(
        specials.begin(), specials.end(),
        [](const Pim::SpecialRewardItem& item) { return item.ObtainType != 1 && item.Match.size() == 2; });
    ASSERT_NE(special, specials.end()) << "the shipped table has a two-symbol combination";
    std::vector<SlotEntry> result(3);
    for (int k = 0; k < 2; ++k)
        result[static_cast<size_t>(k)] =
            *Entry(k, [&](int id) { return id == special->Match[static_cast<size_t>(k)]; });
    // The open reel shows a symbol no earlier combination completes.
    for (const SlotEntry& entry : Reel(2)) {
        result[2] = entry;
        if (Pim::PimSlotModel::Instance().GetResultConfig(result) == &*special) break;
    }
    ASSERT_EQ(Pim::PimSlotModel::Instance().GetResultConfig(result), &*special);
    ASSERT_TRUE(view->Spin(result));
    EXPECT_EQ(view->rewardsReel, (std::vector<int>{0, 1}));
    Seconds(4.8);
    EXPECT_TRUE(view->reels[0]->GetAwardItem()->lblAmount->Owner().ActiveSelf());
    EXPECT_TRUE(view->reels[1]->GetAwardItem()->lblAmount->Owner().ActiveSelf());
    EXPECT_FALSE(view->reels[2]->GetAwardItem()->lblAmount->Owner().ActiveSelf());
    Seconds(UNTIL_POPUP);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->container->ChildCount(), 2u);
}

TEST_F(SlotViewTest, AVideoIsDueAfterTheSecondSpinAndACoolingAfterTheFifth) {
    Pim::PimSlotView* view = Open();
    ASSERT_NE(view, nullptr);
    Pim::PimSlotModel& model = Pim::PimSlotModel::Instance();
    for (int spin = 1; spin <= 5; ++spin) {
        if (model.needWatchVideo()) {
            EXPECT_TRUE(Shown(view->video)) << spin;
            const size_t videos = slotHost->videos.size();
            view->OnClickSpin();
            ASSERT_EQ(slotHost->videos.size(), videos + 1);
            EXPECT_FALSE(view->isSpining) << "a press while a video is due never spins";
            slotHost->videos.back()();
            EXPECT_FALSE(Shown(view->video));
            EXPECT_TRUE(view->isWatchVideo);
        }
        SpinAndCollect(*view);
        EXPECT_EQ(model.needWatchVideo(), spin == 2 || spin == 5) << spin;
    }
    ASSERT_GT(model.spinCd(), 50);
    EXPECT_FALSE(view->btnSpin->interactable);
    EXPECT_TRUE(Shown(view->spinOff));
    EXPECT_EQ(view->lblSpin->GetText(), Pim::TimeUtils::ParseSecond(model.spinCd(), false));
    EXPECT_EQ(Calls("TraceElementClick 老虎机 读秒出现次数").size(), 1u);
    Seconds(model.spinCd() + 1.5);
    EXPECT_TRUE(view->btnSpin->interactable);
    EXPECT_TRUE(Shown(view->video)) << "the video due with the cooling";
    EXPECT_NE(view->lblSpin->GetText(), "00:00");
}

// The press keeps the spin with what it pays; the pop-up shows and credits what was kept, and its
// close counts the spin and lets it go.
TEST_F(SlotViewTest, ThePressKeepsTheSpinAndThePopUpCreditsWhatWasKept) {
    Pim::PimSlotView* view = Open();
    ASSERT_NE(view, nullptr);
    Pim::PimSlotModel& model = Pim::PimSlotModel::Instance();
    const auto stored = [] {
        return engine::ParseJson(engine::PreferenceStore::Instance().GetString("pim_slot_data"))
            .value_or(engine::Json())["pendingSpin"];
    };
    view->OnClickSpin();
    ASSERT_TRUE(view->isSpining);
    ASSERT_TRUE(model.PendingSpin());
    const std::vector<Pim::SlotRewardLine> kept = model.PendingSpin()->lines;
    EXPECT_EQ(stored()["credited"], false);
    EXPECT_EQ(stored()["lines"].size(), kept.size());
    Seconds(UNTIL_POPUP);
    ASSERT_NE(Popup(), nullptr) << LogText();
    ASSERT_EQ(view->rewards.size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(view->rewards[i], kept[i].amount) << "shown as kept, the sevens' doubling included";
        EXPECT_EQ(Popup()->rewards[i], kept[i].amount);
    }
    const Pim::SlotRewardTotals totals = Pim::SumSlotRewards(kept);
    EXPECT_NEAR(host->balance, totals.cash, 1e-6);
    EXPECT_DOUBLE_EQ(Pim::UserModel::Instance().coin(), totals.coin);
    EXPECT_EQ(stored()["credited"], true) << "saved as credited at once";
    EXPECT_EQ(model.spinTimes(), 0);
    Popup()->OnClickClose();
    EXPECT_EQ(model.spinTimes(), 1);
    EXPECT_TRUE(stored().is_null());
    EXPECT_DOUBLE_EQ(Pim::UserModel::Instance().coin(), totals.coin) << "paid once";
}

// A video that completes after its view has closed still clears the due video; one the host
// says failed grants nothing, and the button still asks for a video.
TEST_F(SlotViewTest, AVideoCompletedAfterTheViewClosedIsGrantedAndAFailedOneIsNot) {
    Pim::PimSlotModel& model = Pim::PimSlotModel::Instance();
    model.needWatchVideo(true);
    Pim::PimSlotView* view = Open();
    ASSERT_NE(view, nullptr);
    view->OnClickSpin();
    // The host says the video failed: it runs the failure, if any, and never the reward.
    ASSERT_EQ(slotHost->failures.size(), 1u);
    if (slotHost->failures.back()) slotHost->failures.back()();
    Frames(2);
    EXPECT_TRUE(model.needWatchVideo());
    EXPECT_TRUE(Shown(view->video));
    EXPECT_FALSE(view->isWatchVideo);
    EXPECT_FALSE(view->isSpining);
    EXPECT_TRUE(Calls(R"(ReportEvent slot {"slot_vedio_success":1})").empty());
    view->OnClickSpin();
    ASSERT_EQ(slotHost->videos.size(), 2u) << "the press asks for the video again";
    EXPECT_FALSE(view->isSpining);

    view->OnClockClose();
    Seconds(1);
    ASSERT_EQ(Pim::UIManager::Instance().GetView(Pim::PimSlotView::VIEW_NAME), nullptr);
    slotHost->videos.back()();
    EXPECT_FALSE(model.needWatchVideo());
    EXPECT_EQ(engine::PreferenceStore::Instance().GetString("pim_slot_data"),
              engine::WriteRecordText(model.data()));
    EXPECT_EQ(Calls(R"(ReportEvent slot {"slot_vedio_success":1})").size(), 1u);
}

TEST_F(SlotViewTest, ATableTheMachineCannotSpinOnKeepsTheButtonDisabledWithANotice) {
    testing_support::TempDir broken;
    std::filesystem::create_directories(broken.Path() / "Config");
    std::ofstream(broken.Path() / "Config" / "SlotConfig.json") << R"({"Rells": [], "Items": {}})";
    const std::filesystem::path shipped = engine::Resources::Root();
    engine::Resources::SetRoot(broken.Path());
    Pim::PimSlotConfig::Instance().Initialize();
    engine::Resources::SetRoot(shipped);
    Pim::PimSlotView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->btnSpin->interactable);
    EXPECT_TRUE(Shown(view->notice));
    view->OnClickSpin();
    Seconds(5);
    EXPECT_FALSE(view->isSpining);
    EXPECT_EQ(Pim::PimSlotModel::Instance().guarantee(), 0) << "nothing was drawn";
}

}  // namespace
