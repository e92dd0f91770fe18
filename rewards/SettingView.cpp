/*
 * Mirrors the sound service's two stored switches in the view's toggles. OnAwake copies the stored
 * values in; OnCheckMusic and OnCheckSound turn the stored value over, show it and write it back,
 * so the service and not the toggle decides the new state. Either toggle may be missing, and its
 * setting is then left alone.
 */
#include "rewards/SettingView.h"

#include "engine/template/ComponentType.h"
#include "frame/sound/SoundManager.h"
#include "host/NativePlatform.h"

namespace Pim {
namespace {

constexpr const char* SWITCH_ON_SOUND = "Audio/Sound/click";
constexpr const char* SWITCH_OFF_SOUND = "Audio/Sound/shutdown";

}  // namespace

void SettingView::Register() {
    engine::ComponentTypes::Register<SettingView>("SettingView",
                                                  engine::FieldSet<SettingView>()
                                                      .Inherit(BaseUI::Fields())
                                                      .Add("toggleMusic", &SettingView::toggleMusic)
                                                      .Add("toggleSound", &SettingView::toggleSound))
        .Method("OnCheckMusic", &SettingView::OnCheckMusic)
        .Method("OnCheckSound", &SettingView::OnCheckSound)
        .Method("OnClickClose", &SettingView::OnClickClose)
        .Method("OnClickPrivacyPolicy", &SettingView::OnClickPrivacyPolicy)
        .Method("OnClickAgreement", &SettingView::OnClickAgreement)
        .Method("OnClickContactUs", &SettingView::OnClickContactUs);
}

void SettingView::OnAwake() {
    const SoundManager& sound = SoundManager::Instance();
    // Set without notifying, since a notification would run the switch's handler and could change
    // the stored setting merely by opening the view.
    if (toggleMusic) toggleMusic->SetIsOnWithoutNotify(sound.EnableMusic());
    if (toggleSound) toggleSound->SetIsOnWithoutNotify(sound.EnableSound());
}

void SettingView::OnCheckMusic() {
    SoundManager& sound = SoundManager::Instance();
    if (!toggleMusic) return;
    // Chosen from what the toggle shows before the next line sets it anew.
    sound.PlaySound(toggleMusic->GetIsOn() ? SWITCH_OFF_SOUND : SWITCH_ON_SOUND);
    // With music stored as on, the toggle is set to off here and the next line stores off.
    toggleMusic->SetIsOnWithoutNotify(!sound.EnableMusic());
    sound.SetEnableMusic(toggleMusic->GetIsOn());
}

void SettingView::OnCheckSound() {
    SoundManager& sound = SoundManager::Instance();
    if (!toggleSound) return;
    // Requested before SetEnableSound, so it plays under the setting in force until this tap.
    sound.PlaySound(toggleSound->GetIsOn() ? SWITCH_OFF_SOUND : SWITCH_ON_SOUND);
    toggleSound->SetIsOnWithoutNotify(!sound.EnableSound());
    sound.SetEnableSound(toggleSound->GetIsOn());
}

void SettingView::OnClickClose() {
    CloseView();
    // The music switch's shown state turns over as the view closes; only what is shown changes,
    // never the stored setting (the switch's own handler is not run).
    if (toggleMusic) toggleMusic->SetIsOnWithoutNotify(!toggleMusic->GetIsOn());
    NativePlatform::Instance().ShowInterstitialAd("设置页面", {});
}

}  // namespace Pim
