/*
 * Hooks a sound onto a click: Awake finds the engine::Button on the same object and adds a
 * listener that passes soundPath to SoundManager.
 */
#include "frame/buttons/ButtonSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/ui/Button.h"
#include "frame/sound/SoundManager.h"

namespace Pim {

void ButtonSounds::Register() {
    engine::ComponentTypes::Register<ButtonSounds>(
        "ButtonSounds", engine::FieldSet<ButtonSounds>()
                            .Add("soundPath", &ButtonSounds::soundPath)
                            .Resource({engine::AudioClip::EXTENSIONS[0], engine::AudioClip::EXTENSIONS[1],
                                       engine::AudioClip::EXTENSIONS[2]}));
}

void ButtonSounds::Awake() {
    // The path is tested only once here, so one filled in later gets no listener.
    if (soundPath.empty()) return;
    auto* button = Owner().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning("ButtonSounds on \"" + Owner().Path() + "\": no button on the object to sound");
        return;
    }
    button->onClick.Add(
        [this] {
            // Tested again because the path may have been emptied since Awake.
            if (!soundPath.empty()) SoundManager::Instance().PlaySound(soundPath);
        },
        this);
}

}  // namespace Pim
