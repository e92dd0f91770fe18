#pragma once

#include "engine/template/TemplateFields.h"
#include "frame/views/LayerType.h"

#include <string>
#include <vector>

namespace Pim {

// One view registration of the registry asset "UIConfig".
struct UIParam {
    std::string viewName;
    std::string templatePath;
    UIAnimationType openAnimation = UIAnimationType::NONE;
    UIAnimationType closeAnimation = UIAnimationType::NONE;
    // Carried, not read: the preloader loads every registration.
    bool isPreload = false;
    bool enableMask = false;
    bool isMaskClickToClose = false;
    bool isPause = false;

    static const engine::FieldSet<UIParam>& Fields();
};

// The view registry asset: the registrations in order.
struct UIConfig {
    std::vector<UIParam> configs;

    static const engine::FieldSet<UIConfig>& Fields();
};

}  // namespace Pim
