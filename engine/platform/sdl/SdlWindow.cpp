#include "engine/platform/sdl/SdlWindow.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {
namespace {

int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        default: return 2;
    }
}

// Maps one SDL event; false for events the runner does not need.
bool Map(const SDL_Event& e, PlatformEvent& out) {
    switch (e.type) {
        case SDL_QUIT: out = {PlatformEvent::Kind::Quit}; return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::Kind::PointerDown : PlatformEvent::Kind::PointerUp;
            out.x = static_cast<float>(e.button.x);
            out.y = static_cast<float>(e.button.y);
            out.button = ButtonOf(e.button.button);
            return true;
        case SDL_MOUSEMOTION:
            out.kind = PlatformEvent::Kind::PointerMove;
            out.x = static_cast<float>(e.motion.x);
            out.y = static_cast<float>(e.motion.y);
            out.button = (e.motion.state & SDL_BUTTON_LMASK) ? 0 : -1;
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: out = {PlatformEvent::Kind::FocusLost}; return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: out = {PlatformEvent::Kind::FocusGained}; return true;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    out = {PlatformEvent::Kind::Resized};
                    out.width = e.window.data1;
                    out.height = e.window.data2;
                    return true;
                default: return false;
            }
        default: return false;
    }
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No display for a window: ") + SDL_GetError());
        return;
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE);
    if (!window) Log::Error(std::string("Window could not be created: ") + SDL_GetError());
}

SdlWindow::~SdlWindow() {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::NextEvent(PlatformEvent& out, int timeoutMs) {
    SDL_Event e;
    int waited = timeoutMs;
    for (;;) {
        const int got = waited > 0 ? SDL_WaitEventTimeout(&e, waited) : SDL_PollEvent(&e);
        if (!got) return false;
        waited = 0;  // after the first event, drain without waiting
        if (Map(e, out)) return true;
    }
}

}  // namespace engine
