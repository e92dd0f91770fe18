// The board of the puzzle view: building it, clearing a tapped group, settling, and the end sweep.
#include "engine/anim/Animator.h"
#include "engine/anim/UiParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "frame/sound/SoundManager.h"
#include "host/NativePlatform.h"
#include "puzzle/Block.h"
#include "puzzle/BoardRules.h"
#include "puzzle/Booster.h"
#include "puzzle/CellLight.h"
#include "puzzle/CellParticles.h"
#include "puzzle/ClickGamePlayView.h"
#include "puzzle/PlayableLevel.h"
#include "state/LevelCtrl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

using Quillon::Core::ElementObjectPool;
using Quillon::Core::PooledObject;
using Quillon::Game::Common::Block;
using Quillon::Game::Common::BlockOf;
using Quillon::Game::Common::BlockType;
using Quillon::Game::Common::BoardGrid;
using Quillon::Game::Common::CellKind;
using Quillon::Game::Common::IsColorBlock;
using Quillon::Game::Common::Move;
using Quillon::Game::Common::TileElement;

namespace {

constexpr const char* CUBE_SOUND = "Audio/Sound/CubeRemove";
// These waits are in seconds. A clear of three layers takes 0.3 s, and the settling after it 0.1 +
// 3 * 0.5 = 1.6 s before the input flags are released.
constexpr double LAYER_WAIT = 0.1;
constexpr double SETTLE_FIRST_WAIT = 0.1;
constexpr double SETTLE_WAIT = 0.5;
constexpr double SWEEP_COLUMN_WAIT = 0.1;
constexpr double SWEEP_EMPTY_WAIT = 0.5;
// The panel shows this much around the grid.
constexpr float FRAME_MARGIN = 28;
// However small its area, the board is not shrunk below this scale.
constexpr float MINIMUM_BOARD_SCALE = 0.2f;
// A group check counts its draws that hit an element and stops at this count.
constexpr int MAXIMUM_DRAWS = 100;

// Preset scales by board width in cells; 0 means no preset, and the caller then keeps the scale it
// has.
float BoardScaleFor(int width) {
    switch (width) {
        case 6: return 1.45f;
        case 8: return 1.1f;
        case 10: return 0.88f;
        default: return 0;
    }
}

void Trigger(engine::SceneObject* object, std::string_view trigger) {
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

bool IsEmptyBlock(const engine::SceneObject* object) {
    const Block* block = BlockOf(object);
    return block && block->type == BlockType::Empty;
}

// Gives an element or effect back to its pool, or destroys one that came from none.
void GiveBack(engine::SceneObject* object) {
    if (auto* pooled = object->GetComponent<PooledObject>(); pooled && pooled->pool)
        pooled->pool->ReturnObject(object);
    else engine::SceneObject::Destroy(object);
}

}  // namespace

engine::SceneObject* ClickGamePlayView::Board() const { return gamePools ? &gamePools->Owner() : nullptr; }

// A linear search; the result is the cell index x + y * width. -1 says that the element is null or
// has left the board, which is how the clearing loops skip it.
int ClickGamePlayView::CellOf(const engine::SceneObject* element) const {
    if (!element) return -1;
    for (size_t i = 0; i < tileEntities.size(); ++i)
        if (tileEntities[i] == element) return static_cast<int>(i);
    return -1;
}

// A snapshot for the board rules, in the order of tileEntities, so an index the rules return can
// be used there directly. An element without a Block counts as a booster.
BoardGrid ClickGamePlayView::Grid() const {
    BoardGrid grid{levelConfig.width, levelConfig.height, {}};
    grid.cells.reserve(tileEntities.size());
    for (const auto& cell : tileEntities) {
        const engine::SceneObject* object = cell.Get();
        if (!object) {
            grid.cells.push_back(CellKind::Nothing);
        } else if (const Block* block = BlockOf(object)) {
            grid.cells.push_back(Quillon::Game::Common::CellOfBlock(block->type));
        } else {
            grid.cells.push_back(CellKind::Booster);
        }
    }
    return grid;
}

// Stops the clear, settle and sweep routines of the old board, which would otherwise go on working
// on cells that are being replaced.
void ClickGamePlayView::StopBoardWork() {
    for (const auto handle : boardRoutines) StopRoutine(handle);
    boardRoutines.clear();
}

// Builds the board in a fixed order: clear the state, reset the pools, check the shape, place,
// centre, fit, look for a group. gameStarted is set only at the end, so each failure returns false
// before that point and may leave some elements already placed.
bool ClickGamePlayView::ResetLevelData() {
    StopBoardWork();
    ResetScore();
    if (StarBar) StarBar->ResetProgressBar();
    if (levelStarBox) levelStarBox->RefreshStar();
    board.Restart();
    rewards.gameState.Reset();
    engine::SceneObject* boardObject = Board();
    if (!boardObject) {
        engine::Log::Error("ClickGamePlayView: the view has no board pools");
        return false;
    }
    // The template's own scale is read only while levelScale is unset; FitBoard later changes the
    // transform, so reading it again would give a fitted scale instead.
    if (levelScale <= 0) levelScale = boardObject->GetTransform().LocalScale().x;
    if (const float scale = BoardScaleFor(levelConfig.width); scale > 0) levelScale = scale;
    for (ElementObjectPool* pool : gamePools->ElementPools()) pool->Reset();
    tileEntities.clear();
    tilesPosition.clear();

    const int width = levelConfig.width;
    const int height = levelConfig.height;
    // Must come before the loop, which indexes the tiles by width and height without a bounds
    // check of its own.
    if (const auto fault = Quillon::Game::Common::BoardShapeFault(levelConfig)) {
        engine::Log::Error("Level " + std::to_string(levelConfig.id) + ": " + *fault);
        return false;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are stored one after another: on a board 8 wide, (2, 3) is 2 + 3 * 8 = 26.
            const int index = x + y * width;
            const auto& tile = levelConfig.tiles[static_cast<size_t>(index)];
            TileElement* element = tile ? gamePools->GetTileEntity(levelConfig, *tile) : nullptr;
            if (!element) {
                engine::Log::Error("Level " + std::to_string(levelConfig.id) + ": the tile at (" +
                                   std::to_string(x) + ", " + std::to_string(y) +
                                   ") has no element; the board is not started");
                return false;
            }
            engine::SceneObject* go = CreateBlock(&element->Owner());
            if (auto* rect = go->GetComponent<engine::RectTransform>()) {
                board.cellWidth = rect->SizeDelta().x;
                board.cellHeight = rect->SizeDelta().y;
            }
            go->GetTransform().SetLocalPosition({(board.cellWidth + horizontalSpace) * static_cast<float>(x),
                                                 -(board.cellHeight + verticalSpace) * static_cast<float>(y),
                                                 0});
            tileEntities.emplace_back(go);
        }
    }
    // Half the distance between the first and the last cell. With 8 columns and a step of 100, dx
    // is 100 * 7 * 0.5 = 350, and the columns run from -350 to 350.
    const float dx = (board.cellWidth + horizontalSpace) * static_cast<float>(width - 1) * 0.5f;
    const float dy = (board.cellHeight + verticalSpace) * static_cast<float>(height - 1) * 0.5f;
    for (const auto& cell : tileEntities) {
        engine::Transform& transform = cell->GetTransform();
        const engine::Vec3 p = transform.LocalPosition();
        transform.SetLocalPosition({p.x - dx, p.y + dy, p.z});
        // Kept for each index even after its cell is emptied, because the moves take their targets
        // from here.
        tilesPosition.push_back({p.x - dx, p.y + dy});
    }
    FitBoard();
    std::array<int, 5> blocksOfColour{};
    for (const auto& cell : tileEntities) {
        const Block* block = BlockOf(cell.Get());
        // Anything that is not one of the first five block types gets an index past the array and
        // is not counted.
        const auto colour = block ? static_cast<size_t>(block->type) : blocksOfColour.size();
        if (colour < blocksOfColour.size()) ++blocksOfColour[colour];
    }
    // A board without a group (its random tiles drew none, say) would be settled and paid at once.
    if (!Quillon::Game::Common::HasAnyGroup(Grid())) {
        engine::Log::Error("Level " + std::to_string(levelConfig.id) +
                           ": the board starts without a group; the board is not started");
        return false;
    }
    gamePools->PrewarmEffects(blocksOfColour);
    for (const auto& cell : tileEntities) Trigger(cell.Get(), "Show");
    board.gameStarted = true;
    return true;
}

