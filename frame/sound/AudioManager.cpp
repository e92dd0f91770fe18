/*
 * Plays clips over four kinds of channel: one for music, one single, a pool, and one for each
 * scene object a sound is attached to. The first manager to wake claims the shared instance and
 * creates the music and single channels as children of its object; the other channels are made on
 * demand. Volumes and priorities live in caches: setters pass a change on to existing channels,
 * and new channels start from the cached values. Channels are held through engine::Ref and tested
 * before use, because their objects can go away on their own.
 */
#include "frame/sound/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"

#include <algorithm>

namespace Pim {
namespace {

// Holds the claim that Awake makes and Instance reads.
engine::Ref<AudioManager>& Claimed() {
    static engine::Ref<AudioManager> instance;
    return instance;
}

// Runs an action on each channel that is still there.
template <class Action>
void ForEach(const std::vector<engine::Ref<engine::AudioSource>>& channels, Action action) {
    for (const auto& channel : channels)
        if (engine::AudioSource* source = channel.Get()) action(*source);
}

}  // namespace

AudioManager* AudioManager::Instance() {
    const engine::Ref<AudioManager>& instance = Claimed();
    // A manager that has ended counts as none, so the next one to wake can take its place.
    return instance.Ended() ? nullptr : instance.Get();
}

void AudioManager::Awake() {
    if (Instance()) {
        // Only the duplicate component is destroyed, not the object it sits on. It returns before
        // claimed is set, the flag that OnDestroy and the pooled and world play calls test.
        engine::SceneObject::Destroy(this);
        return;
    }
    Claimed() = this;
    claimed = true;
    _backgroundAudio = CreateAudioSource("BgmAudio", _backgroundPriorityCache, _backgroundVolumeCache);
    _singleAudio = CreateAudioSource("SingleAudio", _singlePriorityCache, _singleVolumeCache);
}

void AudioManager::OnDestroy() {
    // A manager that never claimed the instance has no channels to clean up.
    if (!claimed) return;
    // The channels on this object's children go with it; those added to other objects are ours too.
    for (const WorldChannel& channel : _worldAudio)
        if (engine::AudioSource* source = channel.source.Get()) engine::SceneObject::Destroy(source);
    _worldAudio.clear();
}

// Makes a child object holding one source, so destroying that object removes the whole channel.
// The pointer returned is not owning; callers store it in a Ref.
engine::AudioSource* AudioManager::CreateAudioSource(const std::string& name, int priority, float volume) {
    engine::SceneObject* object = engine::SceneObject::Create(name, &Owner());
    engine::Transform& transform = object->GetTransform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalScale({1, 1, 1});
    auto* source = object->AddComponent<engine::AudioSource>();
    // Sources start only through the play methods, after their clip has been set.
    source->SetPlayOnAwake(false);
    source->SetPriority(priority);
    source->SetVolume(volume);
    // A channel created while everything is muted starts muted, like those SetMute has already
    // reached.
    source->SetMute(_isMute);
    return source;
}

// --- Properties ----------------------------------------------------------------------------------

void AudioManager::SetBackgroundPriority(int value) {
    if (value == _backgroundPriorityCache) return;
    _backgroundPriorityCache = value;
    if (auto* source = BackgroundAudio()) source->SetPriority(value);
}

void AudioManager::SetSinglePriority(int value) {
    if (value == _singlePriorityCache) return;
    _singlePriorityCache = value;
    if (auto* source = SingleAudio()) source->SetPriority(value);
}

void AudioManager::SetMultiplePriority(int value) {
    // The cache also serves channels not made yet: TakeMultipleAudio creates new ones with this
    // priority.
    if (value == _multiplePriorityCache) return;
    _multiplePriorityCache = value;
    ForEach(_multipleAudio, [value](engine::AudioSource& source) { source.SetPriority(value); });
}

void AudioManager::SetWorldPriority(int value) {
    if (value == _worldPriorityCache) return;
    _worldPriorityCache = value;
    for (const WorldChannel& channel : _worldAudio)
        if (auto* source = channel.source.Get()) source->SetPriority(value);
}

void AudioManager::SetBackgroundVolume(float value) {
    // The comparison is with the cache, not with the channel's present volume, which PlayBGM may
    // have set to something else.
    if (engine::NearlyEqual(value, _backgroundVolumeCache)) return;
    _backgroundVolumeCache = value;
    if (auto* source = BackgroundAudio()) source->SetVolume(value);
}

void AudioManager::SetSingleVolume(float value) {
    if (engine::NearlyEqual(value, _singleVolumeCache)) return;
    _singleVolumeCache = value;
    if (auto* source = SingleAudio()) source->SetVolume(value);
}

void AudioManager::SetMultipleVolume(float value) {
    if (engine::NearlyEqual(value, _multipleVolumeCache)) return;
    _multipleVolumeCache = value;
    ForEach(_multipleAudio, [value](engine::AudioSource& source) { source.SetVolume(value); });
}

void AudioManager::SetWorldVolume(float value) {
    if (engine::NearlyEqual(value, _worldVolumeCache)) return;
    _worldVolumeCache = value;
    for (const WorldChannel& channel : _worldAudio)
        if (auto* source = channel.source.Get()) source->SetVolume(value);
}

// There is no early return for an unchanged value: SetMuteMusic and SetMuteSingle can make a
// channel differ from _isMute, and this call brings all of them back in line.
void AudioManager::SetMute(bool value) {
    _isMute = value;
    if (auto* source = BackgroundAudio()) source->SetMute(value);
    if (auto* source = SingleAudio()) source->SetMute(value);
    ForEach(_multipleAudio, [value](engine::AudioSource& source) { source.SetMute(value); });
    for (const WorldChannel& channel : _worldAudio)
        if (auto* source = channel.source.Get()) source->SetMute(value);
}

// Reads the channel's own state rather than _isMute, and gives false when the channel is gone.
bool AudioManager::MuteMusic() const {
    const auto* source = BackgroundAudio();
    return source && source->Mute();
}

// Leaves _isMute as it is, so the next SetMute overrides this choice.
void AudioManager::SetMuteMusic(bool value) {
    if (auto* source = BackgroundAudio()) source->SetMute(value);
}

bool AudioManager::MuteSingle() const {
    const auto* source = SingleAudio();
    return source && source->Mute();
}

void AudioManager::SetMuteSingle(bool value) {
    if (auto* source = SingleAudio()) source->SetMute(value);
}

// --- The music channel ---------------------------------------------------------------------------

void AudioManager::PlayBGM(const engine::AudioClip::Ptr& clip, bool isLoop, float volume, float speed) {
    engine::AudioSource* source = BackgroundAudio();
    if (!source) return;
    if (source->IsPlaying()) source->Stop();
    source->SetClip(clip);
    source->SetLoop(isLoop);
    source->SetPitch(speed);
    // This volume goes to the channel alone; _backgroundVolumeCache keeps its value.
    source->SetVolume(volume);
    source->SetSpatialBlend(0);
    source->Play();
}

void AudioManager::PauseBGM() {
    engine::AudioSource* source = BackgroundAudio();
    if (source && source->IsPlaying()) source->Pause();
}

void AudioManager::UnPauseBGM() {
    engine::AudioSource* source = BackgroundAudio();
    if (source && !source->IsPlaying()) source->UnPause();
}

void AudioManager::StopBGM() {
    engine::AudioSource* source = BackgroundAudio();
    if (source && source->IsPlaying()) source->Stop();
}

// --- The single channel --------------------------------------------------------------------------

void AudioManager::PlaySingleSound(const engine::AudioClip::Ptr& clip, bool isLoop, float speed) {
    engine::AudioSource* source = SingleAudio();
    if (!source) return;
    if (source->IsPlaying()) source->Stop();
    source->SetClip(clip);
    source->SetLoop(isLoop);
    source->SetPitch(speed);
    source->SetSpatialBlend(0);
    source->Play();
}

void AudioManager::PauseSingleSound() {
    engine::AudioSource* source = SingleAudio();
    if (source && source->IsPlaying()) source->Pause();
}

// Resumes at once, whatever the flag says.
void AudioManager::UnPauseSingleSound(bool /*isGradual*/) {
    engine::AudioSource* source = SingleAudio();
    if (source && !source->IsPlaying()) source->UnPause();
}

void AudioManager::StopSingleSound() {
    engine::AudioSource* source = SingleAudio();
    if (source && source->IsPlaying()) source->Stop();
}

// --- The pooled channels -------------------------------------------------------------------------

engine::AudioSource* AudioManager::TakeMultipleAudio() {
    for (const auto& channel : _multipleAudio)
        if (engine::AudioSource* source = channel.Get(); source && !source->IsPlaying()) return source;
    engine::AudioSource* source =
        CreateAudioSource("MultipleAudio", _multiplePriorityCache, _multipleVolumeCache);
    _multipleAudio.emplace_back(source);
    return source;
}

void AudioManager::PlayMultipleSound(const engine::AudioClip::Ptr& clip, bool isLoop, float speed) {
    // Keeps a manager without the claim from creating channels under its object.
    if (!claimed) return;
    engine::AudioSource* source = TakeMultipleAudio();
    // A reused channel still carries its last sound's settings, so clip, loop, speed and blend are
    // all set again. Volume, priority and mute are kept up to date by the setters.
    source->SetClip(clip);
    source->SetLoop(isLoop);
    source->SetPitch(speed);
    source->SetSpatialBlend(0);
    source->Play();
}

// Stops every pooled channel playing this clip, so overlapping plays of it end together.
void AudioManager::StopMultipleSound(const engine::AudioClip::Ptr& clip) {
    ForEach(_multipleAudio, [&clip](engine::AudioSource& source) {
        if (source.IsPlaying() && source.Clip() == clip) source.Stop();
    });
}

// The stopped channels stay in the pool for TakeMultipleAudio to reuse.
void AudioManager::StopAllMultipleSound() {
    ForEach(_multipleAudio, [](engine::AudioSource& source) {
        if (source.IsPlaying()) source.Stop();
    });
}

// Drops entries whose source is gone as well as idle ones. The predicate also destroys, so it must
// return true for whatever it destroys.
void AudioManager::ClearIdleMultipleAudioSource() {
    std::erase_if(_multipleAudio, [](const engine::Ref<engine::AudioSource>& channel) {
        engine::AudioSource* source = channel.Get();
        if (source && source->IsPlaying()) return false;
        // The whole object goes, since CreateAudioSource made it for this channel alone.
        if (source) engine::SceneObject::Destroy(&source->Owner());
        return true;
    });
}

// --- Channels on other objects -------------------------------------------------------------------

engine::AudioSource* AudioManager::FindWorld(const engine::SceneObject* attachTarget) const {
    for (const WorldChannel& channel : _worldAudio)
        if (channel.target.Get() == attachTarget) return channel.source.Get();
    return nullptr;
}

void AudioManager::PlayWorldSound(engine::SceneObject* attachTarget, const engine::AudioClip::Ptr& clip,
                                  bool isLoop, float speed) {
    if (!attachTarget || !claimed) return;
    engine::AudioSource* source = FindWorld(attachTarget);
    if (source) {
        if (source->IsPlaying()) source->Stop();
    } else {
        // A channel whose source went away is replaced.
        std::erase_if(_worldAudio,
                      [attachTarget](const WorldChannel& c) { return c.target.Get() == attachTarget; });
        // The source sits directly on the target, so CreateAudioSource is not used and its start
        // settings are repeated here. A setting added there for new channels has to be added here
        // too.
        source = attachTarget->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetPriority(_worldPriorityCache);
        source->SetVolume(_worldVolumeCache);
        source->SetMute(_isMute);
        _worldAudio.push_back({attachTarget, source});
    }
    source->SetClip(clip);
    source->SetLoop(isLoop);
    source->SetPitch(speed);
    // World channels use blend 1 where the other kinds use 0, because their sound belongs to an
    // object in the scene.
    source->SetSpatialBlend(1);
    source->Play();
}

// Moves a source to a volume, at once or over FADE_SECONDS. The earlier fade is killed in both
// cases, or it would go on overwriting the new volume. If a fade-out is reversed at 0.4, the new
// fade starts from 0.4, since the getter reads the current volume. SetTarget is what lets the next
// KillTarget find this tween.
void AudioManager::FadeWorld(engine::AudioSource& source, float to, bool isGradual) {
    engine::TweenService::Instance().KillTarget(&source);
    if (!isGradual) {
        source.SetVolume(to);
        return;
    }
    // The source may be destroyed before the fade ends, so the callbacks hold a Ref and test it
    // instead of keeping a raw pointer.
    engine::Ref<engine::AudioSource> fading = &source;
    engine::Tween::To([fading] { return fading ? fading->Volume() : 0.0f; },
                      [fading](float volume) {
                          if (fading) fading->SetVolume(volume);
                      },
                      to, FADE_SECONDS)
        .SetTarget(&source);
}

// Fades the source to 0 but leaves it playing, so the clip runs on in silence. UnPauseWorldSound
// relies on this, as it acts only on a playing source; a clip that reached its end meanwhile is
// not started again.
void AudioManager::PauseWorldSound(engine::SceneObject* attachTarget, bool isGradual) {
    engine::AudioSource* source = FindWorld(attachTarget);
    if (source && source->IsPlaying()) FadeWorld(*source, 0, isGradual);
}

void AudioManager::UnPauseWorldSound(engine::SceneObject* attachTarget, bool isGradual) {
    engine::AudioSource* source = FindWorld(attachTarget);
    // The way back up ends at the cached world volume, not at the level the source had before the
    // pause.
    if (source && source->IsPlaying()) FadeWorld(*source, _worldVolumeCache, isGradual);
}

void AudioManager::StopAllWorldSound() {
    for (const WorldChannel& channel : _worldAudio) {
        engine::AudioSource* source = channel.source.Get();
        if (source && source->IsPlaying()) source->Stop();
    }
}

// A channel silenced by PauseWorldSound still counts as playing and is kept.
void AudioManager::ClearIdleWorldAudioSource() {
    std::erase_if(_worldAudio, [](const WorldChannel& channel) {
        engine::AudioSource* source = channel.source.Get();
        if (source && source->IsPlaying()) return false;
        // Only the source is destroyed here; the object belongs to whoever asked for the sound.
        if (source) engine::SceneObject::Destroy(source);
        return true;
    });
}

// --- The channels --------------------------------------------------------------------------------

engine::AudioSource* AudioManager::BackgroundAudio() const { return _backgroundAudio.Get(); }

engine::AudioSource* AudioManager::SingleAudio() const { return _singleAudio.Get(); }

// Gives a snapshot of the pooled channels that still exist. The pointers are not owning, so don't
// keep them past a call that clears idle channels.
std::vector<engine::AudioSource*> AudioManager::MultipleAudio() const {
    std::vector<engine::AudioSource*> sources;
    ForEach(_multipleAudio, [&sources](engine::AudioSource& source) { sources.push_back(&source); });
    return sources;
}

// Null when the object has no channel or its source is gone.
engine::AudioSource* AudioManager::WorldAudio(const engine::SceneObject* attachTarget) const {
    return FindWorld(attachTarget);
}

}  // namespace Pim
