/*
 * Steps the root tweens once per frame and applies kill, pause, play and complete requests by id
 * or target. Update gives each root the clock time since its last visit, Advance moves the
 * playhead, and Finish ends the root once; Sweep later drops it from the lists. Callbacks run
 * inside that walk and may call back into the service. So the updating flag sends new tweens to
 * added instead of roots, a node's busy flag leaves the ending to Advance, and a reset in mid-walk
 * leaves the clearing to Update.
 */
#include "engine/tween/TweenService.h"

#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace engine {
namespace {

// Nested or ended nodes can stay in the lists until the next Sweep, so searches and counts filter
// with this.
bool Live(const detail::TweenNode& node) { return !node.IsNested() && !node.Over(); }

// The kind of id must match as well as its value: the number 7 does not find a tween named "7".
bool HasId(const detail::TweenNode& node, int id) {
    const int* own = std::get_if<int>(&node.id);
    return own && *own == id;
}

bool HasId(const detail::TweenNode& node, std::string_view id) {
    const std::string* own = std::get_if<std::string>(&node.id);
    return own && *own == id;
}

// Speed 1 skips the trip through double, so unscaled steps stay exact. Otherwise it rounds to the
// nearest nanosecond: 16,666,667 ns at speed 0.5 gives 8,333,334.
int64_t Scaled(int64_t ns, double speed) {
    if (speed == 1) return ns;
    return static_cast<int64_t>(std::llround(static_cast<double>(ns) * speed));
}

}  // namespace

TweenService& TweenService::Instance() {
    static TweenService service;
    return service;
}

TweenService::TweenService() {
    hook = MainLoop::Instance().AddHook(MainLoop::Phase::Tweens, [this] { Update(); });
    // A running tween moves something every frame.
    MainLoop::Instance().AddWorkProbe([this]() -> std::optional<double> {
        if (ActiveCount() > 0) return 0.0;
        return std::nullopt;
    });
    Services::Register("TweenService", [this] { Reset(); });
}

// Stamps both clocks so that the first step counts from now. Update rereads the size of roots on
// each pass, so a tween pushed there by a callback would be played in the same walk; added holds
// it back until Sweep.
void TweenService::Add(std::shared_ptr<detail::TweenNode> node) {
    const auto& clock = TimeState::Current();
    node->gameClockNs = clock.gameNs;
    node->realClockNs = clock.unscaledNs;
    (updating ? added : roots).push_back(std::move(node));
}

void TweenService::Update() {
    if (updating) return;
    updating = true;
    const auto& clock = TimeState::Current();
    for (size_t i = 0; i < roots.size() && !resetPending; ++i) {
        const std::shared_ptr<detail::TweenNode> keep = roots[i];
        detail::TweenNode& node = *keep;
        if (node.IsNested() || node.finished) continue;
        if (node.killed || node.targetLost || node.completed) {
            Finish(node);
            continue;
        }
        // Checked before any time is applied, so a tween whose target has gone since the last
        // frame is not shown again.
        if (!node.TargetsAlive()) {
            node.targetLost = true;
            Finish(node);
            continue;
        }
        // A clock that has moved backwards gives a step of zero, not a negative one.
        const int64_t gameDelta = std::max<int64_t>(clock.gameNs - node.gameClockNs, 0);
        const int64_t realDelta = std::max<int64_t>(clock.unscaledNs - node.realClockNs, 0);
        // Stamped before the pause test, so time spent paused is dropped: after a three second
        // pause the tween goes on from where it stood.
        node.gameClockNs = clock.gameNs;
        node.realClockNs = clock.unscaledNs;
        if (node.paused) continue;
        const int64_t delta = Scaled(node.unscaled ? realDelta : gameDelta, node.speed);
        // The first visit goes through even with a zero step, so the starting state is shown;
        // after that a stopped clock costs nothing.
        if (node.evaluated && delta == 0) continue;
        node.evaluated = true;
        node.elapsedNs += delta;
        Advance(node, static_cast<double>(node.elapsedNs) / 1e9);
    }
    updating = false;
    if (resetPending) {
        resetPending = false;
        roots.clear();
        added.clear();
        return;
    }
    Sweep();
}

// Callbacks fired by Goto may call Complete or Kill on this same root. With busy set those only
// leave flags, which are handled here once Goto has returned.
void TweenService::Advance(detail::TweenNode& root, double toSeconds) {
    root.busy = true;
    root.Goto(toSeconds, true);
    while (root.completeRequested && !root.Aborted()) {
        root.completeRequested = false;
        const double total = root.TotalDuration();
        if (std::isfinite(total)) {
            // Keeps the stored time in step with the playhead, which has jumped to the end.
            root.elapsedNs = static_cast<int64_t>(std::llround(total * 1e9));
            root.Goto(total, true);
        } else {
            // An endless tween completes at the end of the cycle it is in.
            const double length = root.CycleDuration();
            const double body = std::max(root.position - root.delay, 0.0);
            // With delay 1, cycle length 2 and position 6, the body is 5, two cycles are done, and
            // the target is 1 + 3 × 2 = 7. Exactly on a boundary, it plays one more whole cycle.
            root.Goto(root.delay + (std::floor(body / length) + 1) * length, true);
            if (!root.Aborted() && !root.completed) {
                root.completed = true;
                root.Fire(root.onComplete);
            }
        }
    }
    root.busy = false;
    // Applied after the completion loop, because a killed root counts as aborted and would not be
    // played to its end.
    if (root.killRequested) root.killed = true;
    if (root.completed || root.killed || root.targetLost) Finish(root);
}

