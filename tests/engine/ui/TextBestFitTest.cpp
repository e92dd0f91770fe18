/*
 * Tests how Text picks a font size that fits its rectangle, first on single labels and then
 * through the renderer on a scaled canvas. The fitted size affects what is drawn, while the
 * preferred width is still measured at the font size that was set. The expected numbers follow
 * from the estimated glyph metrics: width limits the size to the rectangle's width over the glyphs
 * in a line, and height to its height over 1.2 per line.
 */
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ui_test;

// The estimated metrics serve: a Chinese glyph is as wide as the size, a line 1.2 sizes high.
class TextBestFitTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        root = MakeRootCanvas("UIRoot");
    }

    Text* MakeText(Vec2 size, const std::string& content, float fontSize) {
        auto* text = MakeRect(&root->Owner(), content, size)->Owner().AddComponent<Text>();
        text->SetText(content);
        text->SetFontSize(fontSize);
        return text;
    }

    // The pointer refers into the list, so it is valid only while that list lives unchanged; null
    // means no text was drawn.
    static const DrawCommand* FirstText(const DrawList& list) {
        for (const DrawCommand& c : list.Commands())
            if (c.kind == DrawCommand::Kind::Text) return &c;
        return nullptr;
    }

    Canvas* root = nullptr;
};

TEST_F(TextBestFitTest, TheLargestWholeSizeThatFitsTheRectangleIsDrawn) {
    struct Case {
        const char* name;
        Vec2 rect;
        const char* text;
        Text::HorizontalOverflow overflow;
        bool bestFit;
        float fitted;
        std::vector<std::string> lines;
    };
    using H = Text::HorizontalOverflow;
    // Four glyphs in 200 units give size 50, and a height of 30 gives 30 / 1.2 = 25. At 64, three
    // glyphs take 192 of 200, so the fourth wraps; two lines need 153.6, which fits in 300 but not
    // in 100, where the second line is dropped.
    const Case cases[] = {
        {"already fits", {400, 100}, "游戏中心", H::Overflow, true, 64, {"游戏中心"}},
        {"too wide on one line", {200, 100}, "游戏中心", H::Overflow, true, 50, {"游戏中心"}},
        {"too wide, wrapping: one line at a smaller size beats two",
         {200, 100},
         "游戏中心",
         H::Wrap,
         true,
         50,
         {"游戏中心"}},
        {"tall enough to wrap at the full size", {200, 300}, "游戏中心", H::Wrap, true, 64, {"游戏中", "心"}},
        {"too low", {400, 30}, "游戏", H::Overflow, true, 25, {"游戏"}},
        {"nothing fits: the minimum, truncated", {15, 15}, "游戏中心", H::Wrap, true, 10, {"游"}},
        {"without best fit the size stays", {200, 100}, "游戏中心", H::Wrap, false, 64, {"游戏中"}},
    };
    for (const Case& c : cases) {
        Text* text = MakeText(c.rect, c.text, 64);
        text->SetHorizontalOverflow(c.overflow);
        text->SetBestFit(c.bestFit);
        EXPECT_FLOAT_EQ(text->FittedFontSize(), c.fitted) << c.name;
        EXPECT_EQ(text->VisibleLines(), c.lines) << c.name;
        // Each of these characters takes three bytes in UTF-8, so size() / 3 counts the glyphs:
        // four of them at 64 are 256 wide.
        EXPECT_FLOAT_EQ(text->PreferredWidth(), 64.0f * static_cast<float>(std::string(c.text).size()) / 3.0f)
            << c.name << ": layout measures at the font size";
        SceneObject::DestroyImmediate(&text->Owner());
    }
}

TEST_F(TextBestFitTest, FitsAgainWhenTheRectangleOrTheTextChangesAndDrawsAtTheCanvasScale) {
    root->Owner().AddComponent<CanvasScaler>()->SetScaleFactor(2);
    Text* text = MakeText({200, 100}, "游戏中心", 64);
    text->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    text->SetBestFit(true);
    text->SetMinFontSize(12);

    DrawList list;
    UiRenderer::Instance().Build(list);
    ASSERT_NE(FirstText(list), nullptr);
    EXPECT_FLOAT_EQ(FirstText(list)->fontSize, 100) << "50 canvas units at scale 2";

    text->GetRectTransform()->SetSizeDelta({400, 36});
    // 36 / 1.2 = 30, whereas the width of 400 would allow four glyphs at 100.
    EXPECT_FLOAT_EQ(text->FittedFontSize(), 30) << "limited by the height now";
    text->SetText("游戏");
    EXPECT_FLOAT_EQ(text->FittedFontSize(), 30);
    text->GetRectTransform()->SetSizeDelta({100, 200});
    // Now the width decides again: two glyphs in 100 units.
    EXPECT_FLOAT_EQ(text->FittedFontSize(), 50);
    text->SetMinFontSize(0);
    // The zero is refused with a single warning and the earlier minimum of 12 stays.
    EXPECT_FLOAT_EQ(text->GetMinFontSize(), 12);
    EXPECT_EQ(Log().Texts(LogLevel::Warning).size(), 1u);
}

}  // namespace
