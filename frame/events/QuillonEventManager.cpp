/*
 * Gives the puzzle kit a bus of its own, apart from Pim::EventManager's, with enumeration keys and
 * callbacks without arguments.
 */
#include "frame/events/QuillonEventManager.h"

#include <utility>

#include "engine/core/Services.h"

namespace Quillon {
namespace {

using Bus = Pim::BasicEventBus<EventID, EventAction>;

Bus& State() {
    static Bus bus;
    // The value is unused; its one-time initialisation is what registers the reset callback.
    [[maybe_unused]] static const bool registered =
        (engine::Services::Register("Quillon::EventManager", [] { bus.Reset(); }), true);
    return bus;
}

}  // namespace

void EventManager::addEventListener(EventID id, EventAction action, Pim::EventOwner o) {
    State().Add(id, std::move(action), std::move(o));
}

void EventManager::removeEventListener(EventID id, const EventAction& /*action*/, const Pim::EventOwner& o) {
    State().Remove(id, o);
}

// The argument pack of Send is empty here, so each action is called with nothing.
void EventManager::sendEvent(EventID id) { State().Send(id); }

void EventManager::removeAll() {}

std::size_t EventManager::ListenerCount(EventID id) { return State().ListenerCount(id); }

}  // namespace Quillon
