#pragma once

#include "engine/anim/AnimQuadBatch.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class SkeletonEventType {
    // An entry became current.
    Start,
    // A play of the current clip reached its end (every loop end for a looping clip).
    Complete,
    // An entry stopped being current: replaced, cleared or followed by a queued one.
    End,
};

struct SkeletonEvent {
    SkeletonEventType type = SkeletonEventType::Start;
    std::string clip;
    // Plays of the clip completed by this entry so far (1 at its first "complete").
    int completedPlays = 0;
};

using SkeletonListeners = Signal<const SkeletonEvent&>;
using SkeletonListener = SkeletonListeners::Handle;

// A skeletal-animation player with one track: a current entry (a clip, looping or not) and a
// queue of entries to follow it. Time runs on the scaled clock times `timeScale`, and events are
// raised in the update of the frame in which they happen: "complete", then "end" of the entry
// left, then "start" of the one that follows. A clip that does not loop holds its end until
// something else is played. It draws the current clip's stand-in picture, pulsing gently, and takes
// no taps unless raycastTarget is set.
class SkeletonAnimation : public Graphic {
public:
    SkeletonAnimation() { raycastTarget = false; }

    // Replaces the clips, empties the track and plays the start clip, if any. Faulty clips are
    // logged and left out.
    void SetData(const SkeletonData& data);
    bool HasClip(std::string_view name) const;

    // Plays a clip at once, replacing the current entry and dropping the queue.
    bool SetAnimation(std::string_view name, bool loop);
    // Queues a clip after the last entry. It starts `delay` seconds after that entry started;
    // a delay of zero or less counts back from the end of that entry's first play. On an empty track
    // the delay counts from now.
    bool AddAnimation(std::string_view name, bool loop, float delay);
    void ClearTrack();

    // "" while the track is empty.
    const std::string& CurrentClipName() const;
    // Seconds since the current entry started.
    float CurrentTime() const { return current ? current->time : 0; }
    bool CurrentLoops() const { return current && current->loop; }
    size_t QueuedCount() const { return queue.size(); }

    // Hears the events of one type until removed or until listenerOwner (nullptr: none) is freed.
    SkeletonListener AddListener(SkeletonEventType type, std::function<void(const SkeletonEvent&)> listener,
                                 const Object* listenerOwner);
    void RemoveListener(SkeletonListener handle) { listeners.Remove(handle); }

    // The stand-in picture of the current clip at its native size about the sprite's pivot (a
    // fraction of the region from its bottom left), in the context's colour.
    void PopulateMesh(DrawList& list, const DrawContext& context) const override;

    // Real seconds until what it draws next changes: 0 while its picture pulses (every frame),
    // the start of a queued entry or the end of a clip that does not loop, nothing while it holds
    // still (no picture, no pulse, a clip at its end, or time standing still). A looping clip that
    // holds still completes its plays unobserved until a frame runs.
    std::optional<double> SecondsUntilChange() const;

    // Multiplies the scaled frame time; negative values count as 0.
    float timeScale = 1;

    ~SkeletonAnimation() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Entry {
        int clip = -1;
        bool loop = false;
        // Seconds after the previous entry started at which this one takes over.
        float delay = 0;
        float time = 0;
        int completed = 0;
    };

    int IndexOf(std::string_view name) const;
    int Find(std::string_view name, std::string_view action) const;
    void Raise(SkeletonEventType type, const Entry& entry);
    void Advance(float seconds);
    bool TakeNext();
    // What the stand-in drawing shows now: the picture and its scale.
    std::pair<const Sprite*, float> Look() const;

    std::vector<SkeletonClip> clips;
    std::optional<Entry> current;
    std::deque<Entry> queue;
    // Seconds the empty track has waited for its first queued entry.
    float idleTime = 0;
    // The frame in which SetAnimation last played a clip.
    long long startFrame = -1;
    // Goes up whenever the track is replaced or cleared, so a pass can tell that a listener did so.
    uint64_t trackVersion = 0;
    SkeletonListeners listeners;
};

}  // namespace engine
