/*
 * Forwards the static event calls to one process-wide bus keyed by name and created on first use.
 */
#include "frame/events/EventManager.h"

#include <utility>

#include "engine/core/Services.h"

namespace Pim {
namespace {

using Bus = BasicEventBus<std::string, EventAction>;

Bus& State() {
    static Bus bus;
    // Initialising a static through the comma expression registers the reset callback just once.
    [[maybe_unused]] static const bool registered =
        (engine::Services::Register("Pim::EventManager", [] { bus.Reset(); }), true);
    return bus;
}

}  // namespace

// Lookup works on the string_view; a std::string key is built only for an event's first listener.
void EventManager::addEventListener(std::string_view id, EventAction action, EventOwner o) {
    State().Add(id, std::move(action), std::move(o));
}

void EventManager::removeEventListener(std::string_view id, const EventAction& /*action*/,
                                       const EventOwner& o) {
    State().Remove(id, o);
}

void EventManager::sendEvent(std::string_view id, const std::any& param) { State().Send(id, param); }

void EventManager::removeAll() {}

std::size_t EventManager::ListenerCount(std::string_view id) { return State().ListenerCount(id); }

}  // namespace Pim
