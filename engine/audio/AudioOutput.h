#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Names one voice of an output: the sound of one audio source. Ids are never reused.
using VoiceId = uint64_t;

// How a voice starts.
struct VoiceStart {
    AudioClip::Ptr clip;
    bool loop = false;
    // Playback speed; the clip lasts its length divided by the pitch. Always above 0.
    float pitch = 1;
    // 0 to 1; 0 while the source is muted.
    float volume = 1;
    // 0 is the most important, 256 the least; an output with too few channels drops the least
    // important voice first.
    int priority = 128;
};

// Where voices sound: a device, or nothing at all. Every call names a voice; a voice the output
// does not know (never started, or started on an output since replaced) is ignored.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual std::string_view Name() const = 0;
    // Starts the clip from its beginning, ending what the voice played before.
    virtual void Play(VoiceId voice, const VoiceStart& start) = 0;
    // Holds a sounding voice where it is; a paused voice is not sounding.
    virtual void Pause(VoiceId voice) = 0;
    // Continues a paused voice from where it was held.
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Started, not paused, not stopped, and (unless it loops) not past the end of its clip.
    virtual bool IsSounding(VoiceId voice) const = 0;
    // Seconds of real time until the first sounding voice that does not loop comes to its end, or
    // nothing when none will; the main loop wakes then.
    virtual std::optional<double> SecondsUntilNextEnd() const = 0;
    // Holds every sounding voice while the application is in the background, and lets exactly
    // those go on when it returns; voices keep their own pauses. Nothing to do for outputs that
    // are not heard.
    virtual void HoldAll(bool /*held*/) {}
};

}  // namespace engine
