// Every entrance view and pop-up at the screen shapes players have: the topmost view's buttons and
// texts lie inside the screen, every text as drawn fits its rectangle and no label is wider than
// its button, no two buttons overlap (board cells included), and each button has a point where a
// tap reaches it and nothing else. The modal mask and the views beneath do not count.
#include "app/ModuleBoot.h"
#include "app/Options.h"
#include "app/UiAccess.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectF.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenConversions.h"
#include "engine/ui/Text.h"
#include "frame/views/BaseUI.h"
#include "frame/views/UIManager.h"
#include "minigames/slot/PimSlotRewardView.h"
#include "puzzle/BuyItemView.h"
#include "puzzle/ClickPlayRewardView.h"
#include "puzzle/SettleView.h"
#include "rewards/TurnRewardView.h"
#include "state/ConfigManager.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::RectF;

struct Shape {
    const char* name;
    int width;
    int height;
};

const Shape SHAPES[] = {
    {"Phone9x16", 720, 1280}, {"Phone9x19_5", 720, 1560},     {"Phone9x21", 720, 1680},
    {"Tablet3x4", 960, 1280}, {"Phone1080x2340", 1080, 2340},
};

// How a view is brought to the top: the entrance booted, then the pop-up (if any) opened the way
// its caller opens it, then the state the case looks at played.
struct ViewCase {
    const char* name;
    const char* entrance;
    // The view that must end on top.
    const char* view;
    // Opens the pop-up over the entrance's view; empty for the entrance's view itself.
    std::function<void()> open;
    // Seconds of play after the view opened, so buttons shown later are shown.
    double settle;
    // Plays on to the state under test; may be empty.
    std::function<void()> play;
    // An object of the views beneath (a path under the view layer) that the view's buttons and
    // texts keep clear of; none when empty.
    const char* clearOf = "";
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << " x " << shape.height; }

void PrintTo(const ViewCase& view, std::ostream* out) { *out << view.name; }

template <class T>
std::function<void()> Opens(const char* viewName, std::function<void(T&)> setUp = {}) {
    return [viewName, setUp] {
        Pim::UIManager::Instance().Show<T>(viewName, [setUp](T* view) {
            if (view && setUp) setUp(*view);
        });
    };
}

std::function<void()> OpensBare(const char* viewName) { return Opens<Pim::BaseUI>(viewName); }

// The rectangle of an object in design units, origin top left, or an empty one without a place.
RectF DesignRect(const engine::SceneObject& object) {
    const auto rect = app::ui_access::ScreenRect(object);
    if (!rect) return {};
    const float design = 1.0f / std::max(app::ui_access::ScaleFactor(), 1e-6f);
    return {(*rect)[0] * design, (*rect)[1] * design, (*rect)[2] * design, (*rect)[3] * design};
}

std::string Describe(const RectF& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

// Screen pixels per unit of an object's own rectangle, along its width (turned or not).
float PixelsPerUnit(const engine::SceneObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::Canvas::Of(object);
    if (!rect || !canvas || rect->Rect().width <= 0) return 0;
    const auto corners = rect->WorldCorners();
    const engine::Vec2 a = engine::WorldToScreenPoint(canvas->RenderCamera(), corners[0]);
    const engine::Vec2 b = engine::WorldToScreenPoint(canvas->RenderCamera(), corners[3]);
    return std::hypot(b.x - a.x, b.y - a.y) / rect->Rect().width;
}

// The widest line of a text as the renderer draws it (at its size in pixels), over the width of
// its rectangle in pixels.
float DrawnWidthShare(const engine::Text& text) {
    const float pixels = PixelsPerUnit(text.Owner());
    const float width = text.GetRectTransform()->Rect().width * pixels;
    if (width <= 0) return 0;
    float widest = 0;
    for (const std::string& line : text.VisibleLines())
        widest = std::max(widest,
                          engine::FontMetrics::Current().MeasureLine(line, text.FittedFontSize() * pixels).x);
    return widest / width;
}

bool IsButton(const engine::SceneObject& object) {
    for (const auto& component : object.Components())
        if (dynamic_cast<const engine::PointerClickHandler*>(component.get()) && component->Enabled() &&
            !component->IsDestroying())
            return true;
    return false;
}

void Collect(engine::SceneObject& object, std::vector<engine::SceneObject*>& buttons,
             std::vector<engine::SceneObject*>& texts) {
    if (!object.ActiveInHierarchy()) return;
    if (IsButton(object)) buttons.push_back(&object);
    if (const auto* text = object.GetComponent<engine::Text>(); text && !text->GetText().empty())
        texts.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), buttons, texts);
}

