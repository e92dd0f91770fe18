/*
 * Plays voices on SDL_mixer channels and keeps its own record of which voice holds which channel.
 * Play gets a decoded or resampled chunk from ChunkFor and a channel from TakeChannel, then enters
 * the voice in both voices and owners. Later calls look the voice up and act on the mixer only
 * while owners still names it for that channel. A channel that runs out by itself keeps its owner
 * entry until it is stopped or reused, so owning a channel does not yet mean sounding. Ends are
 * estimated from unscaled time.
 */
#include "engine/platform/sdl/SdlAudioOutput.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/DeferredAudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr int DEVICE_FREQUENCY = 44100;
// About 23 ms of sound per mix at 44.1 kHz: short enough for taps, long enough not to stutter.
constexpr int DEVICE_BUFFER_FRAMES = 1024;
// The owners table starts at this size too, because ChannelCount takes its length for the mixer's
// channel count.
constexpr int INITIAL_CHANNELS = 16;

// On SDL_mixer's scale of 0 to 128 a volume of 0.5 gives 64; 1.7 is clamped and gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    // WAVE needs no decoder library; a kind whose decoder is missing fails when a clip of it plays.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(DEVICE_FREQUENCY, MIX_DEFAULT_FORMAT, 2, DEVICE_BUFFER_FRAMES) != 0) {
        why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Resample works on raw samples, so it needs the format and channel count the mixer really
    // uses, which may differ from the request.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(INITIAL_CHANNELS);
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(format, channels));
}

void SdlAudioOutput::Install() {
    AudioService::Instance().Install(std::make_unique<DeferredAudioOutput>([] {
        DeferredAudioOutput::Opened opened;
        opened.output = Open(opened.why);
        // SDL keeps data of its own (its error text) for each thread that calls it, and frees it
        // only for threads it made; the worker ends here.
        SDL_TLSCleanup();
        return opened;
    }));
}

SdlAudioOutput::SdlAudioOutput(uint16_t format, int channels)
    : deviceFormat(format), deviceChannels(channels), owners(INITIAL_CHANNELS, 0) {}

