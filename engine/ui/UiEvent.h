#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Names one listener of one UiEvent, for RemoveListener.
struct ListenerHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ListenerHandle&) const = default;
};

// A list of listeners invoked in the order they were added. A listener added during Invoke runs
// from the next Invoke on; one removed during Invoke does not run if it has not yet.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    ListenerHandle AddListener(Listener listener) {
        if (!listener) return {};
        listeners.push_back({nextId, std::move(listener)});
        return ListenerHandle{nextId++};
    }
    // Returns whether the handle named a listener of this event.
    bool RemoveListener(ListenerHandle handle) {
        for (auto& entry : listeners) {
            if (entry.id != handle.id || !entry.run) continue;
            entry.run = nullptr;
            Compact();
            return true;
        }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& entry : listeners) entry.run = nullptr;
        Compact();
    }
    size_t ListenerCount() const {
        size_t count = 0;
        for (const auto& entry : listeners) count += entry.run ? 1 : 0;
        return count;
    }
    void Invoke(Args... args) {
        ++invoking;
        const size_t count = listeners.size();
        for (size_t i = 0; i < count; ++i) {
            if (!listeners[i].run) continue;
            auto run = listeners[i].run;
            run(args...);
        }
        --invoking;
        Compact();
    }

private:
    struct Entry {
        uint64_t id;
        Listener run;
    };
    void Compact() {
        if (invoking) return;
        std::erase_if(listeners, [](const Entry& e) { return !e.run; });
    }

    std::vector<Entry> listeners;
    uint64_t nextId = 1;
    int invoking = 0;
};

}  // namespace engine
