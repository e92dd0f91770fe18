/*
 * Checks by a table of states when a frame is put on the screen: in these cases only a load's
 * frame is held back, and only within a frame period of the last present.
 */
#include "app/PresentPacing.h"

#include <gtest/gtest.h>

namespace {

using app::PresentState;

constexpr double FRAME = 1.0 / 60.0;

TEST(PresentPacingTest, BackToBackFramesPresentOnceAFramePeriodAndNothingElseWaits) {
    struct Case {
        const char* what;
        PresentState state;
        bool presents;
    };
    // The last flag overrules the load: at 0.004 s a load's frame waits, but with the flag set it
    // presents even at 0.001 s.
    const Case cases[] = {
        {"a paced frame presents", {0.001, FRAME, false, false}, true},
        {"a load's frame soon after a present waits", {0.004, FRAME, true, false}, false},
        {"a load's frame a period after the last present presents", {FRAME, FRAME, true, false}, true},
        {"a late load's frame presents", {0.05, FRAME, true, false}, true},
        {"the window's first picture presents during a load", {0.0, FRAME, true, true}, true},
        {"the last frame before the runner stops presents", {0.001, FRAME, true, true}, true},
        {"the frame after the load ends presents at once", {0.0, FRAME, false, false}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(app::PresentsNow(c.state), c.presents) << c.what;
}

}  // namespace
