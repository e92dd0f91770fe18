#include "engine/core/PreferenceStore.h"
#include "engine/template/Record.h"
#include "minigames/slot/PimSlotModel.h"
#include "minigames/slot/SlotRewards.h"
#include "state/UserModel.h"
#include "tests/minigames/slot/SlotFixture.h"
#include "tests/state/FakeHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Pim::PimRewardType;
using Pim::SlotRewardLine;
using slot_test::Combination;
using slot_test::Row;
using slot_test::Symbol;

// A drawn spin is paid once and counted once, however the module is stopped, and a reward is
// never a debit. Every spin lands on 102 103 102: two coin lines and a cash line.
class SlotPayoutTest : public slot_test::SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        auto fake = std::make_unique<state_test::FakeHost>();
        host = fake.get();
        Pim::NativePlatform::Install(std::move(fake));
        Item(Symbol(102, 1, 10, 20));
        Item(Symbol(103, 2, 0.05, 0.25));
        rows = {Row(0, 102, 103, 102), Row(1, 103, 102, 103, 0)};
    }

    static Pim::UserModel& Wallet() { return Pim::UserModel::Instance(); }
    // The first start: the table and the model at the first frame, the wallet after the preload,
    // then the first-load settlement.
    void FirstStart() {
        Boot();
        Wallet().Initialize();
        Model().SettleLeftoverSpin();
    }
    // The process is killed and started again; only the store and the host's ledger remain.
    static void KillAndStart() {
        Model().Dispose();
        Wallet().Dispose();
        Model().Initialize();
        Wallet().Initialize();
        Model().SettleLeftoverSpin();
    }
    size_t HostCalls(const std::string& prefix) const {
        size_t count = 0;
        for (const std::string& call : host->calls) count += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }
    static Pim::SlotRewardTotals Kept() { return Pim::SumSlotRewards(Model().PendingSpin()->lines); }

    state_test::FakeHost* host = nullptr;
};

// Killed between the draw and the pop-up's credit, the spin is paid at the next start; killed
// between the credit and the pop-up's close, it is only counted. Either way once, whatever
// later starts follow, with the guarantee as the draw saved it.
TEST_F(SlotPayoutTest, ASpinCutShortByAKillIsPaidAndCountedOnceAtTheNextStart) {
    for (const bool creditedBeforeKill : {false, true}) {
        SCOPED_TRACE(creditedBeforeKill ? "killed with the pop-up open" : "killed while the reels turn");
        Store("{}");
        engine::PreferenceStore::Instance().DeleteKey("pim_user_data");
        host->balance = 0;
        host->calls.clear();
        FirstStart();
        const Pim::SlotSpin spin = Model().DrawSpin();
        ASSERT_EQ(spin.lines.size(), 3u);
        ASSERT_TRUE(Model().PendingSpin());
        const Pim::SlotRewardTotals paid = Kept();
        const int guarantee = Model().guarantee();
        EXPECT_EQ(guarantee, 3);
        if (creditedBeforeKill) Model().CreditPendingSpin();
        EXPECT_EQ(Stored(), engine::WriteRecordText(Model().data())) << "the spin is kept from the draw on";
        Log().Clear();

        KillAndStart();
        EXPECT_FALSE(Model().PendingSpin());
        EXPECT_EQ(Model().spinTimes(), 1);
        EXPECT_EQ(Model().guarantee(), guarantee);
        EXPECT_FLOAT_EQ(host->balance, paid.cash);
        EXPECT_DOUBLE_EQ(Wallet().coin(), paid.coin);
        EXPECT_EQ(HostCalls("AddCash"), 1u);
        EXPECT_EQ(HostCalls("ReportEvent Reward"), 1u);
        const std::vector<std::string> infos = Log().Texts(engine::LogLevel::Info);
        EXPECT_EQ(infos.size(), creditedBeforeKill ? 0u : 1u) << LogText();
        if (!infos.empty()) {
            EXPECT_NE(infos[0].find("is paid now"), std::string::npos) << infos[0];
        }

        KillAndStart();
        EXPECT_EQ(Model().spinTimes(), 1);
        EXPECT_FLOAT_EQ(host->balance, paid.cash);
        EXPECT_DOUBLE_EQ(Wallet().coin(), paid.coin);
        EXPECT_EQ(HostCalls("AddCash"), 1u);
    }
}

