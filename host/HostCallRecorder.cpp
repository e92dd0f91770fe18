#include "host/HostCallRecorder.h"

#include <charconv>
#include <cmath>

namespace Pim {
namespace {

// A float argument as the shortest decimal that reads back as it: 0.05f is recorded as 0.05, not as
// the double 0.05000000074505806 it widens to.
engine::Json FloatValue(float value) {
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double decimal = 0;
    std::from_chars(text, end, decimal);
    return decimal;
}

}  // namespace

HostCallRecorder::HostCallRecorder(std::unique_ptr<NativePlatform> wrapped) : inner(std::move(wrapped)) {}

void HostCallRecorder::Record(const char* call, engine::Json args) {
    calls.push_back({{"call", call}, {"args", std::move(args)}});
}

void HostCallRecorder::BackStep() {
    Record("BackStep", engine::Json::array());
    inner->BackStep();
}

std::optional<float> HostCallRecorder::GetCash() {
    Record("GetCash", engine::Json::array());
    return inner->GetCash();
}

std::optional<float> HostCallRecorder::AddCash(float cash) {
    Record("AddCash", engine::Json::array({FloatValue(cash)}));
    return inner->AddCash(cash);
}

void HostCallRecorder::ShowInterstitialAd(const std::string& sceneName, AdCallback callback) {
    Record("ShowInterstitialAd", engine::Json::array({sceneName}));
    inner->ShowInterstitialAd(sceneName, std::move(callback));
}

void HostCallRecorder::ShowRewardVideoAd(const std::string& sceneName, AdCallback callback,
                                         AdCallback failed) {
    Record("ShowRewardVideoAd", engine::Json::array({sceneName}));
    inner->ShowRewardVideoAd(sceneName, std::move(callback), std::move(failed));
}

void HostCallRecorder::ReportEvent(const std::string& eventId, const engine::Json& param) {
    Record("ReportEvent", engine::Json::array({eventId, param}));
    inner->ReportEvent(eventId, param);
}

void HostCallRecorder::TracePageExposure(const std::string& pageId, const std::string& pageTitle) {
    Record("TracePageExposure", engine::Json::array({pageId, pageTitle}));
    inner->TracePageExposure(pageId, pageTitle);
}

void HostCallRecorder::TraceElementClick(const std::string& elementPosition,
                                         const std::string& elementTitle) {
    Record("TraceElementClick", engine::Json::array({elementPosition, elementTitle}));
    inner->TraceElementClick(elementPosition, elementTitle);
}

std::string HostCallRecorder::GetAppName() {
    Record("GetAppName", engine::Json::array());
    return inner->GetAppName();
}

std::string HostCallRecorder::GetText(const std::string& key) {
    Record("GetText", engine::Json::array({key}));
    return inner->GetText(key);
}

std::string HostCallRecorder::GetEntrance() {
    Record("GetEntrance", engine::Json::array());
    return inner->GetEntrance();
}

bool HostCallRecorder::OnEnterFinish(bool isFirstIn) {
    Record("OnEnterFinish", engine::Json::array({isFirstIn}));
    return inner->OnEnterFinish(isFirstIn);
}

void HostCallRecorder::RecordTimes(int type) {
    Record("RecordTimes", engine::Json::array({type}));
    inner->RecordTimes(type);
}

}  // namespace Pim
