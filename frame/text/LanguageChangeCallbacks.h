#pragma once

#include "engine/anim/ListenerList.h"
#include "engine/core/Object.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Pim {

// The no-argument callbacks a text service raises after its language changes. A callback tied to an
// owner object is skipped and dropped once the owner is gone. A handle names its list too, so a handle
// kept from a list that has since been replaced (the service was reset) removes nothing from the new one.
class LanguageChangeCallbacks {
public:
    struct Handle {
        uint64_t list = 0;
        uint64_t entry = 0;
        explicit operator bool() const { return entry != 0; }
    };

    LanguageChangeCallbacks() : identity(NextIdentity()) {}

    Handle Add(std::function<void()> callback, const engine::Object* owner = nullptr) {
        return {identity, listeners.Add(std::move(callback), owner).id};
    }
    void Remove(Handle handle) {
        if (handle.list == identity) listeners.Remove({handle.entry});
    }
    void Raise() { listeners.Raise(); }
    // Callbacks still registered whose owner, if any, still lives.
    size_t Size() const { return listeners.Size(); }

private:
    struct Tag;

    static uint64_t NextIdentity() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }

    engine::ListenerList<Tag> listeners;
    uint64_t identity;
};

}  // namespace Pim
