// The rewards of a clear on the puzzle view: cash, the flying score text, the level score and the
// praise word.
#include "common/CurrencyCash.h"
#include "common/FlyItem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/template/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"
#include "frame/sound/SoundManager.h"
#include "frame/util/TimeUtils.h"
#include "puzzle/BoardRules.h"
#include "puzzle/ClickGamePlayView.h"
#include "puzzle/ScoreAwardText.h"
#include "state/UserModel.h"

#include <string>

namespace {

constexpr int CASH_ICONS = 8;
constexpr int CASH_SPREAD = 130;
constexpr float SCORE_FLY_SECONDS = 0.3f;
constexpr float SCORE_SCALE_SECONDS = 5;
constexpr float SCORE_COUNT_SECONDS = 0.5f;

// The sign is not counted: 0 has one digit, and both 345 and -345 have three.
int DecimalDigits(int value) { return static_cast<int>(std::to_string(value < 0 ? -value : value).size()); }

}  // namespace

void ClickGamePlayView::RewardClear(int score, int colour, engine::Vec3 pos) {
    // The credit belongs to the flight, with its amount copied in: it happens exactly once even
    // when the view closes while the icons are still flying.
    const double amount = LevelRewards::CashOf(score);
    auto credit = [amount] { Pim::UserModel::Instance().AddCash(amount, "方块消除", "方块消除奖励", false); };
    Pim::FlyItem* fly = Pim::FlyItem::Instance();
    engine::SceneObject* target = Pim::CurrencyCash::GetTarget();
    if (fly && target && StarBar) {
        // Only one of the two branches runs, so the cash is added either by the flight or at once,
        // not by both. The credit is moved away in this branch alone, which leaves it callable in
        // the other.
        fly->FlyCurrency(Pim::CurrencyType::Cash, &StarBar->Owner(), target, std::move(credit), CASH_ICONS,
                         CASH_SPREAD);
    } else {
        engine::Log::Warning(
            "ClickGamePlayView: no cash counter to fly to; the clear's cash is credited at once");
        credit();
    }
    // The flow keeps a running total of cleared blocks, which grows by the blocks of this clear.
    flow.destroyBlock += colour;
    ShowScoreFly(score, pos);
    ShowBlessingWord(colour, pos);
}

// Sends the "+N" text to the star bar. The level score is raised only when the text lands, through
// UpdateScore in the flight's callback.
void ClickGamePlayView::ShowScoreFly(int score, engine::Vec3 pos) {
    if (!scoreAwardTextPool || !StarBar) return;
    engine::SceneObject* object = scoreAwardTextPool->GetObject();
    auto* award = object ? object->GetComponent<ScoreAwardText>() : nullptr;
    if (!award) return;
    object->GetTransform().SetPosition(pos);
    if (sceneViewCanvas) object->SetParent(sceneViewCanvas.Get(), true);
    // Set after the change of parent, which can alter the local scale; a pooled text may also
    // still carry the scale of its last flight.
    object->GetTransform().SetLocalScale({1, 1, 1});
    if (award->text) award->text->SetText("+" + std::to_string(score));
    // The score does not include this clear yet, so it is added for the aim: at 300 points a clear
    // of 50 flies to where the bar's head will be at 350.
    const engine::Vec3 target =
        StarBar->GetProgressHeadPosition(Quillon::Game::Common::AddScore(rewards.gameState.score, score));
    engine::Ref<ClickGamePlayView> self(this);
    // The score is read again on landing, so texts in the air together add up: from 300, a +50 and
    // a +20 give 350 and then 370.
    award->StartNewFlyProAnimation(target, SCORE_FLY_SECONDS, SCORE_SCALE_SECONDS, [self, score] {
        if (!self) return;
        if (self->StarBar)
            self->StarBar->UpdateProgressBar(
                Quillon::Game::Common::AddScore(self->rewards.gameState.score, score));
        // Must follow the bar's update, which adds the points to the stored score itself; the
        // other way round the bar would count them twice.
        self->UpdateScore(score);
    });
}

// The label counts up over half a second while the stored score takes its final value at once, so
// a clear landing during the count starts from the right number.
void ClickGamePlayView::UpdateScore(int score) {
    const int start = rewards.gameState.score;
    engine::Ref<engine::Text> label = CurScoreText;
    Pim::TimeUtils::IncreaseAnim(
        start, Quillon::Game::Common::AddScore(start, score),
        [label](int value) {
            if (label) label->SetText(std::to_string(value));
        },
        SCORE_COUNT_SECONDS)
        .SetTarget(this);
    rewards.gameState.score = Quillon::Game::Common::AddScore(start, score);
    const int digits = DecimalDigits(rewards.gameState.score);
    // Hides one background for each digit of the score: at 345 entries 0 to 2 are hidden and the
    // rest are shown.
    for (size_t i = 0; i < Scorebg.size(); ++i)
        if (Scorebg[i]) Scorebg[i]->SetActive(static_cast<int>(i) >= digits);
}

// Resets the display only. The "0" has one digit, so just the first background is hidden, as
// UpdateScore would do.
void ClickGamePlayView::ResetScore() {
    if (CurScoreText) CurScoreText->SetText("0");
    for (size_t i = 0; i < Scorebg.size(); ++i)
        if (Scorebg[i]) Scorebg[i]->SetActive(i != 0);
}

void ClickGamePlayView::ShowBlessingWord(int num, engine::Vec3 /*pos*/) {
    if (!BlessingImg) return;
    const LevelRewards::Praise* praise = LevelRewards::PraiseFor(num);
    if (!praise) return;
    BlessingImg->SetSprite(engine::SpriteAtlas::LoadSprite(praise->sprite));
    Pim::SoundManager::Instance().PlaySound(praise->sound);
    // Returns the image to the sprite's own size before the factor is applied. Without it the
    // factor would compound: at 1.5 a word 200 wide would be 300 the first time and 450 the next.
    BlessingImg->SetNativeSize();
    if (auto* rect = BlessingImg->Owner().GetComponent<engine::RectTransform>())
        rect->SetSizeDelta(rect->SizeDelta() * praise->factor);
    // Shown anew each time, so its own hiding and animation start over.
    BlessingImg->Owner().SetActive(false);
    BlessingImg->Owner().SetActive(true);
}
