#pragma once

#include "engine/platform/sdl/PlatformEvent.h"

#include <string>

struct SDL_Window;

namespace engine {

// The desktop window, created once with the flags its renderer needs (so SDL never recreates it),
// reporting input, hiding, resizing and exposure as PlatformEvents. It opens only on a real display:
// when SDL would fall back to its offscreen or dummy driver without being asked to, it opens
// nothing. It opens hidden, so that its first picture can be drawn before it appears.
class SdlWindow {
public:
    // forAcceleratedRenderer: the window gets a GL surface for SDL's accelerated renderer.
    SdlWindow(const std::string& title, int width, int height, bool forAcceleratedRenderer);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Valid() const { return window != nullptr; }
    // Why the window could not be opened, when it is not valid.
    const std::string& Error() const { return error; }
    SDL_Window* Handle() const { return window; }
    // Puts the window on the screen; it stays there until it is destroyed (the desktop may still
    // minimise it).
    void Show();
    // The next pending event, waiting at most timeoutMs (0: do not wait; negative: wait for one);
    // false when there is none.
    bool NextEvent(PlatformEvent& out, int timeoutMs);
    // Ends a wait in NextEvent from any thread (the event itself maps to nothing).
    static void PostWake();

private:
    SDL_Window* window = nullptr;
    bool videoStarted = false;
    std::string error;
};

}  // namespace engine