// Picks the largest scale, up to levelScale, at which the grid and its margin fit the parent's
// area. With a step of 84 and a gap of 4, 10 columns are 84 * 10 - 4 = 836 wide; an area 728 wide
// then allows (728 - 28) / 836 = 0.84, below the preset 0.88. The height is treated the same way.
void ClickGamePlayView::FitBoard() {
    engine::SceneObject* boardObject = Board();
    if (!boardObject || levelScale <= 0) return;
    const float width =
        (board.cellWidth + horizontalSpace) * static_cast<float>(levelConfig.width) - horizontalSpace;
    const float height =
        (board.cellHeight + verticalSpace) * static_cast<float>(levelConfig.height) - verticalSpace;
    const engine::SceneObject* parent = boardObject->Parent();
    const auto* area = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    fittedArea = area ? area->Rect().Size() : engine::Vec2{};
    float scale = levelScale;
    if (area && width > 0 && height > 0)
        scale =
            std::min({scale, (fittedArea.x - FRAME_MARGIN) / width, (fittedArea.y - FRAME_MARGIN) / height});
    // An area smaller than the margin would otherwise give a negative scale and mirror the board.
    scale = std::max(scale, MINIMUM_BOARD_SCALE);
    boardObject->GetTransform().SetLocalScale({scale, scale, 1});
    if (boardFrame) boardFrame->SetSizeDelta({width * scale + FRAME_MARGIN, height * scale + FRAME_MARGIN});
}

