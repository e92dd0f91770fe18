/*
 * Runs the scratch-card model as a started module and compares what it answers, what its record
 * holds and what text is stored for that record. A test prepares settings, table and stored text
 * before Boot() or Restart(), because that is when they are read, and then plays cards as
 * GetReward() followed by AddCount(). Seconds(), NextDay() and Restart() move it through
 * countdowns, day reloads and new runs. The model, the preference store and the log live on
 * through the steps of a test, so where the lines of one step matter the log is cleared just
 * before it.
 */
#include "engine/core/PreferenceStore.h"
#include "engine/core/WallClock.h"
#include "engine/template/Record.h"
#include "state/SDKSetting.h"
#include "tests/minigames/scratch/ScratchFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Pim::RewardLevel;
using Pim::ScratchCardRewardType;
using scratch_test::Card;

class ScratchModelTest : public scratch_test::ScratchFixture {
protected:
    // A draw logs one info line that starts with this prefix, whatever the prize level, so the
    // number of lines returned is the number of draws since the log was last cleared. Showing a
    // kept prize adds none.
    static std::vector<std::string> PrizeLines(const engine::LogCapture& log) {
        std::vector<std::string> lines;
        for (const std::string& text : log.Texts(engine::LogLevel::Info))
            if (text.starts_with("获取")) lines.push_back(text);
        return lines;
    }
    // The reference points into the live record, so it shows the stock at the moment it is read. A
    // missing entry fails the test without stopping it, as a fatal assertion cannot be used in a
    // function that returns a value; the empty static entry then gives the caller something valid
    // to read.
    static const Pim::DayScratchCardDataModel& Entry(const std::string& card) {
        const Pim::DayScratchCardDataModel* entry = Record().dayScratchCardData.Find(card);
        EXPECT_NE(entry, nullptr) << "no stock entry for card " << card;
        static const Pim::DayScratchCardDataModel none;
        return entry ? *entry : none;
    }
};

