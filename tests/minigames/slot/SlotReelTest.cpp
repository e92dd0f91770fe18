/*
 * Drives a slot reel through layout, spins, refused stops, result display and recovery, and checks
 * by cell heights that the strip moves in whole rows and stops with the chosen cell at height 0.
 * The fixture sets the reel's fields and then calls Layout, since the number of sprites fixes the
 * length of the strip; a later spin continues from wherever the last one left the cells unless
 * Layout is called again. The same arithmetic is then tested alone over many starts and stops, and
 * once more through the generic ScrollMachine with three cells.
 */
#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/template/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "minigames/slot/PimSlotReel.h"
#include "minigames/slot/ReelGeometry.h"
#include "minigames/slot/ScrollMachine.h"
#include "minigames/slot/SlotReelComponents.h"
#include "tests/minigames/slot/ReelTestKit.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Pim::PimSlotReel;
using Pim::PimSlotReelItem;
using Pim::ReelGeometry;
using Pim::ScrollMachine;

namespace {

// One row of the strip: a cell height of 94 plus a gap of 15, the two numbers the geometry test
// passes to ReelGeometry::For. Expected heights are multiples of it, so a changed cell size or gap
// in the fixtures has to be carried over here.
constexpr float PITCH = 109;
// Slack in height units for float error. A spin runs thousands of units and wraps several times,
// so a final height is compared with this and not for equality.
constexpr float EPSILON = 1e-3f;

// Each sprite is a separate object with its own name and size, so a cell showing the wrong picture
// is told apart by pointer. The sizes do not set the pitch: these pictures are 80 to 85 high where
// the layout test expects rows of 109.
std::vector<engine::SpriteRef> Sprites(int count) {
    std::vector<engine::SpriteRef> sprites;
    for (int i = 0; i < count; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "sym_" + std::to_string(i);
        sprite->rect = {0, 0, 100 + i, 80 + i};
        sprites.push_back(sprite);
    }
    return sprites;
}

// Whole rows from the centre, or NaN off the grid.
float Row(float height) {
    // The distance to the nearest row is turned back into height units before the comparison. A
    // height of 218.0005 gives row 2, while 54.5 is half a row, 54.5 units off the grid, and gives
    // NaN.
    const float rows = height / PITCH;
    return std::fabs(rows - std::round(rows)) * PITCH < EPSILON ? std::round(rows) : NAN;
}

// Accelerates, runs and slows down, ending at 1 as a reel's curve must.
engine::EaseCurve SpinCurve() {
    // Pairs of time and value, both as fractions of the whole: at 0.8 of the time 0.93 of the way
    // is done. An end value below 1 would leave the strip short of its row and fail the centre
    // checks.
    return engine::EaseCurve::Smooth({{0, 0}, {0.15f, 0.05f}, {0.8f, 0.93f}, {1, 1}});
}

// Every cell sits on its own row of the strip's turn, from two rows above the centre down.
template <class Cells>
void ExpectOnGrid(const Cells& cells, int count) {
    // With six cells the rows allowed are 2 down to -3. Row -4, the bottom at -436, is the same
    // place as row 2 one turn on and is rejected, so this fits a strip that has finished a spin
    // and not a fresh layout, whose last cell lies exactly there.
    std::set<int> rows;
    for (const auto& cell : cells) {
        const engine::Vec3 at = cell->GetTransform().LocalPosition();
        const float row = Row(at.y);
        // NaN has to be caught before the cast to int further down, which is undefined for it. The
        // assertion leaves only this helper; the calling test goes on.
        ASSERT_FALSE(std::isnan(row)) << cell->Owner().Name() << " at " << at.y;
        EXPECT_LE(row, 2) << cell->Owner().Name();
        EXPECT_GT(row, 2 - count) << cell->Owner().Name();
        EXPECT_EQ(at.x, 0);
        EXPECT_EQ(at.z, 0);
        rows.insert(static_cast<int>(row));
    }
    EXPECT_EQ(rows.size(), static_cast<size_t>(count)) << "two cells share a row";
}

// A reel of cells from a compiled cell template, inside a clipping window with its picture.
class SlotReelTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        Pim::RegisterSlotReelComponents();
        cellTemplate = slot_test::TestCellTemplate();
        ASSERT_NE(cellTemplate, nullptr);

