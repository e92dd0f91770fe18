#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "puzzle/ElementObjectPool.h"
#include "puzzle/LevelConfig.h"
#include "puzzle/TileElement.h"

#include <array>
#include <vector>

namespace Quillon::Game::Common {

// The element pools of the board, each set in the view template. An element or effect is the
// next object of its pool, shown at scale 1.
class GamePools : public engine::Component {
public:
    using PoolRef = engine::Ref<Quillon::Core::ElementObjectPool>;

    PoolRef block1Pool, block2Pool, block3Pool, block4Pool, block5Pool;
    PoolRef horizontalBombPool, verticalBombPool, dynamitePool;
    PoolRef block1ParticlesPool, block2ParticlesPool, block3ParticlesPool, block4ParticlesPool,
        block5ParticlesPool;
    PoolRef boosterSpawnParticlesPool, horizontalBombParticlesPool, verticalBombParticlesPool,
        dynamiteParticlesPool;
    PoolRef block1LightsPool, block2LightsPool, block3LightsPool, block4LightsPool, block5LightsPool;
    // block1Pool … block5Pool, indexed by ColorBlockType; filled when the component wakes.
    std::vector<PoolRef> blockPools;

    // The element for a tile record of level; nullptr, with an error line, when the tile maps
    // to none, its pool is not set, or the pool's copy is not a board element.
    TileElement* GetTileEntity(const LevelConfig& level, const LevelTile& tile);
    // A fragment effect or a light for a cleared block of kind Block1 … Block5; nullptr for
    // anything else.
    engine::SceneObject* GetParticles(const TileElement* tileEntity);
    engine::SceneObject* GetLight(const TileElement* tileEntity);

    // Every pool the component names, each once.
    std::vector<Quillon::Core::ElementObjectPool*> AllPools() const;
    // The pools of the board's elements (blocks and bombs), each once, for a reset of the board. The
    // effect pools are not among them: their copies give themselves back and serve every level.
    std::vector<Quillon::Core::ElementObjectPool*> ElementPools() const;
    // Makes sure each colour's fragments and lights have an idle copy for every block of that colour
    // (blocksOfColour, by ColorBlockType), so that no clear of the board makes one.
    void PrewarmEffects(const std::array<int, 5>& blocksOfColour);

    static void Register();

protected:
    void Awake() override;

private:
    static engine::SceneObject* FromColourPool(const TileElement* tileEntity, const PoolRef (&pools)[5]);
    TileElement* Take(const PoolRef& pool, const char* poolName);
};

}  // namespace Quillon::Game::Common
