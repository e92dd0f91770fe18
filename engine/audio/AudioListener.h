#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks the object whose position positional sound is heard from; the scene has at most one.
class AudioListener : public Component {};

}  // namespace engine
