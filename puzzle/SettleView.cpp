#include "puzzle/SettleView.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/template/ComponentType.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "frame/EventID.h"
#include "frame/EventManager.h"
#include "frame/SoundManager.h"
#include "frame/TimerManager.h"
#include "frame/UnitFormat.h"
#include "host/NativePlatform.h"
#include "puzzle/RewardFlight.h"
#include "puzzle/SettleRules.h"
#include "rewards/common/FlyItem.h"
#include "state/ConfigManager.h"
#include "state/LevelCtrl.h"
#include "state/UserModel.h"

#include <string>
#include <utility>

using Quillon::Game::Common::FlyReward;

namespace {

constexpr const char* PAGE = "消星星";
constexpr const char* VICTORY_SOUND = "Audio/Sound/victory";
constexpr const char* MODEL_NAME = "点消结算";
constexpr float HANDLE_END = 318;
constexpr float HANDLE_SWEEP_SECONDS = 0.7f;
constexpr float PLAIN_CLAIM_DELAY = 2;
constexpr int CASH_ICONS = 8;
constexpr double STAR_INTERVAL = 0.1;
constexpr int STAR_KINDS = 3;
constexpr int STAR_SPREAD = 130;

std::string RewardText(double amount) { return Pim::UnitFormat::ToAuditCash(amount, true, "+", ""); }

// The doubled reward's credit, owning its amount: the settlement has usually closed by the time a
// video completes.
void GrantDoubled(double total, const engine::Ref<engine::SceneObject>& from) {
    Pim::NativePlatform::Instance().TracePageExposure(PAGE, "奖励翻倍");
    FlyReward(Pim::CurrencyType::Cash, from.Get(), CASH_ICONS,
              [total] { Pim::UserModel::Instance().AddCash(total, MODEL_NAME, "点消结算翻倍奖励", true); });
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
    model->finishTimes(model->finishTimes() + 1);
    model->passTotal(model->passTotal() + 1);
    model->CurPass(model->CurPass() + 1);
    model->SaveStar();
}

void SettleView::OnAwake() {
    multiple.assign(Quillon::Game::Common::SETTLE_MULTIPLES.begin(),
                    Quillon::Game::Common::SETTLE_MULTIPLES.end());
    AdvanceProgress();
    const LevelModel* model = LevelCtrl::Model();
    Pim::NativePlatform& host = Pim::NativePlatform::Instance();
    host.TracePageExposure(PAGE, "消星星获取奖励弹窗");
    const int level = model ? model->passTotal() : 1;
    const Pim::LevelRewardData range = Pim::ConfigManager::Instance().levelRewardConfig.GetRewardRange(level);
    reward = Quillon::Game::Common::RoundCents(engine::Random::Range(range.Min, range.Max));
    if (BaseRewardText) {
        BaseRewardText->Owner().SetActive(false);
        BaseRewardText->SetText(RewardText(reward));
    }
    if (videoBtn) videoBtn->SetActive(needVideo);
    engine::Json param = engine::Json::object();
    param["LevelStart_number"] = model ? model->startTimes() : 0;
    param["LevelComplete_number"] = model ? model->finishTimes() : 0;
    host.ReportEvent("level", param);
    Pim::SoundManager::Instance().PlaySound(VICTORY_SOUND);
    engine::Ref<engine::Text> plain = BaseRewardText;
    timerId = Pim::TimerManager::Instance().CallActionDelay(
        [plain] {
            if (plain) plain->Owner().SetActive(true);
        },
        PLAIN_CLAIM_DELAY, 1, 0, engine::Ref<const engine::Object>(this));
}

void SettleView::SetPararm(int star, engine::SceneObject* starBox) {
    curStar = star;
    starBoxObj = starBox;
    for (size_t i = 0; i < levelstars.size(); ++i)
        if (levelstars[i]) levelstars[i]->SetActive(static_cast<int>(i) < star);
}

void SettleView::OnStart() {
    if (handle) {
        sequence = engine::Tween::Sequence();
        sequence
            .Append(engine::Tween::LocalMoveX(handle.Get(), HANDLE_END, HANDLE_SWEEP_SECONDS)
                        .SetEase(engine::Ease::Linear))
            .Append(engine::Tween::LocalMoveX(handle.Get(), -HANDLE_END, HANDLE_SWEEP_SECONDS)
                        .SetEase(engine::Ease::Linear))
            .SetLoops(-1)
            .SetTarget(&Owner());
    }
    ShowMultiplied();
}

void SettleView::OnClose() {
    if (timerId != 0) Pim::TimerManager::Instance().DeleteTimer(timerId);
}

int SettleView::SegmentUnderHandle() const {
    if (!handle) return 0;
    std::vector<Quillon::Game::Common::SegmentSpan> spans;
    spans.reserve(gears.size());
    for (const auto& gear : gears) {
        if (!gear) {
            spans.push_back({1, -1});  // holds no point
            continue;
        }
        const auto* rect = gear->GetComponent<engine::RectTransform>();
        spans.push_back({gear->GetTransform().LocalPosition().x, rect ? rect->Rect().width : 0});
    }
    return Quillon::Game::Common::SegmentUnder(spans, handle->GetTransform().LocalPosition().x);
}

void SettleView::Update() {
    if (frozen) return;
    const int index = SegmentUnderHandle();
    if (index == curIndex) return;
    curIndex = index;
    ShowMultiplied();
}

void SettleView::ShowMultiplied() {
    const int factor = curIndex >= 0 && curIndex < static_cast<int>(multiple.size())
                           ? multiple[static_cast<size_t>(curIndex)]
                           : Quillon::Game::Common::MultipleOf(curIndex);
    const std::string text = RewardText(Quillon::Game::Common::RoundCents(reward * factor));
    if (DoubleRewardText) DoubleRewardText->SetText(text);
    if (MultipleText) MultipleText->SetText(text);
}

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

void SettleView::OnClickReceive() {
    if (!TakeClaim()) return;
    Pim::NativePlatform::Instance().TracePageExposure(PAGE, "增加固定奖励");
    const double amount = reward;
    FlyReward(Pim::CurrencyType::Cash, &Owner(), CASH_ICONS,
              [amount] { Pim::UserModel::Instance().AddCash(amount, MODEL_NAME, "点消结算奖励", false); });
    StartRoutine(CloseSequence());
    Pim::NativePlatform::Instance().ShowInterstitialAd("结算页", {});
}

void SettleView::OnClickDoubleReceive() {
    if (!TakeClaim()) return;
    // What the player saw at the press is what the video earns.
    frozen = true;
    if (sequence) sequence.Pause();
    curIndex = SegmentUnderHandle();
    ShowMultiplied();
    const double total =
        Quillon::Game::Common::RoundCents(reward * Quillon::Game::Common::MultipleOf(curIndex));
    engine::Ref<engine::SceneObject> from(&Owner());
    StartRoutine(CloseSequence());
    if (!needVideo) {
        GrantDoubled(total, from);
        return;
    }
    Pim::NativePlatform::Instance().ShowRewardVideoAd("通关", [total, from] { GrantDoubled(total, from); });
}

engine::Routine SettleView::CloseSequence() {
    for (int i = 0; i < curStar && i < STAR_KINDS; ++i) {
        const auto type = static_cast<Pim::CurrencyType>(static_cast<int>(Pim::CurrencyType::Star1) + i);
        if (Pim::FlyItem* fly = Pim::FlyItem::Instance(); fly && starBoxObj)
            fly->FlyCurrency(type, &Owner(), starBoxObj.Get(), {}, 1, STAR_SPREAD);
        co_await engine::WaitSeconds{STAR_INTERVAL};
    }
    if (timerId != 0) {
        Pim::TimerManager::Instance().DeleteTimer(timerId);
        timerId = 0;
    }
    CloseView();
    Pim::EventManager::sendEvent(Pim::EventID::EVENT_LEVEL_COMPLETE);
    const LevelModel* model = LevelCtrl::Model();
    Pim::NativePlatform::Instance().TraceElementClick(
        PAGE, "领取礼包次数:" + std::to_string(model ? model->passTotal() : 0));
}
