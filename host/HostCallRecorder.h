#pragma once

#include "engine/core/Json.h"
#include "host/NativePlatform.h"

#include <memory>

namespace Pim {

// A bridge that records every call the module makes to the host, in order, and passes it on to
// the bridge it wraps. Scripts and tests read the record to see what the host was told.
class HostCallRecorder : public NativePlatform {
public:
    explicit HostCallRecorder(std::unique_ptr<NativePlatform> wrapped);

    NativePlatform& Inner() { return *inner; }
    // [{"call": "TraceElementClick", "args": [...]}, ...]; ReportEvent's parameters as an object.
    const engine::Json& Calls() const { return calls; }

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

private:
    void Record(const char* call, engine::Json args);

    std::unique_ptr<NativePlatform> inner;
    engine::Json calls = engine::Json::array();
};

}  // namespace Pim
