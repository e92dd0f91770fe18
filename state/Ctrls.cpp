/*
 * Keeps the declared controller classes and their instances in one registry. Declare reaches Add,
 * which records a class with its maker; InitCtrl then makes the instances, initialises them and
 * may start the monitor. Lookups search the instances, not the declarations, so before InitCtrl
 * they find nothing.
 */
#include "state/Ctrls.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "state/Monitor.h"

#include <utility>

namespace Pim {
namespace {

// declaredOrder and makers share their indexes, so both must grow together.
struct Registry {
    std::vector<std::pair<std::type_index, std::string>> declaredOrder;
    std::vector<std::function<std::unique_ptr<BaseController>()>> makers;
    std::vector<std::pair<std::type_index, std::unique_ptr<BaseController>>> ctrls;
    bool initialised = false;
};

Registry& State() {
    static Registry registry;
    static const bool registered = [] {
        // Running this callback drops the declarations as well as the controllers, so classes must
        // be declared again before InitCtrl can make them.
        engine::Services::Register("Ctrls", [] { registry = Registry{}; });
        return true;
    }();
    (void)registered;
    return registry;
}

}  // namespace

void Ctrls::Add(Declaration declaration) {
    Registry& registry = State();
    for (const auto& [type, name] : registry.declaredOrder)
        if (type == declaration.type) return;
    registry.declaredOrder.emplace_back(declaration.type, declaration.name);
    registry.makers.push_back(std::move(declaration.make));
}

void Ctrls::InitCtrl(bool startMonitor) {
    Registry& registry = State();
    if (registry.initialised) {
        engine::Log::Warning("Ctrls: the controllers are made once; InitCtrl is ignored");
        return;
    }
    // Set before the makers run, so a nested InitCtrl call is ignored.
    registry.initialised = true;
    for (size_t i = 0; i < registry.declaredOrder.size(); ++i) {
        if (!registry.makers[i]) {
            engine::Log::Error("未继承 BaseController: " + registry.declaredOrder[i].second);
            continue;
        }
        registry.ctrls.emplace_back(registry.declaredOrder[i].first, registry.makers[i]());
    }
    // All instances exist before the first OnInit, so a controller can look up the others there.
    // The monitor comes last, when every controller has been initialised.
    for (auto& [type, controller] : registry.ctrls) controller->OnInit();
    if (startMonitor) Monitor::Start();
}

BaseController* Ctrls::Find(std::type_index type) {
    for (auto& [registered, controller] : State().ctrls)
        if (registered == type) return controller.get();
    return nullptr;
}

std::vector<BaseController*> Ctrls::All() {
    std::vector<BaseController*> all;
    for (auto& [type, controller] : State().ctrls) all.push_back(controller.get());
    return all;
}

}  // namespace Pim
