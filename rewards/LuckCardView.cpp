/*
 * Runs a deal as a chain of callbacks and timed routines: LoadCard gives the cards their prizes
 * and opens the box, OnBoxOpened starts FlyOut, FaceDown follows after a wait, and Shuffle makes
 * the cards tappable. Taps come back through OnCardOpen, which counts freeTimes down; at zero
 * EndDeal closes the remaining cards and shows the buttons. A granted restart enters the chain
 * again at LoadCard. Won prizes sit in winnings as shared records, so either the card's flight or
 * SettleAll takes charge of each, whichever marks it settled first.
 */
#include "rewards/LuckCardView.h"

#include "common/CurrencyCash.h"
#include "common/CurrencyCoin.h"
#include "common/FlyItem.h"
#include "engine/core/Log.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "frame/sound/SoundManager.h"
#include "frame/util/ArrayUtils.h"
#include "host/NativePlatform.h"
#include "state/Ctrls.h"
#include "state/UserModel.h"

#include <string>
#include <utility>

namespace {

constexpr const char* PAGE = "翻牌界面";
constexpr const char* REWARD_SCENE = "幸运翻牌";
constexpr const char* OPEN_CLIP = "open";
constexpr int FLY_ICONS = 12;
constexpr int FLY_SPREAD = 130;
constexpr float FLY_OUT_SCALE = 0.3f;
constexpr float FLY_OUT_STAGGER = 0.15f;
constexpr float FLY_OUT_MOVE = 1;
constexpr float GROW_EVEN = 0.25f;
constexpr float GROW_ODD = 0.15f;
constexpr double FACE_DOWN_PAUSE = 1;
constexpr float GATHER_DELAY = 0.2f;
constexpr float GATHER_MOVE = 0.5f;
constexpr float GATHER_PAUSE = 0.25f;
constexpr double CLOSE_BUTTON_DELAY = 2;

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Play(const char* clip) { Pim::SoundManager::Instance().PlaySound(clip); }

}  // namespace

void LuckCardView::Register() {
    engine::ComponentTypes::Register<LuckCardView>("LuckCardView",
                                                   engine::FieldSet<LuckCardView>()
                                                       .Inherit(BaseUI::Fields())
                                                       .Add("items", &LuckCardView::items)
                                                       .Add("box", &LuckCardView::box)
                                                       .Add("btnClose", &LuckCardView::btnClose)
                                                       .Add("btnOK", &LuckCardView::btnOK)
                                                       .Add("btnRestart", &LuckCardView::btnRestart)
                                                       .Add("center", &LuckCardView::center)
                                                       .Add("startPos", &LuckCardView::startPos)
                                                       .Add("title", &LuckCardView::title)
                                                       .Add("lgiht", &LuckCardView::lgiht))
        .Method("OnClickClose", &LuckCardView::OnClickClose)
        .Method("OnClickRestart", &LuckCardView::OnClickRestart);
}

void LuckCardView::OnAwake() {
    ctrl = Pim::Ctrls::C<StarBoxCtrl>();
    Pim::NativePlatform::Instance().TracePageExposure(PAGE, PAGE);
    for (const auto* object : {&btnRestart, &btnClose, &btnOK, &title, &lgiht}) Show(*object, false);
}

// The places are read once, before the view moves a card; a later deal reuses points, since the
// cards then stand where the shuffle left them. An empty slot still gets an entry so that
// points[i] keeps matching items[i].
void LuckCardView::OnStart() {
    points.clear();
    for (const auto& item : items)
        points.push_back(item ? item->Owner().GetTransform().LocalPosition() : engine::Vec3{});
    LoadCard();
}

