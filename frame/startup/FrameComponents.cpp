/*
 * Registers the frame's components with the template system, once per process however many times
 * it is called.
 */
#include "frame/startup/FrameComponents.h"

#include "frame/buttons/ButtonAnimated.h"
#include "frame/buttons/ButtonSounds.h"
#include "frame/sound/PlaySounds.h"
#include "frame/startup/LaunchScene.h"
#include "frame/startup/LoadView.h"
#include "frame/startup/Startup.h"
#include "frame/text/LanguageComponent.h"
#include "frame/text/LanguageText.h"
#include "frame/text/SDKLanguageComponent.h"

#include <mutex>

namespace Pim {

void RegisterFrameComponents() {
    static std::once_flag once;
    // A concurrent caller waits here until the first has finished, so every component in the list
    // is registered by the time any call returns. A new component needs its own line below.
    std::call_once(once, [] {
        Startup::Register();
        LaunchScene::Register();
        LoadView::Register();
        LanguageComponent::Register();
        LanguageText::Register();
        SDKLanguageComponent::Register();
        ButtonSounds::Register();
        ButtonAnimated::Register();
        Quillon::Core::ButtonAnimated::Register();
        PlaySounds::Register();
        Quillon::Core::PlaySounds::Register();
    });
}

}  // namespace Pim
