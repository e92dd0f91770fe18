#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/template/TemplateFields.h"

namespace Pim {

// The root behaviour of the module ("GameRoot"): sets the frame rate, loads "BaseConfig", creates
// the manager objects, initialises the services and builds the view manager, then raises completed.
class Startup : public engine::Component {
public:
    int fps = 60;
    // Raised when the framework is ready; the scene binds it to LaunchScene.InitializationComplete.
    engine::TemplateAction completed;

    static void Register();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine StartSequence();
    engine::Routine FrameworkSequence();
    void CreateManagers();
};

}  // namespace Pim