bool IsWithin(const engine::SceneObject* object, const engine::SceneObject& ancestor) {
    for (; object; object = object->Parent())
        if (object == &ancestor) return true;
    return false;
}

class ViewLayoutTest : public testing_support::ModuleTest,
                       public testing::WithParamInterface<std::tuple<ViewCase, Shape>> {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        font = engine::SdlFont::Open();
        ASSERT_TRUE(font) << "the UI font is installed by the dev script";
        engine::FontMetrics::Install(font);
    }

    void TearDown() override {
        engine::FontMetrics::Install(nullptr);
        ModuleTest::TearDown();
    }

    std::shared_ptr<engine::SdlFont> font;
};

// The virtual clock, for the plays of the cases.
struct Clock : testing_support::ModuleTest {
    using ModuleTest::Frames;
    using ModuleTest::Seconds;
};

// A tap through the same hit test as a finger, at the centre of an object.
void Tap(const std::string& path) {
    engine::SceneObject* object = Pim::UIManager::Instance().UIRoot->Find(path);
    ASSERT_NE(object, nullptr) << "no object at " << path;
    const auto rect = app::ui_access::ScreenRect(*object);
    ASSERT_TRUE(rect) << path << " has no place on screen";
    const engine::Vec2 centre{(*rect)[0] + (*rect)[2] / 2, (*rect)[1] + (*rect)[3] / 2};
    app::ui_access::PointerDown(centre, 0);
    Clock::Frames(1);
    app::ui_access::PointerUp(centre, 0);
    Clock::Frames(1);
}

void PickThreeCards(const char* viewName) {
    for (int card = 1; card <= 3; ++card) {
        Tap("ViewLayer/" + std::string(viewName) + "/Content/Cards/Card" + std::to_string(card));
        Clock::Seconds(0.5);
    }
    Clock::Seconds(3);
}

Pim::TurnTabRewardData FirstWheelPrize() {
    const auto& rewards = Pim::ConfigManager::Instance().turnTabRewardConfig.rewards;
    return rewards.empty() ? Pim::TurnTabRewardData{} : rewards.front();
}

