// The boosters of the puzzle view: the buttons that arm them, the bomb and the change-all.
#include "engine/core/SceneObject.h"
#include "frame/sound/SoundManager.h"
#include "frame/views/UIManager.h"
#include "host/NativePlatform.h"
#include "puzzle/BoardRules.h"
#include "puzzle/BombButton.h"
#include "puzzle/BuyItemView.h"
#include "puzzle/ClickGamePlayView.h"
#include "state/LevelCtrl.h"

#include <algorithm>
#include <memory>
#include <vector>

using Quillon::Game::Common::BoardGrid;
using Quillon::Game::Common::Move;

namespace {

constexpr const char* PAGE = "game主界面";
constexpr const char* BOOM_SOUND = "Audio/Sound/boom";

// SetParams runs the popup's Init again for the wanted booster, whatever type its template named.
void OpenBuyItem(BuyItemView::RewardType type) {
    Pim::UIManager::Instance().Show<BuyItemView>(BuyItemView::VIEW_NAME, [type](BuyItemView* view) {
        if (view) view->SetParams(type);
    });
}

}  // namespace

// Only arms the bomb; the stock goes down in ApplyBooster, when a block is tapped. A missing model
// counts as an empty stock and opens the purchase popup.
void ClickGamePlayView::EnableBoosterMode(BombButton* boosterButton) {
    if (board.isClickBlock) return;
    Pim::NativePlatform::Instance().TraceElementClick(PAGE, "主界面_炸弹");
    const LevelModel* model = LevelCtrl::Model();
    if (model && model->Booms() > 0) {
        Pim::SoundManager::Instance().PlaySound("Audio/Sound/click_2");
        boosters.ArmBomb(boosterButton);
        boosters.FadeOverlayIn(setBombPanel);
        return;
    }
    Pim::SoundManager::Instance().PlaySound("Audio/Sound/appear_1");
    OpenBuyItem(BuyItemView::RewardType::BoomItem);
}

void ClickGamePlayView::ChangeAllBlockClick() {
    if (board.isClickBlock) return;
    Pim::NativePlatform::Instance().TraceElementClick(PAGE, "主界面_转换");
    const LevelModel* model = LevelCtrl::Model();
    if (model && model->ChangeBooms() > 0) {
        Pim::SoundManager::Instance().PlaySound("Audio/Sound/popreward");
        boosters.ArmChangeAll();
        boosters.FadeOverlayIn(setBombPanel);
        return;
    }
    Pim::SoundManager::Instance().PlaySound("Audio/Sound/appear_1");
    OpenBuyItem(BuyItemView::RewardType::ChangeItem);
}

// Spends the armed booster. In change mode it does not matter which block was tapped, since the
// move covers the board. Disarming leaves isClickBlock set; the settling that follows releases it.
void ClickGamePlayView::ApplyBooster(engine::SceneObject* block) {
    // The board a booster leaves is new: the group check made before it no longer holds.
    board.suggestedCell = false;
    if (boosters.changeMode) {
        ChangeAllBlock();
        boosters.Disarm();
        boosters.FadeOverlayOut(setBombPanel);
        return;
    }
    board.isPlayBlockDes = true;
    if (LevelModel* model = LevelCtrl::Model()) {
        const int left = model->Booms() - 1;
        model->Booms(left);
        if (boosters.currentBoosterButton) boosters.currentBoosterButton->UpdateAmount(left);
    }
    boosters.Disarm();
    boosters.FadeOverlayOut(setBombPanel);
    DestroyBooster(block);
}

// Clears the bomb's cells in a single step, without the layer waits of DestroyBlock, and pays them
// as one clear.
void ClickGamePlayView::DestroyBooster(engine::SceneObject* blockToDestroy) {
    Pim::SoundManager::Instance().PlaySound(BOOM_SOUND);
    Cells blocksToDestroy;
    for (int cell : Quillon::Game::Common::BombCells(Grid(), CellOf(blockToDestroy)))
        blocksToDestroy.push_back(tileEntities[static_cast<size_t>(cell)]);
    const engine::Vec3 tapped = blockToDestroy ? blockToDestroy->GetTransform().Position() : engine::Vec3{};
    std::vector<int> tileScores;
    int colour = 0;
    for (const auto& element : blocksToDestroy) {
        const int cell = CellOf(element.Get());
        // An emptied cell in the bomb's range gives a null reference, for which CellOf returns -1.
        if (cell < 0) continue;
        colour += GetDestoryCubeAmount(element.Get());
        PlayCubeSound(1);
        tileScores.push_back(DestroyTileEntity(element.Get(), cell));
    }
    RewardClear(Quillon::Game::Common::ClearScore(tileScores, levelConfig.width), colour, tapped);
    boardRoutines.push_back(StartRoutine(ApplyGravityAsync()));
}

// Rearranges the board. The source cells are all emptied first and the elements read from the copy
// in before, because one move's target can be another's source: with 0 to 1 and 1 to 0, writing in
// place would lose one of the two elements.
void ClickGamePlayView::ChangeAllBlock() {
    BoardGrid grid = Grid();
    if (!grid.Valid()) return;
    const std::vector<Move> moves = Quillon::Game::Common::ChangeAllMoves(grid);
    const Cells before = tileEntities;
    for (const Move& move : moves) tileEntities[static_cast<size_t>(move.from)] = nullptr;
    // All moves are as long, so they end together: input comes back one move before the last.
    const int release = std::max(static_cast<int>(moves.size()) - 1, 0);
    // Shared, as the callbacks run after this method has returned. With 5 moves release is 4: the
    // fourth finish settles the board, and the fifth raises the count to 5, which matches nothing.
    auto finished = std::make_shared<int>(0);
    engine::Ref<ClickGamePlayView> self(this);
    for (const Move& move : moves) {
        const auto to = static_cast<size_t>(move.to);
        const engine::Ref<engine::SceneObject>& element = before[static_cast<size_t>(move.from)];
        tileEntities[to] = element;
        BlockMove(element.Get(), tilesPosition[to], [self, finished, release] {
            if (++*finished == release && self) self->ChangeAllSettled();
        });
    }
    if (LevelModel* model = LevelCtrl::Model()) model->ChangeBooms(model->ChangeBooms() - 1);
    // With no move or just one, release is 0, and a count that is raised before it is compared
    // cannot match it, so the settling is called here.
    if (release == 0) ChangeAllSettled();
}

// The end check comes before the input is released, so a board without a group is marked finished
// before the next tap.
void ClickGamePlayView::ChangeAllSettled() {
    CheckEndGame();
    board.isClickBlock = false;
}
