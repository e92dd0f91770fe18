/*
 * Checks each edit to a sequence before handing it to the node that holds the timeline. Every edit
 * first asks Editable for the node; a null answer turns the call into a no-op that still returns
 * the handle, so chains go on. Tweens then pass through Place, which can refuse them, while
 * callbacks go to the node directly.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenNode.h"

#include <cmath>
#include <string>
#include <utility>

namespace engine {
namespace {

// Negative, infinite and NaN times all become 0 with a warning, so one bad time cannot spoil the
// item order or the duration.
double Seconds(const char* what, float seconds) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log::Warning(std::string("Sequence.") + what + ": time " + std::to_string(seconds) +
                 " is not >= 0; using 0");
    return 0;
}

}  // namespace

// The cast is unchecked at run time, so this handle must refer to a sequence node.
detail::SequenceNode* SequenceHandle::Editable(const char* what) const {
    detail::TweenNode* sequence = Unstarted(what, "Sequence.");
    return sequence ? static_cast<detail::SequenceNode*>(sequence) : nullptr;
}

void SequenceHandle::Place(const char* what, double at, const TweenHandleBase& tween) {
    detail::SequenceNode* sequence = Editable(what);
    if (!sequence) return;
    // The locked pointer keeps the tween alive until the sequence shares ownership of it.
    const std::shared_ptr<detail::TweenNode> child = NodeOf(tween).lock();
    std::string refusal;
    // The null test has to come first, since the later tests read the child.
    if (!child || child->Over()) refusal = "the tween is gone";
    else if (child.get() == sequence) refusal = "a sequence cannot hold itself";
    else if (child->IsNested()) refusal = "the tween is already in a sequence";
    else if (child->evaluated) refusal = "the tween has already started playing";
    if (!refusal.empty()) {
        Log::Warning(std::string("Sequence.") + what + ": " + refusal + "; ignored");
        return;
    }
    if (child->loops < 0)
        Log::Warning(std::string("Sequence.") + what + ": an endless loop inside a sequence plays once");
    // Join reads this start. If the timeline ends at 2, appending a tween of length 3 puts it at
    // 2, a Join then also starts at 2, and after a joined tween of length 1 the next Append starts
    // at 5.
    sequence->lastTweenStart = at;
    sequence->Place(at, child);
    sequence->AdoptTargets(*child);
}

SequenceHandle& SequenceHandle::Append(const TweenHandleBase& tween) {
    if (const auto* sequence = Editable("Append")) Place("Append", sequence->duration, tween);
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandleBase& tween) {
    if (const auto* sequence = Editable("Join")) Place("Join", sequence->lastTweenStart, tween);
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float at, const TweenHandleBase& tween) {
    // The time is examined only once the sequence proves editable, so a refused edit adds no
    // warning about its time.
    if (Editable("Insert")) Place("Insert", Seconds("Insert", at), tween);
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto* sequence = Editable("AppendInterval")) sequence->Extend(Seconds("AppendInterval", seconds));
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (auto* sequence = Editable("PrependInterval")) sequence->Shift(Seconds("PrependInterval", seconds));
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    return AppendAction(detail::ShareCallback(std::move(callback)));
}

SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> callback) {
    return InsertAction(at, detail::ShareCallback(std::move(callback)));
}

// Callbacks leave lastTweenStart alone, so a Join after one still lines up with the last tween.
// The name passed on is that of the public method, for the warnings.
SequenceHandle& SequenceHandle::AppendAction(detail::TweenCallback callback) {
    if (auto* sequence = Editable("AppendCallback"))
        sequence->PlaceCallback(sequence->duration, std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertAction(float at, detail::TweenCallback callback) {
    if (auto* sequence = Editable("InsertCallback"))
        sequence->PlaceCallback(Seconds("InsertCallback", at), std::move(callback));
    return *this;
}

}  // namespace engine
