/*
 * Supplies the board with pooled objects: elements for level tiles, and effects for cleared
 * blocks. GetTileEntity lets SourceOfTile choose the pool, and Take fetches a copy and checks that
 * it is a TileElement. GetParticles and GetLight choose by the block's type through
 * FromColourPool. Awake must have filled blockPools before a random-colour tile can be served; the
 * fixed sources read their members directly.
 */
#include "puzzle/GamePools.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "puzzle/Block.h"
#include "puzzle/TileMapping.h"

#include <algorithm>
#include <string>

namespace Quillon::Game::Common {

using Quillon::Core::ElementObjectPool;

// The order gives the index its meaning: entry 0 is block1Pool and entry 4 is block5Pool. Unset
// pools keep their place, so the later ones do not shift. These are copies, so a member reassigned
// afterwards does not change the list.
void GamePools::Awake() { blockPools = {block1Pool, block2Pool, block3Pool, block4Pool, block5Pool}; }

// poolName serves only the error messages. A null from GetObject is passed on without another
// line, because the pool logs its own failure.
TileElement* GamePools::Take(const PoolRef& pool, const char* poolName) {
    ElementObjectPool* source = pool.Get();
    if (!source) {
        engine::Log::Error(std::string("GamePools: ") + poolName + " is not set; the tile gets no element");
        return nullptr;
    }
    engine::SceneObject* obj = source->GetObject();
    if (!obj) return nullptr;
    if (auto* element = obj->GetComponent<TileElement>()) return element;
    engine::Log::Error(std::string("GamePools: the copies of ") + poolName + " carry no TileElement");
    // GetObject has already shown the copy, so it is handed back to be hidden instead of staying
    // visible on the board.
    source->ReturnObject(obj);
    return nullptr;
}

TileElement* GamePools::GetTileEntity(const LevelConfig& level, const LevelTile& tile) {
    // An empty source means that the tile gets no element, and no pool is touched.
    const std::optional<ElementSource> source = SourceOfTile(tile);
    if (!source) return nullptr;
    switch (*source) {
        case ElementSource::Block1Pool: return Take(block1Pool, "block1Pool");
        case ElementSource::Block2Pool: return Take(block2Pool, "block2Pool");
        case ElementSource::Block3Pool: return Take(block3Pool, "block3Pool");
        case ElementSource::Block4Pool: return Take(block4Pool, "block4Pool");
        case ElementSource::Block5Pool: return Take(block5Pool, "block5Pool");
        case ElementSource::RandomColour: {
            // The colour counts from 0 while the pool names count from 1: colour 2 takes
            // blockPools[2], which is reported as block3Pool.
            const std::optional<int> colour = RandomColourPool(level);
            if (!colour) return nullptr;
            const auto index = static_cast<size_t>(*colour);
            // One comparison covers both ends, since a negative colour becomes a huge size_t. It
            // also catches an empty blockPools before Awake has run.
            if (index >= blockPools.size()) {
                engine::Log::Error("GamePools: no block pool for colour " + std::to_string(*colour));
                return nullptr;
            }
            // The string must outlive the call, because Take receives only a pointer to its
            // characters.
            const std::string name = "block" + std::to_string(*colour + 1) + "Pool";
            return Take(blockPools[index], name.c_str());
        }
        case ElementSource::HorizontalBombPool: return Take(horizontalBombPool, "horizontalBombPool");
        case ElementSource::VerticalBombPool: return Take(verticalBombPool, "verticalBombPool");
        case ElementSource::DynamitePool: return Take(dynamitePool, "dynamitePool");
    }
    // Reached only if the source holds a value outside the cases above. With no default label, a
    // compiler can warn when a new source is left unhandled.
    return nullptr;
}

// Taking the array by reference fixes its length at five in the type, so a shorter list does not
// compile. An unset pool gives nullptr without an error line, unlike in Take.
engine::SceneObject* GamePools::FromColourPool(const TileElement* tileEntity, const PoolRef (&pools)[5]) {
    const auto* block = dynamic_cast<const Block*>(tileEntity);
    if (!block) return nullptr;
    const int code = static_cast<int>(block->type);
    // BlockType may hold values that are not one of the pooled colours, so the code is checked
    // before it is used as an index.
    if (code < 0 || code >= BLOCK_POOL_COUNT) return nullptr;
    ElementObjectPool* pool = pools[code].Get();
    return pool ? pool->GetObject() : nullptr;
}

engine::SceneObject* GamePools::GetParticles(const TileElement* tileEntity) {
    // The order must follow the numeric codes of BlockType, because FromColourPool indexes the
    // array with them; swapping two entries would swap the effects of two colours.
    const PoolRef pools[5] = {block1ParticlesPool, block2ParticlesPool, block3ParticlesPool,
                              block4ParticlesPool, block5ParticlesPool};
    return FromColourPool(tileEntity, pools);
}

engine::SceneObject* GamePools::GetLight(const TileElement* tileEntity) {
    // Ordered by BlockType code in the same way as the particle pools.
    const PoolRef pools[5] = {block1LightsPool, block2LightsPool, block3LightsPool, block4LightsPool,
                              block5LightsPool};
    return FromColourPool(tileEntity, pools);
}

namespace {

// Skips unset pools and keeps the first mention of each, in the order given: A, B, A and an unset
// one yield A, B. Two members may name the same pool, and without this a caller would process it
// twice. The linear search is cheap for lists this short.
std::vector<ElementObjectPool*> Distinct(std::initializer_list<const GamePools::PoolRef*> refs) {
    std::vector<ElementObjectPool*> pools;
    for (const GamePools::PoolRef* ref : refs) {
        ElementObjectPool* pool = ref->Get();
        if (pool && std::find(pools.begin(), pools.end(), pool) == pools.end()) pools.push_back(pool);
    }
    return pools;
}

}  // namespace

std::vector<ElementObjectPool*> GamePools::ElementPools() const {
    // The list is written by hand, so a new element pool must be added both here and in AllPools,
    // or a reset of the board would miss it.
    return Distinct({&block1Pool, &block2Pool, &block3Pool, &block4Pool, &block5Pool, &horizontalBombPool,
                     &verticalBombPool, &dynamitePool});
}

// Both arrays are indexed by colour, in step with blocksOfColour. A first entry of 12 raises
// block1ParticlesPool and block1LightsPool to at least 12 idle copies each, and an entry of 0
// makes none.
void GamePools::PrewarmEffects(const std::array<int, 5>& blocksOfColour) {
    const PoolRef* particles[5] = {&block1ParticlesPool, &block2ParticlesPool, &block3ParticlesPool,
                                   &block4ParticlesPool, &block5ParticlesPool};
    const PoolRef* lights[5] = {&block1LightsPool, &block2LightsPool, &block3LightsPool, &block4LightsPool,
                                &block5LightsPool};
    for (size_t colour = 0; colour < blocksOfColour.size(); ++colour) {
        // Prewarm only tops a pool up, so calling this again adds just the copies that are
        // lacking. Unset pools are passed over.
        for (const PoolRef* pool : {particles[colour], lights[colour]})
            if (ElementObjectPool* effects = pool->Get()) effects->Prewarm(blocksOfColour[colour]);
    }
}

std::vector<ElementObjectPool*> GamePools::AllPools() const {
    // Extends the element pools with the particle, booster effect and light pools.
    return Distinct({&block1Pool,
                     &block2Pool,
                     &block3Pool,
                     &block4Pool,
                     &block5Pool,
                     &horizontalBombPool,
                     &verticalBombPool,
                     &dynamitePool,
                     &block1ParticlesPool,
                     &block2ParticlesPool,
                     &block3ParticlesPool,
                     &block4ParticlesPool,
                     &block5ParticlesPool,
                     &boosterSpawnParticlesPool,
                     &horizontalBombParticlesPool,
                     &verticalBombParticlesPool,
                     &dynamiteParticlesPool,
                     &block1LightsPool,
                     &block2LightsPool,
                     &block3LightsPool,
                     &block4LightsPool,
                     &block5LightsPool});
}

void GamePools::Register() {
    // Each string must match the field name used in the view template. blockPools is left out
    // because Awake derives it from the five block pools.
    engine::ComponentTypes::Register<GamePools>(
        "Quillon.Game.Common.GamePools",
        engine::FieldSet<GamePools>()
            .Add("block1Pool", &GamePools::block1Pool)
            .Add("block2Pool", &GamePools::block2Pool)
            .Add("block3Pool", &GamePools::block3Pool)
            .Add("block4Pool", &GamePools::block4Pool)
            .Add("block5Pool", &GamePools::block5Pool)
            .Add("horizontalBombPool", &GamePools::horizontalBombPool)
            .Add("verticalBombPool", &GamePools::verticalBombPool)
            .Add("dynamitePool", &GamePools::dynamitePool)
            .Add("block1ParticlesPool", &GamePools::block1ParticlesPool)
            .Add("block2ParticlesPool", &GamePools::block2ParticlesPool)
            .Add("block3ParticlesPool", &GamePools::block3ParticlesPool)
            .Add("block4ParticlesPool", &GamePools::block4ParticlesPool)
            .Add("block5ParticlesPool", &GamePools::block5ParticlesPool)
            .Add("boosterSpawnParticlesPool", &GamePools::boosterSpawnParticlesPool)
            .Add("horizontalBombParticlesPool", &GamePools::horizontalBombParticlesPool)
            .Add("verticalBombParticlesPool", &GamePools::verticalBombParticlesPool)
            .Add("dynamiteParticlesPool", &GamePools::dynamiteParticlesPool)
            .Add("block1LightsPool", &GamePools::block1LightsPool)
            .Add("block2LightsPool", &GamePools::block2LightsPool)
            .Add("block3LightsPool", &GamePools::block3LightsPool)
            .Add("block4LightsPool", &GamePools::block4LightsPool)
            .Add("block5LightsPool", &GamePools::block5LightsPool));
}

}  // namespace Quillon::Game::Common
