/*
 * Connects a booster button to the puzzle view above it in the scene: Press looks that view up on
 * each press and passes the request on, and the view calls UpdateAmount when a bomb has been
 * spent.
 */
#include "puzzle/BombButton.h"

#include "engine/core/Log.h"
#include "engine/template/ComponentType.h"
#include "engine/template/EnumCodec.h"
#include "puzzle/ClickGamePlayView.h"

#include <string>

void BombButton::Register() {
    engine::ComponentTypes::Register<BombButton>("BombButton",
                                                 engine::FieldSet<BombButton>()
                                                     .Add("boosterType", &BombButton::boosterType)
                                                     .Add("amountGroup_Obj", &BombButton::amountGroup_Obj)
                                                     .Add("moreGroup_Obj", &BombButton::moreGroup_Obj)
                                                     .Add("amount_Text", &BombButton::amount_Text))
        .Method("Press", &BombButton::Press);
}

void BombButton::UpdateAmount(int amount) {
    // A button without a text still works; it just shows no number.
    if (amount_Text) amount_Text->SetText(std::to_string(amount));
}

void BombButton::Press() {
    auto* view = Owner().GetComponentInParent<ClickGamePlayView>();
    if (!view) {
        engine::Log::Error("BombButton: the button is not on a puzzle view");
        return;
    }
    // Only the bomb hands itself over, because the view keeps it to refresh its amount once the
    // bomb is used.
    if (boosterType == BoosterType::Dynamite) view->EnableBoosterMode(this);
    else view->ChangeAllBlockClick();
}
