// The completion of a card: the credit, the celebration, the prize pop-up, the counters' roll and
// the animated change to the next card.
#include "common/Fireworks.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenCapture.h"
#include "frame/sound/SoundManager.h"
#include "host/NativePlatform.h"
#include "minigames/scratch/PimScratchCardModel.h"
#include "minigames/scratch/ScratchCardManager.h"
#include "minigames/scratch/ScratchCardUI.h"
#include "state/UserModel.h"

#include <string>

namespace Pim {
namespace {

// Source labels handed to the wallet, meaning "scratch card" and "scratch card reward". Coins get
// them joined by a slash, cash as two arguments.
constexpr const char* REWARD_MODEL = "刮刮卡";
constexpr const char* REWARD_NAME = "刮刮卡奖励";
constexpr float POPUP_GROW = 0.5f;
constexpr float POPUP_BACKDROP_ALPHA = 0.7f;
constexpr float POPUP_HOLD = 0.3f;
// The waits line up with the flight: the pop-up grows for 0.5 s and holds for 0.3 s, so rewards
// fly at 0.8 s; the counters roll 0.5 s later, as the first copy lands, and the pop-up node closes
// at about 2.0 s.
constexpr double ROLL_DELAY = 0.5;
constexpr double CHANGE_DELAY = 0.7;
constexpr double SECOND_FIREWORK = 0.25;
constexpr double FIREWORK_LIFE = 3;
constexpr double CAPTURE_HOLD = 0.2;
constexpr float CHANGE_WAIT = 0.2f;
constexpr float CHANGE_TURN = 0.3f;
constexpr float CHANGE_MOVE = 0.8f;
constexpr int RECORD_SCRATCH_CARD = 3;
const engine::Vec3 CAPTURE_AT{0, 0, 1};
const engine::Vec3 CAPTURE_TURN{0, 0, 25};
const engine::Vec3 CAPTURE_AWAY{-800, 2400, 0};

void Play(const char* clip) { SoundManager::Instance().PlaySound(clip); }

}  // namespace

// Order matters here: the credit comes before any animation, so closing the view during the
// celebration does not cost the player the prize.
void ScratchCardUI::OnCompleteCallback(float /*progress*/) {
    if (!rewardModel) {
        engine::Log::Error("ScratchCardUI: a card was completed with no prize shown; nothing is credited");
        return;
    }
    const PlayerRewardModel reward = *rewardModel;
    curCount += 1;
    PimScratchCardModel::Instance().AddCount();
    // gold and usd hold what Settlement will roll; at 0 it skips both counters.
    if (!Credit(reward)) {
        // A prize the wallet refused does not roll its counter either.
        gold = 0;
        usd = 0;
    }
    NativePlatform::Instance().RecordTimes(RECORD_SCRATCH_CARD);
    state = ScratchScreenState::Settlement;
    for (const auto& highlight : ItemBgArrayList)
        if (highlight) highlight->SetActive(true);
    Celebrate(reward);
    ShowRewardPopup(reward);
    ScratchCardManager::trackScratchCardNum();
}

// The Pim:: prefix is required, since inside this class the plain name Fireworks finds this
// method.
void ScratchCardUI::Fireworks(double delay) {
    Pim::Fireworks::Play(*this, preFireworks, Owner(), delay, FIREWORK_LIFE);
}

bool ScratchCardUI::Credit(const PlayerRewardModel& reward) {
    // The prize is the wallet's at once; the settlement only shows it arriving.
    UserModel& wallet = UserModel::Instance();
    const auto amount = static_cast<double>(reward.rewardValue);
    if (reward.rewardType == ScratchCardRewardType::Gold)
        return wallet.AddCoin(amount, std::string(REWARD_MODEL) + "/" + REWARD_NAME);
    return wallet.AddCash(amount, REWARD_MODEL, REWARD_NAME, false);
}

void ScratchCardUI::Celebrate(const PlayerRewardModel& reward) {
    const bool coin = reward.rewardType == ScratchCardRewardType::Gold;
    // A first prize gets two fireworks, 0.25 s apart, with the particle burst timed to the second.
    switch (reward.rewardLevel) {
        case RewardLevel::Third:
            Fireworks(0);
            Play("Audio/Sound/add");
            break;
        case RewardLevel::Second: Play("Audio/Sound/win"); break;
        case RewardLevel::First:
            Fireworks(0);
            Fireworks(SECOND_FIREWORK);
            StartRoutine(ParticleBurst(SECOND_FIREWORK, coin));
            Play("Audio/Sound/victory");
            break;
    }
    // The celebration of a first or second prize plays behind the pop-up and hides itself.
    if (reward.rewardLevel == RewardLevel::Third || !SettlementGoldNode) return;
    SettlementGoldNode->SetActive(true);
    engine::SkeletonAnimation* animation =
        coin ? SettlementGoldAnimation.Get() : SettlementUSDAnimation.Get();
    // The node relies on the animation to end its display, so if none starts it is hidden here or
    // it would stay on screen.
    if (!animation || !animation->SetAnimation("animation", false)) SettlementGoldNode->SetActive(false);
}

void ScratchCardUI::ShowRewardPopup(const PlayerRewardModel& reward) {
    const bool coin = reward.rewardType == ScratchCardRewardType::Gold;
    if (SettlementRewardNode) SettlementRewardNode->SetActive(true);
    if (rewardBlackImage) rewardBlackImage->SetAlpha(0);
    engine::SceneObject* panel = rewardParent.Get();
    if (panel) panel->GetTransform().SetLocalScale({0, 0, 1});
    // The callback may run after the view is gone; the Ref then tests false, where a raw this
    // would dangle.
    engine::Ref<ScratchCardUI> self(this);
    auto sequence = engine::Tween::Sequence();
    if (panel) sequence.Append(engine::Tween::Scale(panel, {1, 1, 1}, POPUP_GROW));
    if (rewardBlackImage)
        sequence.Join(engine::Tween::Fade(rewardBlackImage.Get(), POPUP_BACKDROP_ALPHA, POPUP_GROW));
    else sequence.AppendInterval(POPUP_GROW);
    sequence.AppendInterval(POPUP_HOLD)
        .AppendCallback([self, coin] {
            if (!self) return;
            if (self->rewardParent) self->rewardParent->GetTransform().SetLocalScale({0, 0, 1});
            if (ScratchCardManager* manager = self->Manager()) {
                if (coin) manager->PlaysGoldEffect({0, 0, 0});
                else manager->PlaysUsdEffect({0, 0, 0});
            }
            // Started outside the manager test: the change to the next card must happen even when
            // nothing can fly.
            self->StartRoutine(self->Settlement());
        })
        .SetTarget(&Owner());
}

engine::Routine ScratchCardUI::Settlement() {
    engine::Log::Info("货币滚动动效...");
    co_await engine::WaitSeconds{ROLL_DELAY};
    if (usd > 0) {
        if (rewardUSDText) rewardUSDText->addGold(usd);
        usd = 0;
    }
    if (gold > 0) {
        if (rewardGoldText) rewardGoldText->addGold(gold);
        gold = 0;
    }
    co_await engine::WaitSeconds{CHANGE_DELAY};
    if (SettlementRewardNode) SettlementRewardNode->SetActive(false);
    StartRoutine(ChangeCard());
}

engine::Routine ScratchCardUI::ChangeCard() {
    // Settlement has just hidden the pop-up; waiting for the end of the frame keeps it out of the
    // picture.
    co_await engine::EndOfFrame{};
    // The capture is taken before the next card is laid out, so it shows the card just won.
    capture = engine::ScreenCapture::Capture();
    CheckStartGame();
    // CheckStartGame sets the state the next card should have. It is held back in next while
    // CardChange covers the animation, and finish puts it back only if nothing else has changed
    // the state meanwhile.
    const ScratchScreenState next = state;
    state = ScratchScreenState::CardChange;
    // The next card gets its fresh cover beneath the capture, and scratching stays off until
    // finish calls StartScratch.
    if (ScratchCardManager* manager = Manager()) manager->Reset();
    engine::Image* image = cutScreenImage.Get();
    if (image) {
        engine::SceneObject& object = image->Owner();
        object.SetActive(true);
        object.GetTransform().SetLocalPosition(CAPTURE_AT);
        object.GetTransform().SetLocalEulerAngles({0, 0, 0});
        image->SetSprite(capture ? capture->AsSprite() : nullptr);
    }
    co_await engine::WaitSeconds{CAPTURE_HOLD};
    Play("Audio/Sound/changecard");
    engine::Ref<ScratchCardUI> self(this);
    // Captures by value, because with an image it runs after this coroutine has returned.
    auto finish = [self, next] {
        if (!self) return;
        if (ScratchCardManager* manager = self->Manager()) manager->StartScratch();
        if (engine::Image* cut = self->cutScreenImage.Get()) {
            engine::SceneObject& object = cut->Owner();
            object.GetTransform().SetLocalPosition(CAPTURE_AT);
            object.GetTransform().SetLocalEulerAngles({0, 0, 0});
            object.SetActive(false);
            cut->SetSprite(nullptr);
        }
        // Released only after the image has let go of its sprite; as a member, the capture
        // outlives this coroutine for the animation.
        self->capture.reset();
        if (self->state == ScratchScreenState::CardChange) self->state = next;
    };
    // Without an image there is nothing to animate, but the new card still has to be opened for
    // scratching.
    if (!image) {
        finish();
        co_return;
    }
    engine::SceneObject* object = &image->Owner();
    // After the 0.2 s wait, turn and move start together; the move is the longer at 0.8 s, so
    // finish runs 1.0 s into the sequence.
    engine::Tween::Sequence()
        .AppendInterval(CHANGE_WAIT)
        .Append(engine::Tween::LocalRotate(object, CAPTURE_TURN, CHANGE_TURN))
        .Join(engine::Tween::LocalMove(object, CAPTURE_AWAY, CHANGE_MOVE))
        .AppendCallback(finish)
        .SetTarget(&Owner());
}

// Coins burst from YellowPs and cash from GreenPs; one that is not set is skipped, and the rest of
// the celebration does not wait for it.
engine::Routine ScratchCardUI::ParticleBurst(double delay, bool coin) {
    co_await engine::WaitSeconds{delay};
    if (engine::UiParticleSystem* burst = coin ? YellowPs.Get() : GreenPs.Get()) burst->Play();
}

}  // namespace Pim
