#pragma once

#include "host/NativePlatform.h"

#include <map>
#include <string>
#include <vector>

namespace Pim {

// The host bridge off the device: cash kept in the preference store, texts from the local table
// "Language/Language", log lines instead of analytics, and advertisements that succeed at once.
// For scripts, advertisements can instead be held until a "VideoComplete" or "InterstitialComplete"
// host message arrives, as on the device.
class PlatformEditor : public NativePlatform {
public:
    static constexpr const char* CacheKey = "local_cash";
    static constexpr const char* LanguageStorageKey = "LanguageStorage";
    // The entrance reported off the device; the loading view's test buttons and the runner set it.
    static inline std::string enterName = "Puzzle";

    float localCash = 0;
    // Text id -> language name -> text.
    std::map<std::string, std::map<std::string, std::string>> configs;
    // Every language name found in configs, once per entry that has it.
    std::vector<std::string> category;
    std::string languageType;

    PlatformEditor();

    // Loads the text table again and chooses the language again.
    void Initialize();
    // Holds advertisements for the host's message instead of succeeding at once.
    void SetHoldAdvertisements(bool hold) { holdAdvertisements = hold; }
    bool HoldsAdvertisements() const { return holdAdvertisements; }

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
    void LoadTable();
    void ChooseLanguage();

    bool holdAdvertisements = false;
};

}  // namespace Pim
