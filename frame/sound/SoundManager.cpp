/*
 * Gates music and effect requests on two stored switches, loads the clip and hands it to the
 * current AudioManager. Music asked for while its switch is off leaves its path in bgmPath, which
 * SetEnableMusic consumes when the switch comes back on. Until Initialize has read the store, both
 * switches count as on.
 */
#include "frame/sound/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "frame/sound/AudioManager.h"

namespace Pim {

bool SoundManager::ReadSwitch(std::string_view key) {
    auto& store = engine::PreferenceStore::Instance();
    if (!store.HasKey(key)) return true;
    // A value of another type reads as 0 here, and so as off like any value but 1.
    return store.GetInt(key, 0) == 1;
}

void SoundManager::Initialize() {
    enableMusic = ReadSwitch(MUSIC_KEY);
    enableSound = ReadSwitch(SOUND_KEY);
}

void SoundManager::SetEnableMusic(bool value) {
    enableMusic = value;
    engine::PreferenceStore::Instance().SetInt(MUSIC_KEY, value ? 1 : 0);
    AudioManager* channels = AudioManager::Instance();
    if (!value) {
        if (channels) channels->PauseBGM();
    } else if (!bgmPath.empty()) {
        // The remembered music always restarts looping at half volume, whatever it was asked with.
        const std::string path = bgmPath;
        // enableMusic is already true here; were it still false, PlayMusic would only store the
        // path again.
        PlayMusic(path, true, 0.5f);
        // Cleared even when no clip was found, so switching on again later resumes the channel
        // instead of retrying this path.
        bgmPath.clear();
    } else if (channels) {
        channels->UnPauseBGM();
    }
}

void SoundManager::SetEnableSound(bool value) {
    enableSound = value;
    engine::PreferenceStore::Instance().SetInt(SOUND_KEY, value ? 1 : 0);
    if (AudioManager* channels = AudioManager::Instance(); channels && !value)
        channels->StopAllMultipleSound();
}

void SoundManager::PlayMusic(const std::string& path, bool isLoop, float volume) {
    if (!enableMusic) {
        // Only the path survives: isLoop and volume are dropped, and a later request overwrites
        // it.
        bgmPath = path;
        return;
    }
    engine::AudioClip::Ptr clip = engine::AudioClip::Load(path);
    if (!clip) return;
    if (AudioManager* channels = AudioManager::Instance()) channels->PlayBGM(clip, isLoop, volume, 1);
    else WarnNoAudioManager(path);
}

void SoundManager::PlaySound(const std::string& path) {
    if (!enableSound) return;
    engine::AudioClip::Ptr clip = engine::AudioClip::Load(path);
    if (!clip) return;
    if (AudioManager* channels = AudioManager::Instance()) channels->PlayMultipleSound(clip, false, 1);
    else WarnNoAudioManager(path);
}

void SoundManager::WarnNoAudioManager(const std::string& path) {
    if (warnedNoAudioManager) return;
    // Music and effects share this flag, so whichever fails first is the only one reported.
    warnedNoAudioManager = true;
    engine::Log::Warning("SoundManager: no AudioManager to play \"" + path +
                         "\"; sounds stay silent until one exists");
}

}  // namespace Pim
