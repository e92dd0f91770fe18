#pragma once

#include <string>
#include <variant>

namespace engine {

// How a looping tween begins its next cycle: from the start again, or backwards from the end.
enum class LoopType { Restart, Yoyo };

// A caller's name for a tween, so that it can be killed or paused by name: none, a number or a text.
using TweenId = std::variant<std::monostate, int, std::string>;

}  // namespace engine
