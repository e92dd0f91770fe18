#pragma once

#include "engine/tween/TweenAction.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <utility>

namespace engine {

namespace detail {
class SequenceNode;
}

// The handle of a sequence: a timeline of tweens, intervals and callbacks. A tween placed in it stops
// playing on its own and is played by the sequence. A sequence is built before it first plays (the
// frame it was made in); later changes are refused with a warning.
class SequenceHandle final : public BasicTweenHandle<SequenceHandle> {
public:
    SequenceHandle() = default;

    // Places the tween at the current end of the timeline.
    SequenceHandle& Append(const TweenHandleBase& tween);
    // Places the tween where the last appended, joined or inserted tween starts, to run beside it.
    SequenceHandle& Join(const TweenHandleBase& tween);
    // Places the tween at a time from the start of the sequence.
    SequenceHandle& Insert(float at, const TweenHandleBase& tween);
    // Extends the end of the timeline by an empty stretch.
    SequenceHandle& AppendInterval(float seconds);
    // Moves everything placed so far later by an empty stretch at the start.
    SequenceHandle& PrependInterval(float seconds);
    // Runs the callback at the current end of the timeline.
    SequenceHandle& AppendCallback(std::function<void()> callback);
    template <detail::DirectCallback F>
    SequenceHandle& AppendCallback(F&& callback) {
        return AppendAction(detail::ShareCallback(std::forward<F>(callback)));
    }
    // Runs the callback at a time from the start of the sequence.
    SequenceHandle& InsertCallback(float at, std::function<void()> callback);
    template <detail::DirectCallback F>
    SequenceHandle& InsertCallback(float at, F&& callback) {
        return InsertAction(at, detail::ShareCallback(std::forward<F>(callback)));
    }

private:
    friend class Tween;
    explicit SequenceHandle(std::weak_ptr<detail::TweenNode> sequence)
        : BasicTweenHandle(std::move(sequence)) {}

    SequenceHandle& AppendAction(detail::TweenCallback callback);
    SequenceHandle& InsertAction(float at, detail::TweenCallback callback);
    detail::SequenceNode* Editable(const char* what) const;
    void Place(const char* what, double at, const TweenHandleBase& tween);
};

}  // namespace engine
