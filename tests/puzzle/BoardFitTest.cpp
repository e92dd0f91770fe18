#include "engine/core/SceneObject.h"
#include "engine/ui/RectF.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "puzzle/ClickGamePlayView.h"
#include "tests/puzzle/PuzzleViewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A screen in canvas units (the fixture's canvas has no scaler), a shipped board size with the
// scale the level width asks for, and whether the board must shrink below it there.
struct Case {
    int screenWidth;
    int screenHeight;
    int columns;
    int rows;
    float widthScale;
    bool shrinks;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.columns << " x " << c.rows << " on " << c.screenWidth << " x " << c.screenHeight;
}

engine::RectF WorldRect(const engine::SceneObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) {
        ADD_FAILURE() << object.Path() << " has no rectangle";
        return {};
    }
    const auto corners = rect->WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

bool Inside(const engine::RectF& inner, const engine::RectF& outer) {
    constexpr float SLACK = 0.01f;
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.XMax() <= outer.XMax() + SLACK &&
           inner.YMax() <= outer.YMax() + SLACK;
}

class BoardFitTest : public puzzle_test::PuzzleViewTest, public testing::WithParamInterface<Case> {
protected:
    static std::vector<std::string> Rows(int columns, int rows) {
        std::vector<std::string> board;
        for (int y = 0; y < rows; ++y) {
            std::string row;
            for (int x = 0; x < columns; ++x) row += static_cast<char>('1' + (x / 2 + y) % 5);
            board.push_back(row);
        }
        return board;
    }

    // The board's frame lies in its area, and every cell in the frame.
    void ExpectFitted(const std::string& where) const {
        const engine::SceneObject* board = &view->gamePools->Owner();
        const engine::RectF area = WorldRect(*board->Parent());
        const engine::RectF frame = WorldRect(view->boardFrame->Owner());
        EXPECT_TRUE(Inside(frame, area))
            << where << ": the frame (" << frame.x << ", " << frame.y << ", " << frame.width << " x "
            << frame.height << ") leaves its area (" << area.x << ", " << area.y << ", " << area.width
            << " x " << area.height << ")";
        for (const auto& cell : view->tileEntities)
            EXPECT_TRUE(Inside(WorldRect(*cell), frame)) << where << ": a cell leaves the frame";
    }
};

TEST_P(BoardFitTest, TheBoardTakesItsWidthsScaleOrTheLargestThatItsAreaHolds) {
    const Case c = GetParam();
    engine::Screen::SetSize(c.screenWidth, c.screenHeight);
    ASSERT_NE(Open(Rows(c.columns, c.rows)), nullptr);
    const engine::SceneObject* board = &view->gamePools->Owner();
    const float scale = board->GetTransform().LocalScale().x;
    ExpectFitted("at the start");
    if (!c.shrinks) {
        EXPECT_FLOAT_EQ(scale, c.widthScale);
    } else {
        EXPECT_LT(scale, c.widthScale);
        // Shrunk only as far as needed: the frame meets the area on one axis.
        const engine::RectF area = WorldRect(*board->Parent());
        const engine::RectF frame = WorldRect(view->boardFrame->Owner());
        EXPECT_TRUE(std::abs(frame.width - area.width) < 0.01f ||
                    std::abs(frame.height - area.height) < 0.01f)
            << "the frame is " << frame.width << " x " << frame.height << " in an area of " << area.width
            << " x " << area.height;
    }

    // The screen changes shape under a running level: the board fits the new area.
    engine::Screen::SetSize(c.screenHeight * 3 / 4, c.screenHeight * 2 / 3);
    Frames(2);
    ExpectFitted("after the screen turned");
    engine::Screen::SetSize(c.screenWidth, c.screenHeight);
    Frames(2);
    EXPECT_FLOAT_EQ(board->GetTransform().LocalScale().x, scale) << "back on the first screen";
}

INSTANTIATE_TEST_SUITE_P(ShippedBoards, BoardFitTest,
                         testing::Values(
                             // 9:16, the design: every shipped board keeps its width's scale.
                             Case{720, 1280, 6, 7, 1.45f, false}, Case{720, 1280, 6, 8, 1.45f, false},
                             Case{720, 1280, 8, 10, 1.1f, false}, Case{720, 1280, 8, 11, 1.1f, false},
                             Case{720, 1280, 10, 12, 0.88f, false}, Case{720, 1280, 10, 13, 0.88f, false},
                             // 3:4, low: every board as tall as the shipped ones shrinks.
                             Case{831, 1108, 6, 7, 1.45f, true}, Case{831, 1108, 6, 8, 1.45f, true},
                             Case{831, 1108, 8, 11, 1.1f, true}, Case{831, 1108, 10, 13, 0.88f, true},
                             // 9:21, narrow: the widest grids at their scale leave no room for the frame.
                             Case{628, 1466, 6, 8, 1.45f, false}, Case{628, 1466, 8, 11, 1.1f, true},
                             Case{628, 1466, 10, 13, 0.88f, true}));

}  // namespace
