/*
 * Keeps the open views in opening order and derives their sorting orders from their positions in
 * that list.
 */
#include "frame/views/LayerManager.h"

#include "frame/views/BaseUI.h"

#include <algorithm>

namespace Pim {

void LayerManager::AssignLayer(BaseUI& view) {
    // Views destroyed without being closed leave no gap.
    std::erase_if(uiPool, [](const engine::Ref<BaseUI>& open) { return !open; });
    // Renumbers the survivors from the front: three views get 5, 10 and 15, and the new one then
    // gets 20.
    for (size_t i = 0; i < uiPool.size(); ++i) uiPool[i]->viewLayer(LayerInterval * static_cast<int>(i + 1));
    uiPool.emplace_back(&view);
    view.viewLayer(LayerInterval * static_cast<int>(uiPool.size()));
}

void LayerManager::UIClose(BaseUI& view) {
    auto found = std::find(uiPool.begin(), uiPool.end(), &view);
    if (found == uiPool.end()) return;
    const auto index = found - uiPool.begin();
    uiPool.erase(found);
    // Closing the second of views at 5, 10 and 15 moves the third to 10.
    for (auto it = uiPool.begin() + index; it != uiPool.end(); ++it)
        if (BaseUI* later = it->Get()) later->viewLayer(later->viewLayer() - LayerInterval);
}

}  // namespace Pim
