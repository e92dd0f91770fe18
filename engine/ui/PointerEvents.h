#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// Pointer button ids: touches and the left mouse button are primary.
inline constexpr int POINTER_PRIMARY = 0;
inline constexpr int POINTER_SECONDARY = 1;
inline constexpr int POINTER_MIDDLE = 2;

// What a pointer handler is told. Positions are screen pixels, origin top left, y down.
struct PointerEventData {
    int button = POINTER_PRIMARY;
    Vec2 position;
    Vec2 pressPosition;
    // Movement since this pointer's previous event.
    Vec2 delta;
    bool dragging = false;
    // The front-most graphic under the press, and under the pointer at this event (invalid: none).
    RaycastResult pressRaycast;
    RaycastResult currentRaycast;

    bool IsPrimary() const { return button == POINTER_PRIMARY; }
};

// Each event goes to the nearest object, from the tapped graphic's object upwards, with an active,
// enabled component implementing the event's interface; every such component there receives it.

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

// Sent to the handler found from the pressed graphic, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// Primary button only: pressed and released over the same handler, and no drag of another object began.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
    // Whether a click now would be acted on, given that the handler is active and enabled: false
    // while it is not interactable or is locked after a click.
    virtual bool TakesClicks() const { return true; }
};

// Once the pointer has moved beyond the event system's drag threshold from the press.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

// Every move of a dragging pointer, the first one included.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

// When a dragging pointer is released.
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