void LuckCardView::LoadCard() {
    std::vector<Pim::StarBoxRewardData> prizes;
    if (ctrl) prizes = ctrl->model->getRewardConfig();
    else engine::Log::Error("LuckCardView: there is no star box controller; no card is dealt");
    // Prizes are matched to cards by index, so the two counts have to agree. Without a controller
    // the list is empty and takes the same way out.
    if (prizes.empty() || prizes.size() != items.size()) {
        // Nothing to win: the player may only leave.
        engine::Log::Error("LuckCardView: " + std::to_string(prizes.size()) + " prizes for " +
                           std::to_string(items.size()) + " cards; the deal is abandoned");
        Show(btnClose, true);
        return;
    }
    engine::Ref<LuckCardView> self(this);
    for (size_t i = 0; i < items.size(); ++i) {
        CardItem* item = items[i].Get();
        if (!item) continue;
        // A restart deals onto the same cards; a flag left from the first deal would make Shuffle
        // keep that card closed.
        item->isOpen = false;
        item->canClick = false;
        item->InitData(prizes[i], [self](CardItem& card, const Pim::StarBoxRewardData& prize) {
            if (self) self->OnCardOpen(card, prize);
        });
        item->ToFront({});
        // Hidden until FlyOut activates it, so the prize is not seen before the box has opened.
        item->Owner().SetActive(false);
    }
    freeTimes = FREE_TIMES;
    if (!box) {
        engine::Log::Error("LuckCardView: the view has no treasure box; the cards fly out at once");
        OnBoxOpened();
        return;
    }
    // The first shuffle hid the box; every deal opens it in sight.
    box->Owner().SetActive(true);
    // A listener left from an earlier deal would start a second FlyOut on the same completion.
    box->RemoveListener(boxListener);
    boxListener = box->AddListener(
        engine::SkeletonEventType::Complete, [this](const engine::SkeletonEvent&) { OnBoxOpened(); }, this);
    // If the clip is not set, the deal moves on directly instead of waiting for a completion to
    // start FlyOut.
    if (!box->SetAnimation(OPEN_CLIP, false)) OnBoxOpened();
    Play("Audio/Sound/jump_1");
}

void LuckCardView::OnBoxOpened() {
    if (box) box->RemoveListener(boxListener);
    boxListener = {};
    StartRoutine(FlyOut());
}

engine::Routine LuckCardView::FlyOut() {
    float lastGrown = 0;
    for (size_t i = 0; i < items.size() && i < points.size(); ++i) {
        CardItem* item = items[i].Get();
        if (!item) continue;
        engine::SceneObject* card = &item->Owner();
        card->SetActive(true);
        card->GetTransform().SetLocalScale({FLY_OUT_SCALE, FLY_OUT_SCALE, 1});
        // This is a world position while points holds local ones, hence LocalMove below. Without
        // startPos the card flies from where it stands.
        if (startPos) card->GetTransform().SetPosition(startPos->GetTransform().Position());
        const float start = FLY_OUT_STAGGER * static_cast<float>(i);
        const float grow = i % 2 == 0 ? GROW_EVEN : GROW_ODD;
        // Insert puts the scaling at the start of the move rather than after it. Card 1 waits 0.15
        // s, is full size at 0.3 s and lands at 1.15 s.
        engine::Tween::Sequence()
            .AppendInterval(start)
            .AppendCallback([] { Play("Audio/Sound/jump_2"); })
            .Append(engine::Tween::LocalMove(card, points[i], FLY_OUT_MOVE))
            .Insert(start, engine::Tween::Scale(card, {1, 1, 1}, grow))
            .SetTarget(card);
        lastGrown = start + grow;
    }
    // The wait counts from the last card's growth, not its landing. With four cards the last
    // starts at 0.45 s and is grown at 0.6 s, so the cards turn at 1.6 s, just after that card
    // lands at 1.45 s.
    co_await engine::WaitSeconds{static_cast<double>(lastGrown) + FACE_DOWN_PAUSE};
    FaceDown();
}

