#pragma once

#include "engine/tween/TweenPool.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine::detail {

// A callback of a tween, shared by the node that runs it and the run in progress (which keeps it
// while it may end the tween). Any callable is stored as it is, in the tween pool's storage, so a
// lambda costs no allocation of its own.
class TweenAction {
public:
    virtual ~TweenAction() = default;
    TweenAction(const TweenAction&) = delete;
    TweenAction& operator=(const TweenAction&) = delete;

    virtual void operator()() const = 0;
    // False for an empty function: it runs nothing.
    virtual explicit operator bool() const { return true; }

protected:
    TweenAction() = default;
};

template <class F>
class TweenActionOf final : public TweenAction {
public:
    explicit TweenActionOf(F callable) : call(std::move(callable)) {}

    void operator()() const override { call(); }
    explicit operator bool() const override {
        if constexpr (std::is_constructible_v<bool, const F&>) return static_cast<bool>(call);
        else return true;
    }

private:
    // Called as the caller's own copy would be: a mutable lambda keeps its state between runs.
    mutable F call;
};

using TweenCallback = std::shared_ptr<const TweenAction>;

// Shares a callback from the tween pool's storage (an empty function stays an empty function).
template <class F>
TweenCallback ShareCallback(F&& callable) {
    using Action = TweenActionOf<std::decay_t<F>>;
    return std::allocate_shared<Action>(TweenAllocator<Action>(), std::forward<F>(callable));
}

// A callable that a handle's callback settings take as it is rather than through a std::function.
template <class F>
concept DirectCallback = std::is_invocable_v < std::decay_t<F>
& > &&!std::is_same_v<std::decay_t<F>, std::function<void()>>;

}  // namespace engine::detail
