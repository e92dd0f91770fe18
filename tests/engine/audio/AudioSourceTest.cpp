/*
 * Drives an AudioSource against a recording output and a hand-stepped clock, so that timing can be
 * checked without a sound device. The fixture installs the recorder in the audio service and puts
 * one source with a half-second clip on an object named Speaker. Tests call the source, step
 * frames, then compare its state with the calls, starts and volumes that reached the output. Later
 * tests cover the end of a source's life, the time the main loop may sleep, and a service reset.
 */
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioTestKit.h"
#include "tests/support/TestSupport.h"

#include <cmath>

using namespace engine;
using namespace audio_test;

namespace {

// At this step the half-second clip lasts exactly five frames.
constexpr double FRAME = 0.1;

class AudioSourceTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        auto recording = std::make_unique<RecordingOutput>();
        // Taken before the move, since the service owns the recorder from the next line on.
        output = recording.get();
        AudioService::Instance().Install(std::move(recording));
        source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(halfSecond);
    }

    // Steps whole frames of FRAME seconds.
    static void Step(int frames) { Frames(frames, FRAME); }

    // 4000 frames at 8000 Hz are 0.5 s.
    AudioClip::Ptr halfSecond = AudioClip::FromBytes("half", WavBytes(8000, 1, 4000));
    // Not owned; valid only while the service keeps the recorder installed.
    RecordingOutput* output = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOnTheEngineClock) {
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Step(4);
    EXPECT_TRUE(source->IsPlaying()) << "0.4 s of 0.5 s";
    Step(1);
    EXPECT_FALSE(source->IsPlaying()) << "ends with the frame that reaches 0.5 s";
}

TEST_F(AudioSourceTest, PitchShortensTheClipAndALoopNeverEnds) {
    // Double pitch leaves 0.5 / 2 = 0.25 s of playing time: still on after two frames (0.2 s),
    // over after three (0.3 s).
    source->SetPitch(2);
    source->Play();
    Step(2);
    EXPECT_TRUE(source->IsPlaying());
    Step(1);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    // Ten seconds, or forty rounds of the clip at the pitch of 2 that is still set.
    Step(100);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, APausedSourceIsNotPlayingAndResumesWhereItWasHeld) {
    source->Play();
    Step(2);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // A full second, twice the clip's length, so a pause that let time run on would end the sound
    // here.
    Step(10);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    Step(2);
    EXPECT_TRUE(source->IsPlaying()) << "0.4 s played of 0.5 s";
    Step(1);
    EXPECT_FALSE(source->IsPlaying());
    // The service picks the voice number, so the test reads it from the recorder. The exact list
    // also shows that a sound reaching its end by itself causes no Stop call.
    const std::string voice = std::to_string(output->voices.at(0));
    EXPECT_EQ(output->calls,
              (std::vector<std::string>{"Play " + voice, "Pause " + voice, "Resume " + voice}));
}

TEST_F(AudioSourceTest, UnPauseOnlyResumesAPausedSource) {
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying()) << "never played";
    source->Play();
    source->Stop();
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying()) << "stopped";
    source->Play();
    source->Pause();
    // Play on a paused source drops the pause. The five frames below are the whole clip, so it
    // ends after them.
    source->Play();
    EXPECT_FALSE(source->IsPaused()) << "playing again starts afresh";
    Step(5);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachAPlayingVoiceAtOnce) {
    source->SetVolume(0.8f);
    source->Play();
    ASSERT_EQ(output->starts.size(), 1u);
    EXPECT_FLOAT_EQ(output->starts[0].volume, 0.8f);
    const VoiceId voice = output->voices[0];
    source->SetMute(true);
    // Mute reaches the voice as volume 0, while the source remembers its own volume; a volume set
    // while muted is heard once the mute is lifted.
    EXPECT_EQ(output->VolumeOf(voice), 0.0f);
    source->SetVolume(0.3f);
    EXPECT_EQ(output->VolumeOf(voice), 0.0f) << "still muted";
    source->SetMute(false);
    EXPECT_EQ(output->VolumeOf(voice), 0.3f);
    // Values above 1 are clamped to 1. Not-a-number is refused with a warning instead, and leaves
    // the clamped 1 in place.
    source->SetVolume(7);
    EXPECT_FLOAT_EQ(source->Volume(), 1);
    source->SetVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(source->Volume(), 1);
    EXPECT_EQ(Log().Texts(LogLevel::Warning),
              (std::vector<std::string>{"Audio source on \"Speaker\": volume is not a number; kept"}));
}

