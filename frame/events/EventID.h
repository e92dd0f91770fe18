#pragma once

#include <string_view>

namespace Pim {

// Names of the events that cross features; each value is its own name.
struct EventID {
    static constexpr std::string_view EVENT_TOFINISH = "EVENT_TOFINISH";
    static constexpr std::string_view EVENT_TASK_FINISH = "EVENT_TASK_FINISH";
    static constexpr std::string_view EVENT_TASK_RECEIVE = "EVENT_TASK_RECEIVE";
    static constexpr std::string_view EVENT_FRESH_STEP = "EVENT_FRESH_STEP";
    static constexpr std::string_view EVENT_RESET_STEP = "EVENT_RESET_STEP";
    static constexpr std::string_view EVENT_REFRESH_PROGRESS = "EVENT_REFRESH_PROGRESS";
    static constexpr std::string_view EVENT_STEP_SCROLL_TOP = "EVENT_STEP_SCROLL_TOP";
    static constexpr std::string_view EVENT_SCROLL_GAME = "EVENT_SCROLL_GAME";
    // Sent by the settlement view when it closes.
    static constexpr std::string_view EVENT_LEVEL_COMPLETE = "EVENT_LEVEL_COMPLETE";
    static constexpr std::string_view EVENT_CASH_CHANGE = "EVENT_CASH_CHANGE";
    static constexpr std::string_view EVENT_COIN_CHANGE = "EVENT_COIN_CHANGE";
    static constexpr std::string_view EVENT_CREATE_BUBBLE = "EVENT_CREATE_BUBBLE";
    // Sent by the level model when the bomb count is set.
    static constexpr std::string_view EVENT_BOOM_CHANGE = "EVENT_BOOM_CHANGE";
    // Sent by the level model when the change-item count is set.
    static constexpr std::string_view EVENT_CHANGEITEM_CHANGE = "EVENT_CHANGEITEM_CHANGE";
};

}  // namespace Pim
