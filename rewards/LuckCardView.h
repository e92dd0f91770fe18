#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "frame/views/BaseUI.h"
#include "rewards/CardItem.h"
#include "state/StarBoxConfig.h"
#include "state/StarBoxCtrl.h"

#include <functional>
#include <memory>
#include <vector>

// The lucky card view: a treasure box opens, four prize cards fly out face up, turn face down,
// gather and deal out in shuffled places; the player turns over three and wins what each shows.
// A rewarded video grants one more deal; after it only OK remains. Every prize won is credited
// exactly once, even when the view closes before its card has finished turning.
class LuckCardView : public Pim::BaseUI {
public:
    static constexpr const char* VIEW_NAME = "LuckCardView";
    // The name the puzzle's star box opens it under.
    static constexpr const char* PUZZLE_VIEW_NAME = "LuckCard";
    static constexpr int FREE_TIMES = 3;

    std::vector<engine::Ref<CardItem>> items;
    engine::Ref<engine::SkeletonAnimation> box;
    engine::Ref<engine::SceneObject> btnClose;
    engine::Ref<engine::SceneObject> btnOK;
    engine::Ref<engine::SceneObject> btnRestart;
    engine::Ref<engine::SceneObject> center;
    engine::Ref<engine::SceneObject> startPos;
    engine::Ref<engine::SceneObject> title;
    engine::Ref<engine::SceneObject> lgiht;
    StarBoxCtrl* ctrl = nullptr;
    std::function<void()> closeCallback;
    std::vector<engine::Vec3> points;
    int freeTimes = FREE_TIMES;
    bool isSecond = false;

    void SetParams(std::function<void()> callback) { closeCallback = std::move(callback); }
    void OnClickClose();
    void OnClickRestart();

    static void Register();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    // A prize won and not yet handed to its flight; settled once, by the flight or by the close.
    struct Winning {
        Pim::StarBoxRewardData prize;
        bool settled = false;
    };

    void LoadCard();
    void OnBoxOpened();
    engine::Routine FlyOut();
    void FaceDown();
    void Shuffle();
    void OnCardOpen(CardItem& item, const Pim::StarBoxRewardData& prize);
    void Receive(CardItem& item, const Pim::StarBoxRewardData& prize);
    void EndDeal(const CardItem& last);
    engine::Routine ShowCloseLater();
    void SettleAll();
    // Flies the prize from the card to its counter and credits it on landing.
    static void Fly(const Pim::StarBoxRewardData& prize, const engine::SceneObject* from);
    static void Credit(const Pim::StarBoxRewardData& prize);

    engine::SkeletonListener boxListener;
    std::vector<std::shared_ptr<Winning>> winnings;
    bool restartGranted = false;
};