void ClickGamePlayView::LateUpdate() {
    // The screen changed shape (a window resized, a phone turned): the board fits its area again.
    const engine::SceneObject* boardObject = Board();
    const engine::SceneObject* parent = boardObject ? boardObject->Parent() : nullptr;
    const auto* area = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (area && !tileEntities.empty() && area->Rect().Size() != fittedArea) FitBoard();
}

// Readies an element for play: Spawn runs first, then the Ball child is hidden for the kinds that
// do not show it, and the tap is wired. Only blocks get a tap handler; any other element is
// returned after its Spawn.
engine::SceneObject* ClickGamePlayView::CreateBlock(engine::SceneObject* go) {
    auto* element = go->GetComponent<TileElement>();
    if (element) element->Spawn();
    auto* block = dynamic_cast<Block*>(element);
    if (!block) return go;
    const BlockType kind = block->type;
    const bool showsPiece = kind == BlockType::Empty || kind == BlockType::Ball || kind == BlockType::Stone ||
                            kind == BlockType::Collectable;
    if (engine::SceneObject* ball = go->Find("Ball"); ball && !showsPiece) ball->SetActive(false);
    if (auto* button = go->GetComponentInChildren<engine::Button>(true)) {
        engine::Ref<engine::SceneObject> target(go);
        button->onClick.Add(
            [this, target] {
                if (target) BlockClick(target.Get());
            },
            this);
    }
    return go;
}

// A tap on a block arrives here. isClickBlock shuts out further input until the work it starts is
// over: the settling, the end of a change-all or a tap without a group clears it. An armed booster
// takes the tap in place of the normal clear.
void ClickGamePlayView::BlockClick(engine::SceneObject* block) {
    if (!board.TakesTap()) return;
    board.isClickBlock = true;
    if (boosters.Armed()) {
        ApplyBooster(block);
        return;
    }
    board.isPlayBlockDes = true;
    // The clear will change the board, so the suggested group is dropped and its animation reset;
    // clearing this flag is what lets HighlightRandomMatch look for a new one.
    board.suggestedCell = false;
    for (const auto& layer : board.suggestedCells)
        for (const auto& cell : layer)
            if (cell && cell->ActiveInHierarchy()) Trigger(cell.Get(), "Reset");
    boardRoutines.push_back(StartRoutine(DestroyBlock(block)));
}