// Nothing is played here: starting the module alone has to write the record. Only cards 2, 4 and 6
// appear in the stock, and card 6 has a lifetime stock of 1 with nothing for today, so the two
// counts are set independently.
TEST_F(ScratchModelTest, ANewInstallStoresItsRecordAtOnceWithTheStockOfTheShippedTable) {
    UseShippedAssets();
    Boot();
    // The whole text is compared, which pins the order and the spelling of the members, TotoalMax
    // included. The records written by hand in the tests below rely on the same names.
    EXPECT_EQ(Stored(),
              R"({"cardAmount":8,"todayTimes":0,"todayCashTimes":0,"todayCoinTimes":0,"totalTimes":0,)"
              R"("thirdTimes":0,"freeTimes":2,"unlockTimes":0,"coolingTime":0,"isWatchVideo":false,)"
              R"("canHasFirstReward":false,"dayScratchCardData":{"2":{"Id":2,"TotoalMax":3,"TodayCount":1},)"
              R"("4":{"Id":4,"TotoalMax":2,"TodayCount":1},"6":{"Id":6,"TotoalMax":1,"TodayCount":0}},)"
              R"("pendingReward":null})");
    EXPECT_TRUE(Log().Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(Log().Texts(engine::LogLevel::Warning).empty());
}

// Eight cards in stock, two free; a video after the 2nd card without cooling grants three more;
// a 60-second cooling precedes the second video, after the 5th card; the 8th empties the stock.
TEST_F(ScratchModelTest, TheDefaultSettingsGiveTwoFreeCardsThenVideosWithACoolingBeforeTheSecond) {
    // The listeners are added after the start, so they see only what playing causes. The expected
    // lists at the end have one entry for each card and nothing for the two calls of Unlock().
    UseShippedAssets();
    Boot();
    Pim::PimScratchCardModel& model = Model();
    std::vector<int> amounts;
    int completed = 0;
    model.amountChange.Add([&](int amount) { amounts.push_back(amount); }, nullptr);
    model.scratchComplete.Add([&] { ++completed; }, nullptr);
    EXPECT_EQ(model.cardAmount(), 8);
    EXPECT_EQ(Record().freeTimes, 2);
    EXPECT_TRUE(model.CanPlay());
    EXPECT_FALSE(model.IsNeedWatchVideo());

    // The two free cards bring freeTimes from 2 to 0, so the 3 expected after Unlock() is the
    // whole grant of one video.
    for (int card = 1; card <= 2; ++card) ASSERT_TRUE(Play()) << card;
    EXPECT_TRUE(model.IsNeedWatchVideo());
    EXPECT_FALSE(model.IsCooling()) << "no cooling before the first video";
    model.Unlock();
    EXPECT_EQ(Record().freeTimes, 3);
    EXPECT_EQ(Record().unlockTimes, 1);
    EXPECT_FALSE(model.IsNeedWatchVideo());
    EXPECT_EQ(model.cardAmount(), 6) << "a video grants free cards, not stock";

    // Cards 3 to 5 use up that grant. The cooling must not show before any of them is played; it
    // starts only when the 5th card is completed, with one video already watched.
    for (int card = 3; card <= 5; ++card) {
        EXPECT_FALSE(model.IsCooling()) << card;
        ASSERT_TRUE(Play()) << card;
    }
    EXPECT_TRUE(model.IsNeedWatchVideo());
    EXPECT_TRUE(model.IsCooling());
    EXPECT_EQ(model.coolingTime(), 60);
    // The steps are 60 - 1 = 59, then 59 - 10 = 49, then 50 seconds for the 49 that are left. The
    // last step overshoots by one on purpose, so a countdown that ran below 0 would be caught
    // here.
    Seconds(1);
    EXPECT_EQ(model.coolingTime(), 59);
    EXPECT_NE(Stored().find(R"("coolingTime":59,)"), std::string::npos) << Stored();
    Seconds(10);
    EXPECT_EQ(model.coolingTime(), 49);
    Seconds(50);
    EXPECT_EQ(model.coolingTime(), 0);
    EXPECT_FALSE(model.IsCooling());
    Seconds(5);
    EXPECT_EQ(model.coolingTime(), 0) << "the countdown stops at 0";
    model.Unlock();
    EXPECT_EQ(Record().unlockTimes, 2);

    for (int card = 6; card <= 8; ++card) ASSERT_TRUE(Play()) << card;
    EXPECT_EQ(model.cardAmount(), 0);
    EXPECT_EQ(model.todayTimes(), 8);
    EXPECT_EQ(Record().totalTimes, 8);
    EXPECT_FALSE(model.IsCooling()) << "the third video needs no cooling";
    EXPECT_FALSE(model.CanPlay());
    // Each completed card reports the stock left after it, from 7 down to 0. An extra entry would
    // mean that a video or a countdown tick also reports a change.
    EXPECT_EQ(amounts, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(completed, 8);
    EXPECT_NE(Stored().find(R"({"cardAmount":0,"todayTimes":8,)"), std::string::npos) << Stored();
}

// The countdown runs only while the module runs, resumes from what is stored, and carries over
// a new day.
TEST_F(ScratchModelTest, TheCoolingResumesFromTheStoredRemainderAfterARestartAndCarriesOverANewDay) {
    // With a cooling interval of 1 the very first completed card starts a cooling, here of 10
    // seconds, so the test needs no long run of cards to get there.
    WriteSettings(R"({"scVideoInterval": 2, "scCoolingInterval": 1, "scCoolingTime": 10})");
    cards["1"] = Card(1);
    Boot();
    ASSERT_TRUE(Play());
    ASSERT_EQ(Model().coolingTime(), 10);
    Seconds(3);
    EXPECT_EQ(Model().coolingTime(), 7);

    // Only the wall clock moves; no second of the countdown is ticked. The 7 seconds left must
    // therefore still be 7 after the restart, as the record keeps a remainder and not an end time.
    engine::WallClock::Advance(int64_t{60} * 60 * 1000);  // an hour with the module closed
    Restart();
    EXPECT_EQ(Model().coolingTime(), 7);
    EXPECT_TRUE(Model().IsCooling());
    // From 7, two seconds lead to 5. If the countdown of the previous run were still ticking
    // beside the new one, the value would fall faster than the seconds pass.
    Seconds(2);
    EXPECT_EQ(Model().coolingTime(), 5) << "one countdown, the last run's gone with its model";

    // Changing the day lets one second of the countdown pass, which is why 5 becomes 4. The reload
    // gives a new free card but leaves the remainder running, so a card can be free of a video
    // while a cooling is still counting.
    NextDay();
    EXPECT_EQ(Model().todayTimes(), 0) << "the day was reloaded";
    EXPECT_EQ(Record().freeTimes, 1);
    EXPECT_EQ(Model().coolingTime(), 4);
    EXPECT_TRUE(Model().IsNeedWatchVideo() == false);
    Seconds(20);
    EXPECT_EQ(Model().coolingTime(), 0);
    EXPECT_NE(Stored().find(R"("coolingTime":0,)"), std::string::npos);

    // Play() does not ask CanPlay(), so cards can be completed here beyond the free ones. Each
    // completion sets the cooling back to the full 10 seconds, also when 8 are still left.
    ASSERT_TRUE(Play());
    ASSERT_TRUE(Play());
    Seconds(2);
    ASSERT_TRUE(Play()) << "a card completed while cooling starts the cooling again";
    EXPECT_EQ(Model().coolingTime(), 10);
    // Three cards in a row have each started a cooling. One countdown gives 10 - 4 = 6; countdowns
    // running side by side would give less.
    Seconds(4);
    EXPECT_EQ(Model().coolingTime(), 6) << "one countdown at a time";
}

// A refusal for these two reasons is silent and leaves the stored text untouched. That differs
// from a draw that finds no candidate, which logs an error and saves the first-prize flag.
TEST_F(ScratchModelTest, WithTodaysLimitReachedOrNoTableThereIsNoPrizeAndNothingChanges) {
    Limit("MaxScratchTimes", 2);
    // Three first prizes against a limit of two cards leave at least one in stock, so the refusal
    // cannot come from a lack of prizes.
    cards["1"] = Card(1, {{"TotalMax", 3}, {"DayMax", 3}});
    Boot();
    ASSERT_TRUE(Play());
    ASSERT_TRUE(Play());
    // The stored text is taken and the log cleared before the calls, so the helper judges
    // CanPlay() and GetReward() alone and can be used again after the day has changed.
    const auto expectNoPrize = [this] {
        const std::string before = Stored();
        Log().Clear();
        EXPECT_FALSE(Model().CanPlay());
        EXPECT_EQ(Model().GetReward(), nullptr);
        EXPECT_EQ(Stored(), before);
        EXPECT_TRUE(Log().Lines().empty());
    };
    {
        SCOPED_TRACE("two of two cards played");
        expectNoPrize();
    }
    // The new day lifts the daily limit, and the assertion confirms it. Without this step the
    // second refusal could still be due to the limit and would prove nothing about the table.
    NextDay();
    ASSERT_TRUE(Model().CanPlay());
    // The table file is emptied and read again while the model keeps running, so the record still
    // has cards to play and only the table is gone.
    std::ofstream(dir.Path() / "Config" / "ScratchCardConfig.json", std::ios::trunc) << "";
    Pim::PimScratchCardConfig::Instance().Initialize();
    {
        SCOPED_TRACE("no table");
        expectNoPrize();
    }
}

// The prize drawn for a card stays with it, also in the stored record, until the card is
// completed: showing it again or restarting neither draws anew nor takes more stock.
TEST_F(ScratchModelTest, TheDrawnPrizeIsKeptWithItsCardAcrossReShowsAndARestartUntilItIsCompleted) {
    // A stock of 5 shows when a prize is taken: the counts are already 4 after GetReward(), before
    // AddCount() completes the card. A crash or restart between the two calls therefore cannot
    // give the same prize twice.
    cards["1"] = Card(1, {{"TotalMax", 5}, {"DayMax", 5}});
    Boot();
    const Pim::PlayerRewardModel* first = Model().GetReward();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->rewardLevel, RewardLevel::First);
    EXPECT_EQ(Entry("1").TotoalMax, 4);
    EXPECT_EQ(Entry("1").TodayCount, 4);
    const std::string kept = R"("pendingReward":{"maxReward":1.5,"scratchCardType":2,"rewardType":2,)"
                             R"("rewardLevel":1,"rewardValue":1.5}})";
    EXPECT_TRUE(Stored().ends_with(kept)) << Stored();

    // The second call must neither log a draw nor touch the stock, so both the pointer and the
    // whole stored text are compared with those of the first call.
    const std::string before = Stored();
    const Pim::PlayerRewardModel* again = Model().GetReward();
    EXPECT_EQ(again, first) << "the model hands out its one prize";
    EXPECT_EQ(again->rewardLevel, RewardLevel::First);
    EXPECT_EQ(Stored(), before);

    // The prize is fetched again after the restart because the earlier pointers belong to the
    // model of the previous run. The log is not cleared, so the single draw line covers both runs.
    Restart();
    const Pim::PlayerRewardModel* restored = Model().GetReward();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->rewardLevel, RewardLevel::First);
    EXPECT_FLOAT_EQ(restored->rewardValue, 1.5f);
    EXPECT_FLOAT_EQ(restored->maxReward, 1.5f);
    EXPECT_EQ(restored->rewardType, ScratchCardRewardType::USD);
    EXPECT_EQ(Entry("1").TotoalMax, 4);
    EXPECT_EQ(PrizeLines(Log()).size(), 1u) << "one draw";

    // Completing the card clears the kept prize in the stored record as well. The next card is
    // number 1 of the day, no multiple of the interval of 4, and the first prize just given has
    // cleared the flag, so it cannot be another first prize although 4 are left.
    Model().AddCount();
    EXPECT_TRUE(Stored().ends_with(R"("pendingReward":null})")) << Stored();
    const Pim::PlayerRewardModel* next = Model().GetReward();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->rewardLevel, RewardLevel::First);
    EXPECT_EQ(PrizeLines(Log()).size(), 2u) << "the next card draws anew";
}

