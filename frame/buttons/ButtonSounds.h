#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace engine {
class Button;
}

namespace Pim {

// Plays soundPath through SoundManager each time the button on its object is clicked. It listens
// from when it is created, if soundPath is not empty then; the path it plays is the one set at the click.
class ButtonSounds : public engine::Component {
public:
    std::string soundPath = "Audio/Sound/click";

    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> button;
    engine::ListenerHandle listener;
};

}  // namespace Pim
