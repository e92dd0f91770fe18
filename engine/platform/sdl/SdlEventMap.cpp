/*
 * Translates mouse, quit and window events from SDL into a PlatformEvent, the window ones through
 * MapWindowEvent. The result tells whether out was filled; on false it stays as the caller passed
 * it and holds no new event.
 */
#include "engine/platform/sdl/SdlEventMap.h"

#include <SDL.h>

namespace engine {
namespace {

// SDL numbers the middle button 2 and the right one 3, so the numbers cannot be passed on. Extra
// side buttons come out as 2, like the middle one.
int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        default: return 2;
    }
}

bool MapWindowEvent(const SDL_WindowEvent& e, PlatformEvent& out) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: out = {PlatformEvent::Kind::Hidden}; return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: out = {PlatformEvent::Kind::Shown}; return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out = {PlatformEvent::Kind::Resized};
            out.width = e.data1;
            out.height = e.data2;
            return true;
        case SDL_WINDOWEVENT_EXPOSED: out = {PlatformEvent::Kind::Exposed}; return true;
        default: return false;
    }
}

}  // namespace

bool MapSdlEvent(const SDL_Event& e, PlatformEvent& out) {
    switch (e.type) {
        case SDL_QUIT: out = {PlatformEvent::Kind::Quit}; return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Width and height are not written here and keep what out held before.
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::Kind::PointerDown
                                                     : PlatformEvent::Kind::PointerUp;
            out.x = static_cast<float>(e.button.x);
            out.y = static_cast<float>(e.button.y);
            out.button = ButtonOf(e.button.button);
            return true;
        case SDL_MOUSEMOTION:
            out.kind = PlatformEvent::Kind::PointerMove;
            out.x = static_cast<float>(e.motion.x);
            out.y = static_cast<float>(e.motion.y);
            // A move without the left button held carries -1, which tells hovering from dragging.
            out.button = (e.motion.state & SDL_BUTTON_LMASK) ? 0 : -1;
            return true;
        case SDL_WINDOWEVENT: return MapWindowEvent(e.window, out);
        default: return false;
    }
}

}  // namespace engine
