/*
 * A board tile that carries a booster kind, set from the template's "boosterType" field.
 */
#pragma once

#include "puzzle/TileElement.h"
#include "state/BoosterType.h"

namespace Quillon::Game::Common {

class Booster : public TileElement {
public:
    BoosterType type = BoosterType::HorizontalBomb;

    static void Register();
};

}  // namespace Quillon::Game::Common
