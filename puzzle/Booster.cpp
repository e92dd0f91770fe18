#include "puzzle/Booster.h"

namespace Quillon::Game::Common {

// The kind is "boosterType" in a template, where "type" names the component.
void Booster::Register() {
    AddElementMethods(engine::ComponentTypes::Register<Booster>(
        "Quillon.Game.Common.Booster", ElementFields<Booster>().Add("boosterType", &Booster::type)));
}

}  // namespace Quillon::Game::Common
