#pragma once

#include "engine/core/Component.h"

namespace Pim {

// The launch hook of the scene: when the framework is ready, opens the loading view.
class LaunchScene : public engine::Component {
public:
    void InitializationComplete();
    static void Register();
};

}  // namespace Pim