// Turns the cell indices into element references, one list per layer. DestroyBlock waits between
// layers, and a reference can be looked up again where an index might by then name an emptied
// cell.
std::vector<ClickGamePlayView::Cells> ClickGamePlayView::GroupAt(const BoardGrid& grid, int cell) const {
    std::vector<Cells> layers;
    for (const auto& layer : Quillon::Game::Common::GroupLayers(grid, cell)) {
        Cells& elements = layers.emplace_back();
        elements.reserve(layer.size());
        for (int index : layer) elements.push_back(tileEntities[static_cast<size_t>(index)]);
    }
    return layers;
}

// Clears the group layer by layer, then scores it as one clear and starts the settling. The block
// is taken by value, as a coroutine's reference parameter could dangle after the first wait.
engine::Routine ClickGamePlayView::DestroyBlock(engine::Ref<engine::SceneObject> blockToDestroy) {
    const std::vector<Cells> matches = GroupAt(Grid(), CellOf(blockToDestroy.Get()));
    // Without a group nothing will settle, so both flags must be released here, or input would
    // stay blocked.
    if (matches.empty()) {
        Trigger(blockToDestroy.Get(), "NoMatches");
        board.isPlayBlockDes = false;
        board.isClickBlock = false;
        co_return;
    }
    // The rewards start where the tapped block stood, before it goes back to its pool.
    const engine::Vec3 tapped = blockToDestroy ? blockToDestroy->GetTransform().Position() : engine::Vec3{};
    std::vector<int> tileScores;
    size_t cellCount = 0;
    for (const Cells& layer : matches) cellCount += layer.size();
    tileScores.reserve(cellCount);
    int colour = 0;
    for (const Cells& layer : matches) {
        for (const auto& block : layer) {
            const int cell = CellOf(block.Get());
            if (cell < 0) continue;
            colour += GetDestoryCubeAmount(block.Get());
            PlayCubeSound(1);
            tileScores.push_back(DestroyTileEntity(block.Get(), cell));
        }
        co_await engine::WaitSeconds{LAYER_WAIT};
    }
    Pim::NativePlatform::Instance().TraceElementClick("消星星", "点击消除星星");
    RewardClear(Quillon::Game::Common::ClearScore(tileScores, levelConfig.width), colour, tapped);
    boardRoutines.push_back(StartRoutine(ApplyGravityAsync()));
}

// Removes one element and returns its score. The score, the position and the effects are taken
// while the element is still in place; the cell is emptied before the element is given back, so
// that the board no longer refers to an object that may be reused.
int ClickGamePlayView::DestroyTileEntity(engine::SceneObject* tileCell, int tileIndex) {
    auto* element = tileCell->GetComponent<TileElement>();
    const int score = gameConfig.GetScore(element);
    const engine::Vec3 at = tileCell->GetTransform().Position();
    if (engine::SceneObject* light = gamePools->GetLight(element)) {
        light->GetTransform().SetPosition(at);
        if (auto* effect = light->GetComponent<CellLight>()) effect->PlayEffect();
    }
    if (engine::SceneObject* particles = gamePools->GetParticles(element)) {
        particles->GetTransform().SetPosition(at);
        if (auto* effect = particles->GetComponent<CellParticles>(); effect && effect->fragmentParticles)
            effect->fragmentParticles->Play();
    }
    if (element) element->Explode();
    tileEntities[static_cast<size_t>(tileIndex)] = nullptr;
    GiveBack(tileCell);
    return score;
}

int ClickGamePlayView::GetDestoryCubeAmount(const engine::SceneObject* tileCell) {
    return IsColorBlock(tileCell) ? 1 : 0;
}

