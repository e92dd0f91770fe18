/*
 * Checks SoundManager, the layer that takes clip paths and on/off switches and passes the playing
 * on to the AudioManager created by SoundTest. Each test opens the preference store in its own
 * temporary directory, sets stored switches if it needs them, and then calls Initialize, which
 * reads them. Later calls are judged by the channels of the AudioManager, by the stored values and
 * by the calls the recording output received. Music requested while off is remembered for later,
 * whereas effects requested while off are dropped.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/PreferenceStore.h"
#include "frame/sound/SoundManager.h"
#include "tests/frame/sound/SoundTestKit.h"

#include <variant>

using namespace sound_test;
using engine::PreferenceStore;
using Pim::SoundManager;

namespace {

constexpr const char* MUSIC = "Audio/Music/gamebgm";
constexpr const char* CLICK = "Audio/Sound/click";
constexpr const char* ADD = "Audio/Sound/add";

// The base SetUp runs first because the tests need its output and manager. If the store cannot be
// opened, the fatal assertion in SetUp keeps the test body from running.
class SoundManagerTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        ASSERT_TRUE(Prefs().Open(data.Path().string()));
    }

    static SoundManager& Sound() { return SoundManager::Instance(); }
    static PreferenceStore& Prefs() { return PreferenceStore::Instance(); }
    static double LengthOf(const char* path) { return engine::AudioClip::Load(path)->Length(); }

    testing_support::TempDir data;
};

TEST_F(SoundManagerTest, MusicAskedForWhileOffIsRememberedThenPlaysLoopingAtHalfVolume) {
    // The switch is stored before Initialize, because that is when it is read.
    Prefs().SetInt(SoundManager::MUSIC_KEY, 0);
    Sound().Initialize();
    ASSERT_FALSE(Sound().EnableMusic());

    Sound().PlayMusic(MUSIC, true, 1.0f);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(Sound().RememberedMusic(), MUSIC);
    EXPECT_TRUE(output->calls.empty()) << "nothing reached the output";

    // Switching on plays the remembered path and forgets it. The volume of 1.0 given with the
    // request is not used; the music comes back at 0.5.
    Sound().SetEnableMusic(true);
    EXPECT_TRUE(Music().IsPlaying());
    ASSERT_NE(Music().Clip(), nullptr);
    EXPECT_EQ(Music().Clip()->Name(), MUSIC);
    EXPECT_TRUE(Music().Loop());
    EXPECT_FLOAT_EQ(Music().Volume(), 0.5f);
    EXPECT_FLOAT_EQ(Music().Pitch(), 1);
    EXPECT_EQ(Sound().RememberedMusic(), "");
    EXPECT_EQ(Prefs().GetInt(SoundManager::MUSIC_KEY), 1);

    Seconds(3);
    Sound().SetEnableMusic(false);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_TRUE(Music().IsPaused());
    EXPECT_EQ(Prefs().GetInt(SoundManager::MUSIC_KEY), 0);

    Seconds(5);
    Sound().SetEnableMusic(true);
    EXPECT_TRUE(Music().IsPlaying());
    // Resumed where it stopped, not started again.
    const std::string voice = std::to_string(output->voices.at(0));
    // One Play followed by Pause and Resume on the same voice shows the music went on from its
    // position; starting again would have recorded a second Play.
    EXPECT_EQ(output->calls,
              (std::vector<std::string>{"Play " + voice, "Pause " + voice, "Resume " + voice}));
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(SoundManagerTest, ResumedMusicEndsAsLateAsItWasPaused) {
    Sound().Initialize();
    Sound().PlayMusic(MUSIC, false, 1.0f);
    const double length = LengthOf(MUSIC);
    Seconds(2);
    Sound().SetEnableMusic(false);
    Seconds(5);
    Sound().SetEnableMusic(true);
    // Two seconds were heard before the pause and the five paused seconds do not count, so this
    // stops 0.1 seconds before the end. The 0.2 seconds that follow cross it by 0.1.
    Seconds(length - 2 - 0.1);
    EXPECT_TRUE(Music().IsPlaying());
    Seconds(0.2);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(SoundManagerTest, OnlyTheLastMusicAskedForWhileOffIsRemembered) {
    Prefs().SetInt(SoundManager::MUSIC_KEY, 0);
    Sound().Initialize();
    Sound().PlayMusic("Audio/Music/none", false, 1.0f);
    // This replaces the earlier path, and only the path is kept: the request for no loop and
    // volume 0.8 is lost, so the music loops at 0.5.
    Sound().PlayMusic(MUSIC, false, 0.8f);
    Sound().SetEnableMusic(true);
    ASSERT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Clip()->Name(), MUSIC);
    EXPECT_TRUE(Music().Loop()) << "the remembered music always loops";
    EXPECT_FLOAT_EQ(Music().Volume(), 0.5f);
}

TEST_F(SoundManagerTest, SwitchingMusicOnWithNothingRememberedOrPlayedPlaysNothing) {
    Sound().Initialize();
    Sound().SetEnableMusic(true);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_TRUE(output->calls.empty());
}

TEST_F(SoundManagerTest, EffectsOffStopsThePooledEffectsAndLaterOnesAreDropped) {
    Sound().Initialize();
    Sound().PlaySound(ADD);
    Sound().PlaySound(ADD);
    // This goes straight to the AudioManager and loops, so it neither depends on the effects
    // switch nor ends by itself. PlayingEffects counts the pool alone and stays at two.
    manager->PlaySingleSound(engine::AudioClip::Load(ADD), true, 1);
    ASSERT_EQ(PlayingEffects(), 2);

    Sound().SetEnableSound(false);
    EXPECT_EQ(PlayingEffects(), 0);
    EXPECT_TRUE(manager->SingleAudio()->IsPlaying()) << "the single channel plays on";
    EXPECT_EQ(Prefs().GetInt(SoundManager::SOUND_KEY), 0);

    Sound().PlaySound(ADD);
    EXPECT_EQ(PlayingEffects(), 0);
    Sound().SetEnableSound(true);
    EXPECT_EQ(PlayingEffects(), 0) << "a dropped effect is not played later";
    // Stopped channels remain in the pool for reuse, and the dropped effect added none.
    EXPECT_EQ(manager->MultipleAudio().size(), 2u);
    EXPECT_EQ(Prefs().GetInt(SoundManager::SOUND_KEY), 1);
}

TEST_F(SoundManagerTest, ThreeEffectsInOneFrameTakeThreeChannelsAndALaterOneReusesTheFirst) {
    Sound().Initialize();
    // No frame runs between the three calls, so no channel can become free in between and each
    // effect needs its own.
    Sound().PlaySound(ADD);
    Sound().PlaySound(CLICK);
    Sound().PlaySound(ADD);
    const std::vector<engine::AudioSource*> pool = manager->MultipleAudio();
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(PlayingEffects(), 3);
    for (engine::AudioSource* source : pool) {
        EXPECT_EQ(source->Owner().Name(), "MultipleAudio");
        EXPECT_EQ(source->Owner().Parent(), audio);
        EXPECT_FALSE(source->Loop());
        EXPECT_FLOAT_EQ(source->SpatialBlend(), 0);
        EXPECT_EQ(source->Priority(), 20);
    }
    EXPECT_EQ(pool[1]->Clip()->Name(), CLICK);

    // The wait follows the length of the add clip, yet every channel must be idle afterwards, so
    // the click clip must not outlast it by more than this margin.
    Seconds(LengthOf(ADD) + 0.05);
    ASSERT_EQ(PlayingEffects(), 0);
    Sound().PlaySound(CLICK);
    // Comparing the pointers as well as the count shows that the same sources are kept, in the
    // same order.
    EXPECT_EQ(manager->MultipleAudio(), pool) << "the pool did not grow";
    EXPECT_TRUE(pool[0]->IsPlaying());
    EXPECT_EQ(pool[0]->Clip()->Name(), CLICK);
    EXPECT_FALSE(pool[1]->IsPlaying());
}

TEST_F(SoundManagerTest, ASwitchReadsOnOnlyWhenMissingOrStoredAsOne) {
    using Stored = std::variant<std::monostate, int, float, std::string>;
    // The monostate stands for a missing key. The type matters as well as the value: a float 1.0
    // or the string "1" reads as off, just like the integers 0, 2 and -1.
    const std::vector<std::pair<Stored, bool>> cases = {{std::monostate{}, true},
                                                        {1, true},
                                                        {0, false},
                                                        {2, false},
                                                        {-1, false},
                                                        {1.0f, false},
                                                        {"1", false}};
    for (const auto& [stored, on] : cases) {
        for (std::string_view key : {SoundManager::MUSIC_KEY, SoundManager::SOUND_KEY}) {
            // Deleting first removes what the previous case stored; for the monostate none of the
            // setters below runs, so the key stays missing.
            Prefs().DeleteKey(key);
            if (const int* value = std::get_if<int>(&stored)) Prefs().SetInt(key, *value);
            if (const float* value = std::get_if<float>(&stored)) Prefs().SetFloat(key, *value);
            if (const std::string* value = std::get_if<std::string>(&stored)) Prefs().SetString(key, *value);
        }
        // Calling Initialize again makes the manager read the switches anew for each case.
        Sound().Initialize();
        EXPECT_EQ(Sound().EnableMusic(), on) << stored.index();
        EXPECT_EQ(Sound().EnableSound(), on) << stored.index();
    }
}

TEST_F(SoundManagerTest, APathWithoutAClipPlaysNothingAndReportsNothing) {
    Sound().Initialize();
    Sound().PlaySound("Audio/Sound/none");
    Sound().PlayMusic("Audio/Music/none", true, 1);
    EXPECT_TRUE(manager->MultipleAudio().empty());
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_TRUE(output->calls.empty());
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(SoundManagerTest, WithoutAnAudioManagerOneWarningSaysSoundsStaySilent) {
    // The object goes at once, without a frame. The fixture's audio and manager pointers are
    // unusable from here on, so the rest of the test uses only the SoundManager and the log.
    engine::SceneObject::DestroyImmediate(audio);
    Sound().Initialize();
    Sound().PlaySound(CLICK);
    Sound().PlayMusic(MUSIC, true, 1);
    // Two requests fail but one warning is expected, and it names the first path, so the music
    // request adds nothing to the log.
    EXPECT_EQ(Log().Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"SoundManager: no AudioManager to play \"Audio/Sound/click\"; sounds "
                                        "stay silent until one exists"}));
}

}  // namespace
