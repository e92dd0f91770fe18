#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Object.h"

namespace Pim {

// The owner of an event listener, identified by address. An engine object is watched through its life
// token, so once it is destroyed (from Destroy on, not only once freed) the owner counts as absent; any
// other owner is present while non-null.
class EventOwner {
public:
    EventOwner() = default;
    EventOwner(std::nullptr_t) {}            // NOLINT(google-explicit-constructor)
    EventOwner(const engine::Object* owner)  // NOLINT(google-explicit-constructor)
        : identity(owner), object(owner), watched(owner != nullptr) {
        if (owner) life = owner->LifeToken();
    }
    EventOwner(const void* owner)  // NOLINT(google-explicit-constructor)
        : identity(owner) {}

    // Whether there is an owner and, for an engine object, whether it has not been destroyed.
    bool IsPresent() const { return identity != nullptr && !IsGone(); }
    // Whether the owner was an engine object that has since been destroyed.
    bool IsGone() const { return watched && (life.expired() || object->IsEnding()); }
    // The owner's address, kept even after the owner is gone.
    const void* Identity() const { return identity; }

    friend bool operator==(const EventOwner& a, const EventOwner& b) { return a.identity == b.identity; }

private:
    const void* identity = nullptr;
    // Read only while the life token holds.
    const engine::Object* object = nullptr;
    std::weak_ptr<const void> life;
    bool watched = false;
};

}  // namespace Pim
