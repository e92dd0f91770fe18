#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/views/BaseUI.h"
#include "puzzle/BoardRules.h"
#include "puzzle/ElementObjectPool.h"
#include "puzzle/GameConfig.h"
#include "puzzle/GamePools.h"
#include "puzzle/GameStatus.h"
#include "puzzle/LevelConfig.h"
#include "puzzle/LevelStarBox.h"
#include "puzzle/StarProgressBar.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

class BombButton;

// The puzzle view "ClickGamePlay": the board of the player's level, where a tap clears the tapped
// block's group of touching blocks of one colour, the blocks above fall, empty columns close to
// the left, and the level ends, with a sweep of what is left, once no group remains. Every clear
// is rewarded with cash flying to the counter, a "+N" score text flying to the star bar and, for
// large clears, a praise word.
class ClickGamePlayView : public Pim::BaseUI {
public:
    using Cells = std::vector<engine::Ref<engine::SceneObject>>;

    static constexpr const char* VIEW_NAME = "ClickGamePlay";

    // The level and its board.
    Quillon::Game::Common::LevelConfig levelConfig;
    Quillon::Game::Common::GameConfig gameConfig;
    Quillon::Game::Common::GameStatus gameState;
    engine::Ref<Quillon::Game::Common::GamePools> gamePools;
    // The panel behind the board, fitted to each level's grid.
    engine::Ref<engine::RectTransform> boardFrame;
    Cells tileEntities;
    std::vector<engine::Vec2> tilesPosition;
    std::vector<Cells> suggestedCells;
    bool suggestedCell = false;
    float cellWidth = 0;
    float cellHeight = 0;
    float horizontalSpace = 0;
    float verticalSpace = 0;
    float cellFallSpeed = 0.2f;
    bool gameStarted = false;
    bool gameFinished = false;
    bool gamePause = false;
    bool isClickBlock = false;
    bool isPlayBlockDes = false;
    bool boosterMode = false;
    bool changeMode = false;
    int destroyBlock = 0;

    // Score, praise and progress.
    engine::Ref<StarProgressBar> StarBar;
    engine::Ref<LevelStarBox> levelStarBox;
    engine::Ref<Quillon::Core::ElementObjectPool> scoreAwardTextPool;
    engine::Ref<engine::SceneObject> sceneViewCanvas;
    engine::Ref<engine::Text> CurScoreText;
    std::vector<engine::Ref<engine::SceneObject>> Scorebg;
    engine::Ref<engine::Image> BlessingImg;
    engine::Ref<engine::Camera> mainCamera;

    // The screen around the board.
    engine::Ref<engine::SceneObject> topObj;
    engine::Ref<engine::Text> CurLvText;
    engine::Ref<engine::Text> AppName;
    engine::Ref<engine::Text> BoomCount;
    engine::Ref<engine::Text> ChangeCount;
    int gameStayTime = 50;

    // Starting a level.
    void Init();
    void StartNewGame();
    // Loads the level file of a level number into levelConfig; false, with an error, when it fails.
    bool LoadJsonFileEx(int lv);
    void OnLevelComplete(const std::any& obj);
    void PauseLevel(const std::any& obj);
    void ResumeLevel(const std::any& obj);
    void OnBoomChange(const std::any& obj);
    void OnChangeItemChange(const std::any& obj);
    void CloseClick();
    void OnClickCash();
    void OnClickCoin();

    // The board.
    // Builds the board of levelConfig; false, with an error, when a tile has no element.
    bool ResetLevelData();
    engine::SceneObject* CreateBlock(engine::SceneObject* go);
    void BlockClick(engine::SceneObject* block);
    engine::Routine DestroyBlock(engine::Ref<engine::SceneObject> blockToDestroy);
    // Appends the layers of the group grown from the layer gos to matchedTiles.
    void GetMatches(const Cells& gos, std::vector<Cells>& matchedTiles) const;
    bool IsValidTileEntity(int x, int y) const;
    int DestroyTileEntity(engine::SceneObject* tileCell, int tileIndex);
    static int GetDestoryCubeAmount(const engine::SceneObject* tileCell);
    static int GetDestoryAmount(engine::SceneObject* tileCell);
    static void PlayCubeSound(int cubeNum);
    engine::Routine ApplyGravityAsync();
    void ApplyGravity();
    void ApplyLeftMove();
    void CheckEndGame();
    void HighlightRandomMatch();
    engine::Routine DestroyAllBlock();
    void BlockMove(engine::SceneObject* block, engine::Vec2 tagPos, std::function<void()> callback);

