/*
 * Checks which sounds are heard when a button's click event is raised, for components built from
 * JSON templates and for ones added in code. Instantiate compiles a text into a live object tree
 * and keeps the resources that the template names. The tests raise onClick directly, without
 * pointer events, and compare the playing channels or the captured log with exact lists.
 */
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "frame/buttons/ButtonSounds.h"
#include "frame/sound/PlaySounds.h"
#include "frame/sound/SoundManager.h"
#include "frame/startup/FrameComponents.h"
#include "tests/frame/sound/SoundTestKit.h"

using namespace sound_test;
using engine::Button;
using engine::SceneObject;

namespace {

class ButtonSoundsTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        Pim::RegisterFrameComponents();
        Pim::SoundManager::Instance().Initialize();
        // Drops what the set-up may have logged, so that the tests can compare the whole log.
        Log().Clear();
    }

    // The clip names of the pooled channels that are playing.
    std::vector<std::string> Heard() const {
        // The names keep the order of the pool, and a clip playing on two channels is listed
        // twice.
        std::vector<std::string> names;
        for (engine::AudioSource* source : manager->MultipleAudio())
            if (source->IsPlaying()) names.push_back(source->Clip()->Name());
        return names;
    }

    // A template that does not compile gives a null root and an empty resource list, so callers
    // assert on the root before they use it.
    SceneObject* Instantiate(const char* text) {
        const auto document = engine::ParseJson(text);
        EXPECT_TRUE(document);
        engine::TemplatePtr compiled = engine::Templates::Compile("Prefabs/Probe", *document);
        EXPECT_NE(compiled, nullptr);
        named = compiled ? compiled->NamedResources() : std::vector<engine::NamedResource>{};
        return compiled ? compiled->Instantiate() : nullptr;
    }

    std::vector<engine::NamedResource> named;
};

TEST_F(ButtonSoundsTest, EachClickPlaysTheButtonsSound) {
    SceneObject* root = Instantiate(R"({"name": "Button", "components": [
        {"type": "Button"}, {"type": "ButtonSounds"}],
      "children": [{"name": "Other", "components": [{"type": "Button"},
        {"type": "ButtonSounds", "soundPath": "Audio/Sound/add"}]}]})");
    ASSERT_NE(root, nullptr);
    // Only the path written in the JSON is listed. The first button has no soundPath and adds no
    // entry, though it plays the click.
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].path, "Audio/Sound/add");
    EXPECT_EQ(named[0].extensions, (std::vector<std::string>{".ogg", ".wav", ".mp3"}));

    root->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Audio/Sound/click"}));
    root->Find("Other")->GetComponent<Button>()->onClick.Raise();
    // The first click is still sounding, so this one takes another channel, and the pool then
    // reads click, add, click.
    root->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"Audio/Sound/click", "Audio/Sound/add", "Audio/Sound/click"}));
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(ButtonSoundsTest, AnEmptyPathListensToNothingAndAGoneBehaviourStopsListening) {
    SceneObject* root = Instantiate(R"({"name": "Button", "components": [
        {"type": "Button"}, {"type": "ButtonSounds", "soundPath": ""}]})");
    ASSERT_NE(root, nullptr);
    auto* button = root->GetComponent<Button>();
    EXPECT_EQ(button->onClick.Size(), 0u);

    // Added in code, the component has its default path and not an empty one, so the listener
    // count goes from 0 to 1.
    auto* sounds = root->AddComponent<Pim::ButtonSounds>();
    EXPECT_EQ(button->onClick.Size(), 1u);
    SceneObject::Destroy(sounds);
    // The frame lets the destruction take effect before the listener count is read again.
    Frames(1);
    EXPECT_EQ(button->onClick.Size(), 0u);
    button->onClick.Raise();
    EXPECT_TRUE(Heard().empty());
}

TEST_F(ButtonSoundsTest, WithoutAButtonItWarnsOnce) {
    SceneObject* plain = SceneObject::Create("Plain");
    plain->AddComponent<Pim::ButtonSounds>();
    EXPECT_EQ(Log().Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"ButtonSounds on \"Plain\": no button on the object to sound"}));
}

TEST_F(ButtonSoundsTest, PlaySoundsPlaysByPathAndThePuzzleKitCopyPlaysNothing) {
    SceneObject* root = Instantiate(R"({"name": "Panel", "components": [
        {"type": "PlaySounds"}, {"type": "Quillon.Core.PlaySounds"},
        {"type": "Button", "onClick": [
          {"target": "", "component": "PlaySounds", "method": "Play", "argument": "Audio/Sound/add"},
          {"target": "", "component": "Quillon.Core.PlaySounds", "method": "Play", "argument": "click"}]}]})");
    ASSERT_NE(root, nullptr);
    // One click calls both components. Only the path given to the first is heard, and the empty
    // log shows that the kit's copy accepts its call without complaint.
    root->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Audio/Sound/add"}));
    EXPECT_TRUE(Log().Lines().empty());
}

}  // namespace
