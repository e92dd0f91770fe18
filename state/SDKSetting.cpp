/*
 * Declares the limits of the mini-game settings and loads them for all callers. Instance keeps the
 * settings in a static optional: the first call reads the asset, warns of zero intervals and falls
 * back to the defaults when nothing was loaded. Later calls return the same object until the
 * service reset empties the optional.
 */
#include "state/SDKSetting.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/template/RecordAsset.h"

#include <climits>
#include <optional>
#include <string>
#include <utility>

namespace Pim {

const engine::FieldSet<SDKSetting>& SDKSetting::Fields() {
    using S = SDKSetting;
    // The two cooling times carry both limits, which treat mistakes differently: -5 fails Range
    // and leaves the default of 60, while 100000 passes Range and is cut by Clamp to 86400.
    static const auto fields = engine::FieldSet<S>()
                                   .Add("defaultCardAmount", &S::defaultCardAmount)
                                   .Range(0, INT_MAX)
                                   .Add("scVideoInterval", &S::scVideoInterval)
                                   .Range(0, INT_MAX)
                                   .Add("scCoolingInterval", &S::scCoolingInterval)
                                   .Range(0, INT_MAX)
                                   .Add("scCoolingTime", &S::scCoolingTime)
                                   .Range(0, INT_MAX)
                                   .Clamp(0, S::MAX_COOLING_SECONDS)
                                   .Add("slotVideoInterval", &S::slotVideoInterval)
                                   .Range(0, INT_MAX)
                                   .Add("slotCoolingInterval", &S::slotCoolingInterval)
                                   .Range(0, INT_MAX)
                                   .Add("slotCoolingTime", &S::slotCoolingTime)
                                   .Range(0, INT_MAX)
                                   .Clamp(0, S::MAX_COOLING_SECONDS);
    return fields;
}

namespace {

// An interval of 0 is a choice the games honour (a video before every card, no cooling between
// spins), but more often a slip; it is named so that it is seen.
void WarnOfZeroIntervals(const SDKSetting& setting) {
    // Names and values are paired by hand, so a new interval is checked only once it has a row
    // here. The cooling times are not in the list, and a 0 there gives no warning.
    const std::pair<const char*, int> intervals[] = {
        {"scVideoInterval", setting.scVideoInterval},
        {"scCoolingInterval", setting.scCoolingInterval},
        {"slotVideoInterval", setting.slotVideoInterval},
        {"slotCoolingInterval", setting.slotCoolingInterval},
    };
    for (const auto& [name, value] : intervals)
        if (value == 0)
            engine::Log::Warning(std::string("Settings \"SDKSetting\": member \"") + name +
                                 "\" is 0; it is kept as it is");
}

}  // namespace

const SDKSetting& SDKSetting::Instance() {
    static std::optional<SDKSetting> instance;
    static const bool registered = [] {
        // After a reset the next Instance call loads the asset again. A reference taken before the
        // reset must not be used after it, because the object it names is gone.
        engine::Services::Register("SDKSetting", [] { instance.reset(); });
        return true;
    }();
    (void)registered;
    if (!instance) {
        // A missing asset is this line alone; a malformed one also gets the loader's own line.
        if (engine::Resources::TextExists("SDKSetting"))
            instance = engine::RecordAsset::LoadSettings<SDKSetting>("SDKSetting");
        // Only settings that came from the asset are checked; the built-in intervals are 3, 2, 3
        // and 6, so the defaults could not trigger the warning.
        if (instance) WarnOfZeroIntervals(*instance);
        if (!instance) {
            // Reached when the asset is absent and also when loading it gave nothing. Storing the
            // defaults fills the optional, so the line is logged once and not at every call.
            engine::Log::Error("请先配置: Pim -> SDK/SDK Setting");
            instance = SDKSetting{};
        }
    }
    return *instance;
}

}  // namespace Pim
