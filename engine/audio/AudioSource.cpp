/*
 * Turns a source's settings and calls into commands for one voice on the installed output. The
 * voice id is taken at the first Play that gets past the active check and is kept from then on; 0
 * means none yet, and nothing is sent for it. The output is looked up for each command instead of
 * being stored, because it can be replaced while sources live.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The value within [low, high], or nothing (with a warning) when it is not a number.
std::optional<float> Within(float value, float low, float high, const AudioSource& source, const char* what) {
    // This test has to come before the clamp: comparisons with NaN are false, so clamp would hand
    // it back unchanged.
    if (std::isnan(value)) {
        Log::Warning("Audio source on \"" + source.Owner().Path() + "\": " + what + " is not a number; kept");
        return std::nullopt;
    }
    return std::clamp(value, low, high);
}

AudioOutput& Output() { return AudioService::Instance().Output(); }

}  // namespace

AudioSource::~AudioSource() {
    if (voice) Output().Stop(voice);
}

void AudioSource::SetClip(AudioClip::Ptr value) {
    if (value == clip) return;
    Stop();
    clip = std::move(value);
}

void AudioSource::SetPitch(float value) {
    if (auto kept = Within(value, MIN_PITCH, MAX_PITCH, *this, "pitch")) pitch = *kept;
}

void AudioSource::SetVolume(float value) {
    auto kept = Within(value, 0, 1, *this, "volume");
    if (!kept) return;
    volume = *kept;
    // Audible() is 0 while muted, so a volume set under mute is stored but sounds only once
    // SetMute(false) sends it.
    if (voice) Output().SetVolume(voice, Audible());
}

void AudioSource::SetMute(bool value) {
    mute = value;
    if (voice) Output().SetVolume(voice, Audible());
}

void AudioSource::SetPriority(int value) { priority = std::clamp(value, 0, MAX_PRIORITY); }

void AudioSource::SetSpatialBlend(float value) {
    if (auto kept = Within(value, 0, 1, *this, "spatial blend")) spatialBlend = *kept;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio source on \"" + Owner().Path() + "\" cannot play: it is not active and enabled");
        return;
    }
    if (!voice) voice = AudioService::Instance().NewVoice();
    paused = false;
    if (!clip) {
        Output().Stop(voice);
        return;
    }
    Output().Play(voice, VoiceStart{clip, loop, pitch, Audible(), priority});
}

void AudioSource::Pause() {
    // A clip that has run to its end is not playing, so pausing it leaves paused false and a later
    // UnPause does nothing.
    if (!IsPlaying()) return;
    Output().Pause(voice);
    paused = true;
}

void AudioSource::UnPause() {
    if (!paused) return;
    paused = false;
    Output().Resume(voice);
}

void AudioSource::Stop() {
    paused = false;
    if (voice) Output().Stop(voice);
}

bool AudioSource::IsPlaying() const { return voice && !paused && Output().IsSounding(voice); }

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
