/*
 * Opens one SDL window, hidden until Show, and turns SDL's event queue into PlatformEvents. The
 * constructor records a failure in the error text and leaves the handle null, which Show and the
 * destructor test for. NextEvent pulls events until MapSdlEvent accepts one, and PostWake pushes
 * an event whose arrival ends the wait.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include "engine/platform/sdl/SdlEventMap.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// SDL's drivers that draw nowhere a person can see.
bool DrawsNowhere(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Whether the environment asked SDL for exactly this driver.
bool Requested(const char* driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // SDL_VIDEODRIVER may hold a comma-separated list, so a substring match is used: "x11,dummy"
    // counts as asking for dummy.
    return asked && driver && std::strstr(asked, driver) != nullptr;
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height, bool forAcceleratedRenderer) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        return;
    }
    // Set before the checks that may return early, so that the destructor still balances the
    // SDL_InitSubSystem call.
    videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (DrawsNowhere(driver) && !Requested(driver)) {
        error = std::string("no display (SDL found only its ") + driver + " driver)";
        return;
    }
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | (forAcceleratedRenderer ? SDL_WINDOW_OPENGL : 0);
    window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) error = std::string("the window could not be created (") + SDL_GetError() + ")";
}

SdlWindow::~SdlWindow() {
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::Show() {
    if (window) SDL_ShowWindow(window);
}

void SdlWindow::PostWake() {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
}

bool SdlWindow::NextEvent(PlatformEvent& out, int timeoutMs) {
    SDL_Event e;
    int waited = timeoutMs;
    for (;;) {
        const int got = waited > 0   ? SDL_WaitEventTimeout(&e, waited)
                        : waited < 0 ? SDL_WaitEvent(&e)
                                     : SDL_PollEvent(&e);
        if (!got) return false;
        // An event that maps to nothing therefore ends the wait: the next pass polls, and returns
        // false on an empty queue.
        waited = 0;  // after the first event, drain without waiting
        if (MapSdlEvent(e, out)) return true;
    }
}

}  // namespace engine