TEST_F(AudioSourceTest, ANewClipStopsTheOneThatPlays) {
    source->Play();
    source->SetClip(AudioClip::FromBytes("other", WavBytes(8000, 1, 8000)));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlayAndDisablingStopsIt) {
    source->Play();
    source->Owner().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Only this refused Play logs the warning; stopping through SetActive is silent, so exactly
    // one line is expected.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(
        Log().Texts(LogLevel::Warning),
        (std::vector<std::string>{"Audio source on \"Speaker\" cannot play: it is not active and enabled"}));
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysBeforeTheFirstUpdate) {
    auto* later = SceneObject::Create("Later")->AddComponent<AudioSource>();
    later->SetClip(halfSecond);
    later->SetPlayOnAwake(true);
    // Setting the flag alone starts nothing; the sound begins within the first frame the object
    // goes through.
    EXPECT_FALSE(later->IsPlaying());
    Step(1);
    EXPECT_TRUE(later->IsPlaying());
    EXPECT_FALSE(source->IsPlaying()) << "off unless asked for";
}

TEST_F(AudioSourceTest, ASourceThatGoesStopsItsVoice) {
    source->Play();
    SceneObject::Destroy(&source->Owner());
    // The Stop is looked for after a frame has run, not straight after Destroy.
    Step(1);
    EXPECT_EQ(output->calls.back(), "Stop " + std::to_string(output->voices.at(0)));
    // Freed without hooks, as a test's reset frees the scene.
    auto* other = SceneObject::Create("Other")->AddComponent<AudioSource>();
    other->SetClip(halfSecond);
    other->Play();
    Scene::Current().Clear();
    // Index 1 is the second Play the recorder saw, the one of the other source.
    EXPECT_EQ(output->calls.back(), "Stop " + std::to_string(output->voices.at(1)));
}

TEST_F(AudioSourceTest, TheLoopWakesWhenTheNextSoundEnds) {
    auto& loop = MainLoop::Instance();
    // No value means that nothing is due, so the loop has no end of a sound to wake for.
    EXPECT_FALSE(loop.SecondsUntilWork().has_value());
    source->Play();
    ASSERT_TRUE(loop.SecondsUntilWork().has_value());
    EXPECT_NEAR(*loop.SecondsUntilWork(), 0.5, 1e-9);
    Step(2);
    EXPECT_NEAR(*loop.SecondsUntilWork(), 0.3, 1e-9);
    source->Pause();
    EXPECT_FALSE(loop.SecondsUntilWork().has_value()) << "a paused sound does not end";
    source->UnPause();
    // Three frames use up the 0.3 s that were left at the pause.
    Step(3);
    EXPECT_FALSE(loop.SecondsUntilWork().has_value()) << "ended";
    source->SetLoop(true);
    source->Play();
    EXPECT_FALSE(loop.SecondsUntilWork().has_value()) << "a loop does not end";
}

TEST_F(AudioSourceTest, AResetGoesBackToASilentOutputOnWhichSoundsStillEnd) {
    engine::Services::ResetAll();
    EXPECT_EQ(AudioService::Instance().Output().Name(), "silent");
    // The reset took the recorder away, so this test makes its own source and no longer touches
    // the fixture's pointers.
    auto* fresh = SceneObject::Create("Fresh")->AddComponent<AudioSource>();
    fresh->SetClip(halfSecond);
    fresh->Play();
    EXPECT_TRUE(fresh->IsPlaying());
    Step(5);
    EXPECT_FALSE(fresh->IsPlaying());
}

}  // namespace
