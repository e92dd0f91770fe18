/*
 * Looks up the scratch-card view through the UI manager and turns its card's progress into JSON,
 * or returns nothing when the view or its manager is absent.
 */
#include "app/ScratchScript.h"

#include "frame/views/UIManager.h"
#include "minigames/scratch/PimScratchCardView.h"
#include "minigames/scratch/ScratchCardUI.h"

namespace app {

std::optional<engine::Json> DescribeScratch() {
    auto* view = Pim::UIManager::Instance().GetView(Pim::PimScratchCardView::VIEW_NAME);
    const auto* scratch = view ? dynamic_cast<const Pim::PimScratchCardView*>(view) : nullptr;
    if (!scratch || !scratch->manager) return std::nullopt;
    const Pim::ScratchCardManager& manager = *scratch->manager;
    const Pim::ScratchCardUI* card = manager.MainUI.Get();
    // A missing card reads as 0 erased, so both keys are present whenever a manager exists.
    const double erased = manager.Card ? manager.Card->ErasedFraction() : 0.0;
    return engine::Json{
        {"erased", erased},
        {"state", Pim::ScratchScreenStateName(card ? card->State() : Pim::ScratchScreenState::None)}};
}

}  // namespace app
