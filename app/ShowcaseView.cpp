/*
 * Keeps a tap count and draws a label, a bar and a counter from it. Start hooks the button to
 * OnClaim and draws the first state; each tap raises the count, and Show then recomputes whichever
 * of the three are set from taps alone.
 */
#include "app/ShowcaseView.h"

#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace app {

void ShowcaseView::Register() {
    engine::ComponentTypes::Register<ShowcaseView>("ShowcaseView", engine::FieldSet<ShowcaseView>()
                                                                       .Add("label", &ShowcaseView::label)
                                                                       .Add("bar", &ShowcaseView::bar)
                                                                       .Add("counter", &ShowcaseView::counter));
}

void ShowcaseView::Start() {
    if (auto* button = Owner().Find("Panel/Button")) {
        if (auto* b = button->GetComponent<engine::Button>()) b->onClick.AddListener([this] { OnClaim(); });
    }
    Show();
}

void ShowcaseView::OnClaim() {
    ++taps;
    Show();
    if (auto* button = Owner().Find("Panel/Button")) {
        // Two yoyo loops take the scale to 1.12 and back.
        engine::Tween::Scale(button, 1.12f, 0.12f).SetLoops(2, engine::LoopType::Yoyo);
    }
}

void ShowcaseView::Show() {
    if (counter) counter->SetText("已领取 " + std::to_string(taps) + " 次 · Claimed " + std::to_string(taps));
    // Cycles through quarters and is never empty: 0 taps gives 0.25, 3 gives 1.0, and 4 starts
    // again at 0.25.
    if (bar) bar->SetFillAmount(static_cast<float>(taps % 4 + 1) / 4.0f);
    if (label) label->SetText(taps == 0 ? "领取 Claim" : "再领 Again");
}

}  // namespace app
