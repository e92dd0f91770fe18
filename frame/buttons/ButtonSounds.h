#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Pim {

// Plays soundPath through SoundManager each time the button on its object is clicked. It listens
// from when it is created, if soundPath is not empty then, until it is freed; the path it plays is the
// one set at the click.
class ButtonSounds : public engine::Component {
public:
    std::string soundPath = "Audio/Sound/click";

    static void Register();

protected:
    void Awake() override;
};

}  // namespace Pim