        window = engine::SceneObject::Create("Window");
        window->AddComponent<engine::RectTransform>()->SetSizeDelta({117, 300});
        windowMask = window->AddComponent<engine::RectMask2D>();
        windowPicture = window->AddComponent<engine::Image>();
        engine::SceneObject* object = engine::SceneObject::Create("Reel", window);
        object->AddComponent<engine::RectTransform>();
        reel = object->AddComponent<PimSlotReel>();
        reel->matchineItem = cellTemplate;
        reel->curve = SpinCurve();
        // Only the picture is assigned. The reel's mask stays unset, so tests that switch the
        // clipping off go through the fallback to the RectMask2D on the parent.
        reel->maskImage = windowPicture;
        reel->randomSprites = Sprites(6);
        // Comes last because Layout builds the cells from the template and the sprites set above:
        // six sprites make six cells.
        reel->Layout(0);
    }

    // Spins to id at the frame length and returns the seconds until the end action ran.
    double Spin(int id, double frame) {
        // Counts the calls instead of setting a flag, so a second run of the end action is
        // noticed. If it never runs, end stays -1 and the returned time is negative, which the
        // lower bound in the timing test rejects.
        int finished = 0;
        const double start = engine::Time::GameTime();
        double end = -1;
        reel->StartScroll(id, [&] {
            ++finished;
            end = engine::Time::GameTime();
        });
        // Gives up after 20 seconds of game time, so a reel that never finishes fails the count
        // below instead of hanging. The three frames after the loop give a repeated end action the
        // chance to show itself.
        for (int i = 0; i < 20 / frame && finished == 0; ++i) Frames(1, frame);
        Frames(3, frame);
        EXPECT_EQ(finished, 1);
        return end - start;
    }

    // The index is the cell's place in machineItemList, which stays the same while the cell wraps
    // from the bottom to the top. It says nothing about the row the cell is in.
    float Height(int index) const {
        return reel->machineItemList[static_cast<size_t>(index)]->GetTransform().LocalPosition().y;
    }

    engine::TemplatePtr cellTemplate;
    engine::SceneObject* window = nullptr;
    engine::RectMask2D* windowMask = nullptr;
    engine::Image* windowPicture = nullptr;
    PimSlotReel* reel = nullptr;
};

// Six cells of 109 make a turn of 654. The top is two rows above the centre, 218, and the bottom
// one turn lower, 218 - 654 = -436. Cell i starts in row 1 - i, so cell 0 is at 109, cell 1 in the
// centre and cell 5 on the bottom edge.
TEST_F(SlotReelTest, LayoutBuildsNamedCellsRowByRowFromOneAboveTheCentre) {
    EXPECT_EQ(reel->itemHeightDis, 109);
    EXPECT_EQ(reel->frameDis, 654);
    EXPECT_EQ(reel->topPos_y, 218);
    EXPECT_EQ(reel->bottomPos_y, -436);
    EXPECT_EQ(reel->itemCount, 6);
    ASSERT_EQ(reel->machineItemList.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        PimSlotReelItem* cell = reel->machineItemList[static_cast<size_t>(i)].Get();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Owner().Name(), "scrollItem_" + std::to_string(i));
        EXPECT_EQ(cell->Owner().Parent(), &reel->Owner());
        EXPECT_EQ(cell->GetTransform().LocalPosition(),
                  (engine::Vec3{0, PITCH * static_cast<float>(1 - i), 0}));
        EXPECT_EQ(cell->GetTransform().LocalScale(), engine::Vec3::One());
        ASSERT_NE(cell->icon, nullptr);
        EXPECT_EQ(cell->icon->GetSprite(), reel->randomSprites[static_cast<size_t>(i)]);
        EXPECT_FALSE(cell->seven->Owner().ActiveSelf());
    }
    EXPECT_TRUE(Log().Texts(engine::LogLevel::Error).empty());
}

