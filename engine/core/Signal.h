#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Names one listener of one signal. Numbers are unique in the process, so a handle kept from another
// signal, or from one that has since been replaced, names nothing.
struct ListenerHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ListenerHandle&) const = default;
};

// The next listener number of the process; never 0.
uint64_t NextListenerId();

// An event and the listeners that hear it, in the order they were added. Each listener is added with
// its owner: it is never called once that object is freed (a scene object or component destroyed
// during a frame is freed at the frame's end), and is dropped then. A listener without an owner lives
// until it is removed or the signal goes. Raise is safe against any change its
// listeners make: one added during a raise first hears the next raise, one removed (or whose owner is
// freed) before its turn does not run, and a listener may destroy the signal itself, which ends the
// raise. Raising allocates nothing.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Handle = ListenerHandle;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (RaiseScope* scope = raising; scope; scope = scope->outer) scope->signalGone = true;
    }

    // An empty listener is refused with an empty handle.
    Handle Add(Listener listener, const Object* owner) {
        if (!listener) return {};
        Compact();
        auto entry = std::make_shared<Entry>();
        entry->id = NextListenerId();
        entry->listener = std::move(listener);
        if (owner) {
            entry->owned = true;
            entry->owner = owner->LifeToken();
        }
        entries.push_back(entry);
        return {entry->id};
    }

    // Whether the handle named a listener still registered here (removing it twice does nothing).
    bool Remove(Handle handle) {
        bool found = false;
        for (const auto& entry : entries) {
            if (entry->id != handle.id || !Live(*entry)) continue;
            entry->removed = true;
            found = true;
        }
        Compact();
        return found;
    }

    void Clear() {
        for (const auto& entry : entries) entry->removed = true;
        Compact();
    }

    // Listeners still registered whose owner, if any, still lives.
    size_t Size() const {
        size_t count = 0;
        for (const auto& entry : entries) count += Live(*entry) ? 1 : 0;
        return count;
    }

    void Raise(Args... args) {
        RaiseScope scope(*this);
        const size_t count = entries.size();
        for (size_t i = 0; i < count && !scope.signalGone; ++i) {
            // The copy keeps the listener alive while it runs, whatever it removes or destroys.
            const std::shared_ptr<Entry> entry = entries[i];
            if (Live(*entry)) entry->listener(args...);
        }
    }

private:
    struct Entry {
        uint64_t id = 0;
        Listener listener;
        bool owned = false;
        std::weak_ptr<const void> owner;
        bool removed = false;
    };

    // One raise in progress; raises nest when a listener raises the same signal again.
    struct RaiseScope {
        explicit RaiseScope(Signal& raised) : signal(raised), outer(raised.raising) { raised.raising = this; }
        ~RaiseScope() {
            if (signalGone) return;
            signal.raising = outer;
            signal.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

        Signal& signal;
        RaiseScope* outer;
        bool signalGone = false;
    };

    static bool Live(const Entry& entry) { return !entry.removed && !(entry.owned && entry.owner.expired()); }

    // Entries stay in place while a raise runs, so its positions hold.
    void Compact() {
        if (raising) return;
        std::erase_if(entries, [](const std::shared_ptr<Entry>& entry) { return !Live(*entry); });
    }

    std::vector<std::shared_ptr<Entry>> entries;
    RaiseScope* raising = nullptr;
};

}  // namespace engine