void LuckCardView::FaceDown() {
    Play("Audio/Sound/fuse");
    engine::Ref<LuckCardView> self(this);
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        // The cards start turning together in this loop, so the callback of the last slot alone
        // moves the deal on; if each did so, the shuffle would run once per card.
        const bool last = i + 1 == items.size();
        items[i]->ToBack([self, last] {
            if (self && last) self->Shuffle();
        });
    }
    // Counted as the cards go face down, so an abandoned deal does not count and a restarted one
    // does.
    if (ctrl) ctrl->model->gameTimes(ctrl->model->gameTimes() + 1);
}

void LuckCardView::Shuffle() {
    Play("Audio/Sound/click");
    if (box) box->Owner().SetActive(false);
    Show(lgiht, false);
    // Only the places are shuffled: items[i] keeps the prize LoadCard gave it and goes to a new
    // points[i]. The new order stays in points, so a second deal flies out to it.
    points = Pim::ArrayUtils::RandomSortList(points);
    const engine::Vec3 gather = center ? center->GetTransform().Position() : engine::Vec3{};
    engine::Ref<LuckCardView> self(this);
    for (size_t i = 0; i < items.size() && i < points.size(); ++i) {
        engine::Ref<CardItem> item = items[i];
        if (!item) continue;
        const bool last = i + 1 == items.size();
        engine::SceneObject* card = &item->Owner();
        // A card takes 0.2 + 0.5 + 0.25 + 0.5 = 1.45 s from here until its closing callback
        // decides whether it can be tapped.
        engine::Tween::Sequence()
            .AppendInterval(GATHER_DELAY)
            .Append(engine::Tween::Move(card, gather, GATHER_MOVE))
            .AppendInterval(GATHER_PAUSE)
            .Append(engine::Tween::LocalMove(card, points[i], GATHER_MOVE))
            .AppendCallback([self, item, last] {
                if (!self || !item) return;
                // A deal that ended meanwhile (a fast player) leaves the card closed.
                item->canClick = self->freeTimes > 0 && !item->isOpen;
                item->ShowVieo(false);
                if (!last) return;
                Show(self->title, true);
                Play("Audio/Sound/add");
            })
            .SetTarget(card);
    }
}

void LuckCardView::OnCardOpen(CardItem& item, const Pim::StarBoxRewardData& prize) {
    // Drops a tap that arrives after the last free turn is spent. Three taps take freeTimes from 3
    // to 0, and the third makes Receive end the deal.
    if (freeTimes <= 0) return;
    freeTimes -= 1;
    Play("Audio/Sound/add");
    Pim::NativePlatform::Instance().TraceElementClick(PAGE, "翻盘界面_翻牌");
    Receive(item, prize);
}

void LuckCardView::Receive(CardItem& item, const Pim::StarBoxRewardData& prize) {
    // Both flags are set before the turn starts: a second tap on this card finds canClick false,
    // and a late shuffle callback finds isOpen true.
    item.isOpen = true;
    item.canClick = false;
    item.ShowVieo(false);
    // The record copies the prize because the parameter refers to the card's own data, which
    // LoadCard overwrites on a restart.
    auto winning = std::make_shared<Winning>(Winning{prize, false});
    winnings.push_back(winning);
    engine::Ref<engine::SceneObject> card(&item.Owner());
    // Captures the record and the card but not the view, so it does not depend on the view still
    // existing. Marking settled before Fly makes SettleAll skip a prize already handed to its
    // flight.
    auto fly = [winning, card] {
        if (winning->settled) return;
        winning->settled = true;
        Fly(winning->prize, card.Get());
    };
    // A card still turning would drop the turn and its callback; its prize flies at once instead.
    if (item.IsTurning()) fly();
    else item.ToFront(fly);
    if (freeTimes == 0) EndDeal(item);
}

// isSecond tells the two ends apart: the first offers a restart at once and the close button after
// 2 s, the second shows OK. The last card is skipped because Receive has already closed it.
void LuckCardView::EndDeal(const CardItem& last) {
    for (const auto& item : items) {
        if (!item || item.Get() == &last || item->isOpen) continue;
        item->canClick = false;
        item->ShowVieo(false);
    }
    if (!isSecond) {
        isSecond = true;
        Show(btnRestart, true);
        StartRoutine(ShowCloseLater());
    } else {
        Show(btnOK, true);
    }
}

