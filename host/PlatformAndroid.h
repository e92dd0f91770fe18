#pragma once

#include "host/NativePlatform.h"

#include <jni.h>

#include <array>
#include <string>

namespace Pim {

// The host bridge on the device: every operation calls one static method of the host's helper
// class over JNI, with strings passed as UTF-16 so that any text survives. A Java exception is
// logged ("调用java方法<method>出现异常:<message>"), cleared, and the call yields its neutral value;
// a call from a thread the VM does not know is refused with an error line. Interstitials are asked
// for only when the receiver's cooling allows; the advertisements' callbacks wait in the receiver.
// The helper's native method sendMessage(receiver, message, argument) posts host messages.
class PlatformAndroid : public NativePlatform {
public:
    static constexpr const char* HELPER_CLASS = "com/orchard/meadowlark/PimSDKBridgeHelper";

    // The VM the bridge calls into: the app's own on the phone, one started in-process elsewhere.
    static void SetJavaVM(JavaVM* vm);
    static JavaVM* GetJavaVM();

    // Finds the helper class; without a VM or the class every call yields its neutral value.
    PlatformAndroid();
    ~PlatformAndroid() override;
    PlatformAndroid(const PlatformAndroid&) = delete;
    PlatformAndroid& operator=(const PlatformAndroid&) = delete;

    bool Valid() const { return helper != nullptr; }

    void BackStep() override;
    std::optional<float> GetCash() override;
    std::optional<float> AddCash(float cash) override;
    void ShowInterstitialAd(const std::string& sceneName, AdCallback callback) override;
    using NativePlatform::ShowRewardVideoAd;
    void ShowRewardVideoAd(const std::string& sceneName, AdCallback callback, AdCallback failed) override;
    void ReportEvent(const std::string& eventId, const engine::Json& param) override;
    void TracePageExposure(const std::string& pageId, const std::string& pageTitle) override;
    void TraceElementClick(const std::string& elementPosition, const std::string& elementTitle) override;
    std::string GetAppName() override;
    std::string GetText(const std::string& key) override;
    std::string GetEntrance() override;
    bool OnEnterFinish(bool isFirstIn) override;
    void RecordTimes(int type) override;

    // The helper's methods: index, Java name and signature.
    enum class Method {
        BackStep,
        GetCash,
        AddCash,
        ShowInterstitialAd,
        ShowRewardVideoAd,
        ReportEvent,
        TraceElementClick,
        TracePageExposure,
        GetAppName,
        GetText,
        GetEntrance,
        OnEnterFinish,
        RecordTimes,
        Count
    };

private:
    template <class Result, class Invoke>
    std::optional<Result> Call(Method method, Invoke invoke);
    void CallVoid(Method method, const std::string& first, const std::string* second = nullptr);
    std::optional<std::string> CallString(Method method, const std::string* argument = nullptr);

    jclass helper = nullptr;
    std::array<jmethodID, static_cast<size_t>(Method::Count)> methods{};
};

}  // namespace Pim
