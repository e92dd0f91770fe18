/*
 * Draws one reward by weight from the common reward table, shows it, and pays it out on the first
 * click. InitReward leaves the chosen row in configData and the rounded amount in reward; the text
 * and the payout both start from that pair, so the click never draws again. Cash and coins are
 * credited in a callback handed to FlyReward, while boosters go straight into the level model.
 */
#include "puzzle/ClickPlayRewardView.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/template/ComponentType.h"
#include "engine/template/SpriteAtlas.h"
#include "frame/util/ArrayUtils.h"
#include "frame/util/UnitFormat.h"
#include "host/NativePlatform.h"
#include "puzzle/RewardFlight.h"
#include "puzzle/SettleRules.h"
#include "state/ConfigManager.h"
#include "state/LevelCtrl.h"
#include "state/UserModel.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// The reward kinds of the reward tables.
constexpr int CASH = 1;
constexpr int CHANGE_ITEM = 2;
constexpr int BOOM_ITEM = 3;
constexpr int COIN = 4;
// Not a reward kind but an argument shared by the cash and coin flights.
constexpr int ICONS = 12;

}  // namespace

void ClickPlayRewardView::Register() {
    engine::ComponentTypes::Register<ClickPlayRewardView>(
        "ClickPlayRewardView", engine::FieldSet<ClickPlayRewardView>()
                                   .Inherit(BaseUI::Fields())
                                   .Add("icon", &ClickPlayRewardView::icon)
                                   .Add("rewardTxt", &ClickPlayRewardView::rewardTxt))
        .Method("OnGetRewardClick", &ClickPlayRewardView::OnGetRewardClick);
}

void ClickPlayRewardView::SetParams() { InitReward(); }

void ClickPlayRewardView::OnStart() {
    // Opened by name alone (a script's "open"), the popup still shows a reward it can pay.
    if (!drawn) InitReward();
}

bool ClickPlayRewardView::InitReward() {
    std::vector<Pim::CommonRewardData> rows;
    for (const auto& [key, row] : Pim::ConfigManager::Instance().commonRewardConfig.rewards)
        rows.push_back(row);
    if (rows.empty()) {
        engine::Log::Error("ClickPlayRewardView: the common reward table has no row to draw");
        // A failed draw also cancels an earlier one, so a click then closes the popup without
        // paying.
        drawn = false;
        return false;
    }
    // configData is a copy, so it stays valid after the local rows are gone.
    configData = Pim::ArrayUtils::RandomItem<Pim::CommonRewardData>(
        rows, [](const Pim::CommonRewardData& row) { return row.Weight; });
    if (icon) icon->SetSprite(engine::SpriteAtlas::LoadSprite("Atlas/Common#" + configData.Icon));
    const float drawnAmount = engine::Random::Range(configData.Min, configData.Max);
    switch (configData.RewardType) {
        case CASH: reward = static_cast<float>(Pim::UnitFormat::ShownCash(drawnAmount)); break;
        case CHANGE_ITEM:
        // Boosters drop the fraction: a draw of 2.9 gives 2, whereas the coin case below turns 2.5
        // into 3.
        case BOOM_ITEM: reward = std::trunc(drawnAmount); break;
        // Coins are whole: the popup, the wallet and the counter hold the same number.
        default: reward = std::round(drawnAmount); break;
    }
    if (rewardTxt)
        rewardTxt->SetText(configData.RewardType == CASH ? "+" + Pim::UnitFormat::ToCash(reward, true)
                                                         : Pim::UnitFormat::ToCoin(reward, "+"));
    // Keeps OnStart from drawing again and replacing a reward that SetParams has already prepared.
    drawn = true;
    return true;
}

void ClickPlayRewardView::OnGetRewardClick() {
    if (claimed) return;
    // Set before any payout, so a second click while the popup is closing credits nothing.
    claimed = true;
    Pim::NativePlatform::Instance().TraceElementClick("点消奖励弹窗", "小奖弹窗_Claim");
    if (drawn) {
        LevelModel* model = LevelCtrl::Model();
        const float amount = reward;
        switch (configData.RewardType) {
            case CASH: {
                // A float cannot hold most cent values exactly, so the amount passes through
                // ShownCash again to get the double that is credited.
                const double cash = Pim::UnitFormat::ShownCash(amount);
                // The callback captures the amount by value and not the view, so it does not
                // depend on the popup still existing when it runs.
                Quillon::Game::Common::FlyReward(Pim::CurrencyType::Cash, &Owner(), ICONS, [cash] {
                    Pim::UserModel::Instance().AddCash(cash, "累计消除", "累计消除奖励", false);
                });
                break;
            }
            case CHANGE_ITEM:
                // The cast loses nothing, because InitReward has already truncated the amount.
                // Without a level model nothing is added.
                if (model) model->ChangeBooms(model->ChangeBooms() + static_cast<int>(amount));
                break;
            case BOOM_ITEM:
                if (model) model->Booms(model->Booms() + static_cast<int>(amount));
                break;
            case COIN:
                Quillon::Game::Common::FlyReward(Pim::CurrencyType::Coin, &Owner(), ICONS, [amount] {
                    Pim::UserModel::Instance().AddCoin(amount, "累计消除/累计消除奖励");
                });
                break;
            default:
                engine::Log::Error("ClickPlayRewardView: unknown reward kind " +
                                   std::to_string(configData.RewardType));
                break;
        }
    }
    CloseView();
    Pim::NativePlatform::Instance().ShowInterstitialAd("普通奖励弹窗", {});
}
