#pragma once

#include "engine/core/Json.h"

#include <optional>

namespace app {

// The open scratch-card view's card: {"erased": the cover's exact erased fraction 0..1, "state":
// the screen state by name}; nothing while no scratch-card view is open.
std::optional<engine::Json> DescribeScratch();

}  // namespace app
