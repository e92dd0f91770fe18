#pragma once

namespace engine {

// What the window reports to the runner, in screen pixels (origin top left, y down). Hidden and
// Shown are the desktop's counterparts of the phone sending the app to the background and back:
// minimising or hiding the window, and restoring it. Focus alone changes nothing. Exposed: the
// desktop lost the window's picture (it was uncovered, say) and it must be drawn again.
struct PlatformEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Hidden, Shown, Resized, Exposed, Quit };
    Kind kind = Kind::Quit;
    float x = 0;
    float y = 0;
    // 0 is the primary button; 1 the secondary (right) button; 2 the middle one.
    int button = 0;
    int width = 0;
    int height = 0;
};

}  // namespace engine
