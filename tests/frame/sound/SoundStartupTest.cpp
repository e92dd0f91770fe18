/*
 * Boots the whole startup sequence and checks that it leaves an "Audio" object under
 * GameRoot/Manager, carrying the AudioManager with its channels and, unless the configuration
 * turns it off, an audio listener.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "frame/sound/AudioManager.h"
#include "tests/frame/startup/SpineFixture.h"

using namespace spine_test;

namespace {

class SoundStartupTest : public SpineTest {};

TEST_F(SoundStartupTest, StartupPutsTheAudioManagerAndTheListenerOnAudio) {
    Boot({}, false);
    // The objects are looked up only after a few frames, which give startup time to build them.
    Frames(5);
    engine::SceneObject* audio = engine::Scene::Current().Find("GameRoot/Manager/Audio");
    ASSERT_NE(audio, nullptr);
    auto* manager = audio->GetComponent<Pim::AudioManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Pim::AudioManager::Instance(), manager);
    EXPECT_NE(audio->GetComponent<engine::AudioListener>(), nullptr);
    ASSERT_NE(audio->Find("BgmAudio"), nullptr);
    EXPECT_NE(audio->Find("BgmAudio")->GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_NE(audio->Find("SingleAudio"), nullptr);
}

TEST_F(SoundStartupTest, WithoutTheBuiltInListenerTheAudioObjectHasNone) {
    // The configuration must be written before Boot for startup to see it. The flag removes only
    // the listener; the AudioManager must still be there.
    WriteFile("BaseConfig.json", R"({"designResolution": [720, 1280], "isBuiltinAudioListener": false})");
    Boot({}, false);
    Frames(5);
    engine::SceneObject* audio = engine::Scene::Current().Find("GameRoot/Manager/Audio");
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(audio->GetComponent<Pim::AudioManager>(), nullptr);
    EXPECT_EQ(audio->GetComponent<engine::AudioListener>(), nullptr);
}

}  // namespace
