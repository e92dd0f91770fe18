#include "app/ModuleBoot.h"
#include "app/Options.h"
#include "app/UiAccess.h"
#include "engine/core/Time.h"
#include "engine/ui/DrawList.h"
#include "frame/startup/LoadView.h"
#include "frame/views/UIManager.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The windowed runner draws a frame only when the change flag is up, so a frame whose drawing
// differs from the one last built while the flag is down would never reach the screen.
class RedrawFlagTest : public testing_support::ModuleTest, public testing::WithParamInterface<const char*> {};

TEST_P(RedrawFlagTest, EveryFrameThatDrawsDifferentlyRaisesTheChangeFlag) {
    app::ui_access::SetScreenSize(450, 800);
    app::Options options;
    options.entrance = GetParam();
    app::BootModule(options);
    engine::DrawList shown;
    engine::DrawList now;
    app::ui_access::BuildDrawList(shown);
    // Strokes from random places to random places, seeded, between stretches of frames, so the
    // entrance's animations (scratching, spins, flights, pop-ups) play while every frame is checked.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, 450);
    std::uniform_real_distribution<float> y(0, 800);
    constexpr int STROKE_FRAMES = 12;
    int missed = 0;
    for (int frame = 0; frame < 60 * 20 && missed < 3; ++frame) {
        const int inStroke = frame % 40;
        if (frame >= 240 && inStroke == 0) app::ui_access::PointerDown({x(random), y(random)}, 0);
        if (frame >= 240 && inStroke > 0 && inStroke < STROKE_FRAMES)
            app::ui_access::PointerMove({x(random), y(random)});
        if (frame >= 240 && inStroke == STROKE_FRAMES) app::ui_access::PointerUp({x(random), y(random)}, 0);
        Frames(1);
        if (app::ui_access::VisibleChanged()) {
            app::ui_access::BuildDrawList(shown);
            continue;
        }
        app::ui_access::BuildDrawList(now);
        if (now.Commands() != shown.Commands()) {
            ++missed;
            ADD_FAILURE() << "frame " << engine::Time::FrameCount() << " draws " << now.Size()
                          << " commands, unlike the " << shown.Size() << " last built, with the flag down";
            shown = now;
        }
    }
    const Pim::BaseUI* view = Pim::UIManager::Instance().GetView(Pim::LoadView::ViewOfEntrance(GetParam()));
    EXPECT_TRUE(view && view->IsOpened()) << "the entrance's view opened";
}

INSTANTIATE_TEST_SUITE_P(Entrances, RedrawFlagTest, testing::Values("Puzzle", "ScratchCard", "Slot"));

}  // namespace
