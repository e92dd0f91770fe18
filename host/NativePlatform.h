#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Pim {

// A parameterless callback that the host's answer runs later (an advertisement's result). It may
// run after the view that asked has closed, so it captures the values it needs, not the view.
using AdCallback = std::function<void()>;

// The part of an answer that touches an object (a view's labels, say): it runs only while the
// object lives, and does nothing once it is being destroyed.
AdCallback WhileAlive(const engine::Object& owner, AdCallback callback);

// Everything the module asks of the host app: cash, advertisements, analytics, texts, the entrance
// and leaving. On the phone the instance is the Java bridge (PlatformAndroid); elsewhere it is the
// local stand-in (PlatformEditor) unless a runner installs another. A failing call never throws: it
// is logged and yields its neutral value, and the two cash calls say that they failed by giving
// nothing back, so that the wallet can keep what it knew.
class NativePlatform {
public:
    virtual ~NativePlatform() = default;

    // The player leaves an entrance view; the host returns to its own screen.
    virtual void BackStep() = 0;
    // The host's cash balance, or nothing when the call failed.
    virtual std::optional<float> GetCash() = 0;
    // Credits cash (any amount, negative too) and gives the new balance, or nothing when it failed.
    virtual std::optional<float> AddCash(float cash) = 0;
    // Asks for an interstitial advertisement; callback (may be empty) runs when it has closed.
    virtual void ShowInterstitialAd(const std::string& sceneName, AdCallback callback) = 0;
    // Asks for a rewarded video. At most one of the two runs, once: callback when the host reports
    // the video watched ("VideoComplete"), failed when it reports that none could be shown
    // ("VideoFailed"). A later request replaces both.
    virtual void ShowRewardVideoAd(const std::string& sceneName, AdCallback callback, AdCallback failed) = 0;
    // A request whose failure needs nothing of its own.
    void ShowRewardVideoAd(const std::string& sceneName, AdCallback callback) {
        ShowRewardVideoAd(sceneName, std::move(callback), {});
    }
    // A custom analytics event; param is a JSON object whose members keep their insertion order.
    virtual void ReportEvent(const std::string& eventId, const engine::Json& param) = 0;
    virtual void TracePageExposure(const std::string& pageId, const std::string& pageTitle) = 0;
    virtual void TraceElementClick(const std::string& elementPosition, const std::string& elementTitle) = 0;
    virtual std::string GetAppName() = 0;
    // The host's text of a text id; the empty text when it has none.
    virtual std::string GetText(const std::string& key) = 0;
    // "Puzzle", "ScratchCard" or "Slot".
    virtual std::string GetEntrance() = 0;
    // An entrance view has opened; isFirstIn only for the first since the module started.
    virtual bool OnEnterFinish(bool isFirstIn) = 0;
    // Counts a finished play: 1 a puzzle level won, 2 a slot reward, 3 a scratch card.
    virtual void RecordTimes(int type) = 0;

    // The bridge in use, created on first use: the Java bridge on the phone, the local one elsewhere.
    static NativePlatform& Instance();
    // Replaces the bridge in use (nullptr: back to the default on next use).
    static void Install(std::unique_ptr<NativePlatform> platform);
};

}  // namespace Pim