// Every stop index from the fresh layout (cells 2 to 5 start below the centre, cell 5 on the bottom),
// at two frame rates: the award cell ends in the centre row, the others on the grid, in scrollTime.
TEST_F(SlotReelTest, ASpinStopsTheAwardCellInTheCentreInScrollTimeAtAnyFrameRate) {
    for (const double frame : {1.0 / 30, 1.0 / 60}) {
        for (int id = 0; id < 6; ++id) {
            SCOPED_TRACE("stop " + std::to_string(id) + " at " + std::to_string(1 / frame) + " fps");
            // A new layout puts the cells back to their first heights, so each stop is measured
            // from the same start and not from the previous result.
            reel->Layout(0);
            const double seconds = Spin(id, frame);
            EXPECT_GE(seconds, reel->scrollTime - 1e-6);
            // The end is only seen on a frame, so the allowance grows with the frame length: 0.1
            // seconds at 30 fps, 0.05 at 60.
            EXPECT_LE(seconds, reel->scrollTime + 3 * frame);
            EXPECT_NEAR(Height(id), 0, EPSILON);
            ASSERT_EQ(reel->GetAwardItem(), reel->machineItemList[static_cast<size_t>(id)].Get());
            ExpectOnGrid(reel->machineItemList, 6);
            EXPECT_FALSE(reel->IsScrolling());
        }
    }
}

TEST_F(SlotReelTest, SuccessiveSpinsStartWhereTheLastEndedAndStillLandInTheCentre) {
    // Stops above, at and below the centre of the previous result, and the same cell twice.
    for (const int id : {3, 0, 5, 5, 1, 4, 2, 0}) {
        SCOPED_TRACE(id);
        const float before = Height(id);
        Spin(id, 1.0 / 60);
        EXPECT_NEAR(Height(id), 0, EPSILON) << "started at " << before;
        ExpectOnGrid(reel->machineItemList, 6);
    }
}

// The distance of a spin, measured from where the award cell starts: four full turns plus the way
// to the centre, which for a cell below the centre runs through the bottom and two rows from the top.
TEST_F(SlotReelTest, TheSpinCoversWholeTurnsPlusTheWayToTheCentre) {
    struct Case {
        int id;
        float distance;
    };
    // Four turns are 4 * 654 = 2616. Cell 0 starts at 109 and needs 109 more. Cell 2 starts at
    // -109, has 327 to the bottom at -436, enters again at 218 and needs another 218. Cell 5 is
    // already on the bottom, so just the 218 remain.
    for (const Case& c :
         {Case{0, 2616 + 109}, Case{1, 2616}, Case{2, 2616 + 327 + 218}, Case{5, 2616 + 218}}) {
        SCOPED_TRACE(c.id);
        reel->Layout(0);
        reel->StartScroll(c.id, nullptr);
        // No frame has run yet: the distance is fixed inside StartScroll, from the height the cell
        // has at that moment.
        EXPECT_EQ(reel->runDis, c.distance);
        EXPECT_TRUE(reel->IsScrolling());
    }
}

TEST_F(SlotReelTest, TheFrameRateChangesNotWhereTheStripIsPartWayThrough) {
    std::vector<float> heights;
    for (const double frame : {1.0 / 30, 1.0 / 60}) {
        reel->Layout(0);
        reel->StartScroll(3, nullptr);
        Seconds(2, frame);
        // Near the wrap two close strips can show distant heights. For example 200 and -430 differ
        // by 630, which the remainder by 654 turns into -24, well inside the limit.
        heights.push_back(Height(3));
    }
    // Two seconds in, the 60 fps strip is about a 30 fps frame's move from the 30 fps one, not half a
    // spin behind it; heights compare a turn apart, as the strip wraps.
    EXPECT_NEAR(std::remainder(heights[0] - heights[1], 654.0f), 0, 60);
}

