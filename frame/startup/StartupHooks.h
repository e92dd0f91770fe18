#pragma once

#include <functional>

namespace engine {
class SceneObject;
}

namespace Pim {

// The initialisations startup runs, supplied by the subsystems above the frame (the sound,
// localisation and mini-game services; the reward tables, controllers, wallet and day monitors).
// The module's boot adds them in the order they must run; a reset of the module clears them.
class StartupHooks {
public:
    // Run by Startup once the manager objects exist, before the view manager is built.
    static void AddServiceInit(std::function<void()> init);
    // Run once by the loading view when the first preload has completed.
    static void AddFirstLoadInit(std::function<void()> init);
    // Run once the interface is built, before the loading view opens, with the ViewEffect layer
    // (the flying rewards live there).
    static void AddLaunchInit(std::function<void(engine::SceneObject& viewEffectLayer)> init);

    static void RunServiceInits();
    static void RunFirstLoadInits();
    static void RunLaunchInits(engine::SceneObject& viewEffectLayer);
};

}  // namespace Pim
