/*
 * Opens the shipped settings view over the real sound service and calls its switch handlers
 * directly, then compares the switches, the stored integers and the clips sent to the recorded
 * sound output. Opening starts the sound service before the view is made, so a setting written to
 * the store beforehand decides what the switches show. The recorded starts pile up between steps,
 * so a test empties them before the step it measures.
 */
#include "engine/core/PreferenceStore.h"
#include "engine/template/Templates.h"
#include "engine/ui/Toggle.h"
#include "frame/sound/SoundManager.h"
#include "frame/startup/FrameComponents.h"
#include "rewards/RewardComponents.h"
#include "rewards/SettingView.h"
#include "tests/frame/sound/SoundTestKit.h"

using namespace sound_test;
using Pim::SoundManager;

namespace {

// The shipped settings view, made from its template, over the real sound service.
class SettingViewTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        Pim::RegisterFrameComponents();
        Pim::RegisterRewardComponents();
    }

    // Returns null when the template or its component is absent, so callers assert on the result
    // before using it.
    Pim::SettingView* Open() {
        SoundManager::Instance().Initialize();
        engine::TemplatePtr view = engine::Templates::Load("Prefabs/Views/SettingView");
        EXPECT_NE(view, nullptr);
        engine::SceneObject* object = view ? view->Instantiate() : nullptr;
        Frames(1);
        return object ? object->GetComponent<Pim::SettingView>() : nullptr;
    }

    // The clips of the effects asked for since the last call.
    std::vector<std::string> EffectsAsked() {
        std::vector<std::string> clips;
        for (const auto& start : output->starts)
            if (start.clip) clips.push_back(start.clip->Name());
        output->starts.clear();
        return clips;
    }
};

TEST_F(SettingViewTest, TurningMusicOnFromOffClicksShowsOnStoresOneAndStartsTheMusic) {
    engine::PreferenceStore::Instance().SetInt(SoundManager::MUSIC_KEY, 0);
    Pim::SettingView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->toggleMusic->GetIsOn());
    EXPECT_TRUE(view->toggleSound->GetIsOn());
    // Asked for while music is off, this track is the one that must start once the switch goes on.
    SoundManager::Instance().PlayMusic("Audio/Music/gamebgm", true, 1.0f);
    // Drops starts caused by opening and by the request above, leaving just those of the switch.
    output->starts.clear();
    view->OnCheckMusic();
    EXPECT_TRUE(view->toggleMusic->GetIsOn());
    EXPECT_EQ(engine::PreferenceStore::Instance().GetInt(SoundManager::MUSIC_KEY, -1), 1);
    EXPECT_EQ(EffectsAsked(), (std::vector<std::string>{"Audio/Sound/click", "Audio/Music/gamebgm"}));
    EXPECT_TRUE(Music().IsPlaying());
    view->OnCheckMusic();
    EXPECT_FALSE(view->toggleMusic->GetIsOn());
    EXPECT_EQ(EffectsAsked(), std::vector<std::string>{"Audio/Sound/shutdown"});
    EXPECT_FALSE(Music().IsPlaying()) << "paused";
}

TEST_F(SettingViewTest, TheSoundSwitchIsSilentBothWays) {
    Pim::SettingView* view = Open();
    ASSERT_NE(view, nullptr);
    view->OnCheckSound();
    EXPECT_FALSE(view->toggleSound->GetIsOn());
    EXPECT_EQ(PlayingEffects(), 0) << "switching effects off stopped its own shutdown sound";
    // The fallback of -1 differs from both stored values, so a key that was never written fails
    // here.
    EXPECT_EQ(engine::PreferenceStore::Instance().GetInt(SoundManager::SOUND_KEY, -1), 0);
    output->starts.clear();
    view->OnCheckSound();
    EXPECT_TRUE(view->toggleSound->GetIsOn());
    EXPECT_TRUE(EffectsAsked().empty()) << "the click was asked for while effects were still off";
}

TEST_F(SettingViewTest, TheSwitchesShowTheStoredSettingsAgainAtTheNextOpening) {
    Pim::SettingView* first = Open();
    ASSERT_NE(first, nullptr);
    first->OnCheckMusic();
    first->OnCheckSound();
    // The first view is gone before the service restarts, so the second view's switches can't be
    // left over from it.
    engine::SceneObject::Destroy(&first->Owner());
    Frames(1);
    SoundManager::Instance().Dispose();  // a new start of the module reads the store again
    Pim::SettingView* second = Open();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->toggleMusic->GetIsOn());
    EXPECT_FALSE(second->toggleSound->GetIsOn());
}

}  // namespace
