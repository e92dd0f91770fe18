#include "engine/ui/Screen.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"

#include <string>

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    float dpi = Screen::DEFAULT_DPI;
    uint64_t version = 1;
};

ScreenState& State() {
    static ScreenState& state = []() -> ScreenState& {
        static ScreenState s;
        Services::Register("engine.ui.Screen", [] {
            const uint64_t version = s.version;
            s = ScreenState{};
            s.version = version + 1;
        });
        return s;
    }();
    return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
Vec2 Screen::Size() { return {static_cast<float>(State().width), static_cast<float>(State().height)}; }

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen size refused: " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    auto& s = State();
    if (s.width == width && s.height == height) return;
    s.width = width;
    s.height = height;
    ++s.version;
}

float Screen::Dpi() { return State().dpi; }

void Screen::SetDpi(float dpi) {
    if (!(dpi > 0)) {
        Log::Warning("Screen density refused: " + std::to_string(dpi));
        return;
    }
    auto& s = State();
    if (s.dpi == dpi) return;
    s.dpi = dpi;
    ++s.version;
}

uint64_t Screen::Version() { return State().version; }

}  // namespace engine
