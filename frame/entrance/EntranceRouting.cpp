#include "frame/entrance/EntranceRouting.h"

#include "frame/entrance/EntranceBridge.h"
#include "frame/views/BaseUI.h"
#include "frame/views/UIManager.h"

#include <array>
#include <utility>
#include <vector>

namespace Pim {
namespace {

constexpr std::array<std::pair<const char*, const char*>, 3> ENTRANCE_VIEWS = {{
    {"Puzzle", "ClickGamePlay"},
    {"ScratchCard", "PimScratchCardView"},
    {"Slot", "PimSlotView"},
}};

bool IsAnEntranceView(const std::string& viewName) {
    for (const auto& [entrance, view] : ENTRANCE_VIEWS)
        if (viewName == view) return true;
    return false;
}

}  // namespace

std::string EntranceRouting::ViewOfEntrance(const std::string& entrance) {
    for (const auto& [name, view] : ENTRANCE_VIEWS)
        if (entrance == name) return view;
    return "";
}

void EntranceRouting::LeaveForEntranceView(const std::string& entranceView) {
    UIManager& views = UIManager::Instance();
    // The lowest entrance view open is the one the host entered by; those above it were opened
    // from it (the mini-games of the puzzle), and stay while the host keeps that entrance.
    std::vector<std::string> open;
    for (const auto& view : views.viewList)
        if (view && !view->IsClosing() && IsAnEntranceView(view->Owner().Name()))
            open.push_back(view->Owner().Name());
    if (open.empty() || open.front() == entranceView) return;
    // Closing changes the list of open views, so the names are taken first.
    for (auto name = open.rbegin(); name != open.rend(); ++name) {
        if (*name == entranceView) continue;
        BaseUI* view = views.GetView(*name);
        if (!view || view->IsClosing()) continue;
        if (auto* switching = dynamic_cast<EntranceView*>(view)) switching->CloseForEntranceSwitch();
        else view->CloseView();
    }
}

bool EntranceRouting::ReturnsToEntranceView(const std::string& viewName) {
    const std::string entranceView = ViewOfEntrance(EntranceBridge::Current().GetEntrance());
    if (entranceView.empty() || entranceView == viewName) return false;
    const BaseUI* view = UIManager::Instance().GetView(entranceView);
    return view && !view->IsClosing();
}

}  // namespace Pim
