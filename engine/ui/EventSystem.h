#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RaycastResult.h"

#include <array>
#include <vector>

namespace engine {

class SceneObject;

// Turns the runner's pointer input into interface events. The runner calls PointerDown, PointerMove
// and PointerUp on Current() with screen points in pixels (origin TOP LEFT, y DOWN) between frames;
// each call is handled at once. Button 0 is the primary pointer (a touch, the left mouse button) and
// is the only one that produces clicks; buttons 1 and 2 get their own down, up and drag events with
// their id in PointerEventData::button.
class EventSystem : public Component {
public:
    static constexpr int BUTTON_COUNT = 3;

    EventSystem();
    ~EventSystem() override;

    // The most recently enabled active event system, or nullptr.
    static EventSystem* Current();
    // Every graphic a tap at a screen point would reach, front to back; the first receives the tap.
    static std::vector<RaycastResult> Raycast(Vec2 screenPoint);

    void PointerDown(Vec2 screenPoint, int button = POINTER_PRIMARY);
    // Moves every pressed button.
    void PointerMove(Vec2 screenPoint);
    void PointerUp(Vec2 screenPoint, int button = POINTER_PRIMARY);
    // Drops every press without further events (the application lost focus).
    void CancelAll();
    bool IsPressed(int button) const;

    // Distance in pixels a press must move before a drag begins.
    float pixelDragThreshold = 10;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Press {
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Vec2 position;
        Vec2 pressPosition;
        RaycastResult pressRaycast;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clickTarget;
    };

    bool ValidButton(int button, const char* what) const;
    void Move(Press& press, int button, Vec2 screenPoint);
    PointerEventData EventFor(const Press& press, int button, Vec2 delta) const;

    std::array<Press, BUTTON_COUNT> presses;
};

}  // namespace engine
