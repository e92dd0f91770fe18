/*
 * Runs the life of the puzzle view and picks the level it plays. Opening adds the event listeners,
 * starts the music and runs Init, which starts a level, shows a settlement left unpaid and then
 * starts the tick. A level start takes the saved level number, loads the settings and tries levels
 * upwards until one both loads and builds a board, filling gameConfig and levelConfig on the way.
 * The level-complete event repeats that start, while views opening and closing set and clear the
 * pause flag that the tick obeys. Closing removes the listeners and stops the tick and the board's
 * work.
 */
#include "puzzle/ClickGamePlayView.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "frame/events/EventID.h"
#include "frame/events/EventManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/text/LanguageManager.h"
#include "frame/views/UIManager.h"
#include "host/NativePlatform.h"
#include "puzzle/LevelFiles.h"
#include "puzzle/PlayableLevel.h"
#include "state/LevelCtrl.h"

#include <array>
#include <limits>
#include <optional>
#include <utility>

using Quillon::Game::Common::GameConfig;
using Quillon::Game::Common::LevelConfig;

namespace {

constexpr const char* PAGE = "消星星";
constexpr const char* SETTINGS_FILE = "game_configuration";
constexpr const char* MUSIC = "Audio/Music/gamebgm";
// The notice shown when a level cannot be played.
constexpr const char* LEVEL_FAILED_TEXT = "10107";

// Moves a bar down by the top inset of the screen's safe area.
void LowerBySafeArea(engine::SceneObject& bar) {
    const float inset = engine::Screen::SafeArea().y;
    if (inset <= 0) return;
    // The safe area is in screen pixels; the bar moves in its canvas's units.
    float scale = 1;
    if (const auto* canvas = bar.GetComponentInParent<engine::Canvas>(); canvas && canvas->RootCanvas())
        scale = canvas->RootCanvas()->GetScaleFactor();
    // Written as a negation so that NaN is caught along with zero and negative scales, any of
    // which would spoil the division below.
    if (!(scale > 0)) scale = 1;
    engine::Transform& transform = bar.GetTransform();
    const engine::Vec3 p = transform.LocalPosition();
    // An inset of 88 pixels on a canvas scaled by 2 lowers the bar by 44 units. The step is taken
    // from the current position, so calling this twice lowers the bar twice.
    transform.SetLocalPosition({p.x, p.y - inset / scale, p.z});
}

}  // namespace

// One table serves both OnOpen and OnClose, so an event added here is also removed on closing. The
// return type is deduced, so this definition has to stand above its uses.
auto ClickGamePlayView::Listeners() {
    using Handler = void (ClickGamePlayView::*)(const std::any&);
    // The size has to match the list: a surplus entry does not compile, and a missing one would
    // leave a pair with a null handler that OnOpen would still register.
    return std::array<std::pair<std::string_view, Handler>, 5>{
        {{Pim::EventID::EVENT_LEVEL_COMPLETE, &ClickGamePlayView::OnLevelComplete},
         {Pim::EventID::EVENT_BOOM_CHANGE, &ClickGamePlayView::OnBoomChange},
         {Pim::EventID::EVENT_CHANGEITEM_CHANGE, &ClickGamePlayView::OnChangeItemChange},
         {Pim::EventManager::EVENT_UI_OPEN, &ClickGamePlayView::PauseLevel},
         {Pim::EventManager::EVENT_UI_CLOSE, &ClickGamePlayView::ResumeLevel}}};
}

