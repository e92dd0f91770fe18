/*
 * Checks the player's wallet, where the host holds the cash and the module itself keeps the coins.
 * The fixture installs a FakeHost that lists the calls made to it and can be told to fail or to
 * give odd answers. The tests initialize the shared UserModel, credit or read a balance, and
 * compare the host's calls, the change listeners, the stored record and the log. The fake has to
 * be installed before the model is used, as reading or crediting cash goes through it.
 */
#include "engine/core/PreferenceStore.h"
#include "state/Constant.h"
#include "state/UserModel.h"
#include "tests/state/FakeHost.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using Pim::UserModel;

namespace {

class UserModelTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        auto fake = std::make_unique<state_test::FakeHost>();
        // The raw pointer is taken before the move empties the unique_ptr. The platform owns the
        // fake from then on, and this pointer merely borrows it.
        host = fake.get();
        Pim::NativePlatform::Install(std::move(fake));
    }
    static std::string Stored() {
        return engine::PreferenceStore::Instance().GetString(Pim::Constant::PIM_USER_DATA);
    }

    state_test::FakeHost* host = nullptr;
};

TEST_F(UserModelTest, TheFirstStartWritesTheRecordTwiceAndIsNewUserOnlyInThatRun) {
    std::vector<std::string> written;
    // Set before Initialize so that the first write is caught too. It notes keys, not contents, so
    // two writes of one record show as the same name twice.
    engine::PreferenceStore::Instance().SetWriteListener(
        [&](std::string_view key) { written.emplace_back(key); });
    UserModel::Instance().Initialize();
    EXPECT_EQ(written, (std::vector<std::string>{"pim_user_data", "pim_user_data"}));
    EXPECT_TRUE(UserModel::Instance().isNewUser());
    // The flag is already false in the store while the running model still answers true, which is
    // how the status ends with this run.
    EXPECT_EQ(Stored(), R"({"cash":0.0,"coin":0.0,"isNewUser":false})");

    // Drops the state held in memory, so that the next Initialize has to take the flag from the
    // store.
    UserModel::Instance().Dispose();  // the next start of the process
    UserModel::Instance().Initialize();
    EXPECT_FALSE(UserModel::Instance().isNewUser());
}

TEST_F(UserModelTest, ACashRewardAsksTheBalanceCreditsExactlyTheRewardAndReportsIt) {
    UserModel& wallet = UserModel::Instance();
    wallet.Initialize();
    host->balance = 1.25f;
    std::vector<double> heard;
    wallet.cashChange.Add([&](double balance) { heard.push_back(balance); }, nullptr);
    EXPECT_TRUE(wallet.AddCash(0.05, "方块消除", "方块消除奖励", false));
    // The balance is asked for first, then the credit is made, then the reward is reported. The
    // host takes a float, and 0.05 as a float prints as 0.05000000074505806 when widened; the
    // event below carries the caller's own 0.05.
    EXPECT_EQ(host->calls,
              (std::vector<std::string>{"GetCash", "AddCash 0.05000000074505806", "ReportEvent Reward"}));
    EXPECT_EQ(
        engine::DumpJson(host->events.at(0)),
        R"({"reward_type":"现金","activity":"方块消除","coin_name":"方块消除奖励","coin_count":0.05,"is_multiplier":false})");
    ASSERT_EQ(heard.size(), 1u);
    // 1.25 and 0.05 make 1.3 only to float precision, because the balance has passed through the
    // host's float, so an exact comparison as double would fail.
    EXPECT_FLOAT_EQ(static_cast<float>(heard[0]), 1.3f);
    EXPECT_FLOAT_EQ(static_cast<float>(wallet.data.cash), 1.3f);
}

TEST_F(UserModelTest, EveryReadOfCashAsksTheHostAndCoinsNeverDo) {
    UserModel& wallet = UserModel::Instance();
    wallet.Initialize();
    host->balance = 4;
    EXPECT_EQ(wallet.cash(), 4);
    EXPECT_EQ(wallet.cash(), 4);
    // Two reads give two calls: the balance is not cached between them.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"GetCash", "GetCash"}));
    std::vector<double> heard;
    wallet.coinChange.Add([&](double coins) { heard.push_back(coins); }, nullptr);
    wallet.coin(wallet.coin() + 30);
    EXPECT_EQ(heard, std::vector<double>{30});
    // Saving the coins writes the whole record, so the cash last heard from the host, 4, is stored
    // along with them.
    EXPECT_EQ(Stored(), R"({"cash":4.0,"coin":30.0,"isNewUser":false})");
    EXPECT_EQ(host->calls.size(), 2u) << "coins are the module's own";
}