// The guarantee and the kept spin go to the store together, so no kill can keep one without the
// other.
TEST_F(SlotPayoutTest, TheDrawSavesTheGuaranteeAndTheKeptSpinInOneWrite) {
    FirstStart();
    int writes = 0;
    engine::PreferenceStore::Instance().SetWriteListener([&](std::string_view key) {
        if (key == "pim_slot_data") ++writes;
    });
    Model().DrawSpin();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Model().guarantee(), 3);
    EXPECT_EQ(Stored(), engine::WriteRecordText(Model().data()));
}

// The pop-up credits what the draw kept (the sevens' doubling included), once however often it
// is asked, and its close counts the spin once; the first-load settlement leaves a spin of this
// run to its view, and a spin left without its pop-up is settled before the next draw.
TEST_F(SlotPayoutTest, ASpinOfThisRunIsItsViewsAndNoSpinIsEverOverwritten) {
    Item(Symbol(101, 0, 0, 0));
    rows = {Row(0, 101, 103, 102), Row(1, 103, 102, 103, 0)};
    FirstStart();
    const Pim::SlotSpin spin = Model().DrawSpin();
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(Model().PendingSpin()->lines, SlotRewardLine::Double(spin.lines)) << "the seven doubles both";
    const Pim::SlotRewardTotals paid = Kept();
    Model().SettleLeftoverSpin();
    EXPECT_TRUE(host->calls.empty()) << "the spin is the view's to pay";
    EXPECT_EQ(Model().spinTimes(), 0);
    Model().CreditPendingSpin();
    Model().CreditPendingSpin();
    EXPECT_FLOAT_EQ(host->balance, paid.cash);
    EXPECT_DOUBLE_EQ(Wallet().coin(), paid.coin);
    EXPECT_TRUE(Model().PendingSpin()->credited);
    Model().CompletePendingSpin();
    Model().CompletePendingSpin();
    EXPECT_EQ(Model().spinTimes(), 1);
    EXPECT_FALSE(Model().PendingSpin());

    // The view went before its pop-up: the next draw pays and counts the spin it would drop.
    Model().DrawSpin();
    const Pim::SlotRewardTotals lost = Kept();
    Model().DrawSpin();
    EXPECT_EQ(Model().spinTimes(), 2);
    EXPECT_FLOAT_EQ(host->balance, paid.cash + lost.cash);
    EXPECT_DOUBLE_EQ(Wallet().coin(), paid.coin + lost.coin);
    EXPECT_FALSE(Model().PendingSpin()->credited);
}

