#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "host/HostMessages.h"
#include "host/NativePlatform.h"

#include <string>

namespace Pim {

// The module's receiving end for the host app, on a scene object that lives for the whole run: the
// host's "VideoComplete" and "InterstitialComplete" run the callback the bridge left here, each at
// most once, and "VideoFailed" runs the video's failure callback instead of its reward. It also paces
// interstitials by online time and drives both passes of the timer manager. Only the first receiver created
// acts; a second one does nothing.
class Native : public engine::Component, public HostMessageReceiver {
public:
    // The preference key written on the first start of an installation.
    static constexpr const char* NEW_USER_KEY = "newUser";
    static inline engine::Ref<Native> instance;

    // The pending reward of the last rewarded-video request, what its failure runs, and the
    // pending callback of the last interstitial.
    AdCallback videoCallback;
    AdCallback videoFailedCallback;
    AdCallback interstitialCallback;
    // Online seconds when the last interstitial finished.
    float lastInterstitialTime = 0;
    // Online seconds between interstitials: 60 on the first start of an installation, then 40.
    float interstitialCoolingTime = 40;

    // Whether an interstitial may be asked for now.
    bool canShowInterstitial() const;
    // Replaces both callbacks of the pending video.
    void registerVideoCallback(AdCallback callback, AdCallback failed = {}) {
        videoCallback = std::move(callback);
        videoFailedCallback = std::move(failed);
    }
    void registerInterstitialCallback(AdCallback callback) { interstitialCallback = std::move(callback); }
    // Starts a new cooling period from the current online time.
    void SetInterstitialTime();

    bool OnHostMessage(const std::string& message, const std::string& argument) override;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    bool IsActing() const { return instance.Get() == this; }
};

}  // namespace Pim
