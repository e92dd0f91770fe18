// The boosters of the puzzle view: arming them, the overlay, the bomb and the change-all.
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "frame/sound/SoundManager.h"
#include "frame/views/UIManager.h"
#include "host/NativePlatform.h"
#include "puzzle/Block.h"
#include "puzzle/BoardRules.h"
#include "puzzle/BombButton.h"
#include "puzzle/BuyItemView.h"
#include "puzzle/ClickGamePlayView.h"
#include "state/LevelCtrl.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using Quillon::Game::Common::Block;
using Quillon::Game::Common::BlockType;

namespace {

constexpr const char* PAGE = "game主界面";
constexpr const char* BOOM_SOUND = "Audio/Sound/boom";
constexpr const char* CUBE_SOUND = "Audio/Sound/CubeRemove";
constexpr float OVERLAY_IN_SECONDS = 0.4f;
constexpr float OVERLAY_OUT_SECONDS = 0.2f;

const Block* BlockOf(const engine::SceneObject* object) {
    return object ? object->GetComponent<Block>() : nullptr;
}

// An element the change-all leaves in its cell: an empty block, or anything that is not a block.
bool StaysInPlace(const engine::SceneObject* object) {
    const Block* block = BlockOf(object);
    return !block || block->type == BlockType::Empty;
}

bool Contains(const ClickGamePlayView::Cells& cells, const engine::SceneObject* object) {
    return std::any_of(cells.begin(), cells.end(), [object](const auto& cell) { return cell == object; });
}

void OpenBuyItem(BuyItemView::RewardType type) {
    Pim::UIManager::Instance().Show<BuyItemView>(BuyItemView::VIEW_NAME, [type](BuyItemView* view) {
        if (view) view->SetParams(type);
    });
}

}  // namespace

void ClickGamePlayView::EnableBoosterMode(BombButton* boosterButton) {
    if (isClickBlock) return;
    Pim::NativePlatform::Instance().TraceElementClick(PAGE, "主界面_炸弹");
    const LevelModel* model = LevelCtrl::Model();
    if (model && model->Booms() > 0) {
        Pim::SoundManager::Instance().PlaySound("Audio/Sound/click_2");
        boosterMode = true;
        changeMode = false;
        currentBoosterButton = boosterButton;
        FadeInInGameBoosterOverlay();
        return;
    }
    Pim::SoundManager::Instance().PlaySound("Audio/Sound/appear_1");
    OpenBuyItem(BuyItemView::RewardType::BoomItem);
}

void ClickGamePlayView::ChangeAllBlockClick() {
    if (isClickBlock) return;
    Pim::NativePlatform::Instance().TraceElementClick(PAGE, "主界面_转换");
    const LevelModel* model = LevelCtrl::Model();
    if (model && model->ChangeBooms() > 0) {
        Pim::SoundManager::Instance().PlaySound("Audio/Sound/popreward");
        boosterMode = false;
        changeMode = true;
        FadeInInGameBoosterOverlay();
        return;
    }
    Pim::SoundManager::Instance().PlaySound("Audio/Sound/appear_1");
    OpenBuyItem(BuyItemView::RewardType::ChangeItem);
}

void ClickGamePlayView::FadeInInGameBoosterOverlay() {
    if (!setBombPanel) return;
    setBombBgTween.Kill();
    engine::Ref<engine::CanvasGroup> panel = setBombPanel;
    setBombBgTween = engine::Tween::Value(0, 1, OVERLAY_IN_SECONDS,
                                          [panel](double alpha) {
                                              if (panel) panel->SetAlpha(static_cast<float>(alpha));
                                          })
                         .SetTarget(panel.Get())
                         .OnComplete([panel] {
                             if (panel) panel->blocksRaycasts = true;
                         });
}

void ClickGamePlayView::FadeOutInGameBoosterOverlay() {
    if (!setBombPanel) return;
    setBombBgTween.Kill();
    engine::Ref<engine::CanvasGroup> panel = setBombPanel;
    setBombBgTween = engine::Tween::Value(1, 0, OVERLAY_OUT_SECONDS,
                                          [panel](double alpha) {
                                              if (panel) panel->SetAlpha(static_cast<float>(alpha));
                                          })
                         .SetTarget(panel.Get())
                         .OnComplete([panel] {
                             if (panel) panel->blocksRaycasts = false;
                         });
}

void ClickGamePlayView::ApplyBooster(engine::SceneObject* block) {
    // The board a booster leaves is new: the group check made before it no longer holds.
    suggestedCell = false;
    if (changeMode) {
        ChangeAllBlock();
        boosterMode = false;
        changeMode = false;
        FadeOutInGameBoosterOverlay();
        return;
    }
    isPlayBlockDes = true;
    if (LevelModel* model = LevelCtrl::Model()) {
        const int left = model->Booms() - 1;
        model->Booms(left);
        if (currentBoosterButton) currentBoosterButton->UpdateAmount(left);
    }
    boosterMode = false;
    changeMode = false;
    FadeOutInGameBoosterOverlay();
    DestroyBooster(block);
}

