/*
 * Collects start-up functions in two lists and runs either list in the order added. Running does
 * not empty a list, so a second run calls the same functions again.
 */
#include "frame/StartupHooks.h"

#include "engine/core/Services.h"

#include <vector>

namespace Pim {
namespace {

struct Hooks {
    std::vector<std::function<void()>> services;
    std::vector<std::function<void()>> firstLoad;
};

Hooks& State() {
    static Hooks hooks;
    // Registers the reset once, on first use; hooks is declared before it, so it exists by the
    // time the callback can run.
    static const bool registered = [] {
        engine::Services::Register("StartupHooks", [] { hooks = Hooks{}; });
        return true;
    }();
    (void)registered;
    return hooks;
}

void RunAll(const std::vector<std::function<void()>>& list) {
    // An init may add further inits; those run next time, not from this walk.
    const auto copy = list;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& init : copy)
        if (init) init();
}

}  // namespace

void StartupHooks::AddServiceInit(std::function<void()> init) { State().services.push_back(std::move(init)); }
void StartupHooks::AddFirstLoadInit(std::function<void()> init) {
    State().firstLoad.push_back(std::move(init));
}
void StartupHooks::RunServiceInits() { RunAll(State().services); }
void StartupHooks::RunFirstLoadInits() { RunAll(State().firstLoad); }

}  // namespace Pim
