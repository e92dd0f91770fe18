#include "puzzle/Block.h"

namespace Quillon::Game::Common {

// The kind is "blockType" in a template, where "type" names the component.
void Block::Register() {
    AddElementMethods(engine::ComponentTypes::Register<Block>(
        "Quillon.Game.Common.Block",
        ElementFields<Block>().Add("blockType", &Block::type).Add("havePice", &Block::havePice)));
}

}  // namespace Quillon::Game::Common
