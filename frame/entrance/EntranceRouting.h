#pragma once

#include <string>

namespace Pim {

// An entrance view that leaves in its own way when the host switches to another entrance while
// it is open; an entrance view that is none closes through CloseView.
class EntranceView {
public:
    // Closes the view as its own close does, keeping what it holds, but sends the host neither
    // word to go back nor an advertisement: the host has already left for the other entrance.
    virtual void CloseForEntranceSwitch() = 0;

protected:
    EntranceView() = default;
    EntranceView(const EntranceView&) = default;
    EntranceView& operator=(const EntranceView&) = default;
    ~EntranceView() = default;
};

// Which view serves which entrance, and what a change of entrance closes.
class EntranceRouting {
public:
    // The view of an entrance name, or "" for an unknown entrance.
    static std::string ViewOfEntrance(const std::string& entrance);
    // When the host entered by another entrance than the one of entranceView, closes the open
    // views of the other entrances, the last opened first, each as the entrance switches;
    // entranceView itself, open or not, is left alone. While the host keeps its entrance,
    // nothing closes, not even the mini-games opened from its view.
    static void LeaveForEntranceView(const std::string& entranceView);
    // Whether closing the view viewName returns the player to the open view of the host's
    // entrance (a mini-game opened from the puzzle) instead of leaving the module.
    static bool ReturnsToEntranceView(const std::string& viewName);
};

}  // namespace Pim