TEST_F(UserModelTest, AFailedOrNonsenseAnswerKeepsTheLastBalanceAndReportsNoReward) {
    UserModel& wallet = UserModel::Instance();
    wallet.Initialize();
    host->balance = 2;
    // Read once so that 2 becomes the last known balance, the value the failures below must leave
    // in place.
    wallet.cash();
    struct Case {
        const char* what;
        bool failGet, failAdd;
        std::optional<float> answer;
    };
    const Case cases[] = {
        {"the credit fails", false, true, std::nullopt},
        {"the credit answers NaN", false, false, std::numeric_limits<float>::quiet_NaN()},
        {"the credit answers infinity", false, false, std::numeric_limits<float>::infinity()},
    };
    for (const Case& c : cases) {
        Log().Clear();
        host->calls.clear();
        host->failGetCash = c.failGet;
        host->failAddCash = c.failAdd;
        host->answerAddCash = c.answer;
        int heard = 0;
        // The listener holds a reference to a counter that lives for one pass of the loop, so it
        // is removed before the pass ends.
        auto listener = wallet.cashChange.Add([&](double) { ++heard; }, nullptr);
        EXPECT_FALSE(wallet.AddCash(0.5, "老虎机", "老虎机奖励", false)) << c.what;
        wallet.cashChange.Remove(listener);
        // Looks at the stored member directly, since cash() would ask the host again and could
        // hide a wrong value.
        EXPECT_EQ(wallet.data.cash, 2) << c.what;
        EXPECT_EQ(heard, 0) << c.what;
        EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "ReportEvent Reward"), 0) << c.what;
        EXPECT_EQ(Log().Texts(engine::LogLevel::Error).size(), 1u) << c.what;
    }
    // A balance the host cannot give keeps the last known one.
    host->failGetCash = true;
    // With the host failing, the getter falls back to the balance of 2 learned earlier instead of
    // giving 0.
    EXPECT_EQ(wallet.cash(), 2);
}

TEST_F(UserModelTest, ARewardThatWouldBeADebitOrTooLargeIsRefusedAndNothingChanges) {
    UserModel& wallet = UserModel::Instance();
    wallet.Initialize();
    host->balance = 2;
    // A known balance of 5, so that a refused credit that still changed the coins would show.
    wallet.coin(5);
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        bool cash;
        double amount;
    };
    // Comparisons with NaN are false, so a plain check for below 0 or above 100 would let it pass;
    // it has its own rows for cash and for coins.
    const Case cases[] = {
        {"negative cash", true, -2.19},      {"NaN cash", true, NOT_A_NUMBER},
        {"infinite cash", true, INFINITE},   {"cash above 100", true, 100.01},
        {"negative coins", false, -1000},    {"NaN coins", false, NOT_A_NUMBER},
        {"infinite coins", false, INFINITE},
    };
    for (const Case& c : cases) {
        Log().Clear();
        host->calls.clear();
        const bool credited = c.cash ? wallet.AddCash(c.amount, "老虎机", "老虎机奖励", false)
                                     : wallet.AddCoin(c.amount, "老虎机/老虎机奖励");
        EXPECT_FALSE(credited) << c.what;
        // The refusal comes before the host is involved: not even the balance is asked for.
        EXPECT_TRUE(host->calls.empty()) << c.what;
        EXPECT_EQ(wallet.coin(), 5) << c.what;
        const auto errors = Log().Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.what;
        // The error must name where the reward came from, which both the cash and the coin calls
        // pass in.
        EXPECT_NE(errors[0].find("老虎机"), std::string::npos) << c.what;
    }
    // The bounds themselves are rewards.
    EXPECT_TRUE(wallet.AddCash(100, "老虎机", "老虎机奖励", false));
    EXPECT_TRUE(wallet.AddCash(0, "方块消除", "方块消除奖励", false));
    // Zero counts as a valid reward and returns true, though the balance stays at 5.
    EXPECT_TRUE(wallet.AddCoin(0, "老虎机/老虎机奖励"));
    EXPECT_TRUE(wallet.AddCoin(35, "累计消除/累计消除奖励"));
    // 5 plus 0 plus 35; the two cash rewards have not touched the coins.
    EXPECT_EQ(wallet.coin(), 40);
}

}  // namespace
