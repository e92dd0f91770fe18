#pragma once

#include "common/ListenGold.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/UiParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/template/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/text/LanguageText.h"
#include "frame/timers/CountdownText.h"
#include "minigames/scratch/BgIconsClass.h"
#include "minigames/scratch/PimScratchCardModel.h"
#include "minigames/scratch/PlayerRewardModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class DynamicTexture;
}

namespace Pim {

class ScratchCardManager;

// What the scratch-card screen shows; the scripted play's dump names it.
enum class ScratchScreenState { None, Lock, OutOfStock, Card, Video, Cooling, Settlement, CardChange };
const char* ScratchScreenStateName(ScratchScreenState state);

// The card and everything around it: the screen state (card, video prompt with its countdown,
// out-of-stock panel, daily lock), the card's design, headline and cells, the completion with its
// celebration and prize pop-up, and the animated change to the next card. A completed card's prize
// is credited at the completion itself, so closing the view during the settlement loses nothing.
class ScratchCardUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> GameNode;
    engine::Ref<engine::SceneObject> VideoNode;
    engine::Ref<engine::SceneObject> PlayGameNode;
    engine::Ref<engine::SceneObject> PnlLock;
    std::vector<BgIconsClass> BgIcons;
    engine::Ref<engine::Image> imgBg;
    std::vector<engine::Ref<engine::Image>> spItemSpriteRender;
    std::vector<engine::Ref<engine::SceneObject>> ItemBgObjects;
    engine::SpriteRef BigUSDSprite;
    engine::SpriteRef SmallUSDSprite;
    engine::SpriteRef MiniUSDSprite;
    engine::SpriteRef BigGoldSprite;
    engine::SpriteRef SmallGoldSprite;
    engine::SpriteRef MiniGoldSprite;
    engine::SpriteRef USDIconSprite;
    engine::SpriteRef GoldIconSprite;
    engine::Ref<engine::Image> rewardIconImage;
    engine::Ref<engine::Text> rewardValueText;
    engine::Ref<engine::SkeletonAnimation> SettlementGoldAnimation;
    engine::Ref<engine::SkeletonAnimation> SettlementUSDAnimation;
    engine::Ref<engine::SceneObject> SettlementGoldNode;
    engine::Ref<engine::SceneObject> SettlementRewardNode;
    engine::Ref<engine::SceneObject> rewardParent;
    engine::Ref<engine::Image> rewardBlackImage;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Image> cutScreenImage;
    engine::Ref<ListenGold> rewardGoldText;
    engine::Ref<ListenGold> rewardUSDText;
    engine::Ref<engine::UiParticleSystem> GreenPs;
    engine::Ref<engine::UiParticleSystem> YellowPs;
    engine::TemplatePtr preFireworks;
    engine::Ref<engine::SceneObject> btnVideo;
    engine::Ref<engine::SceneObject> countdown;
    engine::Ref<engine::Text> lblCountdown;
    // Says how many cards are left in stock; its text's "{0}" is the number, kept up to date.
    engine::Ref<LanguageText> lblCardAmount;

    // Picks the card design: today's completed cards when the view starts, one more per completion.
    int curCount = 0;
    // The prize of the card shown; none while no card is.
    std::optional<PlayerRewardModel> rewardModel;
    // Prize amounts awaiting the settlement's roll of their counter.
    float gold = 0;
    float usd = 0;
    bool needFirework = false;
    std::vector<engine::Ref<engine::SceneObject>> ItemBgArrayList;
    std::vector<int> ItemSpriteRenderArrayList;

    void Init();
    void CheckStartGame();
    void OnUnlock();
    void OnCompleteCallback(float progress);
    // Shows g coins and usd cash at once, without rolling.
    void SetMoney(float g, float usd);
    engine::SpriteRef GetBg() const;
    std::vector<engine::SpriteRef> GetBgIcon() const;

    ScratchScreenState State() const { return state; }

    static void Register();

protected:
    void OnDestroy() override;

private:
    const BgIconsClass* Design() const;
    void ShowCard();
    void ChangeUI(const PlayerRewardModel& reward);
    void ChangeItemRewardIcon(const PlayerRewardModel& reward);
    void ChangeItemOtherIcon();
    engine::SpriteRef PrizeSprite(const PlayerRewardModel& reward, int index) const;
    void ShowState(ScratchScreenState shown);
    void ShowCardAmount(int amount);
    // Credits the prize to the wallet; false when the wallet refused it.
    bool Credit(const PlayerRewardModel& reward);
    void Celebrate(const PlayerRewardModel& reward);
    void ShowRewardPopup(const PlayerRewardModel& reward);
    engine::Routine Settlement();
    engine::Routine ChangeCard();
    void Fireworks(double delay);
    engine::Routine ParticleBurst(double delay, bool coin);
    ScratchCardManager* Manager() const;

    ScratchScreenState state = ScratchScreenState::None;
    std::vector<engine::SkeletonListener> celebrationListeners;
    engine::ListenerHandle amountListener;
    // The cooling's seconds on lblCountdown; the screen state shown next when it ends.
    CountdownText coolingCountdown{*this};
    // The screen captured for the card change, alive while it is shown.
    std::shared_ptr<engine::DynamicTexture> capture;
};

}  // namespace Pim
