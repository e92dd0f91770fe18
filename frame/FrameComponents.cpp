/*
 * Registers the frame's component types in one call, among them two pairs that share a class name
 * across namespaces.
 */
#include "frame/FrameComponents.h"

#include "frame/ButtonAnimated.h"
#include "frame/ButtonSounds.h"
#include "frame/LanguageComponent.h"
#include "frame/LanguageText.h"
#include "frame/LaunchScene.h"
#include "frame/LoadView.h"
#include "frame/PlaySounds.h"
#include "frame/SDKLanguageComponent.h"
#include "frame/Startup.h"

#include <mutex>

namespace Pim {

void RegisterFrameComponents() {
    static std::once_flag once;
    // Later calls do nothing, and a call from another thread waits until the first has finished.
    // The Register functions must not call this function again, which would deadlock on the flag.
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