    // The rewards of a clear of score points and colour colour blocks, shown from a world position.
    void RewardClear(int score, int colour, engine::Vec3 pos);
    void ShowScoreFly(int score, engine::Vec3 pos);
    void UpdateScore(int score);
    void ResetScore();
    void ShowBlessingWord(int num, engine::Vec3 pos);

    // The cell of an element on the board, or -1.
    int CellOf(const engine::SceneObject* element) const;
    // The board as the rules see it.
    Quillon::Game::Common::BoardGrid Grid() const;
    // The board's object: the parent of the pools, scaled for the level's width.
    engine::SceneObject* Board() const;

    // Boosters: a booster button arms the bomb or the change-all and darkens the screen; the next
    // accepted tap on a block applies the armed booster, whatever the block.
    engine::Ref<BombButton> currentBoosterButton;
    // The overlay; it catches taps only while fully shown.
    engine::Ref<engine::CanvasGroup> setBombPanel;
    engine::TweenHandle setBombBgTween;
    void EnableBoosterMode(BombButton* boosterButton);
    void ChangeAllBlockClick();
    void FadeInInGameBoosterOverlay();
    void FadeOutInGameBoosterOverlay();
    // Clears the 3 x 3 square around the block at once, rewards it and settles the board.
    void DestroyBooster(engine::SceneObject* blockToDestroy);
    void DestroyBoosterRecursive(engine::SceneObject* blockToDestroy, Cells& blocksToDestroy,
                                 Cells& usedBoosters) const;
    // The elements of the 3 x 3 square around cell idx, row by row from the top left.
    Cells BoomResolve(int idx) const;
    // Adds the element of cell (x, y) unless the cell is off the board, empty, an empty block or a
    // collectable, or the element is in tiles already.
    void AddTile(Cells& tiles, int x, int y) const;
    // Regroups the blocks by colour from the bottom left, the largest colour first.
    void ChangeAllBlock();
    // The armed booster's work inside an accepted tap.
    void ApplyBooster(engine::SceneObject* block);
    // The end of a change-all's moves: a fresh group check, then the board takes taps again.
    void ChangeAllSettled();
    // End of the booster declarations.
    // ---- Level flow: the one-second tick, the reward popups, the settlement and the side buttons.
    // Id of the one-second tick (0 while none runs).
    int timerId = 0;
    // Seconds of unpaused play since the last reward popup fired.
    double curStayTime = 0;
    // The first accumulated-clear reward of this view is still to come.
    bool isFirstReward = true;
    // The last popup that fired was the accumulated-clear reward, or the lucky wheel.
    bool commonReward = false;
    bool turnTabReward = false;
    // Unpaused ticks since the mascot last played.
    int rabbitTime = 0;
    engine::Ref<engine::SkeletonAnimation> rabbit;
    // The tick: offers the reward popups and plays the mascot; does nothing unless a level runs.
    void OnUpdate();
    void OpenCommonRewardView();
    void OpenTurnTabView();
    // Waits the end sweep's pause, then opens the settlement.
    engine::Routine OpenWinPopupAsync();
    void OpenWinPopup();
    // Shows again the settlement an earlier run left unpaid, if any, over the level just started.
    void ShowUnpaidSettlement();
    // The mini-games open over the puzzle; their close returns here (the host's entrance).
    void OnOpenLuckySlot();
    void OnOpenWinCard();
    // Opens the settings view with the music and sound switches.
    void OnClickSetting();
    // Starts the tick (first call after 1 s, then every second) and stops it; both for the view hooks.
    void StartTick();
    void StopTick();
    // ---- End of the level flow.

    static void Register();

protected:
    void OnOpen() override;
    void OnClose() override;
    void LateUpdate() override;

private:
    // Moves the elements of cells the rules moved; landed runs for each when its movement ends.
    void MoveCells(const std::vector<Quillon::Game::Common::Move>& moves,
                   const std::function<void(engine::SceneObject*, engine::Vec2)>& landed);
    // Scales the board to its level width's scale, or down to what its area holds with the
    // frame around it, and fits the frame to the grid.
    void FitBoard();
    void ShowBoosterCounts();
    void NoticeUnplayableLevel();
    void StopBoardWork();

    bool topLowered = false;
    // The scale of the level's width, before fitting; 0 until the first level takes the board's own.
    float levelScale = 0;
    // The board's area at the last fitting.
    engine::Vec2 fittedArea;
    std::vector<engine::RoutineHandle> boardRoutines;
};
