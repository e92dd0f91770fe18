/*
 * A board element that adds only its kind, None until set.
 */
#pragma once

#include "puzzle/LevelTypes.h"
#include "puzzle/TileElement.h"

namespace Quillon::Game::Common {

class Blocker : public TileElement {
public:
    BlockerType type = BlockerType::None;

    static void Register();
};

}  // namespace Quillon::Game::Common
