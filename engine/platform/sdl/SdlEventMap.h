#pragma once

#include "engine/platform/sdl/PlatformEvent.h"

union SDL_Event;

namespace engine {

// Maps one SDL event to what the runner needs; false for the events it ignores (focus among them).
bool MapSdlEvent(const SDL_Event& event, PlatformEvent& out);

}  // namespace engine
