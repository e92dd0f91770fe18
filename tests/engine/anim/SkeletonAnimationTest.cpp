/*
 * Plays clips on a skeleton's single track and checks the start, complete and end events, the
 * queue, the drawn quad and how soon the skeleton wants another frame. Listeners added in the
 * set-up turn events into text that begins with the frame number, so one list comparison proves
 * both order and timing. SetAnimation replaces the track at once, AddAnimation queues behind it,
 * and frames move both forward. The drawing tests call PopulateMesh directly with a context of
 * their own, and the last test compares the skeleton's answer with the main loop's.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiRegistry.h"
#include "tests/support/TestSupport.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Frames of 0.125 s are exact in binary, so clip ends never fall on a frame boundary by rounding.
constexpr double FRAME = 0.125;

// Without a sprite the clip draws nothing but still runs and raises events, so timing tests can
// leave the last two arguments out.
SkeletonClip Clip(const char* name, float length, bool loop, SpriteRef sprite = nullptr, float pulse = 0) {
    return {name, length, loop, std::move(sprite), pulse};
}

class SkeletonAnimationTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = "Atlas/Slot.png";
        sprite->rect = {10, 20, 40, 30};
        sprite->textureWidth = 100;
        sprite->textureHeight = 100;
        SkeletonData data;
        // The lengths are chosen against the 0.125 s frame: open ends between frames 2 and 3,
        // whereas stand takes exactly 4 frames and change exactly 8. Only open has a picture, and
        // its pulse of 0.1 widens it by a tenth.
        data.clips = {Clip("open", 0.3f, false, sprite, 0.1f), Clip("stand", 0.5f, true),
                      Clip("change", 1, false)};
        skeleton = SceneObject::Create("Box")->AddComponent<SkeletonAnimation>();
        skeleton->SetData(data);
        for (auto type : {SkeletonEventType::Start, SkeletonEventType::Complete, SkeletonEventType::End})
            skeleton->AddListener(
                type, [this](const SkeletonEvent& e) { Record(e); }, nullptr);
    }

    void Record(const SkeletonEvent& e) {
        const char* kind = e.type == SkeletonEventType::Start ? "start"
                           : e.type == SkeletonEventType::End ? "end"
                                                              : "complete";
        // Complete also carries the number of plays finished, which tells several completes within
        // one frame apart.
        std::string text = std::to_string(Time::FrameCount()) + " " + kind + ":" + e.clip;
        if (e.type == SkeletonEventType::Complete) text += "#" + std::to_string(e.completedPlays);
        events.push_back(text);
    }

    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> events;
};

TEST_F(SkeletonAnimationTest, CompleteIsRaisedInTheFrameEachPlayEnds) {
    struct Case {
        const char* name;
        bool loop;
        float timeScale;
        double frame;
        int frames;
        std::vector<std::string> expected;
    };
    // Open ends at multiples of 0.3 s. Looping at normal speed, those at 0.3, 0.6 and 0.9 s are
    // first passed by frames 3 (0.375 s), 5 (0.625 s) and 8 (1 s). At double speed a frame covers
    // 0.25 s, so frames 2 and 3 pass the first two. A single 1 s frame passes all three and must
    // report each one.
    const Case cases[] = {
        {"once", false, 1, FRAME, 10, {"0 start:open", "3 complete:open#1"}},
        {"looping",
         true,
         1,
         FRAME,
         8,
         {"0 start:open", "3 complete:open#1", "5 complete:open#2", "8 complete:open#3"}},
        {"twice as fast", true, 2, FRAME, 3, {"0 start:open", "2 complete:open#1", "3 complete:open#2"}},
        {"one long frame",
         true,
         1,
         1.0,
         1,
         {"0 start:open", "1 complete:open#1", "1 complete:open#2", "1 complete:open#3"}},
        {"frozen", true, 0, FRAME, 5, {"0 start:open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected texts hold absolute frame numbers, so each case has to begin again at frame
        // 0, with a new skeleton and its own listeners. End is not listened to here.
        MainLoop::Instance().Reset();
        skeleton = SceneObject::Create("Box")->AddComponent<SkeletonAnimation>();
        skeleton->SetData({{Clip("open", 0.3f, false)}, ""});
        skeleton->AddListener(
            SkeletonEventType::Start, [this](const SkeletonEvent& e) { Record(e); }, nullptr);
        skeleton->AddListener(
            SkeletonEventType::Complete, [this](const SkeletonEvent& e) { Record(e); }, nullptr);
        skeleton->timeScale = c.timeScale;
        events.clear();
        // The clip is declared as not looping, yet the looping cases repeat it: the flag passed to
        // the call decides.
        skeleton->SetAnimation("open", c.loop);
        Frames(c.frames, c.frame);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(skeleton->CurrentClipName(), "open") << "a clip that does not loop holds its end";
    }
}

TEST_F(SkeletonAnimationTest, QueuedClipsTakeOverAfterThePreviousPlayOrAtTheirDelay) {
    skeleton->SetAnimation("open", false);
    skeleton->AddAnimation("stand", true, 0);
    EXPECT_EQ(skeleton->QueuedCount(), 1u);
    Frames(7, FRAME);
    // stand starts with the 0.075 s that frame 3 ran past open's end, so it completes in frame 7.
    EXPECT_EQ(events, (std::vector<std::string>{"0 start:open", "3 complete:open#1", "3 end:open",
                                                "3 start:stand", "7 complete:stand#1"}));
    EXPECT_EQ(skeleton->CurrentClipName(), "stand");

    // A delay counts from the start of the previous entry and may cut it short.
    events.clear();
    skeleton->SetAnimation("change", false);
    // The positive delay is measured from the start of change, so open takes over after 0.125 s,
    // in frame 8. Change is cut short after an eighth of its length and raises end without
    // complete.
    skeleton->AddAnimation("open", false, 0.125f);
    // A delay of zero or less is measured from the end of the previous play. Open is 0.3 s long,
    // so -0.2 starts stand 0.1 s after open began, which frame 9 passes.
    skeleton->AddAnimation("stand", false, -0.2f);
    Frames(2, FRAME);
    EXPECT_EQ(events, (std::vector<std::string>{"7 end:stand", "7 start:change", "8 end:change",
                                                "8 start:open", "9 end:open", "9 start:stand"}));

    // On an empty track the delay counts from the call.
    skeleton->ClearTrack();
    EXPECT_EQ(skeleton->CurrentClipName(), "");
    events.clear();
    Frames(3, FRAME);
    // The call comes at frame 12, and 0.3 s later falls within frame 15. The three idle frames
    // before it show that time spent on an empty track does not count towards the delay.
    skeleton->AddAnimation("open", false, 0.3f);
    Frames(3, FRAME);
    EXPECT_EQ(events, (std::vector<std::string>{"15 start:open"}));

    // SetAnimation drops what was queued.
    skeleton->AddAnimation("stand", true, 0);
    skeleton->SetAnimation("change", false);
    Frames(20, FRAME);
    EXPECT_EQ(skeleton->CurrentClipName(), "change");
    EXPECT_EQ(skeleton->QueuedCount(), 0u);
}

TEST_F(SkeletonAnimationTest, ListenersAreRemovedByHandleFromTheirOwnCallOrWithTheirOwner) {
    int once = 0;
    SkeletonListener handle;
    handle = skeleton->AddListener(
        SkeletonEventType::Complete,
        [&](const SkeletonEvent&) {
            ++once;
            // The lambda holds the handle by reference because AddListener returns it only after
            // the lambda has been made. It is assigned by the time the first complete arrives.
            skeleton->RemoveListener(handle);
        },
        nullptr);
    int owned = 0;
    auto* view = SceneObject::Create("View");
    skeleton->AddListener(
        SkeletonEventType::Complete, [&](const SkeletonEvent&) { ++owned; }, view);
    skeleton->SetAnimation("open", true);
    Frames(3, FRAME);
    // The view goes after the complete in frame 3, so its listener misses those in frames 5 and 8.
    // The recorder from the set-up hears one start and all three completes, hence four events.
    SceneObject::Destroy(view);
    Frames(5, FRAME);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(owned, 1) << "the listener of a destroyed view is not called";
    EXPECT_EQ(events.size(), 4u) << "the other listeners still hear every complete";
}

TEST_F(SkeletonAnimationTest, AListenerThatPlaysAnotherClipEndsTheUpdateOfTheOldOne) {
    skeleton->AddListener(
        SkeletonEventType::Complete,
        [&](const SkeletonEvent& e) {
            if (e.clip == "open") skeleton->SetAnimation("stand", true);
        },
        nullptr);
    skeleton->SetAnimation("open", true);
    skeleton->AddAnimation("change", false, 0);
    // One second would hold three plays of open, but the listener changes the clip at the first
    // complete. The other two are not raised, the remaining 0.7 s is not passed on to stand, which
    // stays at time 0, and the queued change is dropped.
    Frames(1, 1.0);
    EXPECT_EQ(events,
              (std::vector<std::string>{"0 start:open", "1 complete:open#1", "1 end:open", "1 start:stand"}));
    EXPECT_EQ(skeleton->CurrentClipName(), "stand");
    EXPECT_FLOAT_EQ(skeleton->CurrentTime(), 0);
}

TEST_F(SkeletonAnimationTest, UnknownClipsAndFaultyDataAreLoggedAndChangeNothing) {
    skeleton->SetAnimation("stand", true);
    EXPECT_FALSE(skeleton->SetAnimation("jump", false));
    EXPECT_FALSE(skeleton->AddAnimation("jump", false, 0));
    EXPECT_EQ(skeleton->CurrentClipName(), "stand");
    EXPECT_EQ(skeleton->QueuedCount(), 0u);

    auto* other = SceneObject::Create("Seven")->AddComponent<SkeletonAnimation>();
    // The first change is kept with length 0, so the later one is a duplicate and is skipped
    // although its length is valid. The start clip is looked up among the clips that were kept.
    other->SetData({{Clip("change", -1, false), Clip("", 1, false), Clip("change", 2, true)}, "change"});
    EXPECT_EQ(other->CurrentClipName(), "change") << "the start clip plays when the data is set";
    EXPECT_EQ(Log().Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "Skeleton at Box: no clip named \"jump\" to play",
                  "Skeleton at Box: no clip named \"jump\" to queue",
                  "Skeleton at Seven: clip \"change\" has a bad length, 0 used",
                  "Skeleton at Seven: clip skipped, its name is empty or taken: \"\"",
                  "Skeleton at Seven: clip skipped, its name is empty or taken: \"change\""}));
}

TEST_F(SkeletonAnimationTest, DrawsTheCurrentClipsPictureWithAGentlePulseAndAsksForRedrawsWhileItMoves) {
    DrawContext context;
    context.origin = {360, 640};
    context.color = {1, 0.5f, 0.5f, 0.8f};
    skeleton->ClearTrack();
    DrawList list;
    skeleton->PopulateMesh(list, context);
    EXPECT_EQ(list.Size(), 0u) << "an empty track draws nothing";
    EXPECT_FALSE(skeleton->raycastTarget);

    skeleton->SetAnimation("open", true);
    skeleton->PopulateMesh(list, context);
    ASSERT_EQ(list.Size(), 1u);
    const DrawCommand& quad = list.Commands()[0];
    EXPECT_EQ(quad.texture, "Atlas/Slot.png");
    ASSERT_EQ(quad.vertices.size(), 4u);
    EXPECT_EQ(quad.indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    // Native size (40 x 30) about the centre, top left first; uv over the sprite's region.
    EXPECT_EQ(quad.vertices[0].position, (Vec2{340, 625}));
    // Half of 40 x 30 is 20 x 15, so the corners lie at 360 ± 20 and 640 ± 15. The uv divides the
    // sprite's rectangle by the texture size: 10/100 and 20/100 at the top left, (10 + 40)/100 and
    // (20 + 30)/100 at the bottom right.
    EXPECT_EQ(quad.vertices[2].position, (Vec2{380, 655}));
    EXPECT_EQ(quad.vertices[0].uv, (Vec2{0.1f, 0.2f}));
    EXPECT_EQ(quad.vertices[2].uv, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(quad.vertices[1].color, context.color);

    const uint64_t version = UiRegistry::VisualVersion();
    // A quarter of 0.3 s is 0.075 s, where the pulse adds its full tenth: 40 x 1.1 = 44 wide.
    Frames(1, 0.075);  // a quarter of the play: the pulse at its widest
    EXPECT_GT(UiRegistry::VisualVersion(), version);
    list.Clear();
    skeleton->PopulateMesh(list, context);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_NEAR(list.Commands()[0].vertices[1].position.x - list.Commands()[0].vertices[0].position.x, 44,
                1e-3);

    // A clip that has ended holds still and asks for nothing.
    skeleton->SetAnimation("open", false);
    Frames(3, FRAME);
    const uint64_t held = UiRegistry::VisualVersion();
    Frames(3, FRAME);
    EXPECT_EQ(UiRegistry::VisualVersion(), held);

    skeleton->SetAnimation("stand", true);
    list.Clear();
    skeleton->PopulateMesh(list, context);
    EXPECT_EQ(list.Size(), 0u) << "a clip without a picture draws nothing";
}

}  // namespace

namespace {

// The loop paces at the frame rate only while the picture pulses; a still skeleton asks for a frame
// at the next moment its drawing changes, or for none.
TEST_F(SkeletonAnimationTest, ItAsksForEveryFrameWhileItPulsesAndForNoneWhileItHoldsStill) {
    struct Case {
        const char* what;
        const char* clip;
        bool loop;
        double playedFor;
        float timeScale;
        std::optional<double> change;
    };
    // Zero means a frame is wanted straight away and an empty value means none is needed. Change
    // has 1 - 0.25 = 0.75 s left at normal speed. At half speed it has played 0.125 s, and the
    // other 0.875 s takes 1.75 s of real time.
    const Case cases[] = {
        {"a pulsing clip that plays", "open", false, 0.125, 1, 0.0},
        {"a pulsing clip at its end holds still", "open", false, 0.5, 1, std::nullopt},
        {"a pulsing clip that loops never ends", "open", true, 2.0, 1, 0.0},
        {"time standing still", "open", false, 0.125, 0, std::nullopt},
        {"a loop without a picture", "stand", true, 0.25, 1, std::nullopt},
        {"a clip without a picture: its end", "change", false, 0.25, 1, 0.75},
        {"at half speed its end is twice as far", "change", false, 0.25, 0.5f, 1.75},
    };
    for (const Case& c : cases) {
        skeleton->timeScale = c.timeScale;
        skeleton->SetAnimation(c.clip, c.loop);
        // The times are whole multiples of the frame, so the cast loses nothing and the results
        // can be compared exactly.
        Frames(static_cast<int>(c.playedFor / FRAME), FRAME);
        EXPECT_EQ(skeleton->SecondsUntilChange(), c.change) << c.what;
        EXPECT_EQ(MainLoop::Instance().SecondsUntilWork(), c.change) << c.what << ", as the loop hears it";
    }
    skeleton->timeScale = 1;
    skeleton->SetAnimation("stand", true);
    // Stand loops without a picture and would ask for nothing by itself, so the answer comes from
    // the queue alone.
    skeleton->AddAnimation("open", false, 0.75f);
    EXPECT_EQ(skeleton->SecondsUntilChange(), 0.75) << "a queued entry's start";
    skeleton->Owner().SetActive(false);
    EXPECT_EQ(MainLoop::Instance().SecondsUntilWork(), std::nullopt)
        << "an inactive skeleton asks for nothing";
}

}  // namespace
