/*
 * Answers the platform's calls from memory, so that a test can set the cash a host holds, make
 * cash calls fail, and read back which cash and event calls came and in what order.
 */
#pragma once

#include "host/NativePlatform.h"

#include <optional>
#include <string>
#include <vector>

namespace state_test {

// A host that keeps a cash ledger, records every call, and fails or answers nonsense on demand.
class FakeHost : public Pim::NativePlatform {
public:
    float balance = 0;
    bool failGetCash = false;
    bool failAddCash = false;
    std::optional<float> answerAddCash;  // an answer to give instead of the ledger's
    // Only BackStep, GetCash, AddCash and ReportEvent leave an entry; the nth ReportEvent entry
    // belongs to the nth element of events.
    std::vector<std::string> calls;
    std::vector<engine::Json> events;

    void BackStep() override { calls.push_back("BackStep"); }
    std::optional<float> GetCash() override {
        calls.push_back("GetCash");
        if (failGetCash) return std::nullopt;
        return balance;
    }
    // The call is noted before it can fail. Failure wins over a set answer, and neither changes
    // the balance; only the normal path adds the cash.
    std::optional<float> AddCash(float cash) override {
        calls.push_back("AddCash " + engine::DumpJson(engine::Json(static_cast<double>(cash))));
        if (failAddCash) return std::nullopt;
        if (answerAddCash) return answerAddCash;
        balance += cash;
        return balance;
    }
    // The callbacks are dropped, so code waiting for an ad's result hears nothing.
    void ShowInterstitialAd(const std::string&, Pim::AdCallback) override {}
    void ShowRewardVideoAd(const std::string&, Pim::AdCallback, Pim::AdCallback) override {}
    void ReportEvent(const std::string& eventId, const engine::Json& param) override {
        calls.push_back("ReportEvent " + eventId);
        events.push_back(param);
    }
    void TracePageExposure(const std::string&, const std::string&) override {}
    void TraceElementClick(const std::string&, const std::string&) override {}
    std::string GetAppName() override { return "Meadowlark"; }
    std::string GetText(const std::string&) override { return ""; }
    std::string GetEntrance() override { return "Puzzle"; }
    bool OnEnterFinish(bool isFirstIn) override { return isFirstIn; }
    void RecordTimes(int) override {}
};

}  // namespace state_test
