#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace Pim {

// The behaviour on "Audio" that owns the sound channels and plays clips on them: the music channel
// "BgmAudio", the exclusive effect channel "SingleAudio", a pool of effect channels "MultipleAudio"
// that only grows, and channels it adds to other objects for positional sound. The first instance
// is the one instance; another one destroys itself and creates nothing.
class AudioManager : public engine::Component {
public:
    // The live instance, or nullptr.
    static AudioManager* Instance();

    int BackgroundPriority() const { return _backgroundPriorityCache; }
    void SetBackgroundPriority(int value);
    int SinglePriority() const { return _singlePriorityCache; }
    void SetSinglePriority(int value);
    int MultiplePriority() const { return _multiplePriorityCache; }
    void SetMultiplePriority(int value);
    int WorldPriority() const { return _worldPriorityCache; }
    void SetWorldPriority(int value);
    float BackgroundVolume() const { return _backgroundVolumeCache; }
    void SetBackgroundVolume(float value);
    float SingleVolume() const { return _singleVolumeCache; }
    void SetSingleVolume(float value);
    float MultipleVolume() const { return _multipleVolumeCache; }
    void SetMultipleVolume(float value);
    // Also the level that UnPauseWorldSound fades back to.
    float WorldVolume() const { return _worldVolumeCache; }
    void SetWorldVolume(float value);
    // The global mute, applied to every channel and to each channel made later.
    bool Mute() const { return _isMute; }
    void SetMute(bool value);
    // The mute of the music and of the single channel alone; the global mute is left as it is.
    bool MuteMusic() const;
    void SetMuteMusic(bool value);
    bool MuteSingle() const;
    void SetMuteSingle(bool value);

    void PlayBGM(const engine::AudioClip::Ptr& clip, bool isLoop, float volume, float speed);
    void PauseBGM();
    void UnPauseBGM();
    void StopBGM();

    void PlaySingleSound(const engine::AudioClip::Ptr& clip, bool isLoop, float speed);
    void PauseSingleSound();
    // isGradual has no effect: the channel resumes at once.
    void UnPauseSingleSound(bool isGradual);
    void StopSingleSound();

    // Plays on the first pooled channel that is not playing (a paused one counts as free), or on a
    // new one when every channel is busy.
    void PlayMultipleSound(const engine::AudioClip::Ptr& clip, bool isLoop, float speed);
    void StopMultipleSound(const engine::AudioClip::Ptr& clip);
    void StopAllMultipleSound();
    void ClearIdleMultipleAudioSource();

    // Plays on the target's own channel, fully positional, adding it on first use.
    void PlayWorldSound(engine::SceneObject* attachTarget, const engine::AudioClip::Ptr& clip, bool isLoop,
                        float speed);
    // Silences a playing target channel, gradually over FADE_SECONDS or at once; it keeps playing.
    void PauseWorldSound(engine::SceneObject* attachTarget, bool isGradual);
    // Brings a playing target channel back to WorldVolume, gradually or at once.
    void UnPauseWorldSound(engine::SceneObject* attachTarget, bool isGradual);
    void StopAllWorldSound();
    void ClearIdleWorldAudioSource();

    // The channels, for the services and tests that inspect them.
    engine::AudioSource* BackgroundAudio() const;
    engine::AudioSource* SingleAudio() const;
    std::vector<engine::AudioSource*> MultipleAudio() const;
    engine::AudioSource* WorldAudio(const engine::SceneObject* attachTarget) const;

    static constexpr float FADE_SECONDS = 2;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct WorldChannel {
        engine::Ref<engine::SceneObject> target;
        engine::Ref<engine::AudioSource> source;
    };

    engine::AudioSource* CreateAudioSource(const std::string& name, int priority, float volume);
    engine::AudioSource* TakeMultipleAudio();
    engine::AudioSource* FindWorld(const engine::SceneObject* attachTarget) const;
    void FadeWorld(engine::AudioSource& source, float to, bool isGradual);

    int _backgroundPriorityCache = 0;
    int _singlePriorityCache = 10;
    int _multiplePriorityCache = 20;
    int _worldPriorityCache = 30;
    float _backgroundVolumeCache = 0.6f;
    float _singleVolumeCache = 1.0f;
    float _multipleVolumeCache = 1.0f;
    float _worldVolumeCache = 1.0f;
    engine::Ref<engine::AudioSource> _backgroundAudio;
    engine::Ref<engine::AudioSource> _singleAudio;
    std::vector<engine::Ref<engine::AudioSource>> _multipleAudio;
    std::vector<WorldChannel> _worldAudio;
    bool _isMute = false;
    // Whether this component claimed the instance (a second one did not, and created nothing).
    bool claimed = false;
};

}  // namespace Pim
