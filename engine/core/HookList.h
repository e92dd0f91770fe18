#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components one scene pass calls, kept in the order they were added to the scene. A
// component leaves a gap that it takes again if it comes back before the gaps are swept, so
// toggling one is cheap. Components may come and go while a pass runs: one that comes behind the
// pass's position is visited in this pass, one that goes is not visited again.
class HookList {
public:
    // Adds a component with its scene order (the order it was added to the scene in).
    void Insert(Component* component, uint64_t order);
    void Remove(const Component* component, uint64_t order);

    // Visits the listed components whose order is below limit, in order. visit(component) is
    // called for each; the visit may change the list.
    template <class Visit>
    void Run(uint64_t limit, Visit&& visit) {
        running = true;
        for (cursor = 0; cursor < entries.size() && entries[cursor].order < limit; ++cursor)
            if (Component* component = entries[cursor].component) visit(*component);
        running = false;
    }
    // Whether the component the pass is visiting is still listed (not removed by its own hooks).
    bool StillListed(const Component* component) const {
        return running && cursor < entries.size() && entries[cursor].component == component;
    }

    // Sweeps the gaps when they are many; outside a pass only.
    void Compact();
    void Clear();
    size_t Size() const { return entries.size() - gaps; }

private:
    struct Entry {
        uint64_t order = 0;
        Component* component = nullptr;
    };
    size_t Find(uint64_t order) const;

    std::vector<Entry> entries;
    size_t gaps = 0;
    size_t cursor = 0;
    bool running = false;
};

}  // namespace engine