SdlAudioOutput::~SdlAudioOutput() {
    // Playback stops before the chunks are freed, and the chunks go while the mixer is still open.
    Mix_HaltChannel(-1);
    for (const auto& sound : sounds) Mix_FreeChunk(sound->chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A voice that ended by itself stays in voices. Once its channel plays another voice, this turns
// false, so a late Stop or SetVolume for the old id leaves the new sound alone.
bool SdlAudioOutput::Owns(VoiceId id, const Voice& voice) const {
    return voice.channel >= 0 && owners[static_cast<size_t>(voice.channel)] == id;
}

void SdlAudioOutput::Play(VoiceId voice, const VoiceStart& start) {
    // A restarted voice gives up its old channel first, which TakeChannel may then hand out again.
    Stop(voice);
    if (!start.clip) return;
    Mix_Chunk* chunk = ChunkFor(start.clip, start.pitch);
    if (!chunk) return;
    const int channel = TakeChannel(start.priority);
    if (channel < 0) return;
    Mix_Volume(channel, MixerVolume(start.volume));
    if (Mix_PlayChannel(channel, chunk, start.loop ? -1 : 0) < 0) {
        Log::Error("Audio clip \"" + start.clip->Name() + "\" could not be played: " + Mix_GetError());
        return;
    }
    owners[static_cast<size_t>(channel)] = voice;
    Voice& playing = voices[voice];
    playing = Voice{channel, false, start.loop, start.volume, start.priority, 0, 0};
    // A clip of 3 seconds at pitch 1.5 is due to end 2 seconds from now.
    playing.endsAt = Time::UnscaledTime() + start.clip->Length() / start.pitch;
}

void SdlAudioOutput::Pause(VoiceId voice) {
    auto found = voices.find(voice);
    if (found == voices.end() || !IsSounding(voice)) return;
    Mix_Pause(found->second.channel);
    found->second.paused = true;
    found->second.left = found->second.endsAt - Time::UnscaledTime();
}

void SdlAudioOutput::Resume(VoiceId voice) {
    auto found = voices.find(voice);
    if (found == voices.end() || !found->second.paused || !Owns(voice, found->second)) return;
    Mix_Resume(found->second.channel);
    found->second.paused = false;
    // Paused at 10 with its end at 12, a voice has 2 seconds left; resumed at 50, it ends at 52.
    found->second.endsAt = Time::UnscaledTime() + found->second.left;
}

void SdlAudioOutput::Stop(VoiceId voice) {
    auto found = voices.find(voice);
    if (found == voices.end()) return;
    if (Owns(voice, found->second)) {
        Mix_HaltChannel(found->second.channel);
        owners[static_cast<size_t>(found->second.channel)] = 0;
    }
    voices.erase(found);
}

void SdlAudioOutput::SetVolume(VoiceId voice, float volume) {
    auto found = voices.find(voice);
    if (found == voices.end()) return;
    found->second.volume = volume;
    if (Owns(voice, found->second)) Mix_Volume(found->second.channel, MixerVolume(volume));
}

bool SdlAudioOutput::IsSounding(VoiceId voice) const {
    auto found = voices.find(voice);
    return found != voices.end() && Owns(voice, found->second) && !found->second.paused &&
           Mix_Playing(found->second.channel) != 0;
}

// Looping, paused and finished voices are passed over, so the result is empty when no voice is
// heading for an end.
std::optional<double> SdlAudioOutput::SecondsUntilNextEnd() const {
    const double now = Time::UnscaledTime();
    std::optional<double> earliest;
    for (const auto& [id, voice] : voices) {
        if (voice.loop || !IsSounding(id)) continue;
        // The device may run a little behind the estimate; then the end is due at the next frame.
        const double left = std::max(0.0, voice.endsAt - now);
        if (!earliest || left < *earliest) earliest = left;
    }
    return earliest;
}

int SdlAudioOutput::TakeChannel(int priority) {
    const int count = ChannelCount();
    // A paused channel counts as playing, so it is kept for its voice.
    for (int channel = 0; channel < count; ++channel)
        if (Mix_Playing(channel) == 0) return channel;
    // The channels double, from 16 to 32 to 64. The old count is the index of the first new
    // channel, which is free.
    if (count < MAX_CHANNELS) {
        const int grown = std::min(MAX_CHANNELS, count * 2);
        Mix_AllocateChannels(grown);
        owners.resize(static_cast<size_t>(grown), 0);
        return count;
    }
    // Every channel sounds: the least important voice gives way, unless it matters more.
    int weakest = -1;
    // A larger number matters less. Starting one below the new voice's number lets an equal one
    // give way: for priority 128 a voice of 128 is taken and one of 127 is kept.
    int weakestPriority = priority - 1;
    for (int channel = 0; channel < count; ++channel) {
        auto found = voices.find(owners[static_cast<size_t>(channel)]);
        // A channel playing for no known voice is the first to go.
        const int held = found == voices.end() ? std::numeric_limits<int>::max() : found->second.priority;
        if (held > weakestPriority) {
            weakest = channel;
            weakestPriority = held;
        }
    }
    if (weakest < 0) return -1;
    Stop(owners[static_cast<size_t>(weakest)]);
    // Stop does nothing for an unknown voice, so the channel is halted here as well.
    Mix_HaltChannel(weakest);
    return weakest;
}

Mix_Chunk* SdlAudioOutput::ChunkFor(const AudioClip::Ptr& clip, float pitch) {
    // Clips are compared by their control blocks, not their addresses: a new clip may get the
    // address of a freed one, but the stored weak_ptr keeps the old block from being reused.
    const std::weak_ptr<const AudioClip> wanted = clip;
    for (const auto& sound : sounds)
        if (sound->pitch == pitch && !sound->clip.owner_before(wanted) && !wanted.owner_before(sound->clip))
            return sound->chunk;
    ForgetUnusedSounds();
    Mix_Chunk* base = nullptr;
    if (pitch != 1) {
        // The copy at normal speed is cached first, so further pitches of the clip are resampled
        // from it without decoding again.
        base = ChunkFor(clip, 1);
        if (!base) return nullptr;
    }
    auto sound = std::make_unique<Sound>();
    sound->clip = clip;
    sound->pitch = pitch;
    if (base) {
        sound->chunk = Resample(*sound, *base);
    } else {
        const std::string& bytes = clip->Bytes();
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes the loader close the stream, also when decoding fails.
        sound->chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
        if (!sound->chunk) {
            Log::Error("Audio clip \"" + clip->Name() + "\" could not be decoded: " + Mix_GetError());
            return nullptr;
        }
    }
    Mix_Chunk* chunk = sound->chunk;
    sounds.push_back(std::move(sound));
    return chunk;
}

// Interpolates linearly between neighbouring frames. At pitch 1.5, 300 frames become 200, and
// output frame 3 reads position 4.5, half of frame 4 and half of frame 5. Mix_QuickLoad_RAW does
// not copy, so the chunk points into sound.resampled, which must stay unchanged for as long as the
// chunk is used.
Mix_Chunk* SdlAudioOutput::Resample(Sound& sound, const Mix_Chunk& source) const {
    // The device's samples are 16-bit; any other format plays a copy at normal speed.
    if (deviceFormat != AUDIO_S16SYS || deviceChannels <= 0) {
        sound.resampled.assign(source.abuf, source.abuf + source.alen);
        return Mix_QuickLoad_RAW(sound.resampled.data(), static_cast<Uint32>(sound.resampled.size()));
    }
    const size_t channels = static_cast<size_t>(deviceChannels);
    const size_t frames = source.alen / (sizeof(int16_t) * channels);
    // An empty clip becomes one silent frame; below, frames - 1 would wrap around.
    if (frames == 0) {
        sound.resampled.assign(sizeof(int16_t) * channels, 0);
        return Mix_QuickLoad_RAW(sound.resampled.data(), static_cast<Uint32>(sound.resampled.size()));
    }
    const auto outFrames =
        std::max<size_t>(1, static_cast<size_t>(static_cast<double>(frames) / sound.pitch));
    std::vector<int16_t> in(frames * channels);
    std::memcpy(in.data(), source.abuf, in.size() * sizeof(int16_t));
    std::vector<int16_t> out(outFrames * channels);
    for (size_t frame = 0; frame < outFrames; ++frame) {
        const double at = static_cast<double>(frame) * sound.pitch;
        // Positions at or past the end repeat the last frame.
        const size_t first = std::min(static_cast<size_t>(at), frames - 1);
        const size_t second = std::min(first + 1, frames - 1);
        const double mixOf = at - static_cast<double>(first);
        for (size_t c = 0; c < channels; ++c) {
            const double value = in[first * channels + c] * (1 - mixOf) + in[second * channels + c] * mixOf;
            out[frame * channels + c] = static_cast<int16_t>(std::lround(value));
        }
    }
    sound.resampled.resize(out.size() * sizeof(int16_t));
    std::memcpy(sound.resampled.data(), out.data(), sound.resampled.size());
    return Mix_QuickLoad_RAW(sound.resampled.data(), static_cast<Uint32>(sound.resampled.size()));
}

void SdlAudioOutput::ForgetUnusedSounds() {
    // A channel may still be reading the samples of a clip that is gone. Mix_GetChunk can name a
    // chunk that has finished, hence the test for playing.
    const auto inUse = [this](const Mix_Chunk* chunk) {
        for (int channel = 0; channel < ChannelCount(); ++channel)
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) return true;
        return false;
    };
    std::erase_if(sounds, [&](const std::unique_ptr<Sound>& sound) {
        if (!sound->clip.expired() || inUse(sound->chunk)) return false;
        Mix_FreeChunk(sound->chunk);
        return true;
    });
}

void SdlAudioOutput::HoldAll(bool hold) {
    if (hold) heldVoices.Hold(*this, voices);
    else heldVoices.Release(*this);
}

}  // namespace engine
