/*
 * Runs the currency flight service through its whole timeline: icons burst from a start point,
 * travel to a counter one after another, pulse it, play a sound and finally call back. Time is
 * advanced by hand in steps of 0.01 s, and most checks sit just before and just after an expected
 * moment. Each test passes a counting callback, because a reward must be given exactly once, also
 * when the view, the counter or the icons are missing. Cell rewards and one-shot effects are
 * checked the same way.
 */
#include "common/FlyItem.h"
#include "engine/core/Log.h"
#include "tests/common/RewardFixture.h"

#include <algorithm>
#include <cmath>

using Pim::CurrencyType;
using Pim::FlyItem;
using Pim::LayerType;
using reward_test::RewardTest;

namespace {

constexpr double FRAME = 0.01;
const engine::Vec3 START{-100, -200, 0};
const engine::Vec3 COUNTER{200, 500, 0};

// A start point and a counter icon on the view layer, whose space the effect layer shares.
class FlyItemTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        view = engine::SceneObject::Create("View", &Layer(LayerType::ViewLayer));
        start = Place("Start", *view, START);
        counter = Place("Icon", *view, COUNTER);
    }

    // The callback keeps the pointer, so the int behind calls must live until the flight has
    // ended.
    void Fly(int count, int randomRange, int* calls, CurrencyType type = CurrencyType::Cash) {
        fly->FlyCurrency(
            type, start, counter, [calls] { ++*calls; }, count, randomRange);
    }

    // Compares x and y only. The default tolerance suits resting icons; checks made shortly before
    // a landing pass 40, because the icon is still moving.
    static bool Near(engine::Vec3 a, engine::Vec3 b, float tolerance = 0.01f) {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
    }

    int Count(const std::vector<std::string>& sounds, const std::string& clip) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
    }

    engine::SceneObject* view = nullptr;
    engine::SceneObject* start = nullptr;
    engine::SceneObject* counter = nullptr;
};

TEST_F(FlyItemTest, TheServiceIsTheInstanceOnTheEffectLayer) { EXPECT_EQ(FlyItem::Instance(), fly); }

TEST_F(FlyItemTest, EightIconsLandOneByOneAndCallBackOnceAsTheEighthLandsAtOnePointZeroFiveSeconds) {
    int calls = 0;
    Fly(8, 130, &calls);
    ASSERT_EQ(Icons().size(), 8u);
    for (engine::SceneObject* icon : Icons()) EXPECT_TRUE(Near(icon->GetTransform().LocalPosition(), START));
    // Icon idx lands 0.70 + 0.05 × idx seconds after the call.
    struct Step {
        double at;
        size_t flying;
    };
    double now = 0;
    // Worked out: at 0.71 s only icon 0 has landed, at 0.86 s icons 0 to 3 (the last at 0.85 s),
    // and at 1.04 s icons 0 to 6 (the last at 1.00 s).
    for (const Step step : {Step{0.69, 8}, Step{0.71, 7}, Step{0.86, 4}, Step{1.04, 1}}) {
        // Seconds() advances by a duration, so the time already spent is subtracted from the
        // absolute time of the step.
        Seconds(step.at - now, FRAME);
        now = step.at;
        EXPECT_EQ(Icons().size(), step.flying) << "at " << step.at << " s";
        EXPECT_EQ(calls, 0) << "at " << step.at << " s";
    }
    // Moves from 1.04 to 1.06 s, across the last landing at 1.05 s.
    Seconds(0.02, FRAME);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Icons().empty());
    // The extra second would expose a second callback.
    Seconds(1, FRAME);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Log().Lines().empty()) << LogText();
}

TEST_F(FlyItemTest, ALaterFlightReusesTheLandedIconsAndStartsThemAfresh) {
    int first = 0;
    Fly(8, 130, &first);
    Seconds(1.2, FRAME);
    engine::SceneObject& layer = Layer(Pim::LayerType::ViewEffect);
    // Landed icons stay as children of the layer though Icons() no longer lists them, so an
    // unchanged child count proves reuse.
    const size_t made = layer.ChildCount();
    int calls = 0;
    Fly(8, 130, &calls);
    EXPECT_EQ(layer.ChildCount(), made) << "no new icons";
    ASSERT_EQ(Icons().size(), 8u);
    for (engine::SceneObject* icon : Icons()) {
        // The end position and scale of the earlier flight must not carry over into the new one.
        EXPECT_TRUE(Near(icon->GetTransform().LocalPosition(), START));
        EXPECT_TRUE(Near(icon->GetTransform().LocalScale(), engine::Vec3::One()));
    }
    Seconds(1.1, FRAME);
    EXPECT_EQ(calls, 1);
}

