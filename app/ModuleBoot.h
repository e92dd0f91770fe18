#pragma once

#include "app/Options.h"
#include "engine/core/Json.h"

namespace app {

// Builds the module's scene the way the host starts it.
void BootModule(const Options& options);
// Adds the module's own members to a script dump.
void DescribeModule(engine::Json& dump);

}  // namespace app