// restartGranted is read after the wait, so a restart granted within those 2 s keeps the button
// hidden.
engine::Routine LuckCardView::ShowCloseLater() {
    co_await engine::WaitSeconds{CLOSE_BUTTON_DELAY};
    // A granted restart hid the buttons; the close button comes back with the next deal's end.
    if (!restartGranted) Show(btnClose, true);
}

void LuckCardView::OnClickRestart() {
    Pim::NativePlatform& host = Pim::NativePlatform::Instance();
    host.TraceElementClick(PAGE, "翻盘界面_again");
    engine::Ref<LuckCardView> self(this);
    host.ShowRewardVideoAd(REWARD_SCENE, Pim::WhileAlive(*this, [self] {
                               // One video grants one deal, however often the button was pressed.
                               if (!self || self->restartGranted || self->IsClosing()) return;
                               // Stays set for the rest of the view's life, which limits it to one
                               // extra deal.
                               self->restartGranted = true;
                               Show(self->btnRestart, false);
                               Show(self->btnClose, false);
                               self->LoadCard();
                           }));
}

void LuckCardView::OnClickClose() {
    CloseView();
    if (closeCallback) closeCallback();
    Pim::NativePlatform& host = Pim::NativePlatform::Instance();
    host.TraceElementClick(PAGE, "翻盘界面_关闭");
    host.ShowInterstitialAd("翻盘界面_关闭", {});
}

void LuckCardView::OnClose() { SettleAll(); }

// Settling here as well covers a view destroyed without OnClose; after OnClose the list is empty,
// so nothing is paid twice.
void LuckCardView::OnDestroy() {
    SettleAll();
    BaseUI::OnDestroy();
}

void LuckCardView::SettleAll() {
    for (const auto& winning : winnings) {
        if (winning->settled) continue;
        // Marked before crediting, so a turn that ends later finds the record settled and does not
        // fly the prize again.
        winning->settled = true;
        engine::Log::Warning(
            "LuckCardView: the view closed before a won card had turned; its prize is credited at once");
        Credit(winning->prize);
    }
    winnings.clear();
}

void LuckCardView::Fly(const Pim::StarBoxRewardData& prize, const engine::SceneObject* from) {
    const bool cash = prize.Type == Pim::CardRewardType::Cash;
    Pim::FlyItem* fly = Pim::FlyItem::Instance();
    engine::SceneObject* target = cash ? Pim::CurrencyCash::GetTarget() : Pim::CurrencyCoin::GetTarget();
    // The card may be gone by the time its turn ends, which leaves no starting point; the prize is
    // then paid without a flight.
    if (!fly || !target || !from) {
        engine::Log::Warning("LuckCardView: no counter to fly the prize to; it is credited at once");
        Credit(prize);
        return;
    }
    // The landing callback holds its own copy of the prize and calls a static method, so it needs
    // neither the view nor the card.
    fly->FlyCurrency(
        cash ? Pim::CurrencyType::Cash : Pim::CurrencyType::Coin, from, target, [prize] { Credit(prize); },
        FLY_ICONS, FLY_SPREAD);
}

void LuckCardView::Credit(const Pim::StarBoxRewardData& prize) {
    Pim::UserModel& wallet = Pim::UserModel::Instance();
    // A type other than Cash is paid as coins, matching the label CardItem shows and the counter
    // Fly picks.
    if (prize.Type == Pim::CardRewardType::Cash) {
        wallet.AddCash(static_cast<double>(prize.Reward), "幸运翻牌", "幸运翻牌奖励", false);
    } else {
        wallet.AddCoin(prize.Reward, "幸运翻牌/幸运翻牌奖励");
    }
    // Without a model the wallet is still paid and only the record is skipped.
    if (StarBoxModel* model = StarBoxCtrl::Model()) model->setReceiveRecord(prize.ID);
}