// The stored text has no pendingReward member at all. A missing member is not an error: it reads
// as no kept prize, the other members keep their stored values, and the next GetReward() draws and
// fills it.
TEST_F(ScratchModelTest, ARecordWrittenBeforePrizesWereKeptReadsCleanly) {
    cards["1"] = Card(1, {{"TotalMax", 3}, {"DayMax", 1}});
    Store(R"({"cardAmount":5,"todayTimes":1,"todayCashTimes":1,"todayCoinTimes":0,"totalTimes":3,)"
          R"("thirdTimes":1,"freeTimes":1,"unlockTimes":1,"coolingTime":0,"isWatchVideo":false,)"
          R"("canHasFirstReward":false,"dayScratchCardData":{"1":{"Id":1,"TotoalMax":2,"TodayCount":0}}})");
    Boot();
    EXPECT_TRUE(Log().Texts(engine::LogLevel::Error).empty());
    EXPECT_EQ(Model().cardAmount(), 5);
    EXPECT_EQ(Record().totalTimes, 3);
    EXPECT_FALSE(Record().pendingReward);
    EXPECT_NE(Model().GetReward(), nullptr);
    EXPECT_TRUE(Record().pendingReward);
}

// What cannot be read gets a new install's value with an error line; every other member is kept.
TEST_F(ScratchModelTest, ACorruptRecordIsAnErrorAndANewInstallsValueForWhatIsBrokenOnly) {
    // TotalMax 3 and DayMax 2 differ from each other, so a stock rebuilt from the table can be
    // checked count by count.
    cards["1"] = Card(1, {{"TotalMax", 3}, {"DayMax", 2}});
    Boot();
    // The field named holds a part of the one error line expected, and check looks both at the
    // value that replaces the broken member and, where the text could be parsed, at an intact
    // neighbour that must survive.
    struct Case {
        const char* what;
        std::string stored;
        const char* named;  // what the error line names
        std::function<void()> check;
    };
    const Case cases[] = {
        {"not JSON", "{cardAmount: 3", "cannot be read",
         [] {
             // Text that cannot be parsed loses every member, so the record is that of a new
             // install with 8 cards and 2 free ones. The unreadable text itself is set aside under
             // a second key, not thrown away.
             EXPECT_EQ(Model().cardAmount(), 8);
             EXPECT_EQ(Record().freeTimes, 2);
             EXPECT_EQ(engine::PreferenceStore::Instance().GetString("pim_scratchcard_data.unreadable"),
                       "{cardAmount: 3");
         }},
        {"a count of the wrong type", R"({"cardAmount":"many","totalTimes":4,"freeTimes":-1})", "cardAmount",
         [] {
             // A value of the wrong type falls back to the default of 8. The negative freeTimes
             // beside it is kept without an error, since that counter may lie below 0.
             EXPECT_EQ(Model().cardAmount(), 8);
             EXPECT_EQ(Record().totalTimes, 4);
             EXPECT_EQ(Record().freeTimes, -1);
         }},
        {"a stock that is not an object", R"({"dayScratchCardData":[1],"unlockTimes":2})",
         "dayScratchCardData",
         [] {
             // The broken stock is built anew from the table, 3 for the lifetime and 2 for the
             // first day, as at a first start.
             EXPECT_EQ(Entry("1").TotoalMax, 3);
             EXPECT_EQ(Entry("1").TodayCount, 2);
             EXPECT_EQ(Record().unlockTimes, 2);
         }},
        {"a kept prize of no known level",
         R"({"pendingReward":{"maxReward":100,"scratchCardType":2,"rewardType":2,"rewardLevel":7,)"
         R"("rewardValue":1},"totalTimes":3})",
         "rewardLevel",
         [] {
             // A level outside the known ones drops the whole kept prize, not just its level,
             // because a prize with a made-up level could not be shown or paid correctly.
             EXPECT_FALSE(Record().pendingReward);
             EXPECT_EQ(Record().totalTimes, 3);
         }},
        {"a cooling of 68 years", R"({"coolingTime":2147483647,"totalTimes":2})", "clamped to 86400",
         [] {
             // A number that is readable but too large is cut to the maximum of one day. It does
             // not fall back to the 0 of a new install, and the error line says so.
             EXPECT_EQ(Model().coolingTime(), Pim::SDKSetting::MAX_COOLING_SECONDS);
             EXPECT_EQ(Record().totalTimes, 2);
         }},
        {"a stock below none", R"({"cardAmount":-3,"totalTimes":2})", "cardAmount",
         [] {
             // A negative stock becomes 0 and not the default of 8. Handing out a full stock for a
             // count that had run out would give cards away.
             EXPECT_EQ(Model().cardAmount(), 0);
             EXPECT_EQ(Record().totalTimes, 2);
         }},
        {"a first-prize stock below none",
         R"({"dayScratchCardData":{"1":{"Id":1,"TotoalMax":-4,"TodayCount":1}}})", "TotoalMax",
         [] {
             // Only the lifetime count is raised from -4 to 0; the count for today beside it stays
             // 1.
             EXPECT_EQ(Entry("1").TotoalMax, 0);
             EXPECT_EQ(Entry("1").TodayCount, 1);
         }},
        {"a kept prize that is text", R"({"pendingReward":"prize","coolingTime":5})", "pendingReward",
         [] {
             EXPECT_FALSE(Record().pendingReward);
             EXPECT_EQ(Model().coolingTime(), 5);
             EXPECT_TRUE(Model().IsCooling());
         }},
    };
    // The copy of unreadable text left by one case is deleted before the next. The record is
    // stored before the log is cleared and the module restarted, so the errors collected come from
    // reading this record and nothing else.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PreferenceStore::Instance().DeleteKey("pim_scratchcard_data.unreadable");
        Store(c.stored);
        Log().Clear();
        Restart();
        const std::vector<std::string> errors = Log().Texts(engine::LogLevel::Error);
        // This has to stop the case when it fails, because errors[0] is read on the next line.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
        c.check();
        // The repaired record replaces the broken text during the start itself, so the next start
        // reads the repaired values without any card being played.
        EXPECT_EQ(Stored(), engine::WriteRecordText(Record())) << "written back at once";
    }
}

