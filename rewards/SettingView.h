#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"
#include "frame/views/BaseUI.h"

namespace Pim {

// The settings view: the music and sound-effect switches show and change the sound service's
// stored switches; closing it asks the host for an interstitial. The information buttons do nothing.
class SettingView : public BaseUI {
public:
    engine::Ref<engine::Toggle> toggleMusic;
    engine::Ref<engine::Toggle> toggleSound;

    void OnCheckMusic();
    void OnCheckSound();
    void OnClickClose();
    void OnClickPrivacyPolicy() {}
    void OnClickAgreement() {}
    void OnClickContactUs() {}

    static void Register();

protected:
    void OnAwake() override;
};

}  // namespace Pim
