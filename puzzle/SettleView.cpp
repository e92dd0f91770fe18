/*
 * Settles a won level: it fixes the cash reward, lets the player claim it once, and closes.
 * OnAwake takes the level and reward from an unpaid record or counts a fresh win, and SetPararm
 * then adds the stars. LateUpdate follows the swept pointer until FreezeMultiplier holds it. Both
 * claims pass TakeClaim and start CloseSequence, while the money travels apart from the view
 * through FlyAndPay to Pay, which checks the progress record before crediting. That path carries
 * copies of the level and amount, since the view is usually gone by then.
 */
#include "puzzle/SettleView.h"

#include "common/FlyItem.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/template/ComponentType.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "frame/events/EventID.h"
#include "frame/events/EventManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/timers/TimerManager.h"
#include "frame/util/UnitFormat.h"
#include "host/NativePlatform.h"
#include "puzzle/RewardFlight.h"
#include "puzzle/SettleRules.h"
#include "state/ConfigManager.h"
#include "state/LevelCtrl.h"
#include "state/UserModel.h"

#include <limits>
#include <string>
#include <utility>

using Quillon::Game::Common::FlyReward;

namespace {

constexpr const char* PAGE = "消星星";
constexpr const char* VICTORY_SOUND = "Audio/Sound/victory";
constexpr const char* MODEL_NAME = "点消结算";
constexpr const char* PLAIN_REWARD = "点消结算奖励";
constexpr const char* DOUBLE_REWARD = "点消结算翻倍奖励";
constexpr float HANDLE_END = 318;
constexpr float HANDLE_SWEEP_SECONDS = 0.7f;
constexpr float PLAIN_CLAIM_DELAY = 2;
constexpr int CASH_ICONS = 8;
constexpr double STAR_INTERVAL = 0.1;
constexpr int STAR_KINDS = 3;
constexpr int STAR_SPREAD = 130;

std::string RewardText(double amount) { return Pim::UnitFormat::ToAuditCash(amount, true, "+", ""); }

// Pays the settlement of level once: the first credit of it is paid, a later one (a video reported
// both failed and complete, a restart that found it paid) finds it gone. Owns what it needs, since
// it usually runs after the settlement has closed.
void Pay(int level, double amount, const char* rewardName, bool isDouble) {
    LevelModel* model = LevelCtrl::Model();
    if (model && !model->IsSettlementUnpaid(level)) {
        engine::Log::Warning("SettleView: the settlement of level " + std::to_string(level) +
                             " is paid already");
        return;
    }
    Pim::UserModel::Instance().AddCash(amount, MODEL_NAME, rewardName, isDouble);
    if (model) model->SettlementPaid(level);
}

// The lambda holds rewardName as a bare pointer, so pass only strings that outlive the flight,
// such as the constants above.
void FlyAndPay(const engine::Ref<engine::SceneObject>& from, int level, double amount, const char* rewardName,
               bool isDouble) {
    FlyReward(Pim::CurrencyType::Cash, from.Get(), CASH_ICONS,
              [level, amount, rewardName, isDouble] { Pay(level, amount, rewardName, isDouble); });
}

void GrantDoubled(int level, double total, const engine::Ref<engine::SceneObject>& from) {
    Pim::NativePlatform::Instance().TracePageExposure(PAGE, "奖励翻倍");
    FlyAndPay(from, level, total, DOUBLE_REWARD, true);
}

void SetButtonsInteractable(engine::SceneObject* object, bool value) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::Button>()) button->SetInteractable(value);
}

}  // namespace

void SettleView::Register() {
    engine::ComponentTypes::Register<SettleView>("SettleView",
                                                 engine::FieldSet<SettleView>()
                                                     .Inherit(BaseUI::Fields())
                                                     .Add("BaseRewardText", &SettleView::BaseRewardText)
                                                     .Add("DoubleRewardText", &SettleView::DoubleRewardText)
                                                     .Add("MultipleText", &SettleView::MultipleText)
                                                     .Add("gears", &SettleView::gears)
                                                     .Add("handle", &SettleView::handle)
                                                     .Add("videoBtn", &SettleView::videoBtn)
                                                     .Add("levelstars", &SettleView::levelstars)
                                                     .Add("needVideo", &SettleView::needVideo))
        .Method("OnClickReceive", &SettleView::OnClickReceive)
        .Method("OnClickDoubleReceive", &SettleView::OnClickDoubleReceive);
}

void SettleView::AdvanceProgress() {
    LevelModel* model = LevelCtrl::Model();
    if (!model) {
        engine::Log::Error("SettleView: no level progress to advance");
        return;
    }
    model->WinLevel(std::nullopt);
}

