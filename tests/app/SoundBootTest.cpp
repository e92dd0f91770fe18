/*
 * Writes both sound switches to a preference store in a temporary folder, boots the module, and
 * checks a few frames later that the sound manager took them over.
 */
#include "app/HostSetup.h"
#include "app/ModuleBoot.h"
#include "engine/core/PreferenceStore.h"
#include "frame/sound/AudioManager.h"
#include "frame/sound/SoundManager.h"
#include "tests/support/TestSupport.h"

namespace {

using SoundBootTest = testing_support::ModuleTest;

// The player's switches are read at startup, before any view can ask for a sound.
TEST_F(SoundBootTest, TheModulesBootReadsTheSoundSwitchesBeforeTheViewsOpen) {
    testing_support::TempDir data;
    auto& prefs = engine::PreferenceStore::Instance();
    ASSERT_TRUE(prefs.Open(data.Path().string()));
    // Stored before BootModule, which is when they are read. Both must come out as off, so a
    // nonzero value such as 2 does not mean on.
    prefs.SetInt(Pim::SoundManager::MUSIC_KEY, 0);
    prefs.SetInt(Pim::SoundManager::SOUND_KEY, 2);
    app::Options options;
    std::string error;
    ASSERT_TRUE(app::InstallHostBridge(options, error)) << error;
    app::BootModule(options);
    Frames(3);
    EXPECT_FALSE(Pim::SoundManager::Instance().EnableMusic());
    EXPECT_FALSE(Pim::SoundManager::Instance().EnableSound());
    EXPECT_NE(Pim::AudioManager::Instance(), nullptr);
}

}  // namespace