// The strings are the names the fields and methods are registered under, separate from the C++
// members. Renaming a member leaves its string as it is, and changing a string breaks whatever
// refers to it by that name.
void ClickGamePlayView::Register() {
    engine::ComponentTypes::Register<ClickGamePlayView>(
        "ClickGamePlayView", engine::FieldSet<ClickGamePlayView>()
                                 .Inherit(BaseUI::Fields())
                                 .Add("gamePools", &ClickGamePlayView::gamePools)
                                 .Add("boardFrame", &ClickGamePlayView::boardFrame)
                                 .Add("horizontalSpace", &ClickGamePlayView::horizontalSpace)
                                 .Add("verticalSpace", &ClickGamePlayView::verticalSpace)
                                 .Add("cellFallSpeed", &ClickGamePlayView::cellFallSpeed)
                                 .Add("setBombPanel", &ClickGamePlayView::setBombPanel)
                                 .Add("StarBar", &ClickGamePlayView::StarBar)
                                 .Add("levelStarBox", &ClickGamePlayView::levelStarBox)
                                 .Add("scoreAwardTextPool", &ClickGamePlayView::scoreAwardTextPool)
                                 .Add("sceneViewCanvas", &ClickGamePlayView::sceneViewCanvas)
                                 .Add("CurScoreText", &ClickGamePlayView::CurScoreText)
                                 .Add("Scorebg", &ClickGamePlayView::Scorebg)
                                 .Add("BlessingImg", &ClickGamePlayView::BlessingImg)
                                 .Add("topObj", &ClickGamePlayView::topObj)
                                 .Add("CurLvText", &ClickGamePlayView::CurLvText)
                                 .Add("AppName", &ClickGamePlayView::AppName)
                                 .Add("BoomCount", &ClickGamePlayView::BoomCount)
                                 .Add("ChangeCount", &ClickGamePlayView::ChangeCount)
                                 .Add("rabbit", &ClickGamePlayView::rabbit))
        .Method("CloseClick", &ClickGamePlayView::CloseClick)
        .Method("ChangeAllBlockClick", &ClickGamePlayView::ChangeAllBlockClick)
        .Method("OnClickCash", &ClickGamePlayView::OnClickCash)
        .Method("OnClickCoin", &ClickGamePlayView::OnClickCoin)
        .Method("OnOpenLuckySlot", &ClickGamePlayView::OnOpenLuckySlot)
        .Method("OnOpenWinCard", &ClickGamePlayView::OnOpenWinCard)
        .Method("OnClickSetting", &ClickGamePlayView::OnClickSetting);
}

void ClickGamePlayView::OnOpen() {
    Pim::NativePlatform& host = Pim::NativePlatform::Instance();
    host.TracePageExposure(PAGE, PAGE);
    if (AppName) AppName->SetText(host.GetAppName());
    // The listeners are in place before Init runs, so events sent while the first level starts
    // already reach the view.
    for (const auto& [id, handler] : Listeners())
        Pim::EventManager::addEventListener(
            id, [this, handler = handler](const std::any& obj) { (this->*handler)(obj); }, this);
    Pim::SoundManager::Instance().PlayMusic(MUSIC, true, 1.0f);
    Init();
}

void ClickGamePlayView::OnClose() {
    // The lambdas added in OnOpen are not kept, so the removal passes an empty handler and
    // identifies each listener by its event and by this view as the owner.
    for (const auto& [id, handler] : Listeners()) Pim::EventManager::removeEventListener(id, {}, this);
    StopTick();
    StopBoardWork();
}

void ClickGamePlayView::Init() {
    // Without a UI camera the earlier value of mainCamera stays.
    if (auto* camera = Pim::UIManager::Instance().UICamera.Get()) mainCamera = camera;
    // Set once per opening, before the tick starts; the later level starts that follow a win do
    // not set it again here.
    flow.gameStayTime = 50;
    ShowBoosterCounts();
    StartNewGame();
    ShowUnpaidSettlement();
    StartTick();
}

// Called by Init and again after every completed level. The settings are reloaded each time, and a
// failure at any stage leaves the board not started and shows a notice.
void ClickGamePlayView::StartNewGame() {
    engine::Log::Info("关卡开始");
    // The top bar makes room for the screen's safe area once per opening; the desktop has none.
    if (topObj && !topLowered) {
        // StartNewGame runs for each level, and without this flag each run would push the bar
        // further down.
        topLowered = true;
        LowerBySafeArea(*topObj);
    }
    auto settings = GameConfig::Load(SETTINGS_FILE);
    LevelModel* model = LevelCtrl::Model();
    // Without a model level 1 is played, and neither the level number nor the number of starts is
    // saved.
    const int level = model ? model->passTotal() : 1;
    if (CurLvText) CurLvText->SetText(std::to_string(level));
    if (!settings) {
        engine::Log::Error("The settings file " + std::string(SETTINGS_FILE) +
                           " could not be loaded: " + settings.error);
        NoticeUnplayableLevel();
        return;
    }
    gameConfig = std::move(*settings.value);
    const std::optional<int> played = StartPlayableLevel(level);
    if (!played) {
        NoticeUnplayableLevel();
        return;
    }
    if (*played != level) {
        // The skipped levels are not won: only the level number moves on, so that a later start
        // does not meet them again.
        if (model) model->passTotal(*played);
        if (CurLvText) CurLvText->SetText(std::to_string(*played));
    }
    // Counts only levels that really started, since both failures above have returned by now.
    if (model) model->startTimes(model->startTimes() + 1);
}

