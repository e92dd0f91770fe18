#pragma once

#include "engine/core/Signal.h"

namespace Pim {

// The no-argument callbacks a text service raises after its language changes. A handle kept from a
// list that has since been replaced (the service was reset) removes nothing from the new one.
using LanguageChangeCallbacks = engine::Signal<>;

}  // namespace Pim
