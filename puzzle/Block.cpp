#include "puzzle/Block.h"

#include "engine/core/SceneObject.h"

namespace Quillon::Game::Common {

// The kind is "blockType" in a template, where "type" names the component.
void Block::Register() {
    AddElementMethods(engine::ComponentTypes::Register<Block>(
        "Quillon.Game.Common.Block",
        ElementFields<Block>().Add("blockType", &Block::type).Add("havePice", &Block::havePice)));
}

const Block* BlockOf(const engine::SceneObject* element) {
    return element ? element->GetComponent<Block>() : nullptr;
}

bool IsColorBlock(const engine::SceneObject* element) {
    const Block* block = BlockOf(element);
    return block && IsColorKind(block->type);
}

}  // namespace Quillon::Game::Common