// What a stored spin would pay cannot be told when any part of it does not fit: it is refused
// whole with the record's error line, nothing of it is paid, and the rest of the record stays.
TEST_F(SlotPayoutTest, AStoredSpinThatCouldBeADebitOrIsNotWholeIsRefusedAndNotPaid) {
    const std::string line = R"({"type":"Coin","symbolId":102,"amount":40,"reel":0})";
    struct Case {
        const char* what;
        std::string lines;
        const char* named;  // in the error line
    };
    const Case cases[] = {
        {"a negative amount", R"({"type":"Cash","symbolId":103,"amount":-0.5,"reel":1})",
         R"(member "pendingSpin.lines[1].amount": expected a value from 0)"},
        {"coins that are not whole", R"({"type":"Coin","symbolId":102,"amount":12.5,"reel":2})",
         R"(member "pendingSpin.lines[1].amount": expected whole coins, found 12.5)"},
        {"a currency the slot does not pay", R"({"type":"Gems","symbolId":102,"amount":5,"reel":2})",
         R"(member "pendingSpin.lines[1].type")"},
        {"an amount that is not a number", R"({"type":"Cash","symbolId":103,"amount":"lots","reel":1})",
         R"(member "pendingSpin.lines[1].amount")"},
    };
    FirstStart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host->calls.clear();
        Store(R"({"spinTimes":3,"guarantee":8,"pendingSpin":{"lines":[)" + line + "," + c.lines +
              R"(],"credited":false}})");
        Log().Clear();
        KillAndStart();
        const std::vector<std::string> errors = Log().Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << LogText();
        EXPECT_NE(errors[0].find(R"(Stored record "pim_slot_data")"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
        EXPECT_TRUE(host->calls.empty());
        EXPECT_EQ(Wallet().coin(), 0);
        EXPECT_FALSE(Model().PendingSpin());
        EXPECT_EQ(Model().spinTimes(), 3);
        EXPECT_EQ(Model().guarantee(), 8);
        EXPECT_EQ(Stored(), engine::WriteRecordText(Model().data())) << "cleared at once";
    }
    Store(R"({"spinTimes":3,"needWatchVideo":false,"spinCd":0,"guarantee":8})");
    Log().Clear();
    KillAndStart();
    EXPECT_TRUE(Quiet()) << "a record from before kept spins loads as it is" << LogText();
    EXPECT_EQ(Model().spinTimes(), 3);
    EXPECT_FALSE(Model().PendingSpin());
}

// An amount in the table that could be a debit is refused with a line naming the table, the
// symbol or combination and the member; it pays nothing, the machine still spins, and a spin
// that pays nothing still counts.
TEST_F(SlotPayoutTest, ATableAmountThatCouldBeADebitPaysNothingAndTheSpinStillCounts) {
    struct Case {
        const char* what;
        double min;
        double max;
        engine::Json specials;  // forced at once when there are any
        const char* refused;    // what the error line says
    };
    const Case cases[] = {
        {"a negative range", -20, -10, engine::Json::array(), "symbol 102 RewardRange [-20,-10] is negative"},
        {"a range the wrong way round", 20, 10, engine::Json::array(),
         "symbol 102 RewardRange [20,10] is a range whose min is above its max"},
        {"a negative single payout",
         10,
         20,
         {Combination({}, 3, 1, 1, 1, -50)},
         "special combination 0 Reward -50 is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Item(Symbol(102, 1, c.min, c.max));
        items["103"] = Symbol(103, 1, 10, 20);
        specials = c.specials;
        progress = c.specials.empty() ? 30 : 0;
        Store("{}");
        host->calls.clear();
        Log().Clear();
        FirstStart();
        EXPECT_EQ(Log().Texts(engine::LogLevel::Error),
                  std::vector<std::string>{std::string(R"(PimSlotConfig: "Config/SlotConfig" )") + c.refused +
                                           "; it pays nothing"});
        ASSERT_TRUE(Table().IsUsable());
        const double before = Wallet().coin();
        const Pim::SlotSpin spin = Model().DrawSpin();
        ASSERT_EQ(spin.result.size(), 3u);
        for (const SlotRewardLine& line : Model().PendingSpin()->lines) {
            EXPECT_GT(line.amount, 0);
            EXPECT_NE(line.symbolId, 102) << "the refused symbol pays nothing";
        }
        Model().CreditPendingSpin();
        Model().CompletePendingSpin();
        EXPECT_EQ(Model().spinTimes(), 1);
        EXPECT_GE(Wallet().coin(), before) << "no debit";
        EXPECT_EQ(HostCalls("AddCash"), 0u);
        if (!c.specials.empty()) {
            EXPECT_EQ(Wallet().coin(), before) << "the single payout paid nothing";
        }
    }
}

}  // namespace
