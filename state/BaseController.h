#pragma once

namespace Pim {

// Feature logic that reacts to the start of the module and to a new calendar day. The registry
// makes one of each controller class; the controller day monitor calls the day hooks.
class BaseController {
public:
    virtual ~BaseController() = default;

    virtual void OnInit() {}
    // A new calendar day found when the module starts.
    virtual void OnNewDayFromLogin() {}
    // A new calendar day reached while the module runs.
    virtual void OnNewDayFromDynamic() {}
};

}  // namespace Pim
