#pragma once

#include "engine/audio/AudioOutput.h"

#include <unordered_map>

namespace engine {

// An output without a device, for headless runs and tests: a voice sounds for its clip's length
// divided by its pitch on the engine's unscaled clock, so a clip ends at the same frame every run.
class SilentAudioOutput final : public AudioOutput {
public:
    std::string_view Name() const override { return "silent"; }
    void Play(VoiceId voice, const VoiceStart& start) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsSounding(VoiceId voice) const override;
    std::optional<double> SecondsUntilNextEnd() const override;

    // The volume a voice was last given, or nothing for a voice not known; for tests.
    std::optional<float> VolumeOf(VoiceId voice) const;

private:
    struct Voice {
        bool loop = false;
        bool paused = false;
        float volume = 1;
        // Unscaled time at which a voice that does not loop ends, while it is not paused.
        double endsAt = 0;
        // Seconds left when it was paused.
        double left = 0;
    };
    static bool Sounding(const Voice& voice, double now);

    std::unordered_map<VoiceId, Voice> voices;
};

}  // namespace engine
