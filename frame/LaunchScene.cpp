#include "frame/LaunchScene.h"

#include "engine/template/ComponentType.h"
#include "frame/LoadView.h"
#include "frame/UIManager.h"

namespace Pim {

void LaunchScene::Register() {
    engine::ComponentTypes::Register<LaunchScene>("LaunchScene")
        .Method("InitializationComplete", &LaunchScene::InitializationComplete);
}

void LaunchScene::InitializationComplete() {
    // The flying-reward service joins the ViewEffect layer here once it is built.
    UIManager::Instance().Show<LoadView>("Load");
}

}  // namespace Pim
