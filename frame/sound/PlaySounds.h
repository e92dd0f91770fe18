#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Pim {

// Lets a template play a sound by path, from a button or an animation event.
class PlaySounds : public engine::Component {
public:
    // Plays the clip at soundPath through SoundManager.
    void Play(const std::string& soundPath);

    static void Register();
};

}  // namespace Pim

namespace Quillon::Core {

// The puzzle kit's copy, which the kit's templates bind; it plays nothing.
class PlaySounds : public engine::Component {
public:
    void Play(const std::string& soundName);

    static void Register();
};

}  // namespace Quillon::Core
