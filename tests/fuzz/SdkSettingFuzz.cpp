#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/FuzzTargets.h"

#include "state/SDKSetting.h"

namespace fuzz {

int SdkSettingEntry(const uint8_t* data, size_t size) {
    ResetModule();
    PutAsset("SDKSetting.json", Text(data, size));
    engine::LogCapture log;
    const Pim::SDKSetting& settings = Pim::SDKSetting::Instance();
    const bool defaults = engine::WriteRecord(settings) == engine::WriteRecord(Pim::SDKSetting{});
    // Settings that fall back to the defaults entirely, from a text that is not even an object,
    // say so; any that are read keep the defaults where the text does not fit.
    if (!defaults) RequireRoundTrip(settings, "the SDK settings");
    const engine::Json document = engine::ParseJson(Text(data, size)).value_or(engine::Json());
    if (!document.is_object())
        Require(defaults && Logged(log, engine::LogLevel::Error),
                "SDK settings that are not an object are an error line");
    return 0;
}

}  // namespace fuzz

#ifdef PIM_FUZZ_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::SdkSettingEntry(data, size);
}
#endif