TEST_F(SlotReelTest, AStopOutsideTheStripIsRefusedAndTheEndActionStillRuns) {
    // -1 and 6 are the first indices outside 0 to 5 on either side.
    for (const int id : {-1, 6, 100}) {
        SCOPED_TRACE(id);
        Log().Clear();
        int finished = 0;
        reel->StartScroll(id, [&] { ++finished; });
        // The end action has run before StartScroll returns, with no frame in between. A caller
        // that waits for it to go on is therefore not left waiting by a refused stop.
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(reel->GetAwardItem(), nullptr);
        EXPECT_FALSE(reel->IsScrolling());
        EXPECT_EQ(Log().Texts(engine::LogLevel::Error).size(), 1u);
        // Five more seconds show that no routine was left running: the action is not called again
        // and the cells keep their layout heights.
        Seconds(5);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(Height(0), PITCH) << "the strip did not move";
        EXPECT_EQ(Height(5), -436);
    }
}

TEST_F(SlotReelTest, TheResultAloneSwitchesTheWindowOffAndReplyShowBringsEverythingBack) {
    Spin(4, 1.0 / 60);
    // With the clipping off, cells outside the window would be drawn too, so the others are
    // deactivated and only the award cell, 4 here, stays active.
    reel->OnlyShowResult();
    EXPECT_FALSE(windowMask->Enabled());
    EXPECT_FALSE(windowPicture->Enabled());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(reel->machineItemList[static_cast<size_t>(i)]->Owner().ActiveSelf(), i == 4) << i;
    reel->ReplyShow();
    EXPECT_TRUE(windowMask->Enabled());
    EXPECT_TRUE(windowPicture->Enabled());
    for (const auto& cell : reel->machineItemList) EXPECT_TRUE(cell->Owner().ActiveSelf());
}

TEST_F(SlotReelTest, AWindowSetOnTheReelIsTheOneSwitched) {
    engine::SceneObject* other = engine::SceneObject::Create("OtherWindow");
    other->AddComponent<engine::RectTransform>();
    auto* otherMask = other->AddComponent<engine::RectMask2D>();
    reel->mask = otherMask;
    reel->EnableMask(false);
    EXPECT_FALSE(otherMask->Enabled());
    EXPECT_TRUE(windowMask->Enabled()) << "the parent's mask is only the fallback";
    reel->EnableMask(true);
    EXPECT_TRUE(otherMask->Enabled());
}

TEST_F(SlotReelTest, RecoverResetsEveryCell) {
    // The cells are changed first because a fresh layout already hides the seven. On untouched
    // cells those checks would pass even if Recover did nothing.
    for (const auto& cell : reel->machineItemList) {
        cell->ShowReward(PimSlotReelItem::COIN, 20);
        cell->reward = 20;
    }
    reel->machineItemList[2]->DelayPlay(0);
    reel->Recover();
    for (const auto& cell : reel->machineItemList) {
        EXPECT_TRUE(cell->icon->Owner().ActiveSelf());
        EXPECT_FALSE(cell->seven->Owner().ActiveSelf());
        EXPECT_FALSE(cell->lblAmount->Owner().ActiveSelf());
        EXPECT_EQ(cell->reward, 0);
    }
}

TEST_F(SlotReelTest, AReelWithoutACellTemplateStillSpinsOnPlainCells) {
    reel->matchineItem = nullptr;
    reel->Layout(0);
    ASSERT_EQ(reel->machineItemList.size(), 6u);
    // The missing template is reported once for the layout, not once for each of the six cells.
    EXPECT_EQ(Log().Texts(engine::LogLevel::Error).size(), 1u);
    Spin(3, 1.0 / 60);
    EXPECT_NEAR(Height(3), 0, EPSILON);
}

