/*
 * Plays a timeline of child nodes and callbacks, kept in start order, by moving a playhead across
 * it. Seek splits a move at every item start and end on the way and visits these stops in turn,
 * forwards or backwards. The visits drive children with Goto and run callbacks, using each item's
 * reached flag to tell what the playhead has already entered. A visit that returns false ends the
 * Seek early.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace engine::detail {

void SequenceNode::Insert(Item item) {
    // Items keep start order, and insertion order among equal starts.
    const auto at = std::upper_bound(items.begin(), items.end(), item.start,
                                     [](double start, const Item& other) { return start < other.start; });
    // Has to read the item before the next line moves it away.
    duration = std::max(duration, item.start + item.length);
    items.insert(at, std::move(item));
}

void SequenceNode::Place(double at, std::shared_ptr<TweenNode> node) {
    // The child points back with a plain pointer while the item shares ownership of the child.
    node->parent = this;
    Item item;
    item.start = at;
    item.length = node->TotalDuration();
    item.node = std::move(node);
    Insert(std::move(item));
}

void SequenceNode::PlaceCallback(double at, TweenCallback callback) {
    Item item;
    item.start = at;
    item.callback = std::move(callback);
    Insert(std::move(item));
}

void SequenceNode::Shift(double seconds) {
    // Every start moves by the same amount, so the order holds without sorting again.
    for (auto& item : items) item.start += seconds;
    duration += seconds;
    lastTweenStart += seconds;
}

bool SequenceNode::Contains(const TweenNode& node) const {
    for (const auto& item : items) {
        if (!item.node) continue;
        if (item.node.get() == &node) return true;
        if (item.node->IsSequence() && static_cast<const SequenceNode&>(*item.node).Contains(node))
            return true;
    }
    return false;
}

void SequenceNode::Seek(double from, double to, bool fire) {
    stops.clear();
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    for (const auto& item : items) {
        const double end = item.start + item.length;
        if (item.start > low && item.start < high) stops.push_back(item.start);
        if (end > low && end < high) stops.push_back(end);
    }
    if (to >= from) {
        std::sort(stops.begin(), stops.end());
    } else {
        std::sort(stops.begin(), stops.end(), std::greater<>());
    }
    // Only equal neighbours are removed, so this relies on the sort. The target is added
    // afterwards and is visited even when from equals to.
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    stops.push_back(to);
    // Only this node's own Seek touches its stops: a callback cannot re-enter a tree that is playing.
    for (size_t i = 0; i < stops.size(); ++i) {
        const bool more = to >= from ? VisitForward(stops[i], fire) : VisitBackward(stops[i], fire);
        if (!more) return;
    }
}

void SequenceNode::ResetContent() {
    for (auto& item : items) {
        item.reached = false;
        if (item.node) item.node->Rewind();
    }
}

bool SequenceNode::VisitForward(double at, bool fire) {
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        const double local = at - item.start;
        // Items are in start order, so all later ones are still ahead too.
        if (local < 0) break;
        if (item.callback) {
            if (item.reached) continue;
            // Set even when fire is false, so a callback passed silently does not run on a later
            // forward visit.
            item.reached = true;
            if (fire && !Fire(item.callback)) return false;
            continue;
        }
        const double time = std::min(local, item.length);
        // Skips a child already at this time, such as a finished one. The reached test still lets
        // a new child at position 0 receive its first Goto.
        if (item.reached && item.node->position == time) continue;
        item.reached = true;
        item.node->Goto(time, fire);
        if (Aborted()) return false;
    }
    return !Aborted();
}

// Runs from the last item to the first, undoing later starts before earlier ones.
bool SequenceNode::VisitBackward(double at, bool fire) {
    for (size_t i = items.size(); i-- > 0;) {
        Item& item = items[i];
        if (!item.reached) continue;
        const double local = at - item.start;
        if (item.callback) {
            // A callback counts as undone only once the playhead is before its start; landing
            // exactly on it leaves it reached.
            if (local >= 0) continue;
            item.reached = false;
            if (fire && !Fire(item.callback)) return false;
            continue;
        }
        const double time = std::clamp(local, 0.0, item.length);
        if (item.node->position != time) item.node->Goto(time, fire);
        // For a child starting at 2 and a playhead at 1, local is -1: Goto first brings it to 0,
        // then it is rewound and marked as not entered.
        if (local < 0) {
            item.reached = false;
            item.node->Rewind();
        }
        if (Aborted()) return false;
    }
    return !Aborted();
}

}  // namespace engine::detail
