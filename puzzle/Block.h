#pragma once

#include "puzzle/LevelTypes.h"
#include "puzzle/TileElement.h"

namespace engine {
class SceneObject;
}

namespace Quillon::Game::Common {

class Block : public TileElement {
public:
    BlockType type = BlockType::Block1;
    // The block carries a piece, shown by its child "Ball".
    bool havePice = false;

    static void Register();
};

// The block of a board element; nullptr for no element or one that is not a block (a booster).
const Block* BlockOf(const engine::SceneObject* element);
// An element that is a block of a colour kind.
bool IsColorBlock(const engine::SceneObject* element);

}  // namespace Quillon::Game::Common
