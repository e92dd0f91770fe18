#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip at a time on the installed output. Volume and mute apply at once; clip, loop,
// pitch and priority apply from the next Play. A paused source is not playing, and playing again
// starts the clip from its beginning. Disabling the source, or its object, stops it.
class AudioSource : public Component {
public:
    static constexpr float MIN_PITCH = 0.01f;
    static constexpr float MAX_PITCH = 3;
    static constexpr int MAX_PRIORITY = 256;

    ~AudioSource() override;

    const AudioClip::Ptr& Clip() const { return clip; }
    // A new clip stops the one playing.
    void SetClip(AudioClip::Ptr value);
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    float Pitch() const { return pitch; }
    // Clamped to [MIN_PITCH, MAX_PITCH]; a value that is not a number is logged and ignored.
    void SetPitch(float value);
    float Volume() const { return volume; }
    // Clamped to [0, 1]; a value that is not a number is logged and ignored.
    void SetVolume(float value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    // 0 is the most important, MAX_PRIORITY the least; clamped to that range.
    int Priority() const { return priority; }
    void SetPriority(int value);
    // 0 is flat stereo, 1 fully positional (clamped to that range); the outputs play every voice flat.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value);
    // Whether it plays its clip before its first update.
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    // Starts the clip from its beginning; a source that is not active and enabled only warns.
    void Play();
    // Holds a playing source where it is.
    void Pause();
    // Continues a paused source from where it was held; does nothing otherwise.
    void UnPause();
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const { return paused; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float Audible() const { return mute ? 0.0f : volume; }

    AudioClip::Ptr clip;
    bool loop = false;
    float pitch = 1;
    float volume = 1;
    bool mute = false;
    int priority = 128;
    float spatialBlend = 0;
    bool playOnAwake = false;
    bool paused = false;
    VoiceId voice = 0;
};

}  // namespace engine
