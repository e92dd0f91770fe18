/*
 * Registers the puzzle's component types with the engine, so each new puzzle component needs a
 * line here. The shared reward components go first, then the puzzle's own behind a once flag.
 */
#include "puzzle/PuzzleComponents.h"

#include "common/RewardCommonComponents.h"
#include "puzzle/Block.h"
#include "puzzle/Blocker.h"
#include "puzzle/BombButton.h"
#include "puzzle/Booster.h"
#include "puzzle/BuyItemView.h"
#include "puzzle/CellLight.h"
#include "puzzle/CellParticles.h"
#include "puzzle/ClickGamePlayView.h"
#include "puzzle/ClickPlayRewardView.h"
#include "puzzle/ElementObjectPool.h"
#include "puzzle/GamePools.h"
#include "puzzle/HightSprite.h"
#include "puzzle/LevelStarBox.h"
#include "puzzle/ScoreAwardText.h"
#include "puzzle/SettleView.h"
#include "puzzle/StarProgressBar.h"
#include "puzzle/TileElement.h"

#include <mutex>

namespace Quillon::Game::Common {

void RegisterPuzzleComponents() {
    // Outside the once flag, so this runs on every call.
    Pim::RegisterRewardCommonComponents();
    static std::once_flag once;
    // Later calls skip the block, and a concurrent caller waits until it has finished. If a
    // registration throws, the flag stays unset and the next call runs the list again from the
    // top. A leading :: names a class at global scope.
    std::call_once(once, [] {
        Quillon::Core::PooledObject::Register();
        Quillon::Core::ElementObjectPool::Register();
        Quillon::Core::AutoDestoryPooled::Register();
        ::AutoHide::Register();
        TileElement::Register();
        Block::Register();
        Blocker::Register();
        Booster::Register();
        GamePools::Register();
        ::StarProgressBar::Register();
        ::LevelStarBox::Register();
        ::ScoreAwardText::Register();
        ::CellLight::Register();
        ::CellParticles::Register();
        ::HightSprite::Register();
        ::ClickGamePlayView::Register();
        ::BombButton::Register();
        ::BuyItemView::Register();
        ::SettleView::Register();
        ::ClickPlayRewardView::Register();
    });
}

}  // namespace Quillon::Game::Common
