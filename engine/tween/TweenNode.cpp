/*
 * Moves a playhead along a tween's delay and loops, turning each move into Seek calls on the
 * content of a single cycle. Goto clamps the time, lets Forward or Backward walk the cycles in
 * between, then fires onUpdate and, at the end, onComplete. The fields position, cycle and
 * contentTime carry the state from one call to the next and must stay in step. Killed and
 * lost-target flags are read from the root of the tree, and since a callback can set them, the
 * walks test Aborted before going on.
 */
#include "engine/tween/TweenNode.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace engine::detail {
namespace {

// Cycles walked one by one in a single step of a sequence; beyond this the rest is skipped silently.
constexpr int64_t MAXIMUM_CYCLES_PER_STEP = 10000;

}  // namespace

// An endless tween inside a sequence would make the sequence endless too, so it counts as one
// cycle there. A count of 0 is also read as 1.
int TweenNode::EffectiveLoops() const {
    if (loops < 0) return IsNested() ? 1 : -1;
    return std::max(loops, 1);
}

// A delay of 0.5 with three cycles of 2 s gives 6.5. An endless tween whose cycle has no length
// lasts only its delay, so it can still complete.
double TweenNode::TotalDuration() const {
    const int n = EffectiveLoops();
    const double cycleLength = std::max(CycleDuration(), 0.0);
    if (n < 0 && cycleLength > 0) return std::numeric_limits<double>::infinity();
    return delay + (n < 0 ? 0.0 : cycleLength * n);
}

// The entered flag is left alone, so Enter does not run again on the next pass.
void TweenNode::Rewind() {
    position = 0;
    cycle = 0;
    contentTime = 0;
    completed = false;
    ResetContent();
}

TweenNode& TweenNode::Root() {
    TweenNode* node = this;
    while (node->parent) node = node->parent;
    return *node;
}

const TweenNode& TweenNode::Root() const {
    const TweenNode* node = this;
    while (node->parent) node = node->parent;
    return *node;
}

// Completion is left out here, unlike in Over, so that Goto can still move a completed tween back.
bool TweenNode::Aborted() const {
    const TweenNode& root = Root();
    return root.killed || root.targetLost;
}

bool TweenNode::Over() const {
    const TweenNode& root = Root();
    return root.killed || root.targetLost || root.finished || root.completed;
}

bool TweenNode::TargetsAlive() const {
    for (const auto& ref : Root().watched)
        if (!ref.Get()) return false;
    return true;
}

// Returns whether the walk may go on. Targets are checked before the call, so a callback does not
// run once a watched object is gone, and this check happens even when the callback is null.
bool TweenNode::Fire(const TweenCallback& callback) {
    TweenNode& root = Root();
    if (root.killed || root.targetLost) return false;
    if (!TargetsAlive()) {
        root.targetLost = true;
        return false;
    }
    if (callback && *callback) {
        // The callback may kill this tween and so release its own storage while it runs.
        const TweenCallback keep = callback;  // NOLINT(performance-unnecessary-copy-initialization)
        (*keep)();
        // The callback itself may have destroyed a watched object, so the check is repeated before
        // more content is touched.
        if (!TargetsAlive()) root.targetLost = true;
    }
    return !(root.killed || root.targetLost);
}

void TweenNode::AddTarget(const Ref<Object>& object) {
    // A reference that was never set would read as a lost object and end the tween at once.
    if (!object.WasSet()) return;
    TweenNode& root = Root();
    if (!root.Watches(object.Identity())) root.watched.push_back(object);
}

bool TweenNode::Watches(const void* identity) const {
    return std::any_of(watched.begin(), watched.end(),
                       [identity](const Ref<Object>& ref) { return ref.Identity() == identity; });
}

// Needed because TargetsAlive reads only the root's list: once the child has a parent, its own
// list is no longer consulted.
void TweenNode::AdoptTargets(const TweenNode& child) {
    for (const auto& ref : child.watched) AddTarget(ref);
}

// In a mirrored cycle of 2 s, local time 0.5 shows content time 1.5.
double TweenNode::Shown(int64_t index, double local) const {
    return Mirrored(index) ? CycleDuration() - local : local;
}

