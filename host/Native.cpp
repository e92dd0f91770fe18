#include "host/Native.h"

#include "engine/core/PreferenceStore.h"
#include "engine/core/Services.h"
#include "frame/timers/TimerManager.h"
#include "host/OnlineTime.h"

namespace Pim {
namespace {

constexpr float FIRST_START_COOLING = 60;
constexpr float COOLING = 40;

const bool REGISTERED = [] {
    engine::Services::Register("Native", [] { Native::instance = nullptr; });
    return true;
}();

// Runs a pending callback once: it is taken out before it runs, so a second message, or a new
// request made by the callback itself, never runs it again.
void RunOnce(AdCallback& pending) {
    AdCallback callback = std::move(pending);
    pending = nullptr;
    if (callback) callback();
}

}  // namespace

void Native::Awake() {
    (void)REGISTERED;
    if (instance) return;
    instance = this;
    HostMessages::Attach();
    auto& store = engine::PreferenceStore::Instance();
    interstitialCoolingTime = COOLING;
    if (!store.HasKey(NEW_USER_KEY)) {
        store.SetInt(NEW_USER_KEY, static_cast<int>(FIRST_START_COOLING));
        interstitialCoolingTime = FIRST_START_COOLING;
    }
}

void Native::OnDestroy() {
    if (IsActing()) instance = nullptr;
}

bool Native::canShowInterstitial() const {
    return !(lastInterstitialTime >= 0 &&
             OnlineTime::Seconds() < lastInterstitialTime + interstitialCoolingTime);
}

void Native::SetInterstitialTime() {
    lastInterstitialTime = OnlineTime::Seconds();
    if (interstitialCoolingTime == FIRST_START_COOLING) interstitialCoolingTime = COOLING;
}

bool Native::OnHostMessage(const std::string& message, const std::string& /*argument*/) {
    if (!IsActing()) return true;
    if (message == "VideoComplete") {
        videoFailedCallback = nullptr;
        RunOnce(videoCallback);
        return true;
    }
    if (message == "VideoFailed") {
        videoCallback = nullptr;
        RunOnce(videoFailedCallback);
        return true;
    }
    if (message == "InterstitialComplete") {
        RunOnce(interstitialCallback);
        SetInterstitialTime();
        return true;
    }
    return false;
}

void Native::Update() {
    if (IsActing()) TimerManager::Instance().DoUpdate();
}

void Native::FixedUpdate() {
    if (IsActing()) TimerManager::Instance().DoFixUpdate();
}

}  // namespace Pim
