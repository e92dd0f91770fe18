#pragma once

#include "engine/core/Component.h"

namespace Pim {

// The launch hook of the scene: when the framework is ready, runs the launch inits on the
// ViewEffect layer and opens the loading view.
class LaunchScene : public engine::Component {
public:
    void InitializationComplete();
    static void Register();
};

}  // namespace Pim
