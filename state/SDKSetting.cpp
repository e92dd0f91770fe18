#include "state/SDKSetting.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/template/RecordAsset.h"

#include <optional>

namespace Pim {

const engine::FieldSet<SDKSetting>& SDKSetting::Fields() {
    static const auto fields = engine::FieldSet<SDKSetting>()
                                   .Add("defaultCardAmount", &SDKSetting::defaultCardAmount)
                                   .Add("scVideoInterval", &SDKSetting::scVideoInterval)
                                   .Add("scCoolingInterval", &SDKSetting::scCoolingInterval)
                                   .Add("scCoolingTime", &SDKSetting::scCoolingTime)
                                   .Add("slotVideoInterval", &SDKSetting::slotVideoInterval)
                                   .Add("slotCoolingInterval", &SDKSetting::slotCoolingInterval)
                                   .Add("slotCoolingTime", &SDKSetting::slotCoolingTime);
    return fields;
}

const SDKSetting& SDKSetting::Instance() {
    static std::optional<SDKSetting> instance;
    static const bool registered = [] {
        engine::Services::Register("SDKSetting", [] { instance.reset(); });
        return true;
    }();
    (void)registered;
    if (!instance) {
        // A missing asset is this line alone; a malformed one also gets the loader's own line.
        if (engine::Resources::TextExists("SDKSetting"))
            instance = engine::RecordAsset::LoadSettings<SDKSetting>("SDKSetting");
        if (!instance) {
            engine::Log::Error("请先配置: Pim -> SDK/SDK Setting");
            instance = SDKSetting{};
        }
    }
    return *instance;
}

}  // namespace Pim
