#include "app/ModuleBoot.h"

#include "app/HostSetup.h"
#include "app/ModuleComponents.h"
#include "common/FlyItem.h"
#include "engine/core/SceneObject.h"
#include "frame/entrance/EntranceBridge.h"
#include "frame/sound/SoundManager.h"
#include "frame/startup/LaunchScene.h"
#include "frame/startup/Startup.h"
#include "frame/startup/StartupHooks.h"
#include "frame/text/LanguageManager.h"
#include "frame/text/LanguagesTool.h"
#include "frame/text/TextLookup.h"
#include "host/HostEntranceBridge.h"
#include "host/Native.h"
#include "host/NativePlatform.h"
#include "minigames/scratch/PimScratchCardConfig.h"
#include "minigames/scratch/PimScratchCardModel.h"
#include "minigames/slot/PimSlotConfig.h"
#include "minigames/slot/PimSlotModel.h"
#include "state/ConfigManager.h"
#include "state/Ctrls.h"
#include "state/LevelCtrl.h"
#include "state/MonitorModel.h"
#include "state/StarBoxCtrl.h"
#include "state/UserModel.h"

namespace app {

void BootModule(const Options& options) {
    RegisterModuleComponents();
    Pim::EntranceBridge::Install(std::make_shared<Pim::HostEntranceBridge>());
    // LanguageManager answers with the host's texts.
    Pim::TextLookup::Install(
        [](const std::string& id) { return Pim::NativePlatform::Instance().GetText(id); });
    if (!options.entrance.empty()) Pim::EntranceBridge::Current().SetEnterName(options.entrance);
    // The services come up once the manager objects exist, before the view manager, in this order.
    Pim::StartupHooks::AddServiceInit([] { Pim::SoundManager::Instance().Initialize(); });
    // The mini-games' tables, then their models, which register with the day monitor before that starts.
    Pim::StartupHooks::AddServiceInit([] { Pim::PimSlotConfig::Instance().Initialize(); });
    Pim::StartupHooks::AddServiceInit([] { Pim::PimScratchCardConfig::Instance().Initialize(); });
    Pim::StartupHooks::AddServiceInit([] { Pim::PimSlotModel::Instance().Initialize(); });
    Pim::StartupHooks::AddServiceInit([] { Pim::PimScratchCardModel::Instance().Initialize(); });
    Pim::StartupHooks::AddServiceInit([] { Pim::LanguageManager::Instance().Initialize(); });
    Pim::StartupHooks::AddServiceInit([] { Pim::LanguagesTool::Instance().Initialize(); });
    // The controllers, made in this order when the player's state comes up.
    Pim::Ctrls::Declare<LevelCtrl>("LevelCtrl");
    Pim::Ctrls::Declare<StarBoxCtrl>("StarBoxCtrl");
    // The player's state comes up once, after the first preload, in this order.
    Pim::StartupHooks::AddFirstLoadInit([] { Pim::ConfigManager::Instance().Initialize(); });
    Pim::StartupHooks::AddFirstLoadInit([] { Pim::Ctrls::InitCtrl(true); });
    Pim::StartupHooks::AddFirstLoadInit([] { Pim::UserModel::Instance().Initialize(); });
    // A spin the last run drew and did not finish is paid into the wallet just read.
    Pim::StartupHooks::AddFirstLoadInit([] { Pim::PimSlotModel::Instance().SettleLeftoverSpin(); });
    Pim::StartupHooks::AddFirstLoadInit([] { Pim::MonitorModel::Start(); });
    // The flying rewards live on the ViewEffect layer from the end of startup on.
    Pim::StartupHooks::AddLaunchInit(
        [](engine::SceneObject& viewEffectLayer) { viewEffectLayer.AddComponent<Pim::FlyItem>(); });
    // The host's messages are addressed to this object for the whole run.
    engine::SceneObject::Create("Native")->AddComponent<Pim::Native>();
    auto* root = engine::SceneObject::Create("GameRoot");
    auto* startup = root->AddComponent<Pim::Startup>();
    engine::Ref<Pim::LaunchScene> launch =
        engine::SceneObject::Create("LaunchScene")->AddComponent<Pim::LaunchScene>();
    startup->completed = [launch] {
        if (launch) launch->InitializationComplete();
    };
}

void DescribeModule(engine::Json& dump) {
    dump["entrance"] = ReportedEntrance();
    dump["host"] = HostCalls();
}

}  // namespace app
