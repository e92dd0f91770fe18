/*
 * Checks how layout groups measure and place their children, by building small trees of
 * rectangles, running a frame and reading the rectangles back. The setters record wishes, and the
 * frame does the layout, so results are read after a call to Frames. Positions are converted to a
 * top-left origin with y down, which lets the expected numbers be added up like a page layout:
 * padding, then sizes, then spacing. The shared root canvas is made in SetUp, and the tests hang
 * their own panels or columns under it.
 */
#include "engine/ui/FontMetrics.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ui_test;

// A child's rectangle measured from its parent's top-left corner, y down: left, top, width, height.
RectF FromTopLeft(const RectTransform& child) {
    // Rect() is relative to the rectangle's own pivot and the local position joins the two pivots,
    // so the parent's edge must be subtracted. With centred pivots, a 50 x 90 child at (-165, 0)
    // in a 400 x 100 parent has its left at -165 - 25 + 200 = 10 and its top at 50 - 45 = 5. Scale
    // and rotation are not considered.
    const RectF parent = child.Owner().Parent()->GetComponent<RectTransform>()->Rect();
    const RectF own = child.Rect();
    const Vec3 at = child.GetTransform().LocalPosition();
    return {at.x + own.x - parent.x, parent.YMax() - (at.y + own.YMax()), own.width, own.height};
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected,
                const std::string& what) {
    // A size mismatch returns from this helper before the loop can index past the shorter list;
    // the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    // The tolerance has to cover expected values written as thirds rounded to three decimals, such
    // as 113.333.
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-2) << what << " [" << i << "]";
}

class LayoutGroupTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        root = MakeRootCanvas("UIRoot");
    }
    Canvas* root = nullptr;
};

TEST_F(LayoutGroupTest, HorizontalGroupSizesAndPlacesChildrenByPreferredSizes) {
    struct Case {
        const char* name;
        bool expandWidth;
        bool expandHeight;
        TextAlign alignment;
        std::vector<float> lefts, widths, tops, heights;
    };
    // Padding leaves 380 x 90 inside the 400 x 100 panel, and the children want 50 + 80 + 100 plus
    // two gaps of 10, so 130 is spare. Centring starts at 10 + 130 / 2 = 75; expanding gives each
    // child 130 / 3 = 43.333 more, so the first is 93.333 wide and the second starts at 10 +
    // 93.333 + 10 = 113.333. A 20 high child sits at 5 + 70 / 2 = 40 when centred and at 100 - 5 -
    // 20 = 75 at the bottom.
    const Case cases[] = {
        {"preferred widths, full height",
         false,
         true,
         TextAlign::UpperLeft,
         {10, 70, 160},
         {50, 80, 100},
         {5, 5, 5},
         {90, 90, 90}},
        {"centred at preferred sizes",
         false,
         false,
         TextAlign::MiddleCenter,
         {75, 135, 225},
         {50, 80, 100},
         {40, 40, 40},
         {20, 20, 20}},
        {"surplus shared evenly",
         true,
         false,
         TextAlign::LowerRight,
         {10, 113.333f, 246.667f},
         {93.333f, 123.333f, 143.333f},
         {75, 75, 75},
         {20, 20, 20}},
    };
    for (const Case& c : cases) {
        RectTransform* panel = MakeRect(&root->Owner(), c.name, {400, 100});
        auto* group = panel->Owner().AddComponent<HorizontalLayoutGroup>();
        group->padding = {10, 10, 5, 5};
        group->spacing = 10;
        group->childForceExpandWidth = c.expandWidth;
        group->childForceExpandHeight = c.expandHeight;
        group->childAlignment = c.alignment;
        std::vector<RectTransform*> children;
        for (float width : {50.0f, 80.0f, 100.0f}) {
            // The 7 x 7 starting size matches no expected value, so a child the group failed to
            // resize shows up.
            RectTransform* child = MakeRect(&panel->Owner(), "child", {7, 7});
            auto* element = child->Owner().AddComponent<LayoutElement>();
            element->SetPreferredWidth(width);
            element->SetPreferredHeight(20);
            children.push_back(child);
        }
        Frames(1);
        std::vector<float> lefts, widths, tops, heights;
        for (const RectTransform* child : children) {
            const RectF r = FromTopLeft(*child);
            lefts.push_back(r.x);
            widths.push_back(r.width);
            tops.push_back(r.y);
            heights.push_back(r.height);
        }
        ExpectNear(lefts, c.lefts, std::string(c.name) + " lefts");
        ExpectNear(widths, c.widths, std::string(c.name) + " widths");
        ExpectNear(tops, c.tops, std::string(c.name) + " tops");
        ExpectNear(heights, c.heights, std::string(c.name) + " heights");
    }
}

