#pragma once

#include "engine/platform/sdl/PlatformEvent.h"

#include <string>

struct SDL_Window;

namespace engine {

// The desktop window: created at a size in pixels, reports input, focus and resizing as
// PlatformEvents (mouse buttons as pointer buttons; minimising counts as losing focus).
class SdlWindow {
public:
    SdlWindow(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Valid() const { return window != nullptr; }
    SDL_Window* Handle() const { return window; }
    // The next pending event, waiting at most timeoutMs (0: do not wait); false when there is none.
    bool NextEvent(PlatformEvent& out, int timeoutMs);

private:
    SDL_Window* window = nullptr;
};

}  // namespace engine
