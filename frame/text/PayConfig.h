#pragma once

#include "engine/template/FieldSet.h"
#include "frame/text/LanguageType.h"

#include <string>
#include <vector>

namespace Pim {

// A cash display style; it carries nothing.
struct CashStyle {
    static const engine::FieldSet<CashStyle>& Fields();
};

struct PayConfigItem {
    LanguageType languageType = LanguageType::English;
    int rate = 0;
    std::string unit;
    bool frontUnit = true;
    std::vector<CashStyle> styles;

    static const engine::FieldSet<PayConfigItem>& Fields();
};

// The pay settings asset "Config/PayConfig"; the module reads only languageType, the fallback
// language of the SDK text table.
struct PayConfig {
    LanguageType languageType = LanguageType::English;
    std::vector<PayConfigItem> pays;

    // The first item of the language named, else the first of the asset's own language, else nothing.
    const PayConfigItem* GetPayConfig(const std::string& language) const;

    static const engine::FieldSet<PayConfig>& Fields();
    // The asset, loaded on first use (the defaults, with an error line, when it cannot be).
    static const PayConfig& Instance();
};

}  // namespace Pim
