#pragma once

#include "engine/core/Component.h"
#include "engine/template/LinkCodecs.h"

#include <string>

namespace Pim {

// What the out-of-stock panel's play button does, bound in the view template.
class PimScratchCardGamePlay : public engine::Component {
public:
    engine::TemplateAction playCallback;

    // Opens a view by its registered name (the template binds the puzzle to the play button).
    void OpenView(const std::string& viewName);

    static void Register();
};

}  // namespace Pim