void TweenNode::Goto(double time, bool fire) {
    if (Aborted()) return;
    const double total = TotalDuration();
    time = std::isnan(time) ? 0.0 : std::clamp(time, 0.0, total);
    // Equal times count as forward, so Goto(0) on a fresh tween without delay still enters it.
    const bool forward = time >= position;
    position = time;
    if (forward) {
        if (time < delay) return;
        // Enter waits until the delay is over and runs once; a later pass through the delay does
        // not repeat it.
        if (!entered) {
            entered = true;
            cycle = 0;
            contentTime = 0;
            Enter();
            if (Aborted()) return;
        }
        Forward(time - delay, fire);
    } else {
        if (!entered) return;
        // Moving back into the delay puts the content at its start: with a delay of 1, going from
        // 1.5 to 0.4 gives a body of 0.
        Backward(std::max(time - delay, 0.0), fire);
    }
    if (Aborted()) return;
    if (fire && !Fire(onUpdate)) return;
    const bool done = position >= total;
    if (done && !completed) {
        // Set before the callback runs, so a top-level tween already tests as gone inside its own
        // onComplete. Moving back off the end clears the flag, and onComplete can run again.
        completed = true;
        if (fire) Fire(onComplete);
    } else if (!done) {
        completed = false;
    }
}

void TweenNode::Forward(double body, bool fire) {
    const double length = CycleDuration();
    if (!(length > 0)) {
        Seek(contentTime, 0, fire);
        return;
    }
    const int n = EffectiveLoops();
    const auto lastIndex = [&](double at) {
        const auto index = static_cast<int64_t>(std::floor(at / length));
        return n < 0 ? index : std::min<int64_t>(index, n - 1);
    };
    // Stateless content skips the cycles in between: with cycles of 1 s, a body of 3.4 goes
    // straight to index 3 at 0.4. The max keeps the index from stepping back.
    if (Stateless()) cycle = std::max(cycle, lastIndex(body));
    int64_t walked = 0;
    while (true) {
        const bool last = n >= 0 && cycle >= n - 1;
        const double cycleEnd = static_cast<double>(cycle + 1) * length;
        // The last cycle keeps its end: three cycles of 2 s at body 6 give index 2 at local 2. In
        // earlier cycles a body exactly on the boundary belongs to the next one.
        if (last || body < cycleEnd) {
            const double local = std::clamp(body - static_cast<double>(cycle) * length, 0.0, length);
            const double shown = Shown(cycle, local);
            Seek(contentTime, shown, fire);
            contentTime = shown;
            return;
        }
        const double end = Mirrored(cycle) ? 0.0 : length;
        Seek(contentTime, end, fire);
        contentTime = end;
        if (Aborted()) return;
        ++cycle;
        if (loopType == LoopType::Restart) {
            // The jump back to the start is silent, so callbacks in the content do not fire in
            // reverse between two cycles.
            Seek(contentTime, 0, false);
            contentTime = 0;
            ResetContent();
            if (Aborted()) return;
        }
        if (++walked == MAXIMUM_CYCLES_PER_STEP) {
            Log::Warning("Tween: more than " + std::to_string(MAXIMUM_CYCLES_PER_STEP) +
                         " loops in one step; the rest are skipped");
            // The max guards against floor rounding to an index below the cycle already reached.
            const int64_t skipTo = std::max(lastIndex(body), cycle);
            // If the target cycle runs the other way, the content is first moved without callbacks
            // to where that cycle begins.
            if (Mirrored(skipTo) != Mirrored(cycle)) {
                const double start = Mirrored(skipTo) ? length : 0.0;
                Seek(contentTime, start, false);
                contentTime = start;
            }
            cycle = skipTo;
        }
    }
}

void TweenNode::Backward(double body, bool fire) {
    const double length = CycleDuration();
    if (!(length > 0)) {
        Seek(contentTime, 0, fire);
        return;
    }
    while (true) {
        const double cycleStart = static_cast<double>(cycle) * length;
        // Going back, a body exactly on a boundary belongs to the earlier cycle: with cycles of 2
        // s, a body of 2 ends in cycle 0 at local 2.
        if (cycle == 0 || body > cycleStart) {
            const double local = std::clamp(body - cycleStart, 0.0, length);
            const double shown = Shown(cycle, local);
            Seek(contentTime, shown, fire);
            contentTime = shown;
            return;
        }
        const double start = Mirrored(cycle) ? length : 0.0;
        Seek(contentTime, start, fire);
        contentTime = start;
        if (Aborted()) return;
        --cycle;
        if (loopType == LoopType::Restart) {
            // The earlier cycle is entered from its end, so the content jumps there without
            // callbacks before it is played backwards.
            Seek(contentTime, length, false);
            contentTime = length;
            if (Aborted()) return;
        }
    }
}

}  // namespace engine::detail