TEST_F(LayoutGroupTest, VerticalGroupOfTextsFollowsTextChangesAndActivation) {
    RectTransform* panel = MakeRect(&root->Owner(), "Column", {120, 400});
    auto* group = panel->Owner().AddComponent<VerticalLayoutGroup>();
    group->spacing = 5;
    // With expansion on, the spare height of the 400 high column would be shared out and the texts
    // would no longer be as tall as their lines.
    group->childForceExpandHeight = false;
    auto makeText = [&](const char* name, const char* content) {
        auto* text = MakeRect(&panel->Owner(), name, {10, 10})->Owner().AddComponent<Text>();
        text->SetFontSize(20);
        text->SetText(content);
        return text;
    };
    Text* title = makeText("Title", "Hello");
    Text* body = makeText("Body", "aaaa bbbb cccc");
    // Expected heights are multiples of the current font's line height, so the test does not
    // depend on one font's measurements.
    const float line = FontMetrics::Current().LineHeight(20);
    Frames(1);

    RectF t = FromTopLeft(*title->GetRectTransform());
    RectF b = FromTopLeft(*body->GetRectTransform());
    EXPECT_FLOAT_EQ(t.width, 120) << "expanded to the column's width";
    EXPECT_FLOAT_EQ(t.height, line);
    EXPECT_EQ(body->VisibleLines().size(), 2u) << "wrapped at the width the group gave it";
    EXPECT_FLOAT_EQ(b.height, 2 * line);
    EXPECT_FLOAT_EQ(b.y, line + 5);

    title->SetText("Hello\nWorld");
    Frames(1);
    EXPECT_FLOAT_EQ(FromTopLeft(*body->GetRectTransform()).y, 2 * line + 5);

    // An inactive child gives up both its height and the gap after it, so the body moves to the
    // very top.
    title->Owner().SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(FromTopLeft(*body->GetRectTransform()).y, 0);

    // Reordering the children reorders the column.
    title->Owner().SetActive(true);
    // Now the two-line body comes first, and the title, still two lines, starts at 2 * line + 5.
    title->Owner().SetAsLastSibling();
    Frames(1);
    EXPECT_FLOAT_EQ(FromTopLeft(*body->GetRectTransform()).y, 0);
    EXPECT_FLOAT_EQ(FromTopLeft(*title->GetRectTransform()).y, 2 * line + 5);
    // The previous frame applied the reordering, so this one must find nothing left to do.
    Frames(1);
    EXPECT_EQ(LayoutService::Instance().LastUpdateWork(), 0u);
}

TEST_F(LayoutGroupTest, NestedGroupsMeasureInnerGroupsAndIgnoredChildrenStayPut) {
    RectTransform* column = MakeRect(&root->Owner(), "Column", {300, 300});
    auto* outer = column->Owner().AddComponent<VerticalLayoutGroup>();
    outer->childForceExpandHeight = false;
    RectTransform* row = MakeRect(&column->Owner(), "Row", {1, 1});
    auto* inner = row->Owner().AddComponent<HorizontalLayoutGroup>();
    inner->childForceExpandWidth = false;
    inner->childForceExpandHeight = false;  // otherwise the row reports itself flexible and takes the surplus
    for (int i = 0; i < 2; ++i) {
        auto* icon = MakeImage(&row->Owner(), "Icon", {1, 1});
        // The row takes its size from the 40 x 30 sprites, not from the 1 x 1 the icons were made
        // with. With no spacing the second icon starts at 40.
        icon->SetSprite(MakeSprite("icon.png", {0, 0, 40, 30}));
    }
    RectTransform* badge = MakeRect(&column->Owner(), "Badge", {20, 20}, {111, 222});
    // Set before the first frame, so the column never gets to move the badge from (111, 222).
    badge->Owner().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Frames(1);

    EXPECT_FLOAT_EQ(row->Rect().height, 30) << "the row's preferred height is its tallest icon";
    EXPECT_FLOAT_EQ(FromTopLeft(*row->Owner().Child(1)->GetComponent<RectTransform>()).x, 40);
    EXPECT_EQ(badge->AnchoredPosition(), (Vec2{111, 222}));
}

}  // namespace
