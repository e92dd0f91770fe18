/*
 * Gives templates two components with a Play method that takes a string: one forwards it to
 * SoundManager as a clip path, the other ignores it.
 */
#include "frame/sound/PlaySounds.h"

#include "engine/template/ComponentType.h"
#include "frame/sound/SoundManager.h"

namespace Pim {

void PlaySounds::Play(const std::string& soundPath) { SoundManager::Instance().PlaySound(soundPath); }

void PlaySounds::Register() {
    engine::ComponentTypes::Register<PlaySounds>("PlaySounds").Method("Play", &PlaySounds::Play);
}

}  // namespace Pim

namespace Quillon::Core {

void PlaySounds::Play(const std::string& /*soundName*/) {}

void PlaySounds::Register() {
    // The qualified name keeps this registration apart from the plain one.
    engine::ComponentTypes::Register<PlaySounds>("Quillon.Core.PlaySounds").Method("Play", &PlaySounds::Play);
}

}  // namespace Quillon::Core
