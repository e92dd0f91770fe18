/*
 * Takes one spin from the wheel table to a prize. OnAwake checks the table and builds the
 * segments, OnStart draws rewardIndex and starts the wheel, and OnFinishedSpin highlights the
 * winner and starts the delayed ShowPrize. The same index selects the prize in config, the segment
 * in items and the stop of the wheel, so these must keep the same order.
 */
#include "rewards/TurntableView.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "frame/sound/SoundManager.h"
#include "frame/views/UIManager.h"
#include "rewards/TurnPrize.h"
#include "rewards/TurnRewardView.h"
#include "state/ConfigManager.h"

namespace Pim {
namespace {

constexpr const char* SPIN_SOUND = "Audio/Sound/DiskTurn";
constexpr const char* STOP_SOUND = "Audio/Sound/add";
constexpr double PRIZE_DELAY = 2;

}  // namespace

void TurntableView::Register() {
    engine::ComponentTypes::Register<TurntableView>("TurntableView",
                                                    engine::FieldSet<TurntableView>()
                                                        .Inherit(BaseUI::Fields())
                                                        .Add("preItem", &TurntableView::preItem)
                                                        .Add("spinWheel", &TurntableView::spinWheel))
        .Method("OnFinishedSpin", &TurntableView::OnFinishedSpin);
}

// Shared by Open and OnAwake, so both ways into the view apply the same limit: a table of 2
// entries is refused, one of 3 is accepted.
bool TurntableView::CanServe(const TurnTabRewardConfig& table) {
    if (table.rewards.size() >= MIN_ENTRIES) return true;
    engine::Log::Error("TurntableView: the wheel table has " + std::to_string(table.rewards.size()) +
                       " entries and needs at least " + std::to_string(MIN_ENTRIES) +
                       "; the wheel does not open");
    return false;
}

bool TurntableView::Open() {
    if (!CanServe(ConfigManager::Instance().turnTabRewardConfig)) return false;
    UIManager::Instance().Show<TurntableView>(VIEW_NAME);
    return true;
}

void TurntableView::OnAwake() {
    const TurnTabRewardConfig& table = ConfigManager::Instance().turnTabRewardConfig;
    // Opened by name past Open(): the view still refuses a table that cannot serve it.
    if (!CanServe(table) || !spinWheel || !preItem) {
        if (!spinWheel || !preItem)
            engine::Log::Error("TurntableView: the template has no wheel or no segment");
        // OnStart tests this flag; without it, a refused view would go on to draw from an empty
        // config and use a wheel that may be missing.
        refused = true;
        CloseView();
        return;
    }
    // The view keeps its own copy, so rewardIndex goes on naming the same prize for the whole
    // spin.
    config = table.rewards;
    BuildWheel();
}

void TurntableView::BuildWheel() {
    for (const TurnTabRewardData& data : config) {
        engine::SceneObject* object = preItem->Instantiate(&Owner());
        auto* item = object ? object->GetComponent<TurntableItem>() : nullptr;
        if (!item) {
            engine::Log::Error("TurntableView: the segment template " + preItem->Path() +
                               " has no TurntableItem");
            if (object) engine::SceneObject::Destroy(object);
            // The empty Ref holds the place of the failed segment, so items[i] still belongs to
            // config[i]; OnFinishedSpin tests the Ref before using it.
            items.emplace_back();
            continue;
        }
        item->InitItem(data);
        if (item->select) item->select->SetActive(false);
        spinWheel->AddItem(object);
        items.emplace_back(item);
    }
}

// The upper bound is excluded: with 8 entries the call is Range(0, 7) and draws 0 to 6. CanServe
// has ensured at least 3 entries, so there are at least two to draw from.
void TurntableView::OnStart() {
    if (refused) return;
    // The last entry is shown on the wheel but never drawn.
    rewardIndex = engine::Random::Range(0, static_cast<int>(config.size()) - 1);
    spinWheel->Spine(rewardIndex);
    // Spine's call reports nothing here, so the wheel's state is read right after it. A wheel that
    // never turned would leave the view waiting for a finish.
    if (!spinWheel->IsWheelSpinning()) {
        engine::Log::Error("TurntableView: the wheel refused to spin; the wheel closes without a prize");
        CloseView();
        return;
    }
    SoundManager::Instance().PlaySound(SPIN_SOUND);
}

void TurntableView::OnFinishedSpin() {
    // Lets one finish through per view, so a repeated call cannot start a second prize, and
    // ignores a call that comes before an index is drawn.
    if (finished || rewardIndex < 0 || static_cast<size_t>(rewardIndex) >= config.size()) return;
    finished = true;
    if (const auto& item = items[static_cast<size_t>(rewardIndex)]; item && item->select)
        item->select->SetActive(true);
    SoundManager::Instance().PlaySound(STOP_SOUND);
    StartRoutine(ShowPrize(config[static_cast<size_t>(rewardIndex)]));
}

// The prize is taken by value because the routine outlives the call that starts it; its own copy
// lasts through the wait.
engine::Routine TurntableView::ShowPrize(TurnTabRewardData prize) {
    co_await engine::WaitSeconds{PRIZE_DELAY};
    UIManager& views = UIManager::Instance();
    if (!views.GetUIParam(TurnRewardView::VIEW_NAME)) {
        engine::Log::Error("TurntableView: the prize view is not registered; the prize is credited at once");
        // The plain amount is credited directly, since without the prize view there is no button
        // to choose the doubled one and nothing else would pay the win.
        TurnPrize::Credit(TurnPrize::KindOf(prize), TurnPrize::Amount(prize, false), false);
        CloseView();
        co_return;
    }
    engine::Ref<TurntableView> self(this);
    // The callback holds a copy of the prize and a Ref to the wheel, so the prize view gets its
    // data even if the wheel is already gone. The wheel closes only once the callback runs.
    views.Show<TurnRewardView>(TurnRewardView::VIEW_NAME, [self, prize](TurnRewardView* view) {
        if (view) view->SetData(prize);
        if (self) self->CloseView();
    });
}

}  // namespace Pim