const ViewCase VIEWS[] = {
    {"Puzzle", "Puzzle", "ClickGamePlay", {}, 0, {}},
    {"ScratchCard", "ScratchCard", "PimScratchCardView", {}, 0, {}},
    {"Slot", "Slot", "PimSlotView", {}, 0, {}},
    {"Settle",
     "Puzzle",
     "Settle",
     Opens<SettleView>("Settle", [](SettleView& v) { v.SetPararm(3, nullptr); }),
     3,
     {}},
    {"ClickPlayReward",
     "Puzzle",
     "ClickPlayReward",
     Opens<ClickPlayRewardView>("ClickPlayReward", [](ClickPlayRewardView& v) { v.InitReward(); }),
     2,
     {}},
    // The wheel in mid-spin, its labels at every angle, below the counters its prize flies to.
    {"Turntable", "Puzzle", "Turntable", OpensBare("Turntable"), 1.5, {}, "ClickGamePlay/Top"},
    {"TurnReward",
     "Puzzle",
     "TurnReward",
     Opens<Pim::TurnRewardView>("TurnReward", [](Pim::TurnRewardView& v) { v.SetData(FirstWheelPrize()); }),
     3,
     {}},
    // The cards dealt face down, and after three picks with the again and close buttons.
    {"LuckCard", "Puzzle", "LuckCard", OpensBare("LuckCard"), 6, {}},
    {"LuckCardPicked", "Puzzle", "LuckCard", OpensBare("LuckCard"), 6, [] { PickThreeCards("LuckCard"); }},
    {"LuckCardView", "Puzzle", "LuckCardView", OpensBare("LuckCardView"), 6, {}},
    {"BuyItemBomb",
     "Puzzle",
     "BuyItem",
     Opens<BuyItemView>("BuyItem", [](BuyItemView& v) { v.SetParams(BuyItemView::RewardType::BoomItem); }),
     3,
     {}},
    {"BuyItemSort",
     "Puzzle",
     "BuyItem",
     Opens<BuyItemView>("BuyItem", [](BuyItemView& v) { v.SetParams(BuyItemView::RewardType::ChangeItem); }),
     3,
     {}},
    {"Setting", "Puzzle", "Setting", OpensBare("Setting"), 2, {}},
    {"PimSlotRewardView",
     "Slot",
     "PimSlotRewardView",
     Opens<Pim::PimSlotRewardView>("PimSlotRewardView",
                                   [](Pim::PimSlotRewardView& v) {
                                       v.SetReward({{{2, 1}}, {{1, 2}}, {{2, 3}}}, {1.5f, 30, 0.25f}, {});
                                   }),
     3,
     {}},
};