std::optional<int> ClickGamePlayView::StartPlayableLevel(int level) {
    for (int tried = 0; tried < Quillon::Game::Common::LEVEL_SEARCH_LIMIT; ++tried) {
        const int candidate = level + tried;
        // The board is built only after the load has replaced levelConfig, because it is built
        // from that. If level 7 fails at either step and level 8 passes both, 8 is returned.
        if (LoadJsonFileEx(candidate) && ResetLevelData()) return candidate;
        // Leaves before candidate + 1 is computed, in the warning below or in the next round, as
        // that would overflow int.
        if (candidate == std::numeric_limits<int>::max()) break;
        engine::Log::Warning("ClickGamePlayView: level " + std::to_string(candidate) +
                             " cannot be played and is skipped; level " + std::to_string(candidate + 1) +
                             " is tried");
    }
    engine::Log::Error("ClickGamePlayView: no level from " + std::to_string(level) + " on can be played");
    return std::nullopt;
}

bool ClickGamePlayView::LoadJsonFileEx(int lv) {
    auto load = Quillon::Game::Common::LoadPlayableLevel(lv);
    if (!load) {
        engine::Log::Error("The level file " + Quillon::Game::Common::LevelFilePath(lv) +
                           " could not be loaded: " + load.error);
        return false;
    }
    // Replaced only after a successful load, so a failed one leaves the previous level's
    // configuration untouched.
    levelConfig = std::move(*load.value);
    return true;
}

void ClickGamePlayView::NoticeUnplayableLevel() {
    // With the flag cleared OnUpdate returns at once, so no popup or mascot appears over a board
    // that cannot be played.
    board.gameStarted = false;
    std::string text = Pim::LanguageManager::Instance().GetText(LEVEL_FAILED_TEXT);
    // The fallback keeps the notice from being blank when the language table gives no text for the
    // key.
    if (text.empty()) text = "This level cannot be played right now";
    Pim::UIManager::Instance().ShowToast(text);
}

// The tick from Init is still running and is not restarted here. The new level is started first,
// so that a settlement still unpaid opens over it.
void ClickGamePlayView::OnLevelComplete(const std::any& /*obj*/) {
    StartNewGame();
    ShowUnpaidSettlement();
}

// Only sets the flag. The timer goes on, and OnUpdate skips its work until ResumeLevel clears the
// flag.
void ClickGamePlayView::PauseLevel(const std::any& /*obj*/) {
    engine::Log::Info("游戏暂停");
    board.gamePause = true;
}

void ClickGamePlayView::ResumeLevel(const std::any& /*obj*/) {
    engine::Log::Info("游戏继续");
    board.gamePause = false;
}

// Both counts are read from the model rather than from the event, so either booster event can
// refresh both labels. Without a model the labels keep their text.
void ClickGamePlayView::ShowBoosterCounts() {
    const LevelModel* model = LevelCtrl::Model();
    if (!model) return;
    if (BoomCount) BoomCount->SetText(std::to_string(model->Booms()));
    if (ChangeCount) ChangeCount->SetText(std::to_string(model->ChangeBooms()));
}

void ClickGamePlayView::OnBoomChange(const std::any& /*obj*/) { ShowBoosterCounts(); }

void ClickGamePlayView::OnChangeItemChange(const std::any& /*obj*/) { ShowBoosterCounts(); }

void ClickGamePlayView::CloseClick() {
    // What follows uses only the host and no member of the view, so it does not depend on what
    // closing does to the view. Keep it that way when adding steps.
    CloseView();
    Pim::NativePlatform::Instance().TraceElementClick(PAGE, "退出消星星");
    Pim::NativePlatform::Instance().BackStep();
}

// Only reports the tap to the host; no view is opened.
void ClickGamePlayView::OnClickCash() {
    Pim::NativePlatform::Instance().TraceElementClick("game主界面", "主界面_现金");
}

void ClickGamePlayView::OnClickCoin() {
    Pim::NativePlatform::Instance().TraceElementClick("game主界面", "主界面_现金");
}