// A view template sets the reel's fields by their names, the curve as points.
TEST_F(SlotReelTest, AReelTakesItsFieldsFromATemplate) {
    // The "." of mask and maskImage resolves to the template's root, the Window object, as the
    // checks below show. The cell template is null here and is set in code before Layout.
    const auto document = engine::ParseJson(R"({
      "name": "Window",
      "components": [{"type": "RectTransform", "sizeDelta": [117, 300]}, {"type": "RectMask2D"}, {"type": "Image"}],
      "children": [{"name": "Reel", "components": [{"type": "RectTransform"},
        {"type": "PimSlotReel", "itemSize": [117, 80], "interval": 20, "turns": 3, "scrollTime": 2,
         "curve": {"points": [{"time": 0, "value": 0}, {"time": 0.7, "value": 0.95}, {"time": 1, "value": 1}]},
         "mask": ".", "maskImage": ".", "matchineItem": null}]}]})");
    ASSERT_TRUE(document);
    const engine::TemplatePtr view = engine::Templates::Compile("Prefabs/Slot/TestReels", *document);
    ASSERT_NE(view, nullptr);
    engine::SceneObject* root = view->Instantiate();
    ASSERT_NE(root, nullptr);
    auto* fromTemplate = root->Find("Reel")->GetComponent<PimSlotReel>();
    ASSERT_NE(fromTemplate, nullptr);
    EXPECT_EQ(fromTemplate->mask.Get(), root->GetComponent<engine::RectMask2D>());
    EXPECT_EQ(fromTemplate->maskImage.Get(), root->GetComponent<engine::Image>());
    EXPECT_FLOAT_EQ(fromTemplate->curve(0.7f), 0.95f);

    fromTemplate->matchineItem = cellTemplate;
    fromTemplate->randomSprites = Sprites(4);
    fromTemplate->Layout(1);
    // The pitch is 80 + 20 = 100 and four sprites make a turn of 400, so the strip runs from 200
    // down to -200. Cell 2 starts at -100: 100 to the bottom, then 200 from the top to the centre.
    EXPECT_EQ(fromTemplate->itemHeightDis, 100);
    EXPECT_EQ(fromTemplate->frameDis, 400);
    int finished = 0;
    fromTemplate->StartScroll(2, [&] { ++finished; });
    EXPECT_EQ(fromTemplate->runDis, 800 + 100 + 200) << "two whole turns, to the bottom and two rows";
    Seconds(1.9);
    EXPECT_EQ(finished, 0);
    Seconds(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(fromTemplate->GetAwardItem()->GetTransform().LocalPosition().y, 0, EPSILON);
}

// The strip arithmetic alone, for strips of other lengths and every pair of starting row and stop.
TEST(ReelGeometryTest, EveryStartAndStopOfAStripEndsWithTheStopInTheCentre) {
    // Three cells are the tight case: the rows allowed are 2, 1 and 0, so the centre is the last
    // row before the wrap and the cell after the stop has to appear at the top.
    for (const int count : {3, 6, 8}) {
        const ReelGeometry geometry = ReelGeometry::For(94, 15, count);
        for (int shift = 0; shift < count; ++shift) {
            for (int stop = 0; stop < count; ++stop) {
                SCOPED_TRACE(std::to_string(count) + " cells, shifted " + std::to_string(shift) + ", stop " +
                             std::to_string(stop));
                // The strip as a spin left it: every cell `shift` rows down (and wrapped) from the layout.
                std::vector<float> starts;
                starts.reserve(static_cast<size_t>(count));
                for (int i = 0; i < count; ++i)
                    starts.push_back(
                        geometry.HeightAfter(geometry.LayoutHeight(i), PITCH * static_cast<float>(shift)));
                const float distance = geometry.SpinDistance(starts[static_cast<size_t>(stop)], 5);
                std::set<int> rows;
                // The distance was worked out for the stop cell alone but moves every cell.
                // Distinct rows for all of them show that wrapping keeps the strip's spacing.
                for (int i = 0; i < count; ++i) {
                    const float end = geometry.HeightAfter(starts[static_cast<size_t>(i)], distance);
                    const float row = Row(end);
                    ASSERT_FALSE(std::isnan(row)) << end;
                    EXPECT_LE(row, 2);
                    EXPECT_GT(row, 2 - count);
                    rows.insert(static_cast<int>(row));
                }
                EXPECT_EQ(rows.size(), static_cast<size_t>(count));
                EXPECT_NEAR(geometry.HeightAfter(starts[static_cast<size_t>(stop)], distance), 0, EPSILON);
            }
        }
    }
}

