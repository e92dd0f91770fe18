/*
 * Looks the slot view up by name on each call, keeps no pointer to it, and turns its pay line and
 * spin flag into one JSON object.
 */
#include "app/SlotScript.h"

#include "frame/views/UIManager.h"
#include "minigames/slot/PimSlotView.h"

namespace app {

std::optional<engine::Json> DescribeSlot() {
    auto* view = Pim::UIManager::Instance().GetView(Pim::PimSlotView::VIEW_NAME);
    const auto* slot = view ? dynamic_cast<const Pim::PimSlotView*>(view) : nullptr;
    if (!slot) return std::nullopt;
    engine::Json line = engine::Json::array();
    for (const int id : slot->PayLine()) line.push_back(id);
    return engine::Json{{"spinning", slot->isSpining}, {"line", std::move(line)}};
}

}  // namespace app
