#pragma once

#include <cstddef>
#include <functional>

#include "frame/events/EventManager.h"
#include "frame/events/EventOwner.h"

namespace Quillon {

// Keys of the puzzle kit's event bus; the kit declares none, so values are made by cast.
enum class EventID : int {};

// The callback of a listener; sends carry no payload.
using EventAction = std::function<void()>;
using EventStruct = Pim::BasicEventStruct<EventAction>;
using EventCluster = Pim::BasicEventCluster<EventAction>;

// The puzzle kit's process-wide event bus keyed by EventID, with the rules of Pim::EventManager.
class EventManager {
public:
    // Registers action for id on behalf of o; a second registration of the same owner is ignored.
    static void addEventListener(EventID id, EventAction action, Pim::EventOwner o);
    // Removes the listener of o for id; action is not consulted.
    static void removeEventListener(EventID id, const EventAction& action, const Pim::EventOwner& o);
    // Calls the listeners of id; listeners without an owner or an action are skipped.
    static void sendEvent(EventID id);
    // Does nothing; listeners leave with their owners.
    static void removeAll();

    // Listeners currently registered for id whose owner has not been destroyed.
    static std::size_t ListenerCount(EventID id);
};

}  // namespace Quillon
