#include "frame/startup/StartupHooks.h"

#include "engine/core/Services.h"

#include <vector>

namespace Pim {
namespace {

struct Hooks {
    std::vector<std::function<void()>> services;
    std::vector<std::function<void()>> firstLoad;
    std::vector<std::function<void(engine::SceneObject&)>> launch;
};

Hooks& State() {
    static Hooks hooks;
    static const bool registered = [] {
        engine::Services::Register("StartupHooks", [] { hooks = Hooks{}; });
        return true;
    }();
    (void)registered;
    return hooks;
}

template <class... Args>
void RunAll(const std::vector<std::function<void(Args&...)>>& list, Args&... args) {
    // An init may add further inits; those run next time, not from this walk.
    const auto copy = list;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& init : copy)
        if (init) init(args...);
}

}  // namespace

void StartupHooks::AddServiceInit(std::function<void()> init) { State().services.push_back(std::move(init)); }
void StartupHooks::AddFirstLoadInit(std::function<void()> init) {
    State().firstLoad.push_back(std::move(init));
}
void StartupHooks::RunServiceInits() { RunAll(State().services); }
void StartupHooks::RunFirstLoadInits() { RunAll(State().firstLoad); }
void StartupHooks::AddLaunchInit(std::function<void(engine::SceneObject&)> init) {
    State().launch.push_back(std::move(init));
}
void StartupHooks::RunLaunchInits(engine::SceneObject& viewEffectLayer) {
    RunAll(State().launch, viewEffectLayer);
}

}  // namespace Pim
