/*
 * Keeps a single shared record of screen size, density, optional safe area and a version number.
 * The setters check their input, return early when the value is unchanged, and otherwise store it
 * and raise the version, so a caller that remembers Version() can tell cheaply that something
 * changed. The record is created on first use.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"

#include <optional>
#include <string>

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    float dpi = Screen::DEFAULT_DPI;
    std::optional<RectF> safeArea;
    uint64_t version = 1;
};

ScreenState& State() {
    static ScreenState& state = []() -> ScreenState& {
        static ScreenState s;
        Services::Register("engine.ui.Screen", [] {
            // The version is carried over and raised across the reset. A fresh record would start
            // at 1 again, and a caller that had remembered 1 would miss the change.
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
    // Written as a negation so that NaN is refused too; dpi <= 0 would let it through.
    if (!(dpi > 0)) {
        Log::Warning("Screen density refused: " + std::to_string(dpi));
        return;
    }
    auto& s = State();
    if (s.dpi == dpi) return;
    s.dpi = dpi;
    ++s.version;
}

RectF Screen::SafeArea() {
    const auto& s = State();
    if (s.safeArea) return *s.safeArea;
    // Computed on each call, so without an explicit area the result follows later size changes.
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSafeArea(RectF area) {
    auto& s = State();
    // The negated condition also refuses NaN in any field. Edges may touch the screen's: on 720 x
    // 1280, an area at y 40 with height 1240 ends at exactly 1280 and passes.
    if (!(area.width > 0 && area.height > 0 && area.x >= 0 && area.y >= 0 &&
          area.XMax() <= static_cast<float>(s.width) && area.YMax() <= static_cast<float>(s.height))) {
        Log::Warning("Screen safe area refused: " + std::to_string(area.x) + ", " + std::to_string(area.y) +
                     ", " + std::to_string(area.width) + " x " + std::to_string(area.height));
        return;
    }
    if (s.safeArea == area) return;
    s.safeArea = area;
    ++s.version;
}

uint64_t Screen::Version() { return State().version; }

}  // namespace engine