void TweenService::Complete(detail::TweenNode& root) {
    if (root.finished || root.Aborted()) return;
    root.completeRequested = true;
    if (root.busy) return;
    root.evaluated = true;
    // Goes to the current position first; the loop in Advance then sees the request and plays to
    // the end.
    Advance(root, root.position);
}

void TweenService::Kill(detail::TweenNode& root, bool complete) {
    if (root.finished) return;
    if (complete && root.busy) {
        root.completeRequested = true;
        root.killRequested = true;
        return;
    }
    // Complete normally reaches Finish through Advance, so the second finished test stops the root
    // from being marked killed as well.
    if (complete) Complete(root);
    if (root.finished) return;
    root.killed = true;
    // For a busy root the killed flag alone stops the playhead, and Advance calls Finish when it
    // unwinds.
    if (!root.busy) Finish(root);
}

void TweenService::Finish(detail::TweenNode& root) {
    if (root.finished) return;
    // Set before the callback, so an onKill that kills its own tween does not run twice. Completed
    // tweens come through here too, so onKill also follows a normal end.
    root.finished = true;
    // A tween whose target is gone ends in silence: its callbacks may refer to that target.
    if (root.targetLost || !root.TargetsAlive()) return;
    if (root.onKill && *root.onKill) {
        const detail::TweenCallback keep = root.onKill;
        (*keep)();
    }
}

// Must not run during the walk in Update, whose index would then skip roots. Nested nodes leave as
// well, since their sequence owns them; those in added go behind the older roots.
void TweenService::Sweep() {
    const auto gone = [](const std::shared_ptr<detail::TweenNode>& node) {
        return node->finished || node->IsNested();
    };
    std::erase_if(roots, gone);
    std::erase_if(added, gone);
    roots.insert(roots.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    added.clear();
}

void TweenService::Reset() {
    for (auto* list : {&roots, &added})
        for (auto& node : *list) {
            // Marking nodes finished makes any later Finish return early, so no onKill runs, and a
            // handle that still holds a node sees it as over.
            node->killed = true;
            node->finished = true;
        }
    defaultEase = Ease::OutQuad;
    if (updating) {
        resetPending = true;
        return;
    }
    roots.clear();
    added.clear();
}

template <class Match, class Action>
int TweenService::ForEach(Match match, Action action) {
    // Matches are collected before any action runs, because a callback may add tweens or sweep the
    // lists under the iteration. The shared pointers keep the chosen nodes alive until the end.
    std::vector<std::shared_ptr<detail::TweenNode>> chosen;
    for (const auto* list : {&roots, &added})
        for (const auto& node : *list)
            if (Live(*node) && match(*node)) chosen.push_back(node);
    for (const auto& node : chosen) action(*node);
    if (!updating && !chosen.empty()) Sweep();
    return static_cast<int>(chosen.size());
}

int TweenService::KillById(int id, bool complete) {
    return ForEach([id](const auto& n) { return HasId(n, id); }, [&](auto& n) { Kill(n, complete); });
}

int TweenService::KillById(std::string_view id, bool complete) {
    return ForEach([id](const auto& n) { return HasId(n, id); }, [&](auto& n) { Kill(n, complete); });
}

int TweenService::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return ForEach([target](const auto& n) { return n.Watches(target); },
                   [&](auto& n) { Kill(n, complete); });
}

void TweenService::KillAll() {
    ForEach([](const auto&) { return true; }, [&](auto& n) { Kill(n, false); });
}

int TweenService::PauseById(int id) {
    return ForEach([id](const auto& n) { return HasId(n, id); }, [](auto& n) { n.paused = true; });
}

int TweenService::PauseById(std::string_view id) {
    return ForEach([id](const auto& n) { return HasId(n, id); }, [](auto& n) { n.paused = true; });
}

int TweenService::PauseTarget(const Object* target) {
    if (!target) return 0;
    return ForEach([target](const auto& n) { return n.Watches(target); }, [](auto& n) { n.paused = true; });
}

int TweenService::PlayById(int id) {
    return ForEach([id](const auto& n) { return HasId(n, id); }, [](auto& n) { n.paused = false; });
}

int TweenService::PlayById(std::string_view id) {
    return ForEach([id](const auto& n) { return HasId(n, id); }, [](auto& n) { n.paused = false; });
}

int TweenService::PlayTarget(const Object* target) {
    if (!target) return 0;
    return ForEach([target](const auto& n) { return n.Watches(target); }, [](auto& n) { n.paused = false; });
}

// Paused tweens complete too, since neither Complete nor Advance looks at paused.
int TweenService::CompleteById(int id) {
    return ForEach([id](const auto& n) { return HasId(n, id); }, [&](auto& n) { Complete(n); });
}

int TweenService::CompleteById(std::string_view id) {
    return ForEach([id](const auto& n) { return HasId(n, id); }, [&](auto& n) { Complete(n); });
}

bool TweenService::IsTweening(const Object* target) const {
    if (!target) return false;
    for (const auto* list : {&roots, &added})
        for (const auto& node : *list)
            if (Live(*node) && node->Watches(target)) return true;
    return false;
}

size_t TweenService::ActiveCount() const {
    size_t count = 0;
    for (const auto* list : {&roots, &added})
        for (const auto& node : *list)
            if (Live(*node)) ++count;
    return count;
}

}  // namespace engine
