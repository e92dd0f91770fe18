#pragma once

#include "common/FlyItem.h"
#include "common/RewardCommonComponents.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "frame/sound/SoundManager.h"
#include "frame/views/UIManager.h"
#include "state/UserModel.h"
#include "tests/frame/sound/SoundTestKit.h"
#include "tests/state/FakeHost.h"

#include <string>
#include <vector>

namespace reward_test {

// Runs the view manager's set-up as startup does.
class SetUpRunner : public engine::Component {};

// The interface as startup builds it (camera, root canvas, five layers) on the shipped assets, the
// flying-reward service on the ViewEffect layer, a wallet over a fake host and recorded sound.
class RewardTest : public sound_test::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        engine::PreferenceStore::Instance().Open(data.Path().string());
        Pim::RegisterRewardCommonComponents();
        engine::Screen::SetSize(720, 1280);
        auto fake = std::make_unique<state_test::FakeHost>();
        host = fake.get();
        Pim::NativePlatform::Install(std::move(fake));
        Pim::SoundManager::Instance().Initialize();
        Pim::UserModel::Instance().Initialize();
        auto* root = engine::SceneObject::Create("GameRoot");
        root->AddComponent<SetUpRunner>()->StartRoutine(Pim::UIManager::Instance().Initialize(*root));
        Frames(3);
        fly = Layer(Pim::LayerType::ViewEffect).AddComponent<Pim::FlyItem>();
        Frames(1);
        output->starts.clear();
    }

    static engine::SceneObject& Layer(Pim::LayerType type) {
        return Pim::UIManager::Instance().GetLayer(type)->Owner();
    }

    // A plain element at a local position under parent.
    static engine::SceneObject* Place(const std::string& name, engine::SceneObject& parent, engine::Vec3 at) {
        auto* object = engine::SceneObject::Create(name, &parent);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({80, 80});
        object->GetTransform().SetLocalPosition(at);
        return object;
    }

    // The icons of flights now on the effect layer (those landed, hidden for reuse or waiting for
    // the end of the frame, are not counted).
    static std::vector<engine::SceneObject*> Icons(const std::string& name = "cash") {
        std::vector<engine::SceneObject*> icons;
        engine::SceneObject& layer = Layer(Pim::LayerType::ViewEffect);
        for (size_t i = 0; i < layer.ChildCount(); ++i)
            if (engine::SceneObject* child = layer.Child(i);
                child->Name() == name && child->ActiveSelf() && !child->IsDestroying())
                icons.push_back(child);
        return icons;
    }

    // The clips asked for since the last call.
    std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (const auto& start : output->starts)
            if (start.clip) clips.push_back(start.clip->Name());
        output->starts.clear();
        return clips;
    }

    // The captured log, a line each, for failure messages.
    std::string LogText() {
        std::string text;
        for (const engine::LogLine& line : Log().Lines()) text += "\n  " + line.text;
        return text;
    }

    testing_support::TempDir data;
    state_test::FakeHost* host = nullptr;
    Pim::FlyItem* fly = nullptr;
};

}  // namespace reward_test
