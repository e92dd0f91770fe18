#include "app/ModuleBoot.h"

#include "app/ModuleComponents.h"
#include "engine/core/SceneObject.h"
#include "engine/template/Templates.h"
#include "engine/ui/EventSystem.h"

namespace app {

void BootModule(const Options&) {
    RegisterModuleComponents();
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Templates::Instantiate("Prefabs/Demo/Showcase");
}

void DescribeModule(engine::Json&) {}

}  // namespace app
