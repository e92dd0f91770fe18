/*
 * Maps the pay settings asset onto its structs by field name, keeps one loaded copy and picks an
 * item from it by language. The copy lives until the registered service reset drops it, and the
 * next Instance call loads it afresh.
 */
#include "frame/text/PayConfig.h"

#include "engine/core/Services.h"
#include "engine/template/ContainerCodecs.h"
#include "engine/template/RecordAsset.h"

#include <memory>

namespace Pim {

const engine::FieldSet<CashStyle>& CashStyle::Fields() {
    static const auto fields = engine::FieldSet<CashStyle>();
    return fields;
}

const engine::FieldSet<PayConfigItem>& PayConfigItem::Fields() {
    static const auto fields = engine::FieldSet<PayConfigItem>()
                                   .Add("languageType", &PayConfigItem::languageType)
                                   .Add("rate", &PayConfigItem::rate)
                                   .Add("unit", &PayConfigItem::unit)
                                   .Add("frontUnit", &PayConfigItem::frontUnit)
                                   .Add("styles", &PayConfigItem::styles);
    return fields;
}

const engine::FieldSet<PayConfig>& PayConfig::Fields() {
    static const auto fields = engine::FieldSet<PayConfig>()
                                   .Add("languageType", &PayConfig::languageType)
                                   .Add("pays", &PayConfig::pays);
    return fields;
}

// Two passes, so a match anywhere in pays wins over a fallback item that stands earlier. With
// items English and Thai and languageType English, "Thai" gives the second item and an unlisted
// name the first. The pointer aims into pays.
const PayConfigItem* PayConfig::GetPayConfig(const std::string& language) const {
    for (const PayConfigItem& item : pays) {
        const auto name = engine::EnumName(item.languageType);
        if (name && *name == language) return &item;
    }
    for (const PayConfigItem& item : pays)
        if (item.languageType == languageType) return &item;
    return nullptr;
}

const PayConfig& PayConfig::Instance() {
    static std::unique_ptr<PayConfig> held;
    static const bool registered = [] {
        engine::Services::Register("PayConfig", [] { held.reset(); });
        return true;
    }();
    (void)registered;
    // Defaults from a failed load are held too, with no new try before a reset. A reset destroys
    // the object, so callers must not keep the reference across one.
    if (!held)
        held = std::make_unique<PayConfig>(
            engine::RecordAsset::LoadSettings<PayConfig>("Config/PayConfig").value_or(PayConfig{}));
    return *held;
}

}  // namespace Pim