void SettleView::OnAwake() {
    multiple.assign(Quillon::Game::Common::SETTLE_MULTIPLES.begin(),
                    Quillon::Game::Common::SETTLE_MULTIPLES.end());
    LevelModel* model = LevelCtrl::Model();
    Pim::NativePlatform& host = Pim::NativePlatform::Instance();
    // A settlement an earlier run left unpaid is shown again as it was; otherwise the level just
    // won is counted and its reward drawn.
    const UnpaidSettlement* unpaid = model ? model->UnshownSettlement() : nullptr;
    if (unpaid) {
        settledLevel = unpaid->level;
        reward = unpaid->reward;
        curStar = unpaid->stars;
        model->MarkSettlementShown(settledLevel);
        engine::Log::Info("SettleView: the unpaid settlement of level " + std::to_string(settledLevel) +
                          " is shown again");
    } else {
        // Read before WinLevel counts the win, hence the + 1: after 11 passed levels the
        // settlement is that of level 12. Without a model it is level 1.
        settledLevel = model ? model->passTotal() + 1 : 1;
        const Pim::LevelRewardData range =
            Pim::ConfigManager::Instance().levelRewardConfig.GetRewardRange(settledLevel);
        // Brought to the shown amount before it is recorded, so that the record, the text and the
        // credit start from the same number.
        reward = Pim::UnitFormat::ShownCash(engine::Random::Range(range.Min, range.Max));
        if (model) model->WinLevel(reward);
    }
    host.TracePageExposure(PAGE, "消星星获取奖励弹窗");
    if (BaseRewardText) {
        BaseRewardText->Owner().SetActive(false);
        BaseRewardText->SetText(RewardText(reward));
    }
    if (videoBtn) videoBtn->SetActive(needVideo);
    // A settlement shown again had its win counted by an earlier run, so only a fresh win is
    // reported.
    if (!unpaid) {
        engine::Json param = engine::Json::object();
        param["LevelStart_number"] = model ? model->startTimes() : 0;
        param["LevelComplete_number"] = model ? model->finishTimes() : 0;
        host.ReportEvent("level", param);
    }
    Pim::SoundManager::Instance().PlaySound(VICTORY_SOUND);
    engine::Ref<engine::Text> plain = BaseRewardText;
    // The callback holds only a reference to the text, which is tested when the delay ends, and
    // the timer's id is kept so that closing can delete it.
    timerId = Pim::TimerManager::Instance().CallActionDelay(
        [plain] {
            if (plain) plain->Owner().SetActive(true);
        },
        PLAIN_CLAIM_DELAY, 1, 0, engine::Ref<const engine::Object>(this));
    // The multiplier stops where the player pressed, not where the pointer is when the button's
    // delayed action runs.
    if (videoBtn)
        if (auto* press = videoBtn->GetComponent<Pim::AnimatedPress>()) {
            press->pressed.Add([this] { FreezeMultiplier(); }, this);
        }
}

// Call it after OnAwake, which sets settledLevel, the key under which the stars are recorded. With
// star 2, levelstars 0 and 1 are shown and 2 is hidden; starBox is where CloseSequence sends the
// stars.
void SettleView::SetPararm(int star, engine::SceneObject* starBox) {
    curStar = star;
    if (LevelModel* model = LevelCtrl::Model()) model->SetSettlementStars(settledLevel, star);
    starBoxObj = starBox;
    for (size_t i = 0; i < levelstars.size(); ++i)
        if (levelstars[i]) levelstars[i]->SetActive(static_cast<int>(i) < star);
}

void SettleView::OnStart() {
    if (handle) {
        // Each cycle lasts 1.4 s: 0.7 s to x 318 and 0.7 s back to -318, repeated without end. The
        // very first leg starts from wherever the handle stands.
        sequence = engine::Tween::Sequence();
        sequence
            .Append(engine::Tween::LocalMoveX(handle.Get(), HANDLE_END, HANDLE_SWEEP_SECONDS)
                        .SetEase(engine::Ease::Linear))
            .Append(engine::Tween::LocalMoveX(handle.Get(), -HANDLE_END, HANDLE_SWEEP_SECONDS)
                        .SetEase(engine::Ease::Linear))
            .SetLoops(-1)
            .SetTarget(&Owner());
    }
    // LateUpdate redraws only when the segment changes and curIndex starts at 0, so the first
    // texts must be drawn here.
    ShowMultiplied();
}

void SettleView::OnClose() {
    if (timerId != 0) Pim::TimerManager::Instance().DeleteTimer(timerId);
}

// Compares local x values, which works because the gears and the handle share a parent. With left
// edges -300, -200 and -100 and the handle at -150, the second gear is the last one starting at or
// left of it, so the result is 1.
int SettleView::SegmentUnderHandle() const {
    if (!handle) return 0;
    std::vector<float> edges;
    edges.reserve(gears.size());
    // A segment missing from the template is under no point.
    for (const auto& gear : gears)
        edges.push_back(gear ? gear->GetTransform().LocalPosition().x
                             : std::numeric_limits<float>::infinity());
    return Quillon::Game::Common::SegmentUnder(edges, handle->GetTransform().LocalPosition().x);
}

