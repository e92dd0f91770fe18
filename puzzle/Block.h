#pragma once

#include "puzzle/LevelTypes.h"
#include "puzzle/TileElement.h"

namespace Quillon::Game::Common {

class Block : public TileElement {
public:
    BlockType type = BlockType::Block1;
    // The block carries a piece, shown by its child "Ball".
    bool havePice = false;

    static void Register();
};

}  // namespace Quillon::Game::Common
