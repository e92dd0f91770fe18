/*
 * Drives one reel cell through layout, reward labels, count-ups, the change into the seven and the
 * scale pulses, and reads back what it shows. The fixture instantiates the cell, and each test
 * calls it and then steps time with Frames or Seconds. Count-ups start from the value the cell's
 * reward field already holds, so tests write that field to choose a start. Deadlines are probed a
 * little before and a little after the expected moment instead of exactly on it.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/template/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/slot/PimSlotReelItem.h"
#include "minigames/slot/SlotReelComponents.h"
#include "tests/minigames/slot/ReelTestKit.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

using Pim::PimSlotReelItem;

namespace {

constexpr int COIN = PimSlotReelItem::COIN;
constexpr int CASH = PimSlotReelItem::CASH;

// One reel cell made from a template with its icon, seven (a 0.8 s "change") and amount label.
class SlotCellReelTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // The template names PimSlotReelItem by its type string, so the components are registered
        // before it is compiled.
        Pim::RegisterSlotReelComponents();
        const engine::TemplatePtr cellTemplate = slot_test::TestCellTemplate();
        ASSERT_NE(cellTemplate, nullptr);
        engine::SceneObject* object = cellTemplate->Instantiate();
        ASSERT_NE(object, nullptr);
        cell = object->GetComponent<PimSlotReelItem>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use cell without
        // checking it for null.
        ASSERT_NE(cell, nullptr);
        Frames(1);
    }

    std::string Label() const { return cell->lblAmount->GetText(); }
    bool Shown(const engine::Component* part) const { return part->Owner().ActiveSelf(); }
    engine::Vec3 Scale() const { return cell->GetTransform().LocalScale(); }
    float Height() const { return cell->GetTransform().LocalPosition().y; }

    PimSlotReelItem* cell = nullptr;
};

TEST_F(SlotCellReelTest, LayoutShowsTheSymbolAtItsNativeSize) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, 90, 70};
    // The seven is switched on first so that the layout has something to hide.
    cell->seven->Owner().SetActive(true);
    cell->Layout(7, sprite);
    // data is a std::any, and any_cast throws unless the stored type is exactly int.
    EXPECT_EQ(std::any_cast<int>(cell->data), 7);
    EXPECT_EQ(cell->icon->GetSprite(), sprite);
    EXPECT_EQ(cell->icon->GetRectTransform()->SizeDelta(), (engine::Vec2{90, 70}));
    EXPECT_TRUE(Shown(cell->icon.Get()));
    EXPECT_FALSE(Shown(cell->seven.Get()));
}

TEST_F(SlotCellReelTest, ShowRewardWritesCashPlainAndCoinWithAPlus) {
    struct Case {
        int type;
        float amount;
        const char* text;
    };
    // Amounts keep seven significant digits and are never written with an exponent: 12345678
    // becomes 12345680, 1234567.8 becomes 1234568, and 0.000012345678 is spelled out with its
    // leading zeros.
    const Case cases[] = {
        {CASH, 0.25f, "0.25"},
        {CASH, 0.1f, "0.1"},
        {CASH, 1.5f, "1.5"},
        {CASH, 100, "100"},
        {CASH, 0, "0"},
        {CASH, 12345678, "12345680"},
        {CASH, 0.000012345678f, "0.00001234568"},
        {COIN, 20, "+20"},
        {COIN, 1234567.8f, "+1234568"},
        {COIN, 0.05f, "+0.05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Hidden again before each case, so a label left showing by the case before cannot make
        // the check pass.
        cell->lblAmount->Owner().SetActive(false);
        cell->ShowReward(c.type, c.amount);
        EXPECT_TRUE(Shown(cell->lblAmount.Get()));
        EXPECT_EQ(Label(), c.text);
    }
    // Another kind of reward shows the label as it was.
    cell->ShowReward(3, 99);
    EXPECT_EQ(Label(), "+0.05");
}

// Cash counts in thousandths from the value shown last; both ends round to the nearest thousandth
// with halves to even (0.0625 is exactly 62.5 thousandths, 0.1875 exactly 187.5).
TEST_F(SlotCellReelTest, ACashCountUpEndsOnTheRoundedAmountAfterHalfASecond) {
    // reward is the value the cell ends on, in whole thousandths, while text is the label with two
    // decimals: 0.1875 ends as 0.188 and reads 0.19.
    struct Case {
        float from;
        float to;
        float reward;
        const char* text;
    };
    const Case cases[] = {
        {0, 0.0625f, 0.062f, "0.06"},
        {0, 0.1875f, 0.188f, "0.19"},
        {0.0625f, 0.5f, 0.5f, "0.50"},
        {0.25f, 0.25f, 0.25f, "0.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        cell->reward = c.from;
        cell->ScrollToReward(CASH, c.to);
        EXPECT_TRUE(Shown(cell->lblAmount.Get()));
        Frames(1);
        // With equal ends there is no progress to see. The lower bound is the rounded start,
        // because counting from 0.0625 begins at 0.062, which is below the raw value.
        if (c.to > c.from) {
            EXPECT_GE(cell->reward, std::nearbyint(c.from * 1000) / 1000);
            EXPECT_LT(cell->reward, c.reward) << "the count has only begun";
        }
        Seconds(0.5);
        Frames(1);
        EXPECT_FLOAT_EQ(cell->reward, c.reward);
        EXPECT_EQ(Label(), c.text);
    }
}

// The count-up hands on whole coins (rounded down), so a fraction of a coin is never shown counting.
TEST_F(SlotCellReelTest, ACoinCountUpStepsThroughWholeCoinsToTheAmount) {
    struct Case {
        float from;
        float to;
        float reward;
        const char* text;
    };
    const Case cases[] = {{20, 120, 120, "+120"}, {0, 45.5f, 45, "+45"}, {120, 240, 240, "+240"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        cell->reward = c.from;
        cell->ScrollToReward(COIN, c.to);
        // Halfway through the half second the value must lie strictly between its ends; for 0 to
        // 45.5 the upper end is 45, the floored amount.
        Seconds(0.25);
        EXPECT_GT(cell->reward, c.from);
        EXPECT_LT(cell->reward, c.reward);
        EXPECT_EQ(cell->reward, std::floor(cell->reward));
        EXPECT_EQ(Label(), "+" + PimSlotReelItem::PlainAmount(cell->reward));
        // This brings the total to 0.55 s, just past the end of the count.
        Seconds(0.3);
        EXPECT_EQ(cell->reward, c.reward);
        EXPECT_EQ(Label(), c.text);
    }
}

TEST_F(SlotCellReelTest, ANewCountUpReplacesTheRunningOne) {
    cell->ScrollToReward(COIN, 1000);
    Seconds(0.2);
    const float midway = cell->reward;
    ASSERT_GT(midway, 0);
    // The handle is copied before the second call, so the first sequence can still be asked about
    // afterwards.
    const engine::SequenceHandle first = cell->sequence;
    cell->ScrollToReward(COIN, 50);
    EXPECT_FALSE(first.IsActive()) << "the first count-up runs on";
    // It counts down from where the first one was, which writes nothing more.
    for (int i = 0; i < 60; ++i) {
        // Every frame is checked because a surviving first count would push the value up towards
        // 1000 and could go unnoticed at the end. The bounds rely on midway lying above 50.
        Frames(1);
        ASSERT_LE(cell->reward, midway) << "frame " << i;
        ASSERT_GE(cell->reward, 50) << "frame " << i;
    }
    EXPECT_EQ(cell->reward, 50);
    EXPECT_EQ(Label(), "+50");
}

TEST_F(SlotCellReelTest, RecoverStateStopsTheCountUpAndZeroesTheReward) {
    cell->ScrollToReward(CASH, 5);
    Seconds(0.2);
    ASSERT_GT(cell->reward, 0);
    // The reset hides the label but leaves its text alone, so a count still running would give
    // itself away by rewriting this text within the next second.
    const std::string shown = Label();
    cell->RecoverState();
    EXPECT_EQ(cell->reward, 0);
    EXPECT_FALSE(Shown(cell->lblAmount.Get()));
    EXPECT_TRUE(Shown(cell->icon.Get()));
    Seconds(1);
    EXPECT_EQ(cell->reward, 0);
    EXPECT_EQ(Label(), shown);
}

// The amount stands at the foot of the cell, so the icon makes room above it while it shows, from
// a shown amount or a count-up alike, and stands as laid out again once the cell is reset.
TEST_F(SlotCellReelTest, WhileAnAmountShowsTheIconStandsSmallerAboveItUntilTheCellIsReset) {
    const auto icon = [this] { return &cell->icon->Owner(); };
    const auto rise = [this] { return cell->icon->GetRectTransform()->AnchoredPosition().y; };
    const std::function<void()> shows[] = {[this] { cell->ShowReward(CASH, 0.25f); },
                                           [this] { cell->ScrollToReward(COIN, 40); }};
    for (const auto& show : shows) {
        show();
        EXPECT_TRUE(Shown(cell->lblAmount.Get()));
        EXPECT_EQ(icon()->GetTransform().LocalScale(),
                  (engine::Vec3{PimSlotReelItem::ICON_SCALE_UNDER_AMOUNT,
                                PimSlotReelItem::ICON_SCALE_UNDER_AMOUNT, 1}));
        EXPECT_EQ(rise(), PimSlotReelItem::ICON_RISE_UNDER_AMOUNT);
        // The reset also returns the icon to its laid-out place for the next way of showing an
        // amount.
        cell->RecoverState();
        EXPECT_FALSE(Shown(cell->lblAmount.Get()));
        EXPECT_EQ(icon()->GetTransform().LocalScale(), engine::Vec3::One());
        EXPECT_EQ(rise(), 0);
    }
}

TEST_F(SlotCellReelTest, PlayDoubleChangesIntoTheSevenAndCallsBackOnceWhenItCompletes) {
    // The delay of 0.3 s and the clip of 0.8 s put completion at 1.1 s. The checks fall at 0.25 s
    // and 0.35 s around the switch, then at 1.05 s and 1.15 s around the callback.
    int doubled = 0;
    cell->PlayDouble(0.3f, [&] { ++doubled; });
    Seconds(0.25);
    EXPECT_TRUE(Shown(cell->icon.Get())) << "the change waits for its delay";
    Seconds(0.1);
    EXPECT_FALSE(Shown(cell->icon.Get()));
    EXPECT_TRUE(Shown(cell->seven.Get()));
    EXPECT_EQ(cell->seven->CurrentClipName(), "change");
    EXPECT_FALSE(cell->seven->CurrentLoops());
    Seconds(0.7);
    EXPECT_EQ(doubled, 0);
    Seconds(0.1);
    EXPECT_EQ(doubled, 1);
    // A later play of the seven finds no callback left.
    cell->seven->SetAnimation("change", false);
    // One second outlasts the 0.8 s clip, so a callback still attached would have fired by now.
    Seconds(1);
    EXPECT_EQ(doubled, 1);
}

TEST_F(SlotCellReelTest, ACellWithoutItsSevenStillCallsBack) {
    cell->seven = {};
    int doubled = 0;
    // Without a seven there is no clip whose completion could call back, so the callback has to
    // run inside PlayDouble itself; no time passes before the check.
    cell->PlayDouble(0, [&] { ++doubled; });
    EXPECT_EQ(doubled, 1);
    EXPECT_EQ(Log().Texts(engine::LogLevel::Warning).size(), 1u);
}

TEST_F(SlotCellReelTest, ThePulsesEndAtRestAndCallBackOnce) {
    // peakAt is a moment at which the pulse holds its largest scale, peakHeight the cell's local y
    // at that moment, and endsAt the time of the callback.
    struct Case {
        bool isLong;
        double peakAt;
        engine::Vec3 peakScale;
        float peakHeight;
        double endsAt;
    };
    const Case cases[] = {
        {true, 0.6, {1.35f, 1.35f, 1}, 100, 0.95},
        {false, 0.25, {1.2f, 1.2f, 1}, 0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isLong ? "long" : "short");
        int ended = 0;
        const auto done = [&] { ++ended; };
        // Called without a scale, PlayScale grows the cell to 1.35 and lifts it by 100; given the
        // scale 1.2, it ends sooner and the cell stays level.
        if (c.isLong) cell->PlayScale(done);
        else cell->PlayScale(done, c.peakScale);
        Seconds(c.peakAt);
        EXPECT_EQ(Scale(), c.peakScale) << "held at its peak";
        EXPECT_FLOAT_EQ(Height(), c.peakHeight);
        // Stops 0.05 s short of the end: the long pulse waits another 0.3 s and is checked at 0.9
        // s, then at 1.0 s. The short one is checked at 0.45 s and 0.55 s.
        Seconds(c.endsAt - c.peakAt - 0.05);
        EXPECT_EQ(ended, 0);
        Seconds(0.1);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(Scale(), engine::Vec3::One());
        EXPECT_EQ(Height(), 0);
        Seconds(1);
        EXPECT_EQ(ended, 1);
    }
}

}  // namespace