// After the tweens have moved the pointer, so the texts drawn are those of the pointer drawn.
void SettleView::LateUpdate() {
    if (frozen) return;
    const int index = SegmentUnderHandle();
    if (index == curIndex) return;
    curIndex = index;
    ShowMultiplied();
}

// The doubled claim pays by MultipleOf(curIndex), so the texts match the payment only while
// multiple holds the table copied in OnAwake. At index 3 the factor is 5: a reward of 0.20 becomes
// 1.00 before formatting.
void SettleView::ShowMultiplied() {
    const int factor = curIndex >= 0 && curIndex < static_cast<int>(multiple.size())
                           ? multiple[static_cast<size_t>(curIndex)]
                           : Quillon::Game::Common::MultipleOf(curIndex);
    const std::string text = RewardText(Pim::UnitFormat::ShownCash(reward * factor));
    if (DoubleRewardText) DoubleRewardText->SetText(text);
    if (MultipleText) MultipleText->SetText(text);
}

// One flag covers both claims, so whichever comes first shuts out the other. The flag decides; the
// buttons are disabled only to stop further presses, and each is looked up on the object that
// carries the text or the video button.
bool SettleView::TakeClaim() {
    if (claimed) {
        engine::Log::Warning("SettleView: the reward was already claimed");
        return false;
    }
    claimed = true;
    if (BaseRewardText) SetButtonsInteractable(&BaseRewardText->Owner(), false);
    SetButtonsInteractable(videoBtn.Get(), false);
    return true;
}

void SettleView::FreezeMultiplier() {
    if (frozen) return;
    // Nothing clears this again, so the first press fixes the segment and the call made by the
    // later click changes nothing.
    frozen = true;
    if (sequence) sequence.Pause();
    // Read again from the paused handle, since curIndex may still be the segment of the last
    // LateUpdate.
    curIndex = SegmentUnderHandle();
    ShowMultiplied();
}

void SettleView::OnClickReceive() {
    if (!TakeClaim()) return;
    Pim::NativePlatform::Instance().TracePageExposure(PAGE, "增加固定奖励");
    FlyAndPay(engine::Ref<engine::SceneObject>(&Owner()), settledLevel, reward, PLAIN_REWARD, false);
    StartRoutine(CloseSequence());
    Pim::NativePlatform::Instance().ShowInterstitialAd("结算页", {});
}

// Works out the amounts before CloseSequence starts, because the video's callbacks may run after
// the view is gone; they capture level, amounts and origin by value and never this. With a reward
// of 0.20 at index 3, success pays 1.00 and failure 0.20.
void SettleView::OnClickDoubleReceive() {
    if (!TakeClaim()) return;
    // What the player saw at the press is what the video earns.
    FreezeMultiplier();
    const double total = Pim::UnitFormat::ShownCash(reward * Quillon::Game::Common::MultipleOf(curIndex));
    engine::Ref<engine::SceneObject> from(&Owner());
    const int level = settledLevel;
    const double plain = reward;
    StartRoutine(CloseSequence());
    if (!needVideo) {
        GrantDoubled(level, total, from);
        return;
    }
    // A video the host could not show still pays the plain reward.
    Pim::NativePlatform::Instance().ShowRewardVideoAd(
        "通关", [level, total, from] { GrantDoubled(level, total, from); },
        [level, plain, from] {
            engine::Log::Warning("SettleView: the video failed; the plain reward is paid");
            FlyAndPay(from, level, plain, PLAIN_REWARD, false);
        });
}

// Sends one star of each kind, 0.1 s apart: curStar 2 gives Star1 and the value after it, so the
// star types must stay consecutive in the enum. The wait happens even if a star cannot fly; with
// no stars the view closes without a wait.
engine::Routine SettleView::CloseSequence() {
    for (int i = 0; i < curStar && i < STAR_KINDS; ++i) {
        const auto type = static_cast<Pim::CurrencyType>(static_cast<int>(Pim::CurrencyType::Star1) + i);
        if (Pim::FlyItem* fly = Pim::FlyItem::Instance(); fly && starBoxObj)
            fly->FlyCurrency(type, &Owner(), starBoxObj.Get(), {}, 1, STAR_SPREAD);
        co_await engine::WaitSeconds{STAR_INTERVAL};
    }
    if (timerId != 0) {
        Pim::TimerManager::Instance().DeleteTimer(timerId);
        // Cleared so that OnClose does not delete the same timer a second time.
        timerId = 0;
    }
    CloseView();
    Pim::EventManager::sendEvent(Pim::EventID::EVENT_LEVEL_COMPLETE);
    const LevelModel* model = LevelCtrl::Model();
    Pim::NativePlatform::Instance().TraceElementClick(
        PAGE, "领取礼包次数:" + std::to_string(model ? model->passTotal() : 0));
}
