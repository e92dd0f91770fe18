/*
 * Wraps another bridge, noting each call's name and arguments before passing the call on. Record
 * appends a Call that points at a run of entries in arguments; texts and JSON values lie in side
 * buffers which those entries refer to by position. Calls follows these positions back to build
 * the JSON. All the buffers only grow here, which keeps earlier positions valid.
 */
#include "host/HostCallRecorder.h"

#include <charconv>
#include <cmath>

namespace Pim {
namespace {

// A float argument as the shortest decimal that reads back as it: 0.05f is recorded as 0.05, not as
// the double 0.05000000074505806 it widens to.
double FloatValue(float value) {
    char text[32];
    // The shortest form of a float is far below 32 characters, so neither conversion's error code
    // is looked at.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double decimal = 0;
    std::from_chars(text, end, decimal);
    return decimal;
}

}  // namespace

// The wrapped bridge must not be null: the overrides use inner without testing it.
HostCallRecorder::HostCallRecorder(std::unique_ptr<NativePlatform> wrapped) : inner(std::move(wrapped)) {}

// The span is stored as an offset because the buffer may move as it grows. With "ab" already held,
// adding "cde" records begin 2 and size 3.
void HostCallRecorder::Add(std::string_view text) {
    Argument argument;
    argument.kind = Argument::Kind::Text;
    argument.begin = static_cast<uint32_t>(texts.size());
    argument.size = static_cast<uint32_t>(text.size());
    texts.append(text);
    arguments.push_back(argument);
}

void HostCallRecorder::Add(float number) {
    Argument argument;
    // JSON has no NaN or infinity, so such a number keeps the default kind Null and still takes
    // its place among the arguments.
    if (std::isfinite(number)) {
        argument.kind = Argument::Kind::Real;
        argument.value = FloatValue(number);
    }
    arguments.push_back(argument);
}

void HostCallRecorder::Add(int number) {
    Argument argument;
    argument.kind = Argument::Kind::Integer;
    // A double holds every 32-bit integer exactly, so the cast back in ArgumentJson loses nothing.
    argument.value = number;
    arguments.push_back(argument);
}

void HostCallRecorder::Add(bool flag) {
    Argument argument;
    argument.kind = Argument::Kind::Flag;
    argument.value = flag ? 1 : 0;
    arguments.push_back(argument);
}

void HostCallRecorder::Add(const engine::Json& document) {
    Argument argument;
    argument.kind = Argument::Kind::Document;
    // For a document, begin is an index into documents and size stays unused. The value is copied,
    // so later changes by the caller do not reach the record.
    argument.begin = static_cast<uint32_t>(documents.size());
    documents.push_back(document);
    arguments.push_back(argument);
}

engine::Json HostCallRecorder::ArgumentJson(const Argument& argument) const {
    switch (argument.kind) {
        case Argument::Kind::Text: return texts.substr(argument.begin, argument.size);
        case Argument::Kind::Integer: return static_cast<int>(argument.value);
        case Argument::Kind::Real: return argument.value;
        case Argument::Kind::Flag: return argument.value != 0;
        case Argument::Kind::Null: return nullptr;
        case Argument::Kind::Document: return documents[argument.begin];
    }
    return nullptr;
}

engine::Json HostCallRecorder::Calls() const {
    engine::Json out = engine::Json::array();
    for (const Call& call : calls) {
        engine::Json args = engine::Json::array();
        // Record takes the argument count before it adds any, so the run starts there: after one
        // call with two arguments, the next call has firstArgument 2. A call without arguments
        // yields an empty array.
        for (uint32_t i = 0; i < call.argumentCount; ++i)
            args.push_back(ArgumentJson(arguments[call.firstArgument + i]));
        out.push_back({{"call", call.name}, {"args", std::move(args)}});
    }
    return out;
}

void HostCallRecorder::BackStep() {
    // Recording comes first in every override, so a call stays on record even if the wrapped
    // bridge throws, and calls made from inside it are listed after it.
    Record("BackStep");
    inner->BackStep();
}

std::optional<float> HostCallRecorder::GetCash() {
    Record("GetCash");
    // The answer goes straight back to the caller; the record holds arguments, not results.
    return inner->GetCash();
}

std::optional<float> HostCallRecorder::AddCash(float cash) {
    Record("AddCash", cash);
    return inner->AddCash(cash);
}

void HostCallRecorder::ShowInterstitialAd(const std::string& sceneName, AdCallback callback) {
    Record("ShowInterstitialAd", sceneName);
    inner->ShowInterstitialAd(sceneName, std::move(callback));
}

void HostCallRecorder::ShowRewardVideoAd(const std::string& sceneName, AdCallback callback,
                                         AdCallback failed) {
    Record("ShowRewardVideoAd", sceneName);
    // The callbacks are handed on without being recorded, so the record does not show how the ad
    // ended.
    inner->ShowRewardVideoAd(sceneName, std::move(callback), std::move(failed));
}

void HostCallRecorder::ReportEvent(const std::string& eventId, const engine::Json& param) {
    Record("ReportEvent", eventId, param);
    inner->ReportEvent(eventId, param);
}

void HostCallRecorder::TracePageExposure(const std::string& pageId, const std::string& pageTitle) {
    Record("TracePageExposure", pageId, pageTitle);
    inner->TracePageExposure(pageId, pageTitle);
}

void HostCallRecorder::TraceElementClick(const std::string& elementPosition,
                                         const std::string& elementTitle) {
    Record("TraceElementClick", elementPosition, elementTitle);
    inner->TraceElementClick(elementPosition, elementTitle);
}

std::string HostCallRecorder::GetAppName() {
    Record("GetAppName");
    return inner->GetAppName();
}

std::string HostCallRecorder::GetText(const std::string& key) {
    Record("GetText", key);
    return inner->GetText(key);
}

std::string HostCallRecorder::GetEntrance() {
    Record("GetEntrance");
    return inner->GetEntrance();
}

bool HostCallRecorder::OnEnterFinish(bool isFirstIn) {
    Record("OnEnterFinish", isFirstIn);
    return inner->OnEnterFinish(isFirstIn);
}

void HostCallRecorder::RecordTimes(int type) {
    Record("RecordTimes", type);
    inner->RecordTimes(type);
}

}  // namespace Pim