// A kept prize is paid as it is kept, so one that would be a debit or pay nothing is refused when
// read, naming the record, and the card gets a new draw.
TEST_F(ScratchModelTest, AKeptPrizeThatWouldBeADebitOrPayNothingIsRefusedAndTheCardDrawsAnew) {
    cards["1"] = Card(1);
    Boot();
    // The amount is kept as text so that the same characters go into the stored record and into
    // the expected error line.
    struct Case {
        int type;
        const char* value;
    };
    // The first two amounts are debits and the third pays nothing. The last is positive, but coins
    // pay whole and 0.3 rounds to 0, whereas 0.3 in cash is an ordinary prize.
    for (const Case c : {Case{1, "-1000"}, Case{2, "-0.5"}, Case{2, "0"}, Case{1, "0.3"}}) {
        SCOPED_TRACE(std::string(c.type == 1 ? "coins " : "cash ") + c.value);
        Store(R"({"cardAmount":5,"pendingReward":{"maxReward":300,"scratchCardType":2,"rewardType":)" +
              std::to_string(c.type) + R"(,"rewardLevel":2,"rewardValue":)" + c.value + "}}");
        Log().Clear();
        Restart();
        // The full list is compared, so the refused prize must cause exactly one error. It names
        // the nested member by its path.
        EXPECT_EQ(Log().Texts(engine::LogLevel::Error),
                  std::vector<std::string>{
                      std::string(R"(Stored record "pim_scratchcard_data": member )") +
                      R"("pendingReward.rewardValue": expected a finite amount that pays )" +
                      "more than nothing, found " + c.value + "; the member keeps its default"});
        EXPECT_FALSE(Record().pendingReward);
        EXPECT_EQ(Model().cardAmount(), 5) << "the rest of the record is kept";
        const Pim::PlayerRewardModel* prize = Model().GetReward();
        ASSERT_NE(prize, nullptr);
        EXPECT_GT(prize->rewardValue, 0);
        EXPECT_EQ(PrizeLines(Log()).size(), 1u) << "a new draw";
        EXPECT_EQ(Record().pendingReward, *prize);
        Model().AddCount();
    }
}