// The generic twin on a strip of three: the same layout, distance, routine and wrap.
class ScrollMachineReelTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        Pim::RegisterSlotReelComponents();
        const auto cell = engine::ParseJson(R"({"name": "Cell", "components": [
          {"type": "RectTransform", "sizeDelta": [117, 94]}, {"type": "Image"}, {"type": "MachineItem"}]})");
        ASSERT_TRUE(cell);
        engine::SceneObject* object = engine::SceneObject::Create("Machine");
        object->AddComponent<engine::RectTransform>();
        machine = object->AddComponent<ScrollMachine>();
        machine->matchineItem = engine::Templates::Compile("Prefabs/Slot/TestMachineCell", *cell);
        ASSERT_NE(machine->matchineItem, nullptr);
        machine->curve = SpinCurve();
        machine->randomSprites = Sprites(3);
        // The index passed in ends up in curIndex and does not shift the strip: cell 0 still
        // starts one row above the centre.
        machine->Layout(2);
    }

    ScrollMachine* machine = nullptr;
};

// Three cells make a turn of 327, so the bottom is 218 - 327 = -109, and cell 2 starts right on
// it.
TEST_F(ScrollMachineReelTest, LaysOutAndStopsEachCellInTheCentre) {
    EXPECT_EQ(machine->curIndex, 2);
    EXPECT_EQ(machine->itemHeightDis, 109);
    EXPECT_EQ(machine->frameDis, 327);
    EXPECT_EQ(machine->topPos_y, 218);
    EXPECT_EQ(machine->bottomPos_y, -109);
    ASSERT_EQ(machine->machineItemList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& cell = machine->machineItemList[static_cast<size_t>(i)];
        EXPECT_EQ(cell->Owner().Name(), "scrollItem_" + std::to_string(i));
        EXPECT_EQ(cell->GetTransform().LocalPosition().y, PITCH * static_cast<float>(1 - i));
        ASSERT_NE(cell->Picture(), nullptr);
        EXPECT_EQ(cell->Picture()->GetSprite(), machine->randomSprites[static_cast<size_t>(i)]);
    }
    for (const int id : {2, 0, 1, 1, 2}) {
        SCOPED_TRACE(id);
        int finished = 0;
        const double start = engine::Time::GameTime();
        double end = -1;
        machine->StartScroll(id, [&] {
            ++finished;
            end = engine::Time::GameTime();
        });
        // A fixed wait, longer than scrollTime, in place of a loop that stops at the end action;
        // the count after it therefore also covers a second call.
        Seconds(5, 1.0 / 30);
        EXPECT_EQ(finished, 1);
        EXPECT_GE(end - start, machine->scrollTime - 1e-6);
        EXPECT_LE(end - start, machine->scrollTime + 3.0 / 30);
        EXPECT_NEAR(machine->machineItemList[static_cast<size_t>(id)]->GetTransform().LocalPosition().y, 0,
                    EPSILON);
        ExpectOnGrid(machine->machineItemList, 3);
    }
}

}  // namespace
