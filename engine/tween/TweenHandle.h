#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/TweenAction.h"
#include "engine/tween/TweenTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

namespace detail {
class TweenNode;
}

// A caller's handle to a tween or a sequence. It tests as gone once the tween has completed or was
// killed, or its target is gone; control calls on a gone handle do nothing, settings are logged and ignored.
class TweenHandleBase {
public:
    // The tween exists and has neither ended nor been killed.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    // Placed in a sequence, which then controls it.
    bool IsNested() const;

    // Pause, Play, Kill and Complete act on a tween at the top level; a nested tween follows its sequence.
    void Pause() const;
    void Play() const;
    // Ends the tween; with complete set, first plays it to its end (callbacks on the way run).
    void Kill(bool complete = false) const;
    // Plays the tween to its end at once, running the callbacks on the way; an endless loop ends
    // with the cycle it is in.
    void Complete() const;

    // Seconds of one cycle, or of the delay and every loop (infinite for endless loops).
    double Duration(bool includeLoops = true) const;
    // Seconds played on the tween's own timeline, delay included.
    double Elapsed() const;

    friend bool operator==(const TweenHandleBase& a, const TweenHandleBase& b) {
        return !a.node.owner_before(b.node) && !b.node.owner_before(a.node);
    }

protected:
    TweenHandleBase() = default;
    explicit TweenHandleBase(std::weak_ptr<detail::TweenNode> tween) : node(std::move(tween)) {}

    void SetPaused(bool paused, const char* what) const;
    void ApplyEase(EaseSpec ease);
    void ApplyEase(EaseFunction function);
    void ApplyDelay(float seconds);
    void ApplyLoops(int count, LoopType type);
    void ApplySpeed(float factor);
    void ApplyUnscaled(bool unscaled);
    void ApplyId(TweenId id);
    void ApplyTarget(Object* target);
    void ApplyRelative(bool relative);
    void ApplyOnUpdate(std::function<void()> callback);
    void ApplyOnComplete(std::function<void()> callback);
    void ApplyOnKill(std::function<void()> callback);
    void ApplyOnUpdate(detail::TweenCallback callback);
    void ApplyOnComplete(detail::TweenCallback callback);
    void ApplyOnKill(detail::TweenCallback callback);

    // The node while the handle is active; otherwise nullptr, with a warning naming the call
    // (scope and what together, e.g. "Sequence." and "Append").
    detail::TweenNode* Live(std::string_view what, std::string_view scope = {}) const;
    // The node while it may still be set up (active, at the top level and not yet started).
    detail::TweenNode* Unstarted(std::string_view what, std::string_view scope = {}) const;

    static std::weak_ptr<detail::TweenNode> NodeOf(const TweenHandleBase& handle) { return handle.node; }

    std::weak_ptr<detail::TweenNode> node;
};

// The settings every handle shares; each returns the handle for chaining.
template <class Self>
class BasicTweenHandle : public TweenHandleBase {
public:
    Self& SetEase(Ease ease) {
        ApplyEase(EaseSpec{ease, nullptr});
        return Me();
    }
    Self& SetEase(EaseFunction function) {
        ApplyEase(std::move(function));
        return Me();
    }
    Self& SetEase(const EaseCurve& curve) { return SetEase(EaseFunction(curve)); }
    // Seconds before the tween starts; its start values are read when the delay is over.
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return Me();
    }
    // count cycles (-1: endless) of the given kind.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        ApplyLoops(count, type);
        return Me();
    }
    // Plays this many times faster than its clock.
    Self& SetSpeed(float factor) {
        ApplySpeed(factor);
        return Me();
    }
    // Follows unscaled time, ignoring the time scale.
    Self& SetUpdate(bool unscaledTime) {
        ApplyUnscaled(unscaledTime);
        return Me();
    }
    Self& SetId(int id) {
        ApplyId(id);
        return Me();
    }
    Self& SetId(std::string id) {
        ApplyId(std::move(id));
        return Me();
    }
    Self& SetId(const char* id) { return SetId(std::string(id ? id : "")); }
    // Binds the tween to an object: it is killed, without callbacks, when the object is gone.
    Self& SetTarget(Object* target) {
        ApplyTarget(target);
        return Me();
    }
    // The end value is an offset added to the start value.
    Self& SetRelative(bool relative = true) {
        ApplyRelative(relative);
        return Me();
    }
    // Runs after every update of the tween (once its delay is over).
    Self& OnUpdate(std::function<void()> callback) {
        ApplyOnUpdate(std::move(callback));
        return Me();
    }
    template <detail::DirectCallback F>
    Self& OnUpdate(F&& callback) {
        ApplyOnUpdate(detail::ShareCallback(std::forward<F>(callback)));
        return Me();
    }
    // Runs in the frame the tween reaches its end.
    Self& OnComplete(std::function<void()> callback) {
        ApplyOnComplete(std::move(callback));
        return Me();
    }
    template <detail::DirectCallback F>
    Self& OnComplete(F&& callback) {
        ApplyOnComplete(detail::ShareCallback(std::forward<F>(callback)));
        return Me();
    }
    // Runs when a top-level tween ends, completed or killed (not when its target is gone).
    Self& OnKill(std::function<void()> callback) {
        ApplyOnKill(std::move(callback));
        return Me();
    }
    template <detail::DirectCallback F>
    Self& OnKill(F&& callback) {
        ApplyOnKill(detail::ShareCallback(std::forward<F>(callback)));
        return Me();
    }

protected:
    using TweenHandleBase::TweenHandleBase;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

// The handle of a single tween; any handle, a sequence's too, converts to it.
class TweenHandle final : public BasicTweenHandle<TweenHandle> {
public:
    TweenHandle() = default;
    TweenHandle(const TweenHandleBase& other)  // NOLINT(google-explicit-constructor)
        : BasicTweenHandle(NodeOf(other)) {}

private:
    friend class Tween;
    explicit TweenHandle(std::weak_ptr<detail::TweenNode> tween) : BasicTweenHandle(std::move(tween)) {}
};

}  // namespace engine
