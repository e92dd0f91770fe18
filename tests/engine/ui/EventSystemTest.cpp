/*
 * Feeds pointer events to an EventSystem and checks which components hear of them, in what order,
 * and how buttons and toggles answer. An event goes to the object under the pointer and up through
 * its parents until a handler is found. Click and drag targets are found separately, so they can
 * be different objects. A click needs the primary button and a release over the same target. The
 * recorder writes what reaches the panel into the journal, which Take empties between steps.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ui_test;

// Notes every pointer event it receives as "<label>:<event>:<button>".
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    Recorder(std::vector<std::string>* out, std::string name) : journal(out), label(std::move(name)) {}

    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
    void OnDrag(const PointerEventData& e) override {
        Note("drag", e);
        deltas.push_back(e.delta);
    }
    void OnEndDrag(const PointerEventData& e) override { Note("end", e); }

    std::vector<Vec2> deltas;

private:
    void Note(const char* what, const PointerEventData& e) {
        journal->push_back(label + ":" + what + ":" + std::to_string(e.button));
    }
    // Borrowed from the fixture, so the vector has to outlive the recorder.
    std::vector<std::string>* journal;
    std::string label;
};

// Takes drags only, like a scratch surface.
class DragArea : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    void OnBeginDrag(const PointerEventData&) override { ++begins; }
    void OnDrag(const PointerEventData& e) override { last = e.position; }
    void OnEndDrag(const PointerEventData&) override { ++ends; }
    int begins = 0;
    int ends = 0;
    Vec2 last;
};

class EventSystemTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        root = MakeRootCanvas("UIRoot");
        events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        panel = MakeImage(&root->Owner(), "Panel", {400, 400});
        recorder = panel->Owner().AddComponent<Recorder>(&journal, "panel");
        // The label has no handlers of its own: its events go up to the panel.
        MakeImage(&panel->Owner(), "Label", {100, 50});
    }

    void Tap(Vec2 at, int button = POINTER_PRIMARY) {
        events->PointerDown(at, button);
        events->PointerUp(at, button);
    }

    // Hands over the entries and leaves the journal empty, so the next check sees just what came
    // after.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    Canvas* root = nullptr;
    EventSystem* events = nullptr;
    Image* panel = nullptr;
    Recorder* recorder = nullptr;
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, OnlyThePrimaryButtonClicksAndOnlyOnTheSameTarget) {
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"panel:down:0", "panel:up:0", "panel:click:0"}));
    Tap(ScreenOf({0, 0}), POINTER_SECONDARY);
    EXPECT_EQ(Take(), (std::vector<std::string>{"panel:down:1", "panel:up:1"}));

    // The panel reaches 200 from its centre, so 300 is outside. The release is treated as a move
    // first, which is why a drag begins and ends here without a PointerMove.
    events->PointerDown(ScreenOf({0, 0}));
    events->PointerUp(ScreenOf({300, 0}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"panel:down:0", "panel:begin:0", "panel:drag:0", "panel:up:0",
                                                "panel:end:0"}))
        << "released off the panel: no click";

    // A release without a press and a button number out of range give one warning each and reach
    // no handler.
    events->PointerUp(ScreenOf({0, 0}));
    events->PointerDown(ScreenOf({0, 0}), 7);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Log().Texts(LogLevel::Warning).size(), 2u);
}

TEST_F(EventSystemTest, DragsBeginPastTheThresholdAndEndOnRelease) {
    const Vec2 start = ScreenOf({0, 0});
    events->PointerDown(start);
    events->PointerMove(start + Vec2{6, 0});
    EXPECT_EQ(Take(), (std::vector<std::string>{"panel:down:0"})) << "still under the threshold";
    events->PointerMove(start + Vec2{30, 0});
    events->PointerMove(start + Vec2{30, 12});
    events->PointerUp(start + Vec2{40, 12});
    // A release reports its own movement first, then up, then click, and ends the drag last.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"panel:begin:0", "panel:drag:0", "panel:drag:0", "panel:drag:0",
                                        "panel:up:0", "panel:click:0", "panel:end:0"}))
        << "the dragged object is the click target, so the click stands";
    // The first delta is 24 and not 30 because it counts from the previous move, at 6. The last 10
    // come from the release.
    EXPECT_EQ(recorder->deltas, (std::vector<Vec2>{{24, 0}, {0, 12}, {10, 0}}));
}

TEST_F(EventSystemTest, DraggingAnotherObjectCancelsTheButtonsClick) {
    auto* area = panel->Owner().AddComponent<DragArea>();
    // Disabled, the recorder takes no events, which leaves the panel's drags to DragArea.
    panel->Owner().GetComponent<Recorder>()->SetEnabled(false);
    Image* buttonImage = MakeImage(&panel->Owner(), "Button", {100, 100}, {0, 120});
    int clicks = 0;
    auto* button = buttonImage->Owner().AddComponent<Button>();
    button->onClick.Add([&] { ++clicks; }, nullptr);

    const Vec2 at = ScreenOf({0, 120});
    // The press lands on the button, which handles no drags, so the drag goes to the area on the
    // panel. With two different targets the click is dropped, although the pointer is back on the
    // button at the release.
    events->PointerDown(at);
    events->PointerMove(at + Vec2{0, 20});
    events->PointerMove(at);
    events->PointerUp(at);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(area->begins, 1);
    EXPECT_EQ(area->ends, 1);
    EXPECT_EQ(area->last, at);

    // The dropped click has no effect on the next press.
    Tap(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonsHonourInteractableGroupsAndRemovedListeners) {
    // At y 400 the button is clear of the panel, which ends at 200.
    Image* image = MakeImage(&root->Owner(), "Button", {100, 100}, {0, 400});
    auto* button = image->Owner().AddComponent<Button>();
    button->SetTargetGraphic(image);
    int a = 0;
    int b = 0;
    const ListenerHandle first = button->onClick.Add([&] { ++a; }, nullptr);
    button->onClick.Add([&] { ++b; }, nullptr);
    const Vec2 at = ScreenOf({0, 400});

    events->PointerDown(at);
    EXPECT_EQ(image->GetTint(), button->colors.pressed);
    events->PointerUp(at);
    EXPECT_EQ(image->GetTint(), button->colors.normal);
    EXPECT_EQ(a + b, 2);

    EXPECT_TRUE(button->onClick.Remove(first));
    // A second removal finds nothing and returns false. The other listener stays, so the next tap
    // leaves a at 1 and takes b to 2.
    EXPECT_FALSE(button->onClick.Remove(first));
    Tap(at);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    button->SetInteractable(false);
    EXPECT_EQ(image->GetTint(), button->colors.disabled);
    Tap(at);
    EXPECT_EQ(b, 2);
    button->SetInteractable(true);

    auto* group = root->Owner().AddComponent<CanvasGroup>();
    // The group's flag is a plain field above the button in the hierarchy; it has to count at the
    // next tap without a call to the button.
    group->interactable = false;
    Tap(at);
    EXPECT_EQ(b, 2) << "a canvas group above turned interaction off";
    group->interactable = true;
    button->SetEnabled(false);
    Tap(at);
    EXPECT_EQ(b, 2);
}

TEST_F(EventSystemTest, TogglesFlipShowTheirMarkAndKeepOneOnInAGroup) {
    auto* groupObject = SceneObject::Create("Group", &root->Owner());
    auto* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 2; ++i) {
        Image* background = MakeImage(&root->Owner(), "Toggle" + std::to_string(i), {100, 100},
                                      {static_cast<float>(i) * 200.0f, 500});
        Image* mark = MakeImage(&background->Owner(), "Mark", {50, 50});
        auto* toggle = background->Owner().AddComponent<Toggle>();
        toggle->SetGraphic(mark);
        // The index is captured by value, since the loop variable is gone by the time a tap calls
        // the listener.
        toggle->onValueChanged.Add(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); },
            nullptr);
        toggles.push_back(toggle);
    }
    // Toggles start on. Switching this one off before it joins gives the group exactly one that is
    // on, and the change is not reported to the listener.
    toggles[1]->SetIsOnWithoutNotify(false);
    toggles[0]->SetGroup(group);
    toggles[1]->SetGroup(group);
    // An off toggle hides its mark by setting the tint's alpha to 0.
    EXPECT_FLOAT_EQ(toggles[1]->GetGraphic()->GetTint().a, 0);

    Tap(ScreenOf({200, 500}));
    EXPECT_EQ(changes, (std::vector<std::string>{"0 off", "1 on"})) << "the others switch off first";
    EXPECT_FLOAT_EQ(toggles[0]->GetGraphic()->GetTint().a, 0);
    EXPECT_FLOAT_EQ(toggles[1]->GetGraphic()->GetTint().a, 1);

    // Switching off the one that is on would leave none, so the group refuses it until
    // allowSwitchOff is set.
    Tap(ScreenOf({200, 500}));
    EXPECT_TRUE(toggles[1]->GetIsOn()) << "the group keeps one on";
    group->allowSwitchOff = true;
    Tap(ScreenOf({200, 500}));
    EXPECT_FALSE(toggles[1]->GetIsOn());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(EventSystemTest, TheLastEnabledEventSystemIsCurrentAndADisabledOneIgnoresInput) {
    EXPECT_EQ(EventSystem::Current(), events);
    auto* second = SceneObject::Create("Second")->AddComponent<EventSystem>();
    // Enabling a system makes it current, and disabling it gives the place back to the one before.
    EXPECT_EQ(EventSystem::Current(), second);
    second->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), events);
    // The point lies over the panel, yet nothing reaches the recorder, because the system that
    // gets the press is disabled.
    second->PointerDown(ScreenOf({0, 0}));
    EXPECT_TRUE(Take().empty());
}

}  // namespace