// havePice makes the piece count once: a second call for the same block returns 0.
int ClickGamePlayView::GetDestoryAmount(engine::SceneObject* tileCell) {
    auto* block = tileCell ? tileCell->GetComponent<Block>() : nullptr;
    if (!block) return 0;
    Trigger(tileCell, "Reset");
    if (!block->havePice) return 0;
    block->havePice = false;
    if (engine::SceneObject* ball = tileCell->Find("Ball")) ball->SetActive(false);
    return 1;
}

void ClickGamePlayView::PlayCubeSound(int cubeNum) {
    // Made once: the sound plays for every cell of every clear.
    static const std::string sound(CUBE_SOUND);
    for (int i = 0; i < cubeNum; ++i) Pim::SoundManager::Instance().PlaySound(sound);
}

// Settles the board after a clear. The left move must follow the fall, because it reads the grid
// the fall has left. The grid changes at the start of each step, and the waits give the tweens
// time to show it. The flags are released last, so that no new clear starts on a moving board.
engine::Routine ClickGamePlayView::ApplyGravityAsync() {
    co_await engine::WaitSeconds{SETTLE_FIRST_WAIT};
    ApplyGravity();
    co_await engine::WaitSeconds{SETTLE_WAIT};
    ApplyLeftMove();
    co_await engine::WaitSeconds{SETTLE_WAIT};
    CheckEndGame();
    co_await engine::WaitSeconds{SETTLE_WAIT};
    board.isClickBlock = false;
    board.isPlayBlockDes = false;
}

// Rewrites the cells at once and lets the tweens catch up, so the grid already holds the final
// board while the elements still move. Moves are applied in their given order: with 16 to 24 and
// then 8 to 16, cell 16 must be empty before the element of 8 goes into it.
void ClickGamePlayView::MoveCells(const std::vector<Move>& moves,
                                  const std::function<void(engine::SceneObject*, engine::Vec2)>& landed) {
    for (const Move& move : moves) {
        engine::Ref<engine::SceneObject> element = tileEntities[static_cast<size_t>(move.from)];
        tileEntities[static_cast<size_t>(move.to)] = element;
        tileEntities[static_cast<size_t>(move.from)] = nullptr;
        if (!element) continue;
        const engine::Vec2 target = tilesPosition[static_cast<size_t>(move.to)];
        engine::Tween::LocalMove(
            element.Get(), {target.x, target.y, element->GetTransform().LocalPosition().z}, cellFallSpeed)
            .OnComplete([element, target, landed] {
                // An element that was destroyed or switched off during its tween is left alone.
                if (element && element->ActiveInHierarchy()) landed(element.Get(), target);
            });
    }
}

void ClickGamePlayView::ApplyGravity() {
    BoardGrid grid = Grid();
    MoveCells(Quillon::Game::Common::GravityMoves(grid),
              [](engine::SceneObject* element, engine::Vec2 target) {
                  auto* animator = element->GetComponent<engine::Animator>();
                  if (!animator) return;
                  // An animator still in the Falling state from an earlier landing is reset first,
                  // so that the animation can start again; the height is set to the exact target
                  // on the way.
                  const bool falling = animator->IsInState("Falling");
                  animator->ResetTrigger("Falling");
                  if (falling) {
                      animator->SetTrigger("Reset");
                      engine::Transform& transform = element->GetTransform();
                      const engine::Vec3 p = transform.LocalPosition();
                      if (p.y != target.y) transform.SetLocalPosition({p.x, target.y, p.z});
                  }
                  animator->SetTrigger("Falling");
              });
}

void ClickGamePlayView::ApplyLeftMove() {
    BoardGrid grid = Grid();
    MoveCells(Quillon::Game::Common::LeftShiftMoves(grid),
              [](engine::SceneObject* element, engine::Vec2 target) {
                  engine::Transform& transform = element->GetTransform();
                  transform.SetLocalPosition({target.x, target.y, transform.LocalPosition().z});
              });
}

