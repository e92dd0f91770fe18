#include "puzzle/Blocker.h"

namespace Quillon::Game::Common {

// The kind is "blockerType" in a template, where "type" names the component.
void Blocker::Register() {
    AddElementMethods(engine::ComponentTypes::Register<Blocker>(
        "Quillon.Game.Common.Blocker", ElementFields<Blocker>().Add("blockerType", &Blocker::type)));
}

}  // namespace Quillon::Game::Common
