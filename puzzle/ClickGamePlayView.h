#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/views/BaseUI.h"
#include "puzzle/BoardRules.h"
#include "puzzle/ElementObjectPool.h"
#include "puzzle/GameConfig.h"
#include "puzzle/GamePools.h"
#include "puzzle/LevelConfig.h"
#include "puzzle/LevelFlow.h"
#include "puzzle/LevelRewards.h"
#include "puzzle/LevelStarBox.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleBoosters.h"
#include "puzzle/StarProgressBar.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class BombButton;

// The puzzle view "ClickGamePlay": the board of the player's level, where a tap clears the tapped
// block's group of touching blocks of one colour, the blocks above fall, empty columns close to
// the left, and the level ends, with a sweep of what is left, once no group remains. Every clear
// is rewarded with cash flying to the counter, a "+N" score text flying to the star bar and, for
// large clears, a praise word. The view binds the scene to its parts: the state of play on the
// board, the boosters, the popups' clock and the level's rewards.
class ClickGamePlayView : public Pim::BaseUI {
public:
    using Cells = PuzzleBoard::Cells;

    static constexpr const char* VIEW_NAME = "ClickGamePlay";

    // The level played and its board's elements, cell x + y × width, with their places.
    Quillon::Game::Common::LevelConfig levelConfig;
    Cells tileEntities;
    std::vector<engine::Vec2> tilesPosition;

    // The parts the view wires to its scene.
    PuzzleBoard board;
    PuzzleBoosters boosters;
    LevelFlow flow;
    LevelRewards rewards;

    // The scene the view's template gives it.
    engine::Ref<Quillon::Game::Common::GamePools> gamePools;
    // The panel behind the board, fitted to each level's grid.
    engine::Ref<engine::RectTransform> boardFrame;
    // The booster overlay; it catches taps only while fully shown.
    engine::Ref<engine::CanvasGroup> setBombPanel;
    engine::Ref<Quillon::Core::ElementObjectPool> scoreAwardTextPool;
    engine::Ref<engine::SceneObject> sceneViewCanvas;
    engine::Ref<engine::Text> CurScoreText;
    engine::Ref<engine::SceneObject> topObj;
    engine::Ref<engine::Text> CurLvText;
    engine::Ref<engine::Text> BoomCount;
    engine::Ref<engine::Text> ChangeCount;
    engine::Ref<engine::SkeletonAnimation> rabbit;

    // Starts the player's level and the one-second tick.
    void Init();
    void StartNewGame();

    // A tap on a board element; ignored unless the board takes a tap.
    void BlockClick(engine::SceneObject* block);
    // The booster buttons: each arms its booster (or offers to buy one) unless a tap is handled.
    void EnableBoosterMode(BombButton* boosterButton);
    void ChangeAllBlockClick();
    // Looks for a group to hint by drawing cells at random, for at most 100 draws on elements.
    void HighlightRandomMatch();
    // Ends the level with its sweep when no group is left.
    void CheckEndGame();
    // The mini-games open over the puzzle; their close returns here (the host's entrance).
    void OnOpenLuckySlot();
    void OnOpenWinCard();

    // The cell of an element on the board, or -1.
    int CellOf(const engine::SceneObject* element) const;
    // The board as the rules see it.
    Quillon::Game::Common::BoardGrid Grid() const;
    // The elements of the group of cell on grid (the board as Grid() saw it), in the layers of
    // GroupLayers; empty when the cell has no group.
    std::vector<Cells> GroupAt(const Quillon::Game::Common::BoardGrid& grid, int cell) const;

    static void Register();

protected:
    void OnOpen() override;
    void OnClose() override;
    void LateUpdate() override;

private:
    // The events the view listens to while it is open.
    static auto Listeners();

    // Starting a level.
    // Starts the first level from level on that can be played, trying at most LEVEL_SEARCH_LIMIT
    // levels, each skipped one with a warning; the number of the level started, or nothing, with
    // an error, when none of them can be played.
    std::optional<int> StartPlayableLevel(int level);
    // Loads the level file of a level number into levelConfig; false, with an error, when it fails
    // or its board's shape cannot be laid out (LoadPlayableLevel).
    bool LoadJsonFileEx(int lv);
    void OnLevelComplete(const std::any& obj);
    void PauseLevel(const std::any& obj);
    void ResumeLevel(const std::any& obj);
    void OnBoomChange(const std::any& obj);
    void OnChangeItemChange(const std::any& obj);
    void CloseClick();
    void OnClickCash();
    void OnClickCoin();
    void ShowBoosterCounts();
    void NoticeUnplayableLevel();

