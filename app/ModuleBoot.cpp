#include "app/ModuleBoot.h"

#include "app/ModuleComponents.h"
#include "engine/core/SceneObject.h"
#include "frame/EntranceBridge.h"
#include "frame/LaunchScene.h"
#include "frame/Startup.h"

namespace app {

void BootModule(const Options& options) {
    RegisterModuleComponents();
    if (!options.entrance.empty()) Pim::EntranceBridge::Current().SetEnterName(options.entrance);
    auto* root = engine::SceneObject::Create("GameRoot");
    auto* startup = root->AddComponent<Pim::Startup>();
    engine::Ref<Pim::LaunchScene> launch =
        engine::SceneObject::Create("LaunchScene")->AddComponent<Pim::LaunchScene>();
    startup->completed = [launch] {
        if (launch) launch->InitializationComplete();
    };
}

void DescribeModule(engine::Json& dump) { dump["entrance"] = Pim::EntranceBridge::Current().GetEntrance(); }

}  // namespace app