// A build that headlined CardValue kept its prizes with it; read again, the kept prize shows what
// its card can pay, and kept coins are the whole coins a draw gives.
TEST_F(ScratchModelTest, AKeptPrizeOfAnEarlierBuildHeadlinesWhatItsCardCanPayAndPaysWholeCoins) {
    cards["1"] = Card(1, {{"TotalMax", 5}, {"DayMax", 5}});
    Boot();
    // The expected prize lists its members in the order of the stored text: headline, card type,
    // prize type, level and amount.
    struct Case {
        const char* kept;
        Pim::PlayerRewardModel read;
    };
    // The first prize of 1.5 is the most card 1 pays in cash, so its headline drops from 100 to
    // 1.5. In the second case 49.6 coins become 50, the third prize of the card, and the headline
    // becomes 300, its largest coin prize.
    const Case cases[] = {
        {R"({"maxReward":100,"scratchCardType":2,"rewardType":2,"rewardLevel":1,"rewardValue":1.5})",
         {1.5f, ScratchCardRewardType::USD, ScratchCardRewardType::USD, RewardLevel::First, 1.5f}},
        {R"({"maxReward":100,"scratchCardType":2,"rewardType":1,"rewardLevel":3,"rewardValue":49.6})",
         {300, ScratchCardRewardType::USD, ScratchCardRewardType::Gold, RewardLevel::Third, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        Store(std::string(R"({"pendingReward":)") + c.kept + "}");
        Log().Clear();
        Restart();
        EXPECT_TRUE(Log().Texts(engine::LogLevel::Error).empty());
        const Pim::PlayerRewardModel* prize = Model().GetReward();
        ASSERT_NE(prize, nullptr);
        EXPECT_EQ(*prize, c.read);
        EXPECT_TRUE(PrizeLines(Log()).empty()) << "the kept prize, not a new draw";
        // The corrected prize also has to be the stored one, so the old headline and the broken
        // coin amount do not come back at the next start.
        EXPECT_TRUE(Stored().ends_with(R"("pendingReward":)" + engine::WriteRecordText(c.read) + "}"))
            << Stored();
    }
}

// Today's first-prize stock comes from the lifetime stock left, bounded by TotalMax; DayMax
// serves the first day only. The day reload carries everything but today's counters.
TEST_F(ScratchModelTest, TheDayReloadSetsTodaysFirstPrizeStockFromWhatIsLeftNotFromDayMax) {
    // The DayMax of 1 on cards 1 and 2 matches none of the results expected for them, so a reload
    // that used it would fail. Card 4 is left out of the table although the record below has stock
    // for it.
    cards["1"] = Card(1, {{"TotalMax", 3}, {"DayMax", 1}});
    cards["2"] = Card(2, {{"TotalMax", 5}, {"DayMax", 1}});
    cards["3"] = Card(3, {{"TotalMax", 0}});
    cards["5"] = Card(5, {{"TotalMax", -2}});
    Store(R"({"cardAmount":4,"todayTimes":6,"todayCashTimes":2,"todayCoinTimes":1,"totalTimes":11,)"
          R"("thirdTimes":2,"freeTimes":-1,"unlockTimes":3,"coolingTime":30,"isWatchVideo":false,)"
          R"("canHasFirstReward":true,"dayScratchCardData":{)"
          R"("1":{"Id":1,"TotoalMax":2,"TodayCount":0},"2":{"Id":2,"TotoalMax":9,"TodayCount":0},)"
          R"("3":{"Id":3,"TotoalMax":2,"TodayCount":1},"4":{"Id":4,"TotoalMax":1,"TodayCount":1},)"
          R"("5":{"Id":5,"TotoalMax":1,"TodayCount":1}},"pendingReward":null})");
    // The last login is put on the day before the start, so the reload is caused by starting the
    // module and not by a day change while it runs. Both records must be stored before Boot()
    // reads them.
    const int64_t yesterday = Local(2026, 3, 14, 20, 0);
    engine::PreferenceStore::Instance().SetString(
        "pim_model_monitor", R"({"bornTime":)" + std::to_string(yesterday - scratch_test::DAY_MS) +
                                 R"(,"lastLoginTime":)" + std::to_string(yesterday) + "}");
    Boot();  // a start on a later day: the login new day
    struct Case {
        const char* card;
        int todayCount;
        int left;
    };
    // Today's stock is the smaller of what is left and TotalMax: card 1 gets min(2, 3) = 2, card 2
    // gets min(9, 5) = 5 and card 5 gets min(1, -2) = -2. The lifetime count is not corrected to
    // the table, so card 2 keeps its 9.
    const Case stock[] = {{"1", 2, 2}, {"2", 5, 9}, {"3", 0, 2}, {"4", 1, 1}, {"5", -2, 1}};
    for (const Case& c : stock) {
        SCOPED_TRACE(std::string("card ") + c.card);
        EXPECT_EQ(Entry(c.card).TodayCount, c.todayCount);
        EXPECT_EQ(Entry(c.card).TotoalMax, c.left);
    }
    EXPECT_EQ(
        Log().Texts(engine::LogLevel::Error),
        (std::vector<std::string>{"错误ID: 4",
                                  "PimScratchCardModel: the first-prize stock of card 4 names a card the "
                                  "table does not have; it is kept as it is"}));
    EXPECT_EQ(Model().todayTimes(), 0);
    EXPECT_EQ(Record().todayCashTimes, 0);
    EXPECT_EQ(Record().todayCoinTimes, 0);
    // The free cards start over at 2; the stored -1 is neither kept nor subtracted. The cooling
    // and the first-prize flag below pass through the reload unchanged.
    EXPECT_EQ(Record().freeTimes, 2);
    EXPECT_EQ(Model().cardAmount(), 4);
    EXPECT_EQ(Record().totalTimes, 11);
    EXPECT_EQ(Record().thirdTimes, 2);
    EXPECT_EQ(Record().unlockTimes, 3);
    EXPECT_EQ(Model().coolingTime(), 30);
    EXPECT_TRUE(Record().canHasFirstReward);
    EXPECT_EQ(Stored(), engine::WriteRecordText(Record()));
}

// The order is fixed although prizes are drawn at random. Cards 0 and 4 of a day are multiples of
// the interval of 4, where a first prize is certain while there is stock, and a first prize clears
// the flag until the next multiple.
TEST_F(ScratchModelTest, TheFirstCardOfEachDayIsAFirstPrizeWhileTheLifetimeStockLasts) {
    cards["1"] = Card(1, {{"TotalMax", 3}, {"DayMax", 1}});
    cards["2"] = Card(2);
    Boot();
    std::vector<std::vector<RewardLevel>> days;
    for (int day = 1; day <= 3; ++day) {
        if (day > 1) NextDay();
        std::vector<RewardLevel> levels;
        for (int card = 0; card < 8; ++card) {
            const std::optional<Pim::PlayerRewardModel> prize = Play();
            ASSERT_TRUE(prize);
            levels.push_back(prize->rewardLevel);
            if (prize->rewardLevel != RewardLevel::First) continue;
            EXPECT_FLOAT_EQ(prize->maxReward, 1.5f);
            EXPECT_FLOAT_EQ(prize->rewardValue, 1.5f);
            EXPECT_EQ(prize->scratchCardType, ScratchCardRewardType::USD);
            EXPECT_EQ(prize->rewardType, ScratchCardRewardType::USD);
        }
        days.push_back(levels);
    }
    // Gives the positions of the first prizes within a day, counted from 0. Day 1 spends its one
    // prize at 0, day 2 has the 2 left of 3 and spends them at 0 and 4, and day 3 has none.
    const auto firsts = [](const std::vector<RewardLevel>& levels) {
        std::vector<size_t> at;
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i] == RewardLevel::First) at.push_back(i);
        return at;
    };
    EXPECT_EQ(firsts(days[0]), std::vector<size_t>{0}) << "the first day's stock is DayMax";
    EXPECT_EQ(firsts(days[1]), (std::vector<size_t>{0, 4})) << "the second day's is what is left";
    EXPECT_EQ(firsts(days[2]), std::vector<size_t>{}) << "the lifetime stock is spent";
    EXPECT_EQ(Entry("1").TotoalMax, 0);
    EXPECT_TRUE(Record().canHasFirstReward) << "the flag waits for a first prize to give";
    EXPECT_EQ(
        PrizeLines(Log())[0],
        R"(获取一等奖: {"maxReward":1.5,"scratchCardType":2,"rewardType":2,"rewardLevel":1,"rewardValue":1.5})");
}

