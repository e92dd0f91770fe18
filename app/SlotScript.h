#pragma once

#include "engine/core/Json.h"

#include <optional>

namespace app {

// The open slot view's machine: {"spinning": whether a spin is under way, "line": the symbol ids
// standing in the centre row of the three reels}; nothing while no slot view is open.
std::optional<engine::Json> DescribeSlot();

}  // namespace app
