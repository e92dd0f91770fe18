/*
 * Tests the draw list that UiRenderer builds from the scene: the order and opacity of meshes, the
 * geometry of images, the placement of texts, the nesting of clips and the moments when a rebuild
 * is due. Each test arranges canvases and graphics, builds a fresh list and reads its commands
 * back. Images are named after their textures, so a list can be compared as a short sequence of
 * names. Expected positions are screen pixels with y growing downwards and, at the start of each
 * test, a centre at 360, 640.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ui_test;
using Kind = DrawCommand::Kind;

// The textures of the meshes, with "[" and "]" for clips pushed and popped.
std::vector<std::string> Outline(const DrawList& list) {
    std::vector<std::string> out;
    for (const DrawCommand& c : list.Commands()) {
        if (c.kind == Kind::Mesh) out.push_back(c.texture);
        else if (c.kind == Kind::Text) out.push_back("text:" + c.text);
        else out.push_back(c.kind == Kind::PushClip ? "[" : "]");
    }
    return out;
}

// The result points into the list and is null when the image drew nothing. With a temporary list
// it lasts only to the end of the full expression, which is why callers copy the command or read
// it at once.
const DrawCommand* MeshOf(const DrawList& list, const std::string& texture) {
    for (const DrawCommand& c : list.Commands())
        if (c.kind == Kind::Mesh && c.texture == texture) return &c;
    return nullptr;
}

std::vector<Vec2> Positions(const DrawCommand& mesh) {
    std::vector<Vec2> out;
    for (const DrawVertex& v : mesh.vertices) out.push_back(v.position);
    return out;
}

void ExpectPoints(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected,
                  const std::string& what) {
    // A failed assertion returns from this helper only, before the loop could index past the
    // shorter vector; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3) << what << " [" << i << "]";
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3) << what << " [" << i << "]";
    }
}

class UiRendererTest : public testing_support::ModuleTest {
protected:
    // The name serves as both object name and texture name, which lets Outline and MeshOf identify
    // the image.
    Image* Textured(SceneObject* parent, const std::string& texture, Vec2 size, Vec2 at = {}) {
        Image* image = MakeImage(parent, texture, size, at);
        image->SetSprite(MakeSprite(texture));
        return image;
    }
    DrawList Build() {
        DrawList list;
        UiRenderer::Instance().Build(list);
        return list;
    }
};

TEST_F(UiRendererTest, CanvasesDrawBySortingOrderThenHierarchyWithGroupAlphas) {
    Canvas* back = MakeRootCanvas("Back", -1);
    Textured(&back->Owner(), "e", {10, 10});
    Canvas* root = MakeRootCanvas("UIRoot");
    Image* a = Textured(&root->Owner(), "a", {10, 10});
    Image* b = Textured(&a->Owner(), "b", {10, 10});
    b->SetColor({1, 1, 1, 0.8f});
    // This canvas sits deep under b but has order 1, so d is drawn after everything of order 0,
    // even after the later root canvas.
    Canvas* top = MakeLayerCanvas(&b->Owner(), "Top", 1);
    Textured(&top->Owner(), "d", {10, 10});
    Image* c = Textured(&root->Owner(), "c", {10, 10});
    auto* inlineCanvas = SceneObject::Create("Inline", &c->Owner());
    // Given no sorting order of its own, this nested canvas keeps its place in the hierarchy, so g
    // follows c directly.
    inlineCanvas->AddComponent<Canvas>();
    Textured(inlineCanvas, "g", {10, 10});
    // This image and the next three must leave no mesh at all: zero alpha, an inactive object, a
    // disabled component and a scale of zero.
    Textured(&root->Owner(), "transparent", {10, 10})->SetAlpha(0);
    Textured(&root->Owner(), "inactive", {10, 10})->Owner().SetActive(false);
    Textured(&root->Owner(), "disabled", {10, 10})->SetEnabled(false);
    Textured(&root->Owner(), "collapsed", {10, 10})->GetTransform().SetLocalScale({0, 0, 1});
    Canvas* late = MakeRootCanvas("Late");
    Textured(&late->Owner(), "f", {10, 10});
    a->Owner().AddComponent<CanvasGroup>()->SetAlpha(0.5f);

    const DrawList list = Build();
    EXPECT_EQ(Outline(list), (std::vector<std::string>{"e", "a", "b", "c", "g", "f", "d"}));
    EXPECT_FLOAT_EQ(MeshOf(list, "a")->vertices[0].color.a, 0.5f);
    // The image's own 0.8 times the 0.5 of the group on its parent.
    EXPECT_FLOAT_EQ(MeshOf(list, "b")->vertices[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(MeshOf(list, "d")->vertices[0].color.a, 0.5f)
        << "the group reaches into the nested canvas";
    EXPECT_FLOAT_EQ(MeshOf(list, "c")->vertices[0].color.a, 1.0f);

    // Order -2 comes before the back canvas at -1, so d moves from last place to first.
    top->SetSortingOrder(-2);
    EXPECT_EQ(Outline(Build()), (std::vector<std::string>{"d", "e", "a", "b", "c", "g", "f"}));
}

TEST_F(UiRendererTest, FilledAndSlicedImagesProduceCroppedQuadsFansAndNineSlices) {
    Canvas* root = MakeRootCanvas("UIRoot");
    // 200 x 100 at the screen centre: x 260..460, y 590..690; the sprite is the top-left 64 x 64 of 256.
    Image* image = Textured(&root->Owner(), "img", {200, 100});
    image->SetType(Image::Type::Filled);

    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        // An empty list means that no mesh may be drawn.
        std::vector<Vec2> points;
    };
    using M = Image::FillMethod;
    // Radial points begin with the centre, 360, 640, and then follow the rectangle's edge from the
    // origin. A clockwise quarter from the top runs through the top middle and the top right
    // corner to the right middle. A full turn ends on the point where it began.
    const Case cases[] = {
        {"quarter from the left",
         M::Horizontal,
         Image::ORIGIN_LEFT,
         true,
         0.25f,
         {{260, 590}, {310, 590}, {310, 690}, {260, 690}}},
        {"half from the top",
         M::Vertical,
         Image::ORIGIN_TOP,
         true,
         0.5f,
         {{260, 590}, {460, 590}, {460, 640}, {260, 640}}},
        {"radial quarter clockwise from the top",
         M::Radial360,
         Image::ORIGIN_RADIAL_TOP,
         true,
         0.25f,
         {{360, 640}, {360, 590}, {460, 590}, {460, 640}}},
        {"radial half anticlockwise from the bottom",
         M::Radial360,
         Image::ORIGIN_RADIAL_BOTTOM,
         false,
         0.5f,
         {{360, 640}, {360, 690}, {460, 690}, {460, 590}, {360, 590}}},
        {"radial full",
         M::Radial360,
         Image::ORIGIN_RADIAL_BOTTOM,
         true,
         1.0f,
         {{360, 640}, {360, 690}, {260, 690}, {260, 590}, {460, 590}, {460, 690}, {360, 690}}},
        {"nothing", M::Horizontal, Image::ORIGIN_LEFT, true, 0, {}},
    };
    for (const Case& c : cases) {
        // The same image serves all cases, so each one sets all four fill properties and inherits
        // nothing from the case before.
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        const DrawList list = Build();
        const DrawCommand* mesh = MeshOf(list, "img");
        if (c.points.empty()) {
            EXPECT_EQ(mesh, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(mesh, nullptr) << c.name;
        ExpectPoints(Positions(*mesh), c.points, c.name);
        // A fan of n points makes n - 2 triangles: 4 points give 6 indices and the full turn's 7
        // points give 15. A plain quad has 6.
        EXPECT_EQ(mesh->indices.size(), c.method == M::Radial360 ? 3 * (c.points.size() - 2) : 6u) << c.name;
    }
    image->SetFillMethod(M::Horizontal);
    image->SetFillAmount(0.25f);
    const DrawCommand quarter = *MeshOf(Build(), "img");
    // The sprite takes 64 / 256 = 0.25 of the texture's width, and a quarter of that is 0.0625.
    // Its height is not cropped and stays at 0.25.
    EXPECT_NEAR(quarter.vertices[1].uv.x, 0.0625f, 1e-6) << "texture cropped with the quad";
    EXPECT_NEAR(quarter.vertices[2].uv.y, 0.25f, 1e-6);

    // Works on a copy, so the borders set next belong to this sprite alone.
    auto sprite = std::make_shared<Sprite>(*MakeSprite("img"));
    sprite->borderLeft = sprite->borderRight = sprite->borderBottom = sprite->borderTop = 16;
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    const DrawCommand sliced = *MeshOf(Build(), "img");
    // A grid of 4 x 4 vertices encloses 9 quads with 6 indices each, 54 in all.
    EXPECT_EQ(sliced.vertices.size(), 16u);
    EXPECT_EQ(sliced.indices.size(), 54u);
    // Vertices run row by row from the bottom left: 0 is that corner, 5 lies one 16-unit border in
    // from both sides, and 15 is the top right corner.
    ExpectPoints({sliced.vertices[0].position, sliced.vertices[5].position, sliced.vertices[15].position},
                 {{260, 690}, {276, 674}, {460, 590}}, "corners and inner borders");
    EXPECT_NEAR(sliced.vertices[5].uv.x, 16.0f / 256, 1e-6);
    image->GetRectTransform()->SetSizeDelta({20, 100});
    // Two borders of 16 do not fit in 20 units, so each shrinks to 10. The rectangle spans x 350
    // to 370, and the inner edge falls on 360.
    EXPECT_NEAR(MeshOf(Build(), "img")->vertices[1].position.x, 360, 1e-3) << "borders shrink to fit";

    // A 64 x 64 sprite kept square inside 200 x 100, then at its own size.
    image->SetType(Image::Type::Simple);
    image->GetRectTransform()->SetSizeDelta({200, 100});
    image->SetPreserveAspect(true);
    // The height of 100 limits the square, which is centred on x 360 and so runs from 310 to 410.
    ExpectPoints(Positions(*MeshOf(Build(), "img")), {{310, 590}, {410, 590}, {410, 690}, {310, 690}},
                 "preserved aspect");
    // Pulls the anchors apart first, because a stretched rectangle's size depends on its parent;
    // SetNativeSize has to join them again to reach exactly 64 x 64.
    image->GetRectTransform()->SetAnchorMax({1, 1});
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->Rect().Size(), (Vec2{64, 64}));
    EXPECT_EQ(image->GetRectTransform()->AnchorMax(), image->GetRectTransform()->AnchorMin());
}

TEST_F(UiRendererTest, TextsCarryTheirScreenRectAndScaledFontSize) {
    Canvas* root = MakeRootCanvas("UIRoot");
    root->Owner().AddComponent<CanvasScaler>()->SetScaleFactor(2);
    auto* text = MakeRect(&root->Owner(), "Label", {100, 40})->Owner().AddComponent<Text>();
    text->SetText("a\nb");
    text->SetFontSize(15);
    text->SetAlignment(TextAlign::MiddleCenter);
    text->SetColor({1, 0, 0, 1});
    DrawList list = Build();
    ASSERT_EQ(list.Size(), 1u);
    const DrawCommand& c = list.Commands()[0];
    EXPECT_EQ(c.kind, Kind::Text);
    EXPECT_EQ(c.text, "a\nb");
    // At scale 2 the 100 x 40 label covers 200 x 80 pixels around 360, 640, which puts its top
    // left corner at 260, 600.
    EXPECT_FLOAT_EQ(c.x, 260);
    EXPECT_FLOAT_EQ(c.y, 600);
    EXPECT_FLOAT_EQ(c.w, 200);
    EXPECT_FLOAT_EQ(c.h, 80);
    EXPECT_FLOAT_EQ(c.fontSize, 30);
    EXPECT_EQ(c.align, TextAlign::MiddleCenter);
    EXPECT_TRUE(c.wrap);
    EXPECT_EQ(c.color, (Color{1, 0, 0, 1}));

    text->SetFontSize(20);  // lines of 24: only the first fits in 40
    EXPECT_EQ(Outline(Build()), (std::vector<std::string>{"text:a"}));
    text->SetVerticalOverflow(Text::VerticalOverflow::Overflow);
    // With overflow allowed, both lines are kept although they need 48 of the 40 units.
    EXPECT_EQ(Outline(Build()), (std::vector<std::string>{"text:a\nb"}));
}

TEST_F(UiRendererTest, RectMasksClipTheirSubtreeIncludingNestedCanvases) {
    Canvas* root = MakeRootCanvas("UIRoot");
    RectTransform* window = MakeRect(&root->Owner(), "Window", {200, 100});
    window->Owner().AddComponent<RectMask2D>();
    Textured(&window->Owner(), "strip", {200, 300});
    // Twice as tall as the window and moved right by 50, this rectangle sticks out above and
    // below, so only an intersection can give the clip expected further down.
    RectTransform* inner = MakeRect(&window->Owner(), "Inner", {100, 200}, {50, 0});
    inner->Owner().AddComponent<RectMask2D>();
    Textured(&inner->Owner(), "cell", {10, 10});
    Canvas* popup = MakeLayerCanvas(&inner->Owner(), "Popup", 3);
    Textured(&popup->Owner(), "popup", {10, 10});
    Textured(&root->Owner(), "after", {10, 10});

    const DrawList list = Build();
    // The popup has order 3 and is drawn last, after the window's clips were popped. It therefore
    // pushes both clips again for itself.
    EXPECT_EQ(Outline(list), (std::vector<std::string>{"[", "strip", "[", "cell", "]", "]", "after", "[", "[",
                                                       "popup", "]", "]"}));
    const auto& commands = list.Commands();
    EXPECT_EQ((RectF{commands[0].x, commands[0].y, commands[0].w, commands[0].h}),
              (RectF{260, 590, 200, 100}));
    // On its own the inner rectangle spans y 540 to 740; the outer clip cuts that to 590 to 690,
    // while x 360 to 460 already lies inside.
    EXPECT_EQ((RectF{commands[2].x, commands[2].y, commands[2].w, commands[2].h}),
              (RectF{360, 590, 100, 100}))
        << "the inner clip is intersected with the outer one";
}

TEST_F(UiRendererTest, NeedsRebuildOnlyAfterAVisibleChange) {
    Canvas* root = MakeRootCanvas("UIRoot");
    RectTransform* holder = MakeRect(&root->Owner(), "Holder", {100, 100});
    Image* image = Textured(&holder->Owner(), "img", {10, 10});
    EXPECT_TRUE(UiRenderer::Instance().NeedsRebuild());
    // Building settles the pending change, so the flag must be down until something visible
    // changes.
    Build();
    EXPECT_FALSE(UiRenderer::Instance().NeedsRebuild());
    Frames(3);
    EXPECT_FALSE(UiRenderer::Instance().NeedsRebuild()) << "frames without changes";

    // The steps run in order on one scene and build on each other: the holder collapses before it
    // is restored, and the image is switched off before it is switched on.
    const std::vector<std::function<void()>> changes = {
        [&] {
            image->GetTransform().SetLocalPosition({5, 0, 0});
        },
        [&] {
            holder->GetTransform().SetLocalScale({2, 2, 2});
        },
        [&] {
            holder->GetTransform().SetLocalScale({0, 0, 0});
        },
        // Collapsed, the image drew nothing; its parent alone brings it back.
        [&] {
            holder->GetTransform().SetLocalScale({1, 1, 1});
        },
        [&] {
            image->SetColor({0, 1, 0, 1});
        },
        [&] {
            image->GetRectTransform()->SetSizeDelta({20, 20});
        },
        [&] { image->Owner().SetActive(false); },
        [&] { image->Owner().SetActive(true); },
        [&] { root->Owner().AddComponent<CanvasGroup>()->SetAlpha(0.5f); },
        [&] { Screen::SetSize(800, 1280); },
        [&] {
            // Destroy takes effect when the frame runs, so one frame passes before the check. This
            // step must stay last, as the image pointer is dead afterwards.
            SceneObject::Destroy(&image->Owner());
            Frames(1);
        },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        EXPECT_TRUE(UiRenderer::Instance().NeedsRebuild()) << "change " << i;
        Build();
        // Each round has to end settled, or the next change would pass on a flag left over from
        // this one.
        EXPECT_FALSE(UiRenderer::Instance().NeedsRebuild()) << "after rebuilding for change " << i;
    }
}

}  // namespace
