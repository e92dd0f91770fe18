#pragma once

#include "engine/core/Json.h"
#include "host/NativePlatform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Pim {

// A bridge that records every call the module makes to the host, in order, and passes it on to
// the bridge it wraps. Scripts and tests read the record to see what the host was told. The record
// is kept compact, its texts in one buffer, and becomes JSON only when it is read.
class HostCallRecorder : public NativePlatform {
public:
    explicit HostCallRecorder(std::unique_ptr<NativePlatform> wrapped);

    NativePlatform& Inner() { return *inner; }
    // [{"call": "TraceElementClick", "args": [...]}, ...]; ReportEvent's parameters as an object.
    engine::Json Calls() const;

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
    // One recorded argument: a text (a span of texts), a number, a flag, nothing, or a JSON value
    // (an index into documents).
    struct Argument {
        enum class Kind : uint8_t { Text, Integer, Real, Flag, Null, Document };
        Kind kind = Kind::Null;
        uint32_t begin = 0;
        uint32_t size = 0;
        double value = 0;
    };
    struct Call {
        const char* name = "";
        uint32_t firstArgument = 0;
        uint32_t argumentCount = 0;
    };

    template <class... Args>
    void Record(const char* call, const Args&... args) {
        calls.push_back({call, static_cast<uint32_t>(arguments.size()), sizeof...(Args)});
        (Add(args), ...);
    }
    void Add(std::string_view text);
    void Add(const std::string& text) { Add(std::string_view(text)); }
    void Add(float number);
    void Add(int number);
    void Add(bool flag);
    void Add(const engine::Json& document);
    engine::Json ArgumentJson(const Argument& argument) const;

    std::unique_ptr<NativePlatform> inner;
    std::vector<Call> calls;
    std::vector<Argument> arguments;
    std::string texts;
    std::vector<engine::Json> documents;
};

}  // namespace Pim