TEST_F(FlyItemTest, TheIconsLandOnTheCounterWhichPulsesAndSoundsTheCurrencysLandingSound) {
    struct Case {
        CurrencyType type;
        const char* icon;
        const char* sound;
    };
    // The cases share one counter, so each must finish its pulse before the next begins. Sounds()
    // hands over what was played since the previous call, which is why each case sees just its own
    // clip.
    for (const Case c : {Case{CurrencyType::Cash, "cash", "Audio/Sound/add"},
                         Case{CurrencyType::Ticket, "ticket", "Audio/Sound/get_coin"},
                         Case{CurrencyType::ScratchCard, "card", "Audio/Sound/jump_2"},
                         Case{CurrencyType::Star3, "Star", "Audio/Sound/chain5"}}) {
        SCOPED_TRACE(c.icon);
        int calls = 0;
        // With a single icon the first landing is also the last, so pulse, sound and callback all
        // belong to it.
        Fly(1, 130, &calls, c.type);
        ASSERT_EQ(Icons(c.icon).size(), 1u);
        engine::SceneObject* icon = Icons(c.icon)[0];
        Seconds(0.69, FRAME);
        EXPECT_TRUE(Near(icon->GetTransform().LocalPosition(), COUNTER, 40)) << "collected onto the counter";
        // 0.73 s is inside the pulse that the landing at 0.70 s began; by 0.83 s it has ended and
        // the sound has been played.
        Seconds(0.04, FRAME);
        EXPECT_GT(counter->GetTransform().LocalScale().x, 1.05f) << "pulsing";
        EXPECT_EQ(Count(Sounds(), c.sound), 0);
        Seconds(0.1, FRAME);
        EXPECT_FLOAT_EQ(counter->GetTransform().LocalScale().x, 1);
        EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound}) << "as the pulse ends";
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(FlyItemTest, TheBurstStaysOnTheStartWithARangeOfZeroAndSpreadsWithinTheSquareOtherwise) {
    struct Case {
        int range;
        bool spread;
    };
    for (const Case c : {Case{0, false}, Case{130, true}, Case{-40, true}}) {
        SCOPED_TRACE(c.range);
        int calls = 0;
        Fly(8, c.range, &calls);
        // At 0.2 s the icons are spread but have not yet started towards the counter.
        Seconds(0.2, FRAME);
        // A range of -40 is held to the same square as 40 would be: at most 40 from the start on
        // each axis.
        const float half = static_cast<float>(std::abs(c.range));
        int off = 0;
        for (engine::SceneObject* icon : Icons()) {
            const engine::Vec3 at = icon->GetTransform().LocalPosition();
            EXPECT_LE(std::fabs(at.x - START.x), half + 0.01f);
            EXPECT_LE(std::fabs(at.y - START.y), half + 0.01f);
            off += Near(at, START) ? 0 : 1;
        }
        // One icon away from the start is enough, since a random burst point may lie close to the
        // start itself.
        EXPECT_EQ(off > 0, c.spread);
        // Icon 0 drops 55 below its burst point in 0.15 s; from a range of 0 that is straight down.
        if (!c.spread) {
            Seconds(0.15, FRAME);
            EXPECT_TRUE(
                Near(Icons()[0]->GetTransform().LocalPosition(), START + engine::Vec3{0, -55, 0}, 0.5f));
        }
        // Lets the flight finish inside this pass of the loop, because its callback writes to the
        // loop's own calls variable.
        Seconds(2, FRAME);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(FlyItemTest, TwoFlightsStartedTogetherPulseTheSameCounterEachOnItsOwnAndEachCallsBackOnce) {
    int first = 0;
    int second = 0;
    Fly(8, 130, &first);
    Fly(8, 130, &second);
    // Both first icons land at 0.70 s; each flight pulses and sounds for itself.
    Seconds(0.83, FRAME);
    EXPECT_EQ(Count(Sounds(), "Audio/Sound/add"), 2);
    // Brings the total to 1.06 s, past the eighth landing of both flights.
    Seconds(0.23, FRAME);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    Seconds(1, FRAME);
    EXPECT_EQ(first + second, 2);
}

TEST_F(FlyItemTest, ClosingTheViewThatStartedAFlightStillCreditsTheRewardExactlyOnce) {
    host->balance = 3;
    {
        // What a view does: its reward goes into the callback by value.
        const double reward = 0.25;
        // By the time the callback runs, reward has gone out of scope, so a capture by reference
        // would read a dead variable.
        fly->FlyCurrency(
            CurrencyType::Cash, start, counter,
            [reward] { Pim::UserModel::Instance().AddCash(reward, "方块消除", "方块消除奖励", false); }, 8,
            130);
    }
    // At this point some icons have landed and others are still in the air. Destroying the view
    // takes both the start and the counter with it.
    Seconds(0.75, FRAME);
    engine::SceneObject::Destroy(view);
    Frames(1, FRAME);
    // Empties the record of sounds played so far, so the check below covers only the time after
    // the view is gone.
    Sounds();
    Seconds(1, FRAME);
    EXPECT_FLOAT_EQ(host->balance, 3.25f);
    // The balance alone could hide a doubled report, so the host's call log is counted too.
    EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "ReportEvent Reward"), 1);
    EXPECT_TRUE(Sounds().empty()) << "no pulse and no sound on a counter that is gone";
    EXPECT_TRUE(Icons().empty());
}