    // The board.
    // Builds the board of levelConfig and starts it; false, with an error and the board not
    // started, when a tile has no element or the board starts without a group, so that a level is
    // never settled and paid without play.
    bool ResetLevelData();
    engine::SceneObject* CreateBlock(engine::SceneObject* go);
    engine::Routine DestroyBlock(engine::Ref<engine::SceneObject> blockToDestroy);
    int DestroyTileEntity(engine::SceneObject* tileCell, int tileIndex);
    static int GetDestoryCubeAmount(const engine::SceneObject* tileCell);
    static int GetDestoryAmount(engine::SceneObject* tileCell);
    static void PlayCubeSound(int cubeNum);
    engine::Routine ApplyGravityAsync();
    void ApplyGravity();
    void ApplyLeftMove();
    engine::Routine DestroyAllBlock();
    void BlockMove(engine::SceneObject* block, engine::Vec2 tagPos, std::function<void()> callback);
    // Moves the elements of cells the rules moved; landed runs for each when its movement ends.
    void MoveCells(const std::vector<Quillon::Game::Common::Move>& moves,
                   const std::function<void(engine::SceneObject*, engine::Vec2)>& landed);
    // The board's object: the parent of the pools, scaled for the level's width.
    engine::SceneObject* Board() const;
    // Scales the board to its level width's scale, or down to what its area holds with the
    // frame around it, and fits the frame to the grid.
    void FitBoard();
    void StopBoardWork();

    // The boosters.
    // The armed booster's work inside an accepted tap.
    void ApplyBooster(engine::SceneObject* block);
    // Clears the bomb's square (BombCells) around the block at once, rewards it and settles the board.
    void DestroyBooster(engine::SceneObject* blockToDestroy);
    // Regroups the blocks by colour (ChangeAllMoves) and moves them to their new cells.
    void ChangeAllBlock();
    // The end of a change-all's moves: a fresh group check, then the board takes taps again.
    void ChangeAllSettled();

    // The rewards of a clear of score points and colour colour blocks, shown from a world position.
    void RewardClear(int score, int colour, engine::Vec3 pos);
    void ShowScoreFly(int score, engine::Vec3 pos);
    void UpdateScore(int score);
    void ResetScore();
    void ShowBlessingWord(int num, engine::Vec3 pos);

    // The level flow: the one-second tick, the reward popups, the settlement and the side buttons.
    // The tick: offers the reward popups and plays the mascot; does nothing unless a level runs.
    void OnUpdate();
    void OpenCommonRewardView();
    void OpenTurnTabView();
    // Waits the end sweep's pause, then opens the settlement.
    engine::Routine OpenWinPopupAsync();
    void OpenWinPopup();
    // Shows again the settlement an earlier run left unpaid, if any, over the level just started.
    void ShowUnpaidSettlement();
    // Opens the settings view with the music and sound switches.
    void OnClickSetting();
    // Starts the tick (first call after 1 s, then every second) and stops it; both for the view hooks.
    void StartTick();
    void StopTick();

    // The rest of the scene the view's template gives it.
    float horizontalSpace = 0;
    float verticalSpace = 0;
    float cellFallSpeed = 0.2f;
    engine::Ref<StarProgressBar> StarBar;
    engine::Ref<LevelStarBox> levelStarBox;
    std::vector<engine::Ref<engine::SceneObject>> Scorebg;
    engine::Ref<engine::Image> BlessingImg;
    engine::Ref<engine::Text> AppName;
    engine::Ref<engine::Camera> mainCamera;

    Quillon::Game::Common::GameConfig gameConfig;
    // Id of the one-second tick (0 while none runs).
    int timerId = 0;
    bool topLowered = false;
    // The scale of the level's width, before fitting; 0 until the first level takes the board's own.
    float levelScale = 0;
    // The board's area at the last fitting.
    engine::Vec2 fittedArea;
    std::vector<engine::RoutineHandle> boardRoutines;
};
