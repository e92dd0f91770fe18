#pragma once

#include "frame/util/Singleton.h"

#include <string>
#include <string_view>

namespace Pim {

// The sound service every feature calls: it keeps the music and sound-effect switches in the
// preference store, loads clips by resource path at each call (the engine keeps them), sends
// music to the background channel and effects to the pooled channels of AudioManager::Instance,
// and remembers the last music asked for while music is off.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr std::string_view MUSIC_KEY = "PIM_MUSIC_KEY";
    static constexpr std::string_view SOUND_KEY = "PIM_SOUND_KEY";

    // Reads both switches: a missing key is on, a stored 1 is on, anything else is off.
    void Initialize();

    bool EnableMusic() const { return enableMusic; }
    // Stores the switch; off pauses the music, on plays the remembered music (looping, at volume
    // 0.5) or else resumes the paused music.
    void SetEnableMusic(bool value);
    bool EnableSound() const { return enableSound; }
    // Stores the switch; off stops every pooled effect (the single and attached channels play on).
    void SetEnableSound(bool value);

    // With music on, plays the clip at path on the music channel; with music off, only remembers
    // path (the last one asked for). A path without a clip plays nothing and reports nothing.
    void PlayMusic(const std::string& path, bool isLoop, float volume);
    // With effects on, plays the clip at path once on a pooled channel; with effects off, nothing.
    void PlaySound(const std::string& path);

    // The music remembered while music is off, or "".
    const std::string& RememberedMusic() const { return bgmPath; }

private:
    friend class SingletonCreator;
    SoundManager() = default;

    static bool ReadSwitch(std::string_view key);
    void WarnNoAudioManager(const std::string& path);

    bool enableMusic = true;
    bool enableSound = true;
    std::string bgmPath;
    bool warnedNoAudioManager = false;
};

}  // namespace Pim
