/*
 * Plays voices by arithmetic alone: each is an end time on the unscaled clock, and whether it
 * sounds is worked out when asked. Play sets the end time, Pause turns it into seconds left and
 * Resume turns it back. An ended voice keeps its entry until Stop erases it or Play overwrites it.
 */
#include "engine/audio/SilentAudioOutput.h"

#include "engine/core/Time.h"

namespace engine {

bool SilentAudioOutput::Sounding(const Voice& voice, double now) {
    return !voice.paused && (voice.loop || now < voice.endsAt);
}

void SilentAudioOutput::Play(VoiceId voice, const VoiceStart& start) {
    // A 3 second clip at pitch 1.5 lasts 2 seconds; without a clip the length is 0, so the voice
    // has ended at once and cannot loop.
    const double length = start.clip ? start.clip->Length() / start.pitch : 0.0;
    voices[voice] = Voice{start.loop && length > 0, false, start.volume, Time::UnscaledTime() + length, 0};
}

void SilentAudioOutput::Pause(VoiceId voice) {
    auto found = voices.find(voice);
    const double now = Time::UnscaledTime();
    // A voice already paused is left alone, so a second Pause cannot overwrite the seconds left.
    if (found == voices.end() || !Sounding(found->second, now)) return;
    found->second.left = found->second.endsAt - now;
    found->second.paused = true;
}

void SilentAudioOutput::Resume(VoiceId voice) {
    auto found = voices.find(voice);
    if (found == voices.end() || !found->second.paused) return;
    found->second.endsAt = Time::UnscaledTime() + found->second.left;
    found->second.paused = false;
}

void SilentAudioOutput::Stop(VoiceId voice) { voices.erase(voice); }

void SilentAudioOutput::SetVolume(VoiceId voice, float volume) {
    if (auto found = voices.find(voice); found != voices.end()) found->second.volume = volume;
}

bool SilentAudioOutput::IsSounding(VoiceId voice) const {
    auto found = voices.find(voice);
    return found != voices.end() && Sounding(found->second, Time::UnscaledTime());
}

std::optional<double> SilentAudioOutput::SecondsUntilNextEnd() const {
    const double now = Time::UnscaledTime();
    std::optional<double> earliest;
    for (const auto& [id, voice] : voices) {
        if (voice.loop || !Sounding(voice, now)) continue;
        const double left = voice.endsAt - now;
        if (!earliest || left < *earliest) earliest = left;
    }
    return earliest;
}

std::optional<float> SilentAudioOutput::VolumeOf(VoiceId voice) const {
    auto found = voices.find(voice);
    if (found == voices.end()) return std::nullopt;
    return found->second.volume;
}

}  // namespace engine
