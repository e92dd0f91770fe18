/*
 * Decides what the scratch-card screen shows and dresses each card with its prize. CheckStartGame
 * turns the model's answers into a screen state, ShowState switches the panels to match, and for a
 * playable card ShowCard fetches the prize and fills in the headline, the winning cells and the
 * decoys. OnUnlock reaches the same ShowCard from a watched video, without going through
 * CheckStartGame. The passes share the prize kept in rewardModel and the list of cells still to
 * fill. Init has to come before the first CheckStartGame, because it sets curCount, from which the
 * background and the decoys are chosen.
 */
#include "minigames/scratch/ScratchCardUI.h"

#include "engine/core/Log.h"
#include "engine/template/ComponentType.h"
#include "frame/sound/SoundManager.h"
#include "frame/util/UnitFormat.h"
#include "host/NativePlatform.h"
#include "minigames/scratch/PimScratchCardModel.h"
#include "minigames/scratch/ScratchCardLayout.h"
#include "minigames/scratch/ScratchCardManager.h"
#include "state/UserModel.h"

#include <charconv>
#include <string>
#include <utility>

namespace Pim {
namespace {

// The page name given both to the click traces and to the rewarded video request.
constexpr const char* PAGE = "刮刮卡";
// Channels are 8-bit values scaled to 0..1, so 251 becomes about 0.984; the .0f keeps the division
// from truncating to 0.
const engine::Color COIN_COLOUR{251 / 255.0f, 255 / 255.0f, 23 / 255.0f, 1};
const engine::Color CASH_COLOUR{114 / 255.0f, 220 / 255.0f, 10 / 255.0f, 1};

// An unset reference is skipped, so a layout lacking one of these objects still works.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the whole object the component sits on, not just the component.
template <class C>
void ShowOwner(const engine::Ref<C>& component, bool shown) {
    if (component) component->Owner().SetActive(shown);
}

// The 1-based cell number an image's object is named by; 0 when its name is no number.
int CellNumber(const engine::Image& image) {
    const std::string& name = image.Owner().Name();
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name has to be digits: "12" gives 12, while "12a" stops early and gives 0, as do
    // an empty name and a number too large for an int. A name of "0" also gives 0, so callers
    // treat 0 as no number.
    return error == std::errc() && end == name.data() + name.size() ? number : 0;
}

}  // namespace

const char* ScratchScreenStateName(ScratchScreenState state) {
    switch (state) {
        case ScratchScreenState::Lock: return "Lock";
        case ScratchScreenState::OutOfStock: return "OutOfStock";
        case ScratchScreenState::Card: return "Card";
        case ScratchScreenState::Video: return "Video";
        case ScratchScreenState::Cooling: return "Cooling";
        case ScratchScreenState::Settlement: return "Settlement";
        case ScratchScreenState::CardChange: return "CardChange";
        // None leaves the switch and shares the final return with values outside the enum. With no
        // default case, a compiler that checks enum switches can point out a state added later
        // without a name.
        case ScratchScreenState::None: break;
    }
    return "None";
}

void ScratchCardUI::Register() {
    // Fields are registered under strings that are separate from the C++ names: renaming a member
    // does not rename its string. OnUnlock is registered by name as well, so it can be reached
    // without a direct C++ call.
    engine::ComponentTypes::Register<ScratchCardUI>(
        "ScratchCardUI", engine::FieldSet<ScratchCardUI>()
                             .Add("GameNode", &ScratchCardUI::GameNode)
                             .Add("VideoNode", &ScratchCardUI::VideoNode)
                             .Add("PlayGameNode", &ScratchCardUI::PlayGameNode)
                             .Add("PnlLock", &ScratchCardUI::PnlLock)
                             .Add("BgIcons", &ScratchCardUI::BgIcons)
                             .Add("imgBg", &ScratchCardUI::imgBg)
                             .Add("spItemSpriteRender", &ScratchCardUI::spItemSpriteRender)
                             .Add("ItemBgObjects", &ScratchCardUI::ItemBgObjects)
                             .Add("BigUSDSprite", &ScratchCardUI::BigUSDSprite)
                             .Add("SmallUSDSprite", &ScratchCardUI::SmallUSDSprite)
                             .Add("MiniUSDSprite", &ScratchCardUI::MiniUSDSprite)
                             .Add("BigGoldSprite", &ScratchCardUI::BigGoldSprite)
                             .Add("SmallGoldSprite", &ScratchCardUI::SmallGoldSprite)
                             .Add("MiniGoldSprite", &ScratchCardUI::MiniGoldSprite)
                             .Add("USDIconSprite", &ScratchCardUI::USDIconSprite)
                             .Add("GoldIconSprite", &ScratchCardUI::GoldIconSprite)
                             .Add("rewardIconImage", &ScratchCardUI::rewardIconImage)
                             .Add("rewardValueText", &ScratchCardUI::rewardValueText)
                             .Add("SettlementGoldAnimation", &ScratchCardUI::SettlementGoldAnimation)
                             .Add("SettlementUSDAnimation", &ScratchCardUI::SettlementUSDAnimation)
                             .Add("SettlementGoldNode", &ScratchCardUI::SettlementGoldNode)
                             .Add("SettlementRewardNode", &ScratchCardUI::SettlementRewardNode)
                             .Add("rewardParent", &ScratchCardUI::rewardParent)
                             .Add("rewardBlackImage", &ScratchCardUI::rewardBlackImage)
                             .Add("rewardImage", &ScratchCardUI::rewardImage)
                             .Add("rewardText", &ScratchCardUI::rewardText)
                             .Add("cutScreenImage", &ScratchCardUI::cutScreenImage)
                             .Add("rewardGoldText", &ScratchCardUI::rewardGoldText)
                             .Add("rewardUSDText", &ScratchCardUI::rewardUSDText)
                             .Add("GreenPs", &ScratchCardUI::GreenPs)
                             .Add("YellowPs", &ScratchCardUI::YellowPs)
                             .Add("preFireworks", &ScratchCardUI::preFireworks)
                             .Add("btnVideo", &ScratchCardUI::btnVideo)
                             .Add("countdown", &ScratchCardUI::countdown)
                             .Add("lblCountdown", &ScratchCardUI::lblCountdown)
                             .Add("lblCardAmount", &ScratchCardUI::lblCardAmount))
        .Method("OnUnlock", &ScratchCardUI::OnUnlock);
}

// Looked up on the view's own object at each call and not cached; it can be null, so callers check
// it.
ScratchCardManager* ScratchCardUI::Manager() const { return Owner().GetComponent<ScratchCardManager>(); }

void ScratchCardUI::Init() {
    // Every listener below is owned by this view, so none runs once it is gone.
    if (ScratchCardManager* manager = Manager())
        manager->SetCompleteCallback([this](float progress) { OnCompleteCallback(progress); }, this);
    // Both currencies' celebrations hide the same SettlementGoldNode once their animation
    // completes.
    for (const auto* animation : {&SettlementGoldAnimation, &SettlementUSDAnimation}) {
        if (!*animation) continue;
        celebrationListeners.push_back(
            (*animation)
                ->AddListener(
                    engine::SkeletonEventType::Complete,
                    [this](const engine::SkeletonEvent&) { Show(SettlementGoldNode, false); }, this));
    }
    PimScratchCardModel& model = PimScratchCardModel::Instance();
    // A starting value taken once from the model; the design is picked from this copy, not from
    // the model's live count.
    curCount = model.todayTimes();
    // The signal reports changes only, so the current amount is shown by hand right after
    // subscribing.
    amountListener = model.amountChange.Add([this](int amount) { ShowCardAmount(amount); }, this);
    ShowCardAmount(model.cardAmount());
    UserModel& wallet = UserModel::Instance();
    // The counters start from the wallet's exact balances; cash keeps its cents.
    SetMoney(static_cast<float>(wallet.coin()), static_cast<float>(wallet.cash()));
}

void ScratchCardUI::OnDestroy() {
    // The model may already be gone when the view is torn down, so it is asked for only while it
    // exists.
    if (PimScratchCardModel::Exists()) PimScratchCardModel::Instance().amountChange.Remove(amountListener);
    amountListener = {};
    if (SettlementGoldAnimation && celebrationListeners.size() > 0)
        SettlementGoldAnimation->RemoveListener(celebrationListeners[0]);
    if (SettlementUSDAnimation && celebrationListeners.size() > 1)
        SettlementUSDAnimation->RemoveListener(celebrationListeners[1]);
    celebrationListeners.clear();
}

void ScratchCardUI::ShowCardAmount(int amount) {
    if (lblCardAmount) lblCardAmount->SetFormatText({std::to_string(amount)});
}

void ScratchCardUI::SetMoney(float g, float cash) {
    if (rewardGoldText) rewardGoldText->InitGold(g);
    if (rewardUSDText) rewardUSDText->InitUSD(cash);
}

const BgIconsClass* ScratchCardUI::Design() const {
    if (BgIcons.empty()) return nullptr;
    const int count = static_cast<int>(BgIcons.size());
    // Designs repeat in a cycle: with 3 designs a count of 7 gives index 1. Adding count before
    // the second remainder keeps the index in range for a negative value too: -1 gives -1, then 2.
    return &BgIcons[static_cast<size_t>(((curCount % count) + count) % count)];
}

engine::SpriteRef ScratchCardUI::GetBg() const {
    const BgIconsClass* design = Design();
    return design ? design->Bg : nullptr;
}

// Returns a copy of the design's decoy icons, empty when there is no design; ChangeItemOtherIcon
// then has nothing to draw from.
std::vector<engine::SpriteRef> ScratchCardUI::GetBgIcon() const {
    const BgIconsClass* design = Design();
    return design ? design->BgIcon : std::vector<engine::SpriteRef>{};
}

// The four panels exclude each other, and a state not named here, such as Settlement, hides all of
// them. Video and Cooling share VideoNode; CheckStartGame tells them apart by showing either the
// button or the countdown inside it.
void ScratchCardUI::ShowState(ScratchScreenState shown) {
    state = shown;
    Show(PnlLock, shown == ScratchScreenState::Lock);
    Show(PlayGameNode, shown == ScratchScreenState::OutOfStock);
    Show(GameNode, shown == ScratchScreenState::Card);
    Show(VideoNode, shown == ScratchScreenState::Video || shown == ScratchScreenState::Cooling);
}

void ScratchCardUI::CheckStartGame() {
    PimScratchCardModel& model = PimScratchCardModel::Instance();
    const int amount = model.cardAmount();
    const bool needVideo = model.IsNeedWatchVideo();
    ScratchScreenState shown = ScratchScreenState::Card;
    // The order sets the priority: the lock wins over an empty stock, and an empty stock over a
    // due video. With 0 cards left and a video due, the player sees OutOfStock and is not asked to
    // watch anything.
    if (!model.CanPlay()) shown = ScratchScreenState::Lock;
    else if (amount < 1) shown = ScratchScreenState::OutOfStock;
    else if (needVideo) shown = model.IsCooling() ? ScratchScreenState::Cooling : ScratchScreenState::Video;
    ShowState(shown);
    Show(SettlementGoldNode, false);
    // Dropped before the new state is filled in, so no earlier prize lingers behind a prompt or a
    // lock; ChangeUI sets it again when a card is shown.
    rewardModel.reset();
    // A newer screen state ends a countdown still running.
    coolingCountdown.Stop();
    if (shown == ScratchScreenState::Video || shown == ScratchScreenState::Cooling) {
        NativePlatform& host = NativePlatform::Instance();
        host.TraceElementClick(PAGE, "体验次数增加弹窗");
        const bool cooling = model.IsCooling();
        engine::Log::Info(std::string("needCooling = ") + (cooling ? "True" : "False"));
        if (cooling) {
            Show(btnVideo, false);
            Show(countdown, true);
            host.TraceElementClick(PAGE, "体验次数读秒");
            // The remaining time comes from the model through the callback. When the countdown
            // ends, CheckStartGame runs again and chooses the next state afresh, since stock or
            // lock may have changed meanwhile.
            coolingCountdown.Start(
                lblCountdown, [] { return PimScratchCardModel::Instance().coolingTime(); },
                [this] { CheckStartGame(); });
        } else {
            Show(btnVideo, true);
            Show(countdown, false);
        }
    }
    if (imgBg) imgBg->SetSprite(GetBg());
    // Runs after ShowState because ShowCard may replace the Card state with Lock when no prize
    // comes back.
    if (shown == ScratchScreenState::Card) ShowCard();
}

void ScratchCardUI::ShowCard() {
    const PlayerRewardModel* reward = PimScratchCardModel::Instance().GetReward();
    if (!reward) {
        // Nothing can be drawn (the model has said why): the player sees the daily lock, never a
        // card without a prize.
        ShowState(ScratchScreenState::Lock);
        // Leaves before the fill steps, which all dereference the prize.
        return;
    }
    // ChangeItemRewardIcon must precede ChangeItemOtherIcon: it leaves in
    // ItemSpriteRenderArrayList the cells that the decoys then fill.
    ChangeUI(*reward);
    ChangeItemRewardIcon(*reward);
    ChangeItemOtherIcon();
}

void ScratchCardUI::ChangeUI(const PlayerRewardModel& reward) {
    // Keeps its own copy, so the prize does not depend on the model's object staying unchanged.
    rewardModel = reward;
    const bool coin = reward.rewardType == ScratchCardRewardType::Gold;
    const bool third = reward.rewardLevel == RewardLevel::Third;
    // The level splits the effects: a first prize gets both the firework flag and a skeleton
    // animation, a second only the animation, a third only the flag.
    needFirework = reward.rewardLevel == RewardLevel::First || third;
    // The headline's icon says the currency of its amount, as the pop-up's does.
    if (rewardIconImage) {
        rewardIconImage->SetSprite(coin ? GoldIconSprite : USDIconSprite);
        // The size follows the sprite, so it is set after the sprite.
        rewardIconImage->SetNativeSize();
    }
    ShowOwner(SettlementGoldAnimation, coin && !third);
    ShowOwner(SettlementUSDAnimation, !coin && !third);
    if (rewardImage) rewardImage->SetSprite(coin ? GoldIconSprite : USDIconSprite);
    if (rewardText) rewardText->SetColor(coin ? COIN_COLOUR : CASH_COLOUR);
    if (coin) {
        // The headline advertises the card's largest prize, maxReward, while rewardText carries
        // the amount actually won.
        if (rewardValueText) rewardValueText->SetText(UnitFormat::ToCoin(reward.maxReward, ""));
        if (rewardText) rewardText->SetText(UnitFormat::ToCoin(reward.rewardValue, ""));
        // Only the amount of the prize's own currency is written; usd is left as it was, and the
        // cash branch likewise leaves gold.
        gold = reward.rewardValue;
    } else {
        if (rewardValueText) rewardValueText->SetText(UnitFormat::ToCash(reward.maxReward, true));
        if (rewardText) rewardText->SetText(UnitFormat::ToCash(reward.rewardValue, true));
        usd = reward.rewardValue;
    }
}

engine::SpriteRef ScratchCardUI::PrizeSprite(const PlayerRewardModel& reward, int index) const {
    const bool coin = reward.rewardType == ScratchCardRewardType::Gold;
    // The prize level determines the icon sizes, one for each winning cell. The index is the
    // position among the winning cells, not the cell's number on the card, and must lie within
    // that list, since it is not checked here.
    const auto sizes = ScratchCardLayout::PrizeIcons(static_cast<int>(reward.rewardLevel));
    switch (sizes[static_cast<size_t>(index)]) {
        case PrizeIconSize::Big: return coin ? BigGoldSprite : BigUSDSprite;
        case PrizeIconSize::Small: return coin ? SmallGoldSprite : SmallUSDSprite;
        case PrizeIconSize::Mini: return coin ? MiniGoldSprite : MiniUSDSprite;
    }
    // Reached only by a size outside the enum.
    return nullptr;
}

void ScratchCardUI::ChangeItemRewardIcon(const PlayerRewardModel& reward) {
    // Highlights of the previous card are hidden before the list is emptied, as afterwards nothing
    // here would know which ones to hide.
    for (const auto& highlight : ItemBgArrayList) Show(highlight, false);
    ItemBgArrayList.clear();
    ItemSpriteRenderArrayList.clear();
    // Starts with every cell index; winning ones are struck out below. With 9 cells and winners 2,
    // 5 and 7, the list ends as 0, 1, 3, 4, 6, 8.
    for (size_t i = 0; i < spItemSpriteRender.size(); ++i)
        ItemSpriteRenderArrayList.push_back(static_cast<int>(i));
    const std::vector<int> winning =
        ScratchCardLayout::DrawWinningCells(static_cast<int>(spItemSpriteRender.size()));
    for (size_t i = 0; i < winning.size(); ++i) {
        const int cell = winning[i];
        // Struck out before the image is checked, so a winning cell without an image is not handed
        // to the decoys either.
        std::erase(ItemSpriteRenderArrayList, cell);
        engine::Image* image = spItemSpriteRender[static_cast<size_t>(cell)].Get();
        if (!image) continue;
        image->SetSprite(PrizeSprite(reward, static_cast<int>(i)));
        image->SetNativeSize();
        const int number = CellNumber(*image);
        // Highlights are matched by the image's name, which is 1-based: a cell named "4" takes
        // highlight 3, wherever it stands in the list. Without a usable number the cell's own
        // index is taken.
        const size_t highlight = number > 0 ? static_cast<size_t>(number - 1) : static_cast<size_t>(cell);
        // The highlight is only collected here, not shown; a cell beyond the end of ItemBgObjects
        // goes without one.
        if (highlight < ItemBgObjects.size()) ItemBgArrayList.push_back(ItemBgObjects[highlight]);
    }
}

void ScratchCardUI::ChangeItemOtherIcon() {
    const std::vector<engine::SpriteRef> decoys = GetBgIcon();
    // Asks for one pick per remaining cell, each an index into the design's decoy icons.
    const std::vector<int> picks = ScratchCardLayout::DrawDecoys(
        static_cast<int>(decoys.size()), static_cast<int>(ItemSpriteRenderArrayList.size()));
    for (size_t i = 0; i < ItemSpriteRenderArrayList.size() && i < picks.size(); ++i) {
        engine::Image* image = spItemSpriteRender[static_cast<size_t>(ItemSpriteRenderArrayList[i])].Get();
        // A negative pick means no decoy for this cell, which keeps the sprite it had; it must not
        // reach the index below.
        if (!image || picks[i] < 0) continue;
        image->SetSprite(decoys[static_cast<size_t>(picks[i])]);
        image->SetNativeSize();
    }
}

void ScratchCardUI::OnUnlock() {
    NativePlatform& host = NativePlatform::Instance();
    host.TraceElementClick(PAGE, "点击增加体验次数");
    // The request is reported before the video is asked for: a host that answers at once (the
    // desktop one) would otherwise log the result before the request.
    ScratchCardManager::trackScratchCardVideoApply();
    engine::Ref<ScratchCardUI> self(this);
    // The watched video's cards are the player's whatever became of the view; only showing the
    // next card needs it. A failed video runs nothing, so the prompt stays as it is.
    AdCallback showCard = WhileAlive(*this, [self] {
        if (!self) return;
        self->ShowState(ScratchScreenState::Card);
        self->coolingCountdown.Stop();
        self->ShowCard();
    });
    // Unlock comes first and does not depend on the view, so the cards are granted even if
    // showCard finds it gone. The success is reported last, after the card is shown.
    host.ShowRewardVideoAd(PAGE, [showCard = std::move(showCard)] {
        PimScratchCardModel::Instance().Unlock();
        showCard();
        ScratchCardManager::trackScratchCardVideoSucc();
    });
}

}  // namespace Pim