TEST_F(FlyItemTest, IconsStillLandOnTheRecordedPointWhenTheCounterIsDestroyedAndOnlyThePulseIsSkipped) {
    int calls = 0;
    Fly(8, 130, &calls);
    Seconds(0.3, FRAME);
    engine::SceneObject::Destroy(counter);
    // The total is 1.04 s: seven icons have landed and the eighth is 0.01 s from the recorded
    // point.
    Seconds(0.74, FRAME);
    ASSERT_EQ(Icons().size(), 1u);
    EXPECT_TRUE(Near(Icons()[0]->GetTransform().LocalPosition(), COUNTER, 40));
    Seconds(0.02, FRAME);
    EXPECT_EQ(calls, 1);
    // The counter went at 0.3 s, before the first landing, so no sound is expected at all.
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(FlyItemTest, AFlightThatCannotShowIconsLogsWhyAndGivesTheRewardAtOnce) {
    struct Case {
        CurrencyType type;
        int count;
        engine::LogLevel level;
    };
    // A count of zero or less is a warning, while a currency value without icons is an error.
    // Either way the callback must run before Fly returns, or the reward would be lost.
    for (const Case c : {Case{CurrencyType::Cash, 0, engine::LogLevel::Warning},
                         Case{CurrencyType::Coin, -3, engine::LogLevel::Warning},
                         Case{static_cast<CurrencyType>(9), 8, engine::LogLevel::Error}}) {
        SCOPED_TRACE(c.count);
        // Cleared per case, so that exactly one line can be expected each time.
        Log().Clear();
        int calls = 0;
        Fly(c.count, 130, &calls, c.type);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(Icons("cash").empty() && Icons("coin").empty());
        ASSERT_EQ(Log().Lines().size(), 1u);
        EXPECT_EQ(Log().Lines()[0].level, c.level);
        Seconds(2, FRAME);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(FlyItemTest, ACellRewardFliesFromStartToEndInHalfASecondThenGoesAndCallsBack) {
    int calls = 0;
    engine::SceneObject& parent = *view;
    fly->FlyCellReward(CurrencyType::Ticket, &parent, start, counter, [&calls] { ++calls; });
    engine::SceneObject* icon = parent.Find("star");
    ASSERT_NE(icon, nullptr) << "a ticket cell flies the small star";
    EXPECT_TRUE(Near(icon->GetTransform().LocalPosition(), START));
    // 0.49 s and then 0.51 s bracket the half second of the flight.
    Seconds(0.49, FRAME);
    EXPECT_EQ(calls, 0);
    Seconds(0.02, FRAME);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(parent.Find("star"), nullptr);

    fly->FlyCellReward(CurrencyType::Star1, &parent, start, counter, [&calls] { ++calls; });
    // No time passes between the call and this check, so the callback must have run synchronously.
    EXPECT_EQ(calls, 2) << "no cell template: the callback runs at once";
}

TEST_F(FlyItemTest, EffectsPlayAtTheEndPointForTheirStateOrOneSecondThenGoAndCallBack) {
    enum class Effect { Boom, Star, Random };
    struct Case {
        Effect effect;
        const char* name;
        double seconds;
    };
    // The seconds are how long each effect stays before its callback. For the boom the checks fall
    // at 0.45 s, when nothing has been called, and at 0.53 s, when it has.
    for (const Case c : {Case{Effect::Boom, "boom", 0.5}, Case{Effect::Star, "startEffect", 0.6},
                         Case{Effect::Random, "random", 1.0}}) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        auto done = [&calls] { ++calls; };
        const engine::Vec3 scale{2, 2, 1};
        switch (c.effect) {
            case Effect::Boom: fly->PlayBoom(view, counter, scale, done); break;
            case Effect::Star: fly->PlayStar(view, counter, scale, done); break;
            case Effect::Random: fly->PlayRandomEffect(view, counter, scale, done); break;
        }
        engine::SceneObject* effect = view->Find(c.name);
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(Near(effect->GetTransform().LocalPosition(), COUNTER));
        Seconds(c.seconds - 0.05, FRAME);
        EXPECT_EQ(calls, 0);
        Seconds(0.08, FRAME);
        EXPECT_EQ(calls, 1);
        // The effect object is looked for one frame after the callback, when its removal has taken
        // hold.
        Frames(1, FRAME);
        EXPECT_EQ(view->Find(c.name), nullptr);
    }
    EXPECT_TRUE(Log().Lines().empty()) << LogText();
}

}  // namespace
