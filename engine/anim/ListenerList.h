#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The listeners of one event of an animation component. Tag makes each list's handles a type of
// their own. A listener tied to an owner object is skipped and dropped once that owner is gone.
// Listeners may add and remove listeners, themselves included, while the event is being raised;
// one added during a raise first hears the next one.
template <class Tag, class... Args>
class ListenerList {
public:
    struct Handle {
        uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
        bool operator==(const Handle&) const = default;
    };

    Handle Add(std::function<void(Args...)> listener, const Object* owner = nullptr) {
        if (!listener) return {};
        auto entry = std::make_shared<Entry>();
        entry->id = nextId++;
        entry->listener = std::move(listener);
        entry->hasOwner = owner != nullptr;
        if (owner) entry->owner = owner->LifeToken();
        entries.push_back(entry);
        return {entry->id};
    }

    // Removing a handle that was removed already, or never added here, does nothing.
    void Remove(Handle handle) {
        for (auto& entry : entries)
            if (entry->id == handle.id) entry->removed = true;
        Compact();
    }

    void Clear() {
        for (auto& entry : entries) entry->removed = true;
        Compact();
    }

    // Listeners still registered whose owner, if any, still lives.
    size_t Size() const {
        size_t count = 0;
        for (const auto& entry : entries) count += Live(*entry) ? 1 : 0;
        return count;
    }

    void Raise(Args... args) {
        ++raising;
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i) {
            // A copy keeps the entry alive should the listener remove it or the list grow.
            std::shared_ptr<Entry> entry = entries[i];
            if (!Live(*entry)) {
                entry->removed = true;
                continue;
            }
            entry->listener(args...);
        }
        --raising;
        Compact();
    }

private:
    struct Entry {
        uint64_t id = 0;
        std::function<void(Args...)> listener;
        bool hasOwner = false;
        std::weak_ptr<const void> owner;
        bool removed = false;
    };

    static bool Live(const Entry& entry) {
        return !entry.removed && !(entry.hasOwner && entry.owner.expired());
    }

    void Compact() {
        if (raising > 0) return;
        std::erase_if(entries, [](const std::shared_ptr<Entry>& entry) { return !Live(*entry); });
    }

    std::vector<std::shared_ptr<Entry>> entries;
    uint64_t nextId = 1;
    int raising = 0;
};

}  // namespace engine
