/*
 * Checks each call on a handle against the state of its node, then writes a field there or passes
 * the call to the service. The node is locked anew on every call, so a handle may outlive it:
 * queries and control calls then quietly give false, 0 or nothing, while settings go through Live
 * or Unstarted, which log. Delay, loops and relative mode are accepted only before play begins and
 * outside a sequence. The other settings can change while the tween is active, though speed and
 * clock are refused on a nested one.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/ValueTween.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// An empty function becomes a null callback, so setting one clears the callback set before.
detail::TweenCallback Wrap(std::function<void()> callback) {
    if (!callback) return nullptr;
    return detail::ShareCallback(std::move(callback));
}

}  // namespace

// Over asks the root, so a nested tween counts as active until its whole sequence ends, even when
// its own part has been played.
bool TweenHandleBase::IsActive() const {
    const auto tween = node.lock();
    return tween && !tween->Over();
}

bool TweenHandleBase::IsPlaying() const {
    const auto tween = node.lock();
    // The root's flag is the one read; a nested tween's own paused flag has no say.
    return tween && !tween->Over() && !tween->Root().paused;
}

bool TweenHandleBase::IsNested() const {
    const auto tween = node.lock();
    return tween && tween->IsNested();
}

// The lock ends with this function, so the raw pointer is for immediate use within the calling
// setting and must not be stored.
detail::TweenNode* TweenHandleBase::Live(std::string_view what, std::string_view scope) const {
    const auto tween = node.lock();
    if (tween && !tween->Over()) return tween.get();
    Log::Warning(std::string(scope) + std::string(what) + ": the tween is gone; ignored");
    return nullptr;
}

// Delay and loops feed TotalDuration, so changing them during play would move the end under the
// playhead.
detail::TweenNode* TweenHandleBase::Unstarted(std::string_view what, std::string_view scope) const {
    detail::TweenNode* tween = Live(what, scope);
    if (!tween) return nullptr;
    if (tween->IsNested() || tween->evaluated) {
        Log::Warning(std::string(scope) + std::string(what) +
                     ": the tween has started playing or is in a sequence; ignored");
        return nullptr;
    }
    return tween;
}

void TweenHandleBase::Pause() const { SetPaused(true, "Pause"); }

void TweenHandleBase::Play() const { SetPaused(false, "Play"); }

void TweenHandleBase::SetPaused(bool paused, const char* what) const {
    const auto tween = node.lock();
    if (!tween || tween->Over()) return;
    if (tween->IsNested()) {
        Log::Warning(std::string("Tween.") + what + ": a tween in a sequence follows its sequence; ignored");
        return;
    }
    tween->paused = paused;
}

// The local shared pointer keeps the node alive through the service call, even if a callback drops
// the other owners.
void TweenHandleBase::Kill(bool complete) const {
    const auto tween = node.lock();
    if (!tween || tween->Over()) return;
    if (tween->IsNested()) {
        Log::Warning("Tween.Kill: a tween in a sequence ends with its sequence; ignored");
        return;
    }
    TweenService::Instance().Kill(*tween, complete);
}

// A completed tween is already Over, so a second call returns early and cannot run OnComplete
// again.
void TweenHandleBase::Complete() const {
    const auto tween = node.lock();
    if (!tween || tween->Over()) return;
    if (tween->IsNested()) {
        Log::Warning("Tween.Complete: a tween in a sequence ends with its sequence; ignored");
        return;
    }
    TweenService::Instance().Complete(*tween);
}

// Over is not tested, so an ended tween still answers for as long as its node exists; after that
// the result is 0.
double TweenHandleBase::Duration(bool includeLoops) const {
    const auto tween = node.lock();
    if (!tween) return 0;
    return includeLoops ? tween->TotalDuration() : tween->CycleDuration();
}

double TweenHandleBase::Elapsed() const {
    const auto tween = node.lock();
    return tween ? tween->position : 0;
}

void TweenHandleBase::ApplyEase(EaseSpec ease) {
    detail::TweenNode* tween = Live("Tween.SetEase");
    if (!tween) return;
    auto* eased = dynamic_cast<detail::EasedTween*>(tween);
    if (!eased) {
        Log::Warning("Tween.SetEase: a sequence has no ease of its own; ignored");
        return;
    }
    eased->ease = std::move(ease);
}

// An empty function leaves the present ease in place.
void TweenHandleBase::ApplyEase(EaseFunction function) {
    if (!function) {
        Log::Warning("Tween.SetEase: no ease function; ignored");
        return;
    }
    ApplyEase(EaseSpec{Ease::Linear, std::make_shared<const EaseFunction>(std::move(function))});
}

// The state is checked before the value, so a started tween logs one warning and keeps its delay.
// NaN and infinity become 0 like negatives.
void TweenHandleBase::ApplyDelay(float seconds) {
    detail::TweenNode* tween = Unstarted("Tween.SetDelay");
    if (!tween) return;
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::Warning("Tween.SetDelay: " + std::to_string(seconds) + " is not >= 0; using 0");
        seconds = 0;
    }
    tween->delay = seconds;
}

void TweenHandleBase::ApplyLoops(int count, LoopType type) {
    detail::TweenNode* tween = Unstarted("Tween.SetLoops");
    if (!tween) return;
    // 0 and anything below -1 become one cycle, and the loop type is still applied. An endless
    // count is stored as it is; EffectiveLoops plays it as one cycle if the tween is nested later.
    if (count == 0 || count < -1) {
        Log::Warning("Tween.SetLoops: " + std::to_string(count) + " is neither -1 nor a count >= 1; using 1");
        count = 1;
    }
    tween->loops = count;
    tween->loopType = type;
}

void TweenHandleBase::ApplySpeed(float factor) {
    detail::TweenNode* tween = Live("Tween.SetSpeed");
    if (!tween) return;
    if (tween->IsNested()) {
        Log::Warning("Tween.SetSpeed: a tween in a sequence plays at its sequence's speed; ignored");
        return;
    }
    // A bad factor gives 1, not 0 as for a delay, so the tween keeps moving. It also replaces an
    // earlier speed: 2 followed by -1 leaves 1. Zero itself is accepted.
    if (!std::isfinite(factor) || factor < 0) {
        Log::Warning("Tween.SetSpeed: " + std::to_string(factor) + " is not >= 0; using 1");
        factor = 1;
    }
    tween->speed = factor;
}

void TweenHandleBase::ApplyUnscaled(bool unscaled) {
    detail::TweenNode* tween = Live("Tween.SetUpdate");
    if (!tween) return;
    if (tween->IsNested()) {
        Log::Warning("Tween.SetUpdate: a tween in a sequence follows its sequence's clock; ignored");
        return;
    }
    tween->unscaled = unscaled;
}

void TweenHandleBase::ApplyId(TweenId id) {
    if (detail::TweenNode* tween = Live("Tween.SetId")) tween->id = std::move(id);
}

void TweenHandleBase::ApplyTarget(Object* target) {
    detail::TweenNode* tween = Live("Tween.SetTarget");
    if (!tween) return;
    if (!target) {
        Log::Warning("Tween.SetTarget: no object; ignored");
        return;
    }
    // The target is replaced but the watch list only grows. A LocalMove on A followed by
    // SetTarget(B) ends when either A or B is gone. On a nested tween the object joins the root's
    // list, so its loss ends the whole sequence.
    tween->target = Ref<Object>(target);
    tween->AddTarget(tween->target);
}

void TweenHandleBase::ApplyRelative(bool relative) {
    detail::TweenNode* tween = Unstarted("Tween.SetRelative");
    if (!tween) return;
    auto* eased = dynamic_cast<detail::EasedTween*>(tween);
    if (!eased) {
        Log::Warning("Tween.SetRelative: a sequence has no end value; ignored");
        return;
    }
    eased->relative = relative;
}

// Wrap returns a TweenCallback, so this call picks the overload that stores it and does not
// recurse.
void TweenHandleBase::ApplyOnUpdate(std::function<void()> callback) {
    ApplyOnUpdate(Wrap(std::move(callback)));
}

void TweenHandleBase::ApplyOnComplete(std::function<void()> callback) {
    ApplyOnComplete(Wrap(std::move(callback)));
}

void TweenHandleBase::ApplyOnKill(std::function<void()> callback) { ApplyOnKill(Wrap(std::move(callback))); }

// A callback may replace itself while running, since Fire holds its own reference to the one in
// progress.
void TweenHandleBase::ApplyOnUpdate(detail::TweenCallback callback) {
    if (detail::TweenNode* tween = Live("Tween.OnUpdate")) tween->onUpdate = std::move(callback);
}

void TweenHandleBase::ApplyOnComplete(detail::TweenCallback callback) {
    if (detail::TweenNode* tween = Live("Tween.OnComplete")) tween->onComplete = std::move(callback);
}

void TweenHandleBase::ApplyOnKill(detail::TweenCallback callback) {
    if (detail::TweenNode* tween = Live("Tween.OnKill")) tween->onKill = std::move(callback);
}

}  // namespace engine
