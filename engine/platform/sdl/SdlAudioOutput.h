#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/HeldVoices.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Voices on the sound device through SDL_mixer, each on a mixer channel while it sounds. The mixer
// counts a paused channel as playing, so pauses are kept here; a pitch other than 1 plays a
// resampled copy of the clip. Clips are decoded once, when first played.
class SdlAudioOutput final : public AudioOutput {
public:
    // Channels at most; when all sound, a new voice takes the channel of a less important one.
    static constexpr int MAX_CHANNELS = 64;

    // Opens the default sound device; nothing, with SDL's reason in why, when there is none. Safe
    // on a thread other than the main one; it writes no log.
    static std::unique_ptr<SdlAudioOutput> Open(std::string& why);
    // Installs on the audio service an output whose device opens on a worker thread; sounds asked
    // for meanwhile wait for it. Without a device the silent output stays, and one info line says so.
    static void Install();

    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    std::string_view Name() const override { return "SDL_mixer"; }
    void Play(VoiceId voice, const VoiceStart& start) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsSounding(VoiceId voice) const override;
    std::optional<double> SecondsUntilNextEnd() const override;
    void HoldAll(bool held) override;

    // Mixer channels allocated so far.
    int ChannelCount() const { return static_cast<int>(owners.size()); }

private:
    SdlAudioOutput(uint16_t format, int channels);

    // A clip decoded for the device at one pitch.
    struct Sound {
        std::weak_ptr<const AudioClip> clip;
        float pitch = 1;
        Mix_Chunk* chunk = nullptr;
        std::vector<uint8_t> resampled;
    };
    struct Voice {
        int channel = -1;
        bool paused = false;
        bool loop = false;
        float volume = 1;
        int priority = 128;
        // Estimated unscaled time of the end, while it sounds; the seconds left while paused.
        double endsAt = 0;
        double left = 0;
    };

    Mix_Chunk* ChunkFor(const AudioClip::Ptr& clip, float pitch);
    Mix_Chunk* Resample(Sound& sound, const Mix_Chunk& source) const;
    void ForgetUnusedSounds();
    int TakeChannel(int priority);
    bool Owns(VoiceId id, const Voice& voice) const;

    uint16_t deviceFormat;
    int deviceChannels;
    std::unordered_map<VoiceId, Voice> voices;
    // The voice on each mixer channel (0: none).
    std::vector<VoiceId> owners;
    std::vector<std::unique_ptr<Sound>> sounds;
    // The voices held by HoldAll, to go on when it lets go.
    HeldVoices heldVoices;
};

}  // namespace engine
