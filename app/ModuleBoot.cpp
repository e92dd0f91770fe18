#include "app/ModuleBoot.h"

#include "app/ShowcaseView.h"
#include "engine/core/SceneObject.h"
#include "engine/template/Templates.h"
#include "engine/ui/EventSystem.h"

namespace app {

void BootModule(const Options&) {
    ShowcaseView::Register();
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Templates::Instantiate("Prefabs/Demo/Showcase");
}

void DescribeModule(engine::Json&) {}

}  // namespace app
