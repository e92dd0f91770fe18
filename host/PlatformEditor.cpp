#include "host/PlatformEditor.h"

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/core/SystemLanguage.h"
#include "host/Native.h"

#include <algorithm>

namespace Pim {
namespace {

constexpr const char* TABLE = "Language/Language";
constexpr const char* FALLBACK_LANGUAGE = "English";

const bool REGISTERED = [] {
    engine::Services::Register("PlatformEditor", [] { PlatformEditor::enterName = "Puzzle"; });
    return true;
}();

// Hands an advertisement's callback to the receiver, which runs it on the host's message.
Native* Receiver() {
    Native* receiver = Native::instance.Get();
    if (!receiver)
        engine::Log::Error("PlatformEditor: no host-message receiver holds the advertisement's callback");
    return receiver;
}

}  // namespace

PlatformEditor::PlatformEditor() {
    (void)REGISTERED;
    localCash = engine::PreferenceStore::Instance().GetFloat(CacheKey, 0);
    LoadTable();
    ChooseLanguage();
}

void PlatformEditor::Initialize() {
    LoadTable();
    ChooseLanguage();
}

void PlatformEditor::LoadTable() {
    configs.clear();
    category.clear();
    const auto text = engine::Resources::LoadText(TABLE);
    if (!text) {
        engine::Log::Error(std::string("PlatformEditor: the text table ") + TABLE + " is missing");
        return;
    }
    std::string why;
    const auto table = engine::ParseJson(*text, &why);
    if (!table || !table->is_object()) {
        engine::Log::Error(std::string("PlatformEditor: the text table ") + TABLE + " cannot be read (" +
                           (table ? "not an object" : why) + ")");
        return;
    }
    for (const auto& [id, languages] : table->items()) {
        if (!languages.is_object()) continue;
        auto& entry = configs[id];
        for (const auto& [language, wording] : languages.items()) {
            if (!wording.is_string()) continue;
            entry[language] = wording.get<std::string>();
            category.push_back(language);
        }
    }
}

void PlatformEditor::ChooseLanguage() {
    std::string name = engine::SystemLanguage::Name();
    if (std::find(category.begin(), category.end(), name) == category.end()) name = FALLBACK_LANGUAGE;
    languageType = name;
    engine::PreferenceStore::Instance().SetString(LanguageStorageKey, languageType);
}

void PlatformEditor::BackStep() { engine::Log::Info("<color=#00FF00>切换计步(本地跳过)</color>"); }

std::optional<float> PlatformEditor::GetCash() { return localCash; }

std::optional<float> PlatformEditor::AddCash(float cash) {
    localCash += cash;
    engine::PreferenceStore::Instance().SetFloat(CacheKey, localCash);
    return localCash;
}

void PlatformEditor::ShowInterstitialAd(const std::string& sceneName, AdCallback callback) {
    engine::Log::Info("广告调用[show]-> interstitial: sceneName = " + sceneName);
    if (!holdAdvertisements) {
        if (callback) callback();
    } else if (Native* receiver = Receiver()) {
        receiver->registerInterstitialCallback(std::move(callback));
    }
}

void PlatformEditor::ShowRewardVideoAd(const std::string& sceneName, AdCallback callback, AdCallback failed) {
    engine::Log::Info("广告调用[show]-> video: sceneName = " + sceneName);
    if (!holdAdvertisements) {
        if (callback) callback();
    } else if (Native* receiver = Receiver()) {
        receiver->registerVideoCallback(std::move(callback), std::move(failed));
    }
}

void PlatformEditor::ReportEvent(const std::string& eventId, const engine::Json& param) {
    engine::Log::Info("<color=#00FF00>自定义事件:</color> " + eventId + " ,属性:" + engine::DumpJson(param));
}

void PlatformEditor::TracePageExposure(const std::string& pageId, const std::string& pageTitle) {
    engine::Log::Info("<color=#00FF00>页面上报:</color> " + pageId + " ,标题:" + pageTitle);
}

void PlatformEditor::TraceElementClick(const std::string& elementPosition, const std::string& elementTitle) {
    engine::Log::Info("<color=#00FF00>元素上报:</color> " + elementPosition + " ,标题:" + elementTitle);
}

std::string PlatformEditor::GetAppName() { return "Meadowlark"; }

std::string PlatformEditor::GetText(const std::string& key) {
    const auto entry = configs.find(key);
    if (entry == configs.end()) return "";
    const auto text = entry->second.find(languageType);
    return text == entry->second.end() ? "" : text->second;
}

std::string PlatformEditor::GetEntrance() { return enterName; }

bool PlatformEditor::OnEnterFinish(bool isFirstIn) {
    engine::Log::Info("游戏进入打点");
    return isFirstIn;
}

void PlatformEditor::RecordTimes(int type) { engine::Log::Info("记录总次数" + std::to_string(type)); }

}  // namespace Pim