void ClickGamePlayView::DestroyBooster(engine::SceneObject* blockToDestroy) {
    Cells blocksToDestroy;
    Cells usedBoosters;
    Pim::SoundManager::Instance().PlaySound(BOOM_SOUND);
    DestroyBoosterRecursive(blockToDestroy, blocksToDestroy, usedBoosters);
    const engine::Vec3 tapped = blockToDestroy ? blockToDestroy->GetTransform().Position() : engine::Vec3{};
    std::vector<int> tileScores;
    int colour = 0;
    for (const auto& element : blocksToDestroy) {
        const int cell = CellOf(element.Get());
        if (cell < 0) continue;
        colour += GetDestoryCubeAmount(element.Get());
        Pim::SoundManager::Instance().PlaySound(CUBE_SOUND);
        tileScores.push_back(DestroyTileEntity(element.Get(), cell));
    }
    RewardClear(Quillon::Game::Common::ClearScore(tileScores, levelConfig.width), colour, tapped);
    boardRoutines.push_back(StartRoutine(ApplyGravityAsync()));
}

void ClickGamePlayView::DestroyBoosterRecursive(engine::SceneObject* blockToDestroy, Cells& blocksToDestroy,
                                                Cells& usedBoosters) const {
    const int cell = CellOf(blockToDestroy);
    if (cell < 0) return;
    usedBoosters.emplace_back(blockToDestroy);
    for (const auto& element : BoomResolve(cell))
        if (!Contains(blocksToDestroy, element.Get())) blocksToDestroy.push_back(element);
}

ClickGamePlayView::Cells ClickGamePlayView::BoomResolve(int idx) const {
    Cells tiles;
    const int width = levelConfig.width;
    if (width <= 0 || idx < 0) return tiles;
    const int x = idx % width;
    const int y = idx / width;
    for (int row = y - 1; row <= y + 1; ++row)
        for (int column = x - 1; column <= x + 1; ++column) AddTile(tiles, column, row);
    return tiles;
}

void ClickGamePlayView::AddTile(Cells& tiles, int x, int y) const {
    if (!IsValidTileEntity(x, y)) return;
    const int cell = x + y * levelConfig.width;
    const auto index = static_cast<size_t>(cell);
    if (index >= tileEntities.size()) return;
    engine::SceneObject* element = tileEntities[index].Get();
    if (!element) return;
    if (const Block* block = BlockOf(element);
        block && (block->type == BlockType::Empty || block->type == BlockType::Collectable))
        return;
    if (!Contains(tiles, element)) tiles.emplace_back(element);
}

void ClickGamePlayView::ChangeAllBlock() {
    const int width = levelConfig.width;
    const int height = levelConfig.height;
    if (width <= 0 || height <= 0 || tileEntities.size() != static_cast<size_t>(width) * height) return;
    std::vector<std::pair<BlockType, Cells>> kinds;
    for (int x = 0; x < width; ++x) {
        for (int y = height - 1; y >= 0; --y) {
            const int at = x + y * width;
            auto& cell = tileEntities[static_cast<size_t>(at)];
            if (!cell || StaysInPlace(cell.Get())) continue;
            const BlockType kind = BlockOf(cell.Get())->type;
            auto list =
                std::find_if(kinds.begin(), kinds.end(), [kind](const auto& k) { return k.first == kind; });
            if (list == kinds.end()) list = kinds.insert(kinds.end(), {kind, {}});
            list->second.push_back(cell);
            cell = nullptr;
        }
    }
    // Among colours of one size the first met goes first, so a change-all replays the same.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
    Cells sequence;
    for (auto& [kind, list] : kinds) sequence.insert(sequence.end(), list.begin(), list.end());

    // Empty blocks keep their cells; the regrouped blocks fill the others, so none is lost.
    const int moved = static_cast<int>(sequence.size());
    const int release = std::max(moved - 1, 0);
    auto finished = std::make_shared<int>(0);
    engine::Ref<ClickGamePlayView> self(this);
    size_t next = 0;
    for (int y = height - 1; y >= 0 && next < sequence.size(); --y) {
        for (int x = 0; x < width && next < sequence.size(); ++x) {
            const int at = x + y * width;
            const auto index = static_cast<size_t>(at);
            if (tileEntities[index]) continue;
            engine::Ref<engine::SceneObject> element = sequence[next++];
            tileEntities[index] = element;
            BlockMove(element.Get(), tilesPosition[index], [self, finished, release] {
                // Input comes back one move before the last: all moves are as long, so they end together.
                if (++*finished == release && self) self->ChangeAllSettled();
            });
        }
    }
    if (LevelModel* model = LevelCtrl::Model()) model->ChangeBooms(model->ChangeBooms() - 1);
    if (release == 0) ChangeAllSettled();
}

void ClickGamePlayView::ChangeAllSettled() {
    CheckEndGame();
    isClickBlock = false;
}
