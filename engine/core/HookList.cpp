/*
 * Keeps a pass's components sorted by scene order and finds their places by binary search. Removal
 * only blanks an entry, so positions hold while a pass runs, and Compact drops the blanks later.
 */
#include "engine/core/HookList.h"

#include <algorithm>

namespace engine {

size_t HookList::Find(uint64_t order) const {
    const auto at = std::lower_bound(entries.begin(), entries.end(), order,
                                     [](const Entry& entry, uint64_t value) { return entry.order < value; });
    return static_cast<size_t>(at - entries.begin());
}

void HookList::Insert(Component* component, uint64_t order) {
    const size_t at = Find(order);
    if (at < entries.size() && entries[at].order == order) {
        if (!entries[at].component) --gaps;
        entries[at].component = component;
        return;
    }
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{order, component});
    // The entry the pass stands on moved one place on.
    if (running && at <= cursor) ++cursor;
}

void HookList::Remove(const Component* component, uint64_t order) {
    const size_t at = Find(order);
    // A gap already left under this order does not match, so removing a component twice counts one
    // gap.
    if (at >= entries.size() || entries[at].component != component) return;
    entries[at].component = nullptr;
    ++gaps;
}

void HookList::Compact() {
    // Sweeps once a quarter of the entries are gaps: of 20 entries, 4 gaps stay and 5 are swept.
    if (running || gaps == 0 || gaps * 4 < entries.size()) return;
    std::erase_if(entries, [](const Entry& entry) { return entry.component == nullptr; });
    gaps = 0;
}

void HookList::Clear() {
    entries.clear();
    gaps = 0;
}

}  // namespace engine
