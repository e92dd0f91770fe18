#include "frame/startup/LaunchScene.h"

#include "engine/template/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "frame/startup/LoadView.h"
#include "frame/startup/StartupHooks.h"
#include "frame/views/UIManager.h"

namespace Pim {

void LaunchScene::Register() {
    engine::ComponentTypes::Register<LaunchScene>("LaunchScene")
        .Method("InitializationComplete", &LaunchScene::InitializationComplete);
}

void LaunchScene::InitializationComplete() {
    // The flying-reward service joins the ViewEffect layer before anything can start a flight.
    if (engine::Canvas* layer = UIManager::Instance().GetLayer(LayerType::ViewEffect))
        StartupHooks::RunLaunchInits(layer->Owner());
    UIManager::Instance().Show<LoadView>("Load");
}

}  // namespace Pim