TEST_F(ScratchModelTest, ACardWithoutLifetimeFirstPrizesHasNoStockEntryAndNeverGivesOne) {
    // The DayMax of 3 on cards 1 and 2 must have no effect without a lifetime stock. Card 3 alone
    // names reward 12, which pays 2, so the amount shows which card a first prize came from.
    cards["1"] = Card(1, {{"TotalMax", 0}, {"DayMax", 3}});
    cards["2"] = Card(2, {{"TotalMax", -1}, {"DayMax", 3}});
    cards["3"] = Card(3, {{"TotalMax", 2}, {"DayMax", 2}, {"FirstReward", 12}});
    Boot();
    ASSERT_EQ(Record().dayScratchCardData.size(), 1u);
    EXPECT_EQ(Record().dayScratchCardData[0].first, "3");
    int firsts = 0;
    for (int day = 1; day <= 3; ++day) {
        if (day > 1) NextDay();
        for (int card = 0; card < 8; ++card) {
            const std::optional<Pim::PlayerRewardModel> prize = Play();
            ASSERT_TRUE(prize);
            if (prize->rewardLevel != RewardLevel::First) continue;
            ++firsts;
            EXPECT_FLOAT_EQ(prize->maxReward, 2) << "card 3's first prize";
            EXPECT_FLOAT_EQ(prize->rewardValue, 2);
        }
    }
    // Over 24 cards on three days exactly the lifetime stock of 2 is given. The entry of card 3
    // stays in the record after it is spent.
    EXPECT_EQ(firsts, 2);
    EXPECT_EQ(Record().dayScratchCardData.size(), 1u);
}

// Card 0 is a multiple of the first-prize interval, so the flag is set before the draw finds that
// the only card is locked until day 3. The flag is stored for a later card, while the counters
// stay at 0 because no prize was given.
TEST_F(ScratchModelTest, WhenNoCardCanGiveAPrizeTheCardGetsNoneWithAnErrorAndOnlyTheFlagIsSaved) {
    cards["1"] = Card(1, {{"UnlockDay", 3}});
    Boot();
    EXPECT_EQ(Model().GetReward(), nullptr);
    EXPECT_EQ(
        Log().Texts(engine::LogLevel::Error),
        std::vector<std::string>{"PimScratchCardModel: no card of the table unlocked on game day 1 has a "
                                 "prize to draw; the card gets none"});
    EXPECT_TRUE(Record().canHasFirstReward);
    EXPECT_FALSE(Record().pendingReward);
    EXPECT_EQ(Record().todayCashTimes + Record().todayCoinTimes + Record().thirdTimes, 0);
    EXPECT_EQ(Stored(), engine::WriteRecordText(Record()));
}

}  // namespace