TEST_P(ViewLayoutTest, ButtonsAndTextsOfTheTopViewAreInsideTheScreenAndEachButtonCanBeTapped) {
    const auto& [view, shape] = GetParam();
    app::ui_access::SetScreenSize(shape.width, shape.height);
    app::Options options;
    options.entrance = view.entrance;
    app::BootModule(options);
    Seconds(4);
    if (view.open) {
        view.open();
        Seconds(view.settle);
    }
    if (view.play) view.play();
    Frames(1);

    Pim::UIManager& views = Pim::UIManager::Instance();
    ASSERT_FALSE(views.viewList.empty()) << "no view is open";
    Pim::BaseUI* top = views.viewList.back().Get();
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->Owner().Name(), view.view) << "the view on top";

    const float design = 1.0f / std::max(app::ui_access::ScaleFactor(), 1e-6f);
    const RectF screen{0, 0, static_cast<float>(shape.width) * design,
                       static_cast<float>(shape.height) * design};
    const std::string where = std::string(view.view) + " at " + std::to_string(shape.width) + " x " +
                              std::to_string(shape.height) + " (" + Describe(screen) + " design units): ";
    constexpr float SLACK = 0.5f;
    const auto inside = [&](const RectF& r) {
        return r.x >= -SLACK && r.y >= -SLACK && r.XMax() <= screen.width + SLACK &&
               r.YMax() <= screen.height + SLACK;
    };

    std::vector<engine::SceneObject*> buttons;
    std::vector<engine::SceneObject*> texts;
    Collect(top->Owner(), buttons, texts);
    EXPECT_FALSE(buttons.empty() && texts.empty()) << where << "nothing to look at";

    for (const engine::SceneObject* button : buttons) {
        const RectF r = DesignRect(*button);
        EXPECT_TRUE(inside(r)) << where << "the button " << button->Path() << " at " << Describe(r)
                               << " reaches past the screen";
    }
    for (const engine::SceneObject* text : texts) {
        const RectF r = DesignRect(*text);
        EXPECT_TRUE(inside(r)) << where << "the text " << text->Path() << " \""
                               << text->GetComponent<engine::Text>()->GetText() << "\" at " << Describe(r)
                               << " reaches past the screen";
        // Measured at the size it is drawn at, the text fits its rectangle (a pixel to spare).
        const auto* shown = text->GetComponent<engine::Text>();
        const float pixelWidth = shown->GetRectTransform()->Rect().width * PixelsPerUnit(*text);
        EXPECT_LE(DrawnWidthShare(*shown), 1 + 1 / std::max(pixelWidth, 1.0f))
            << where << "the text " << text->Path() << " \"" << shown->GetText() << "\" is drawn "
            << DrawnWidthShare(*shown) * 100 << " % as wide as its rectangle";
        // A label is part of its button; a text that shrinks to fit may fill its rectangle, so the
        // rectangle must not be wider than the button.
        for (const engine::SceneObject* button : buttons) {
            if (button == text || !IsWithin(text, *button)) continue;
            const RectF b = DesignRect(*button);
            EXPECT_LE(r.width, b.width + SLACK)
                << where << "the label " << text->Path() << " at " << Describe(r)
                << " is wider than its button at " << Describe(b);
        }
    }
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            if (IsWithin(buttons[i], *buttons[j]) || IsWithin(buttons[j], *buttons[i])) continue;
            const RectF a = DesignRect(*buttons[i]);
            const RectF b = DesignRect(*buttons[j]);
            const RectF both = RectF::Intersect(a, b);
            EXPECT_FALSE(both.width > SLACK && both.height > SLACK)
                << where << "the buttons " << buttons[i]->Path() << " at " << Describe(a) << " and "
                << buttons[j]->Path() << " at " << Describe(b) << " overlap";
        }

    if (*view.clearOf) {
        const engine::SceneObject* beneath = views.UIRoot->Find("ViewLayer/" + std::string(view.clearOf));
        ASSERT_NE(beneath, nullptr) << "no " << view.clearOf;
        const RectF kept = DesignRect(*beneath);
        std::vector<engine::SceneObject*> shown = buttons;
        shown.insert(shown.end(), texts.begin(), texts.end());
        for (const engine::SceneObject* object : shown) {
            const RectF both = RectF::Intersect(DesignRect(*object), kept);
            EXPECT_FALSE(both.width > SLACK && both.height > SLACK)
                << where << object->Path() << " at " << Describe(DesignRect(*object)) << " covers "
                << view.clearOf << " at " << Describe(kept);
        }
    }

    // Some point of each button, on the screen, takes a tap for that button.
    constexpr int SAMPLES = 9;
    for (engine::SceneObject* button : buttons) {
        const auto rect = app::ui_access::ScreenRect(*button);
        ASSERT_TRUE(rect);
        bool reached = false;
        std::string front = "nothing";
        for (int sy = 0; sy < SAMPLES && !reached; ++sy)
            for (int sx = 0; sx < SAMPLES && !reached; ++sx) {
                const engine::Vec2 p{(*rect)[0] + (*rect)[2] * (static_cast<float>(sx) + 0.5f) / SAMPLES,
                                     (*rect)[1] + (*rect)[3] * (static_cast<float>(sy) + 0.5f) / SAMPLES};
                if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(shape.width) ||
                    p.y > static_cast<float>(shape.height))
                    continue;
                const auto hits = app::ui_access::Raycast(p);
                if (!hits.empty() && IsWithin(hits.front(), *button)) reached = true;
                else if (!hits.empty() && sx == SAMPLES / 2 && sy == SAMPLES / 2)
                    front = hits.front()->Path();
            }
        EXPECT_TRUE(reached) << where << "no tap reaches the button " << button->Path() << " at "
                             << Describe(DesignRect(*button)) << " (its centre reaches " << front << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ViewLayoutTest,
                         testing::Combine(testing::ValuesIn(VIEWS), testing::ValuesIn(SHAPES)),
                         [](const testing::TestParamInfo<std::tuple<ViewCase, Shape>>& param) {
                             return std::string(std::get<0>(param.param).name) + "_" +
                                    std::get<1>(param.param).name;
                         });

}  // namespace
