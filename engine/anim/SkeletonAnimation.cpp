/*
 * Plays clips on a single track and draws the current one as a picture whose size swings. Entries
 * refer to clips by index; Update advances the current entry, raises Complete for finished plays
 * and hands over to queued entries once their delay has passed. Listeners run in the middle of
 * this and may change the track, so trackVersion is noted beforehand and compared after a raise,
 * and a pass stops when it has moved. Enabled players also sit in a shared list, through which the
 * main loop learns when the next visible change is due.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// CurrentClipName returns a reference, so the empty name has to outlive the call.
const std::string NO_CLIP;
// Bounds the work of one update when a listener keeps queueing or a clip is very short.
constexpr int MAX_TAKEOVERS_PER_UPDATE = 64;
// Applied afresh to each entry a pass goes through, not to the pass as a whole.
constexpr int MAX_COMPLETES_PER_UPDATE = 100;

// The enabled skeletons; the main loop asks them when they next change, so that the runner paces
// at the frame rate while one moves and sleeps while all hold still. Never destroyed, so that
// skeletons destroyed at exit can still leave it.
std::vector<const SkeletonAnimation*>& EnabledSkeletons() {
    static auto& skeletons = *new std::vector<const SkeletonAnimation*>();
    // The static initialiser runs once, so the probe is registered on first use of the list and
    // not again for later skeletons.
    static const bool probed = [] {
        MainLoop::Instance().AddDeadlineProbe([](std::vector<MainLoop::Deadline>& deadlines) {
            for (const SkeletonAnimation* skeleton : skeletons)
                if (const std::optional<double> due = skeleton->SecondsUntilChange())
                    deadlines.push_back({*due, 0});
        });
        return true;
    }();
    (void)probed;
    return skeletons;
}

}  // namespace

SkeletonAnimation::~SkeletonAnimation() { std::erase(EnabledSkeletons(), this); }

void SkeletonAnimation::OnEnable() {
    Graphic::OnEnable();
    auto& skeletons = EnabledSkeletons();
    if (std::find(skeletons.begin(), skeletons.end(), this) == skeletons.end()) skeletons.push_back(this);
}

void SkeletonAnimation::OnDisable() {
    Graphic::OnDisable();
    std::erase(EnabledSkeletons(), this);
}

std::optional<double> SkeletonAnimation::SecondsUntilChange() const {
    // Clip seconds per real second. Dividing by it turns clip time into real time: with 1 s left
    // at a scale of 2, the change is due in 0.5 s.
    const double scale = static_cast<double>(Time::TimeScale()) * std::max(0.0f, timeScale);
    if (!(scale > 0)) return std::nullopt;
    if (!current) {
        if (queue.empty()) return std::nullopt;
        return std::max(0.0, static_cast<double>(queue.front().delay - idleTime) / scale);
    }
    const SkeletonClip& clip = clips[current->clip];
    const bool playing = clip.length > 0 && (current->loop || current->time < clip.length);
    if (playing && clip.sprite && clip.pulse != 0) return 0.0;
    std::optional<double> due;
    if (!queue.empty()) due = std::max(0.0, static_cast<double>(queue.front().delay - current->time) / scale);
    // The end of the clip counts as a change too, so the earlier of it and the queued start wins.
    if (playing && !current->loop) {
        const double end = static_cast<double>(clip.length - current->time) / scale;
        if (!due || end < *due) due = end;
    }
    return due;
}

void SkeletonAnimation::SetData(const SkeletonData& data) {
    // Has to come before the clips are cleared: the End event raised here looks up the clip's name
    // by the entry's index.
    ClearTrack();
    clips.clear();
    for (const SkeletonClip& source : data.clips) {
        if (source.name.empty() || IndexOf(source.name) >= 0) {
            Log::Warning("Skeleton at " + Owner().Path() + ": clip skipped, its name is empty or taken: \"" +
                         source.name + "\"");
            continue;
        }
        SkeletonClip clip = source;
        // The negated comparison catches NaN as well as negative lengths; infinity is left to
        // isfinite.
        if (!(clip.length >= 0) || !std::isfinite(clip.length)) {
            Log::Warning("Skeleton at " + Owner().Path() + ": clip \"" + clip.name +
                         "\" has a bad length, 0 used");
            clip.length = 0;
        }
        if (!std::isfinite(clip.pulse)) clip.pulse = 0;
        clips.push_back(std::move(clip));
    }
    if (data.startClip.empty()) return;
    if (const int start = Find(data.startClip, "start with"); start >= 0)
        SetAnimation(data.startClip, clips[start].loop);
}

int SkeletonAnimation::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonAnimation::Find(std::string_view name, std::string_view action) const {
    const int index = IndexOf(name);
    if (index < 0)
        Log::Warning("Skeleton at " + Owner().Path() + ": no clip named \"" + std::string(name) + "\" to " +
                     std::string(action));
    return index;
}

bool SkeletonAnimation::HasClip(std::string_view name) const { return IndexOf(name) >= 0; }

const std::string& SkeletonAnimation::CurrentClipName() const {
    return current ? clips[current->clip].name : NO_CLIP;
}

bool SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    const int clip = Find(name, "play");
    if (clip < 0) return false;
    // An End listener may play or clear something itself. The version then no longer matches, and
    // Start is not raised here, since current may by then be another entry or empty.
    const uint64_t version = ++trackVersion;
    queue.clear();
    idleTime = 0;
    const std::optional<Entry> left = current;
    current = Entry{clip, loop, 0, 0, 0};
    startFrame = Time::FrameCount();
    SetVerticesDirty();
    if (left) Raise(SkeletonEventType::End, *left);
    if (trackVersion == version) Raise(SkeletonEventType::Start, *current);
    return true;
}

bool SkeletonAnimation::AddAnimation(std::string_view name, bool loop, float delay) {
    const int clip = Find(name, "queue");
    if (clip < 0) return false;
    if (!std::isfinite(delay)) delay = 0;
    const Entry* previous = !queue.empty() ? &queue.back() : current ? &*current : nullptr;
    Entry entry{clip, loop, std::max(0.0f, delay), 0, 0};
    // A delay of zero or less is turned into one counted from the previous entry's start: after a
    // clip of 2 s, -0.5 becomes 1.5. Going back further than the clip's length gives 0, an
    // immediate takeover.
    if (previous && delay <= 0) entry.delay = std::max(0.0f, clips[previous->clip].length + delay);
    if (!previous) idleTime = 0;
    queue.push_back(entry);
    return true;
}

void SkeletonAnimation::ClearTrack() {
    // Raised even when the track is already empty, so that a pass under way stops after the
    // listener that called this.
    ++trackVersion;
    queue.clear();
    idleTime = 0;
    if (!current) return;
    const Entry left = *current;
    // Emptied before the event goes out, so End listeners see an empty track and can start a new
    // clip on it.
    current.reset();
    SetVerticesDirty();
    Raise(SkeletonEventType::End, left);
}

SkeletonListener SkeletonAnimation::AddListener(SkeletonEventType type,
                                                std::function<void(const SkeletonEvent&)> listener,
                                                const Object* listenerOwner) {
    // The wrapper below is a callable of its own even around an empty listener, so the signal
    // could not tell and the empty one is turned away here.
    if (!listener) return {};
    return listeners.Add(
        [type, listener = std::move(listener)](const SkeletonEvent& event) {
            if (event.type == type) listener(event);
        },
        listenerOwner);
}

void SkeletonAnimation::Raise(SkeletonEventType type, const Entry& entry) {
    // The event holds its own copy of the name, which stays valid if a listener replaces the
    // clips.
    const SkeletonEvent event{type, clips[entry.clip].name, entry.completed};
    listeners.Raise(event);
}

void SkeletonAnimation::Update() {
    const auto before = Look();
    // A clip played earlier in this frame starts at the frame's time: the frame's time step, which
    // after a sleep can be a second, lies before it.
    const bool startedThisFrame = startFrame == Time::FrameCount();
    Advance(startedThisFrame ? 0.0f : std::max(0.0f, Time::DeltaTime() * timeScale));
    if (Look() != before) SetVerticesDirty();
}

void SkeletonAnimation::Advance(float seconds) {
    const uint64_t version = trackVersion;
    if (!current) {
        if (queue.empty()) return;
        idleTime += seconds;
        if (idleTime < queue.front().delay) return;
        // Time beyond the delay goes to the new entry: 0.9 s waited plus a step of 0.3 s against a
        // delay of 1 s starts it 0.2 s in.
        seconds = idleTime - queue.front().delay;
        idleTime = 0;
        current = queue.front();
        queue.pop_front();
        Raise(SkeletonEventType::Start, *current);
        if (trackVersion != version) return;
    }
    for (int takeover = 0; takeover < MAX_TAKEOVERS_PER_UPDATE && current; ++takeover) {
        Entry& entry = *current;
        entry.time += seconds;
        const float length = clips[entry.clip].length;
        // Stands for zero-length clips: a looping one completes once per pass, one that does not
        // loop completes once in all.
        int plays = entry.loop ? entry.completed + 1 : 1;
        if (length > 0) {
            const double whole = std::floor(static_cast<double>(entry.time) / length);
            // At 1.3 s into a 0.5 s clip, a looping entry has 2 plays and any other 1. The upper
            // bound keeps the value within int.
            plays = static_cast<int>(std::min(whole, entry.loop ? 1e9 : 1.0));
        }
        // Older plays are counted without an event: with 250 due and none reported, the count
        // jumps to 150 and the last 100 are raised.
        if (plays - entry.completed > MAX_COMPLETES_PER_UPDATE)
            entry.completed = plays - MAX_COMPLETES_PER_UPDATE;
        while (entry.completed < plays) {
            ++entry.completed;
            Raise(SkeletonEventType::Complete, entry);
            // The listener has changed the track, so entry may refer to a replaced or removed
            // value and must not be touched again.
            if (trackVersion != version) return;
        }
        if (queue.empty() || entry.time < queue.front().delay) return;
        // The overshoot is carried into the next entry, so a long frame can run through several
        // short ones without losing time.
        seconds = entry.time - queue.front().delay;
        if (!TakeNext()) return;
    }
}

// Needs a current entry and a queued one. It leaves trackVersion alone, so a difference means that
// a listener changed the track; false then tells Advance to stop.
bool SkeletonAnimation::TakeNext() {
    const uint64_t version = trackVersion;
    const Entry left = *current;
    current = queue.front();
    queue.pop_front();
    Raise(SkeletonEventType::End, left);
    if (trackVersion != version) return false;
    Raise(SkeletonEventType::Start, *current);
    return trackVersion == version;
}

std::pair<const Sprite*, float> SkeletonAnimation::Look() const {
    if (!current) return {nullptr, 0};
    const SkeletonClip& clip = clips[current->clip];
    if (!clip.sprite) return {nullptr, 0};
    float phase = 0;
    if (clip.length > 0)
        phase = current->loop ? std::fmod(current->time, clip.length) / clip.length
                              : std::min(current->time / clip.length, 1.0f);
    // One sine wave per play: a pulse of 0.05 gives 1.05 at a quarter, 0.95 at three quarters and
    // about 1 at the end, where a clip that does not loop is held.
    return {clip.sprite.get(), 1 + clip.pulse * std::sin(2 * std::numbers::pi_v<float> * phase)};
}

void SkeletonAnimation::PopulateMesh(DrawList& list, const DrawContext& context) const {
    const auto [sprite, scale] = Look();
    if (!sprite) return;
    const Vec2 size = sprite->Size() * scale;
    // Puts the pivot at the local origin: a width of 100 with a pivot of 0.5 begins at -50.
    const Vec2 min{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y};
    Vec2 uvMin;
    Vec2 uvMax;
    AnimQuadBatch::SpriteUv(sprite, uvMin, uvMax);
    AnimQuadBatch batch(context);
    batch.Add(min, min + size, uvMin, uvMax, context.color);
    batch.Flush(list, sprite->texture);
}

}  // namespace engine
