#pragma once

#include "engine/core/Object.h"
#include "engine/tween/TweenAction.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

// One tween of a timeline tree: a value tween or a sequence. A node plays its content for
// delay + loops × cycle seconds. Roots belong to the tween service, nested nodes to their sequence;
// a root ends with the first of its targets (its own or any nested node's) that is gone.
class TweenNode {
public:
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Length of one cycle of the content in seconds.
    virtual double CycleDuration() const = 0;
    virtual bool IsSequence() const { return false; }
    // Delay plus every loop; infinite for the endless loops of a root.
    double TotalDuration() const;

    // Moves the playhead to a time on the node's own timeline (delay included), forwards or backwards,
    // passing every cycle boundary and sequence step on the way. Callbacks run only when fire is set.
    void Goto(double time, bool fire);

    // Puts the node back before its start without showing anything, so that its steps run again when
    // it is next played forwards; its start values stay captured.
    void Rewind();

    TweenNode& Root();
    const TweenNode& Root() const;
    bool IsNested() const { return parent != nullptr; }
    // The root was killed, completed or lost a target: nothing more may run.
    bool Over() const;
    // Killed or lost a target: the playhead stops at once.
    bool Aborted() const;
    // Runs a callback unless the root is aborted or one of its targets is gone; false when the
    // tree must stop (the callback may have killed it).
    bool Fire(const TweenCallback& callback);
    // Whether every target the root watches is still alive.
    bool TargetsAlive() const;
    // Watches an object: this node's target, and a target of the whole tree at the root.
    void AddTarget(const Ref<Object>& object);
    bool Watches(const void* identity) const;
    // Takes over the targets of a tween placed under this one.
    void AdoptTargets(const TweenNode& child);

    // Settings, fixed once the node has started (except the callbacks and the ease).
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    double speed = 1;
    bool unscaled = false;
    TweenId id;
    Ref<Object> target;
    TweenCallback onUpdate;
    TweenCallback onComplete;
    TweenCallback onKill;

    // Tree and playhead.
    TweenNode* parent = nullptr;
    double position = 0;
    bool entered = false;
    bool completed = false;

    // Root state, kept by the tween service.
    bool killed = false;
    bool targetLost = false;
    bool finished = false;
    bool paused = false;
    bool evaluated = false;
    bool busy = false;
    bool completeRequested = false;
    bool killRequested = false;
    int64_t elapsedNs = 0;
    int64_t gameClockNs = 0;
    int64_t realClockNs = 0;

protected:
    TweenNode() = default;

    // The playhead first passed the delay: capture the start values.
    virtual void Enter() {}
    // Shows the content at a time of one cycle, coming from another; a sequence passes the steps between.
    virtual void Seek(double from, double to, bool fire) = 0;
    // Forgets which steps of the content were passed (after a rewind to its start).
    virtual void ResetContent() {}
    // The content's state depends only on the time shown, so whole cycles may be skipped.
    virtual bool Stateless() const { return false; }

private:
    void Forward(double body, bool fire);
    void Backward(double body, bool fire);
    bool Mirrored(int64_t index) const { return loopType == LoopType::Yoyo && index % 2 == 1; }
    double Shown(int64_t index, double local) const;
    int EffectiveLoops() const;

    std::vector<Ref<Object>, TweenAllocator<Ref<Object>>> watched;
    int64_t cycle = 0;
    double contentTime = 0;
};

}  // namespace engine::detail