// Draws random cells until one belongs to a group and keeps that group in suggestedCells. While
// suggestedCell is set it does nothing, so whatever changes the board has to clear that flag
// first.
void ClickGamePlayView::HighlightRandomMatch() {
    if (board.suggestedCell) return;
    board.suggestedCells.clear();
    bool anyElement = false;
    for (const auto& cell : tileEntities) {
        if (!cell || IsEmptyBlock(cell.Get())) continue;
        Trigger(cell.Get(), "Reset");
        anyElement = true;
    }
    // Without this return, a board with no element left would keep the loop below drawing for
    // ever, as emptied cells are not counted.
    if (!anyElement) return;
    const int cells = static_cast<int>(tileEntities.size());
    int counted = 0;
    const BoardGrid grid = Grid();
    while (board.suggestedCells.empty()) {
        const int cell = engine::Random::Range(0, cells);
        const engine::Ref<engine::SceneObject>& drawn = tileEntities[static_cast<size_t>(cell)];
        if (!drawn) continue;
        // The hundredth element drawn ends the search untested, so at most 99 are checked for a
        // group.
        if (++counted >= MAXIMUM_DRAWS) break;
        if (!IsColorBlock(drawn.Get())) continue;
        board.suggestedCells = GroupAt(grid, cell);
    }
    board.suggestedCell = !board.suggestedCells.empty();
}

// Runs after each settling and each change-all; gameFinished keeps the end sweep from being
// started twice.
void ClickGamePlayView::CheckEndGame() {
    if (board.gameFinished) return;
    HighlightRandomMatch();
    bool anyElement = false;
    for (const auto& cell : tileEntities)
        if (cell && !IsEmptyBlock(cell.Get())) anyElement = true;
    // The sample above can miss the last group; a level ends only when a full scan finds none.
    if (anyElement && (!board.suggestedCells.empty() || Quillon::Game::Common::HasAnyGroup(Grid()))) return;
    board.gameFinished = true;
    flow.destroyBlock = 0;
    boardRoutines.push_back(StartRoutine(DestroyAllBlock()));
}

// Sweeps away what is left, from the right column to the left and from bottom to top, and drops
// the scores. A column waits even when nothing was in it: 8 empty columns take 0.8 s, and the
// extra wait makes that 1.3 s before the win popup.
engine::Routine ClickGamePlayView::DestroyAllBlock() {
    int count = 0;
    const int width = levelConfig.width;
    for (int x = width - 1; x >= 0; --x) {
        for (int y = levelConfig.height - 1; y >= 0; --y) {
            const int index = x + y * width;
            engine::SceneObject* cell = tileEntities[static_cast<size_t>(index)].Get();
            if (!cell || IsEmptyBlock(cell)) continue;
            const bool colour = IsColorBlock(cell);
            GetDestoryAmount(cell);
            DestroyTileEntity(cell, index);
            count += 1;
            if (colour) PlayCubeSound(1);
        }
        co_await engine::WaitSeconds{SWEEP_COLUMN_WAIT};
    }
    if (count == 0) co_await engine::WaitSeconds{SWEEP_EMPTY_WAIT};
    boardRoutines.push_back(StartRoutine(OpenWinPopupAsync()));
}

// The callback runs even when the element is gone or switched off at the end of the tween, because
// ChangeAllBlock counts finished moves to know when to release the input. A null block starts no
// tween and runs no callback.
void ClickGamePlayView::BlockMove(engine::SceneObject* block, engine::Vec2 tagPos,
                                  std::function<void()> callback) {
    if (!block) return;
    engine::Ref<engine::SceneObject> moved(block);
    engine::Tween::LocalMove(block, {tagPos.x, tagPos.y, block->GetTransform().LocalPosition().z},
                             cellFallSpeed)
        .OnComplete([moved, tagPos, callback = std::move(callback)] {
            if (moved && moved->ActiveInHierarchy()) {
                engine::Transform& transform = moved->GetTransform();
                transform.SetLocalPosition({tagPos.x, tagPos.y, transform.LocalPosition().z});
            }
            if (callback) callback();
        });
}
