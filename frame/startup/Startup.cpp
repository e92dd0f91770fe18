#include "frame/startup/Startup.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/template/RecordAsset.h"
#include "frame/sound/AudioManager.h"
#include "frame/startup/StartupHooks.h"
#include "frame/timers/ScheduleManager.h"
#include "frame/views/BaseConfig.h"
#include "frame/views/UIManager.h"

namespace Pim {

void Startup::Register() {
    engine::ComponentTypes::Register<Startup>("Startup", engine::FieldSet<Startup>()
                                                             .Add("fps", &Startup::fps)
                                                             .Range(1, 240)
                                                             .Add("completed", &Startup::completed));
}

void Startup::Awake() {
    if (Owner().Name() != "GameRoot") Owner().SetName("GameRoot");
}

void Startup::Start() { StartRoutine(StartSequence()); }

engine::Routine Startup::StartSequence() {
    engine::MainLoop::Instance().SetTargetFrameRate(fps);
    co_await FrameworkSequence();
}

engine::Routine Startup::FrameworkSequence() {
    auto request = engine::RecordAsset::LoadSettingsAsync<BaseConfig>("BaseConfig");
    while (!request->IsDone()) co_await engine::NextFrame{};
    if (request->Asset()) BaseConfig::SetInstance(*request->Asset());
    CreateManagers();
    StartupHooks::RunServiceInits();
    co_await UIManager::Instance().Initialize(Owner());
    if (completed) completed();
}

void Startup::CreateManagers() {
    auto* manager = engine::SceneObject::Create("Manager", &Owner());
    engine::SceneObject::Create("Schedule", manager)->AddComponent<ScheduleManager>();
    auto* audio = engine::SceneObject::Create("Audio");
    audio->SetParent(manager);
    audio->AddComponent<AudioManager>();
    if (BaseConfig::Instance().isBuiltinAudioListener) audio->AddComponent<engine::AudioListener>();
}

}  // namespace Pim
