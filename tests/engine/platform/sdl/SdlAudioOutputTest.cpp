/*
 * Exercises the SDL mixer output on a driver that needs no sound hardware, by starting voices
 * under chosen ids and asking which of them are sounding. Most tests open the output directly; the
 * last two install it into the audio service, where the device is opened on a worker and voices
 * asked for earlier must carry over. The driver is chosen through an environment variable, so it
 * has to be set before the output is opened. Several tests end by checking that the log is empty,
 * as the output reports its trouble there.
 */
#include "engine/audio/AudioService.h"
#include "engine/core/Resources.h"
#include "engine/platform/sdl/SdlAudioOutput.h"
#include "tests/engine/audio/AudioTestKit.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

using namespace engine;
using namespace audio_test;

namespace {

// The mixer on SDL's dummy driver: a real device thread that mixes into nothing, so a test runs
// headless. Sounds are given lengths far beyond a test's run, as the dummy device plays in real time.
class SdlAudioOutputTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // Kept as an optional, so that a variable that was not set can be removed again afterwards
        // instead of being left behind with some value. The text is copied because setenv may
        // invalidate the pointer from getenv.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved = old;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        // The output closes first, while the driver setting it was opened with is still in place
        // and the base fixture is still up.
        output.reset();
        if (saved) setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
        ModuleTest::TearDown();
    }

    void Open() {
        std::string why;
        output = SdlAudioOutput::Open(why);
        ASSERT_NE(output, nullptr) << why;
    }

    static VoiceStart Start(const AudioClip::Ptr& clip, bool loop = false, int priority = 128) {
        // The first 1 is the pitch. A smaller priority number means a more important voice, so the
        // default of 128 leaves room on both sides for the tests about channels.
        return VoiceStart{clip, loop, 1, 1, priority};
    }

    std::optional<std::string> saved;
    std::unique_ptr<SdlAudioOutput> output;
    // Ten seconds of silence at 8 kHz.
    AudioClip::Ptr clip = AudioClip::FromBytes("ten seconds", WavBytes(8000, 1, 8000 * 10));
};

TEST_F(SdlAudioOutputTest, APausedVoiceIsNotSoundingThoughTheMixerStillHoldsIt) {
    Open();
    output->Play(1, Start(clip));
    EXPECT_TRUE(output->IsSounding(1));
    output->Pause(1);
    EXPECT_FALSE(output->IsSounding(1));
    output->Resume(1);
    EXPECT_TRUE(output->IsSounding(1));
    output->SetVolume(1, 0.25f);
    output->Stop(1);
    EXPECT_FALSE(output->IsSounding(1));
    // Resuming must not act on an id whose voice was stopped. It is no error either: the log is
    // still empty below.
    output->Resume(1);
    EXPECT_FALSE(output->IsSounding(1)) << "a stopped voice does not come back";
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(SdlAudioOutputTest, HoldingAllSilencesTheSoundingVoicesAndLetsOnlyThoseGoOn) {
    Open();
    output->Play(1, Start(clip));
    output->Play(2, Start(clip, true));
    output->Play(3, Start(clip));
    // Paused by itself before the common hold. The two states have to be kept apart, or releasing
    // the hold would wake this voice as well.
    output->Pause(3);
    output->HoldAll(true);
    EXPECT_FALSE(output->IsSounding(1));
    EXPECT_FALSE(output->IsSounding(2));
    output->HoldAll(false);
    EXPECT_TRUE(output->IsSounding(1));
    EXPECT_TRUE(output->IsSounding(2));
    EXPECT_FALSE(output->IsSounding(3)) << "a voice paused on its own stays paused";
}

TEST_F(SdlAudioOutputTest, TheNextEndIsTheEarliestVoiceThatDoesNotLoop) {
    Open();
    EXPECT_FALSE(output->SecondsUntilNextEnd().has_value());
    output->Play(1, Start(clip, true));
    EXPECT_FALSE(output->SecondsUntilNextEnd().has_value()) << "a loop does not end";
    output->Play(2, Start(clip));
    ASSERT_TRUE(output->SecondsUntilNextEnd().has_value());
    // A microsecond of tolerance on ten seconds: the remaining time must not run on between Play
    // and this question, although the device thread is working meanwhile.
    EXPECT_NEAR(*output->SecondsUntilNextEnd(), 10, 1e-6);
    output->Pause(2);
    EXPECT_FALSE(output->SecondsUntilNextEnd().has_value()) << "a paused voice does not end";
}

TEST_F(SdlAudioOutputTest, MoreVoicesGrowTheChannelsAndTheLeastImportantGiveWay) {
    Open();
    // Fills each channel the output may have, all at priority 128. The ids 100 and 101 used below
    // must lie above MAX_CHANNELS, or they would name voices that are already playing.
    for (VoiceId voice = 1; voice <= SdlAudioOutput::MAX_CHANNELS; ++voice) output->Play(voice, Start(clip));
    EXPECT_EQ(output->ChannelCount(), SdlAudioOutput::MAX_CHANNELS);
    // Checked after all of them are started, since growing the number of channels must not cut off
    // the voices begun earlier.
    for (VoiceId voice = 1; voice <= SdlAudioOutput::MAX_CHANNELS; ++voice)
        ASSERT_TRUE(output->IsSounding(voice));

    // No channel is left: a voice less important than all of them stays silent...
    output->Play(100, Start(clip, false, 200));
    EXPECT_FALSE(output->IsSounding(100));
    // ...and a more important one takes the channel of one of them.
    output->Play(101, Start(clip, false, 0));
    EXPECT_TRUE(output->IsSounding(101));
    int sounding = 0;
    for (VoiceId voice = 1; voice <= SdlAudioOutput::MAX_CHANNELS; ++voice)
        sounding += output->IsSounding(voice);
    // Exactly one voice gave way: the refused voice 100 cost nobody a channel, and voice 101 took
    // a single one. Which voice loses its channel is left open.
    EXPECT_EQ(sounding, SdlAudioOutput::MAX_CHANNELS - 1);
}

TEST_F(SdlAudioOutputTest, AnotherPitchPlaysAResampledCopy) {
    Open();
    output->Play(1, VoiceStart{clip, false, 2.5f, 1, 128});
    EXPECT_TRUE(output->IsSounding(1));
    // Ten seconds of sound at pitch 2.5 last 10 / 2.5 = 4 seconds, so the end is worked out from
    // the resampled length and not from the clip's.
    EXPECT_NEAR(*output->SecondsUntilNextEnd(), 4, 1e-6);
    output->Play(2, VoiceStart{clip, false, 0.5f, 1, 128});
    EXPECT_TRUE(output->IsSounding(2));
}

TEST_F(SdlAudioOutputTest, AClipTheMixerCannotDecodeIsAnErrorAndStaysSilent) {
    Open();
    // Headers that read as Vorbis, without the stream behind them.
    AudioClip::Ptr hollow = AudioClip::FromBytes(
        "hollow", OggPage(3, 0, VorbisIdentification(2, 44100)) + OggPage(3, 44100, std::string(50, 'x')));
    // The clip is accepted from its headers alone; the failure is meant to appear later, when Play
    // has the mixer decode it.
    ASSERT_NE(hollow, nullptr);
    output->Play(1, Start(hollow));
    EXPECT_FALSE(output->IsSounding(1));
    ASSERT_EQ(Log().Texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(Log().Texts(LogLevel::Error)[0].rfind("Audio clip \"hollow\" could not be decoded: ", 0), 0u);
}

TEST_F(SdlAudioOutputTest, EveryShippedClipDecodesAndSounds) {
    Open();
    const std::filesystem::path root = Resources::Root() / "Audio";
    VoiceId voice = 0;
    std::error_code ec;
    // The error-code forms do not throw. A missing folder ends the loop at once with voice still
    // 0, and the count check after the loop then fails the test.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::filesystem::path relative = std::filesystem::relative(it->path(), Resources::Root());
        // Clips are loaded by their path below the resource root, without extension and with
        // forward slashes, which is what generic_string gives on any platform.
        relative.replace_extension();
        AudioClip::Ptr shipped = AudioClip::Load(relative.generic_string());
        ASSERT_NE(shipped, nullptr) << relative;
        // Each clip gets an id of its own and none is stopped, so the voices pile up on the mixer
        // while the walk goes on.
        output->Play(++voice, Start(shipped));
        EXPECT_TRUE(output->IsSounding(voice)) << relative;
    }
    EXPECT_GT(voice, 30u) << "the clips under " << root;
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(SdlAudioOutputTest, InstalledItOpensOnAWorkerAndTheVoicesAskedForMeanwhileSoundOnTheDevice) {
    // Created before Install, because the worker may finish at any moment after it and the wake
    // must not be missed.
    testing_support::WakeWatch wakes;
    SdlAudioOutput::Install();
    // This reference is taken before the device is open and used until the end, so the same object
    // has to serve both the waiting time and the real device.
    AudioOutput& installed = AudioService::Instance().Output();
    // From here to the hold, every request may come before the device exists. What must carry over
    // is the state they add up to: 1, 4 and 5 playing, 2 paused, 3 gone, and all of them held.
    installed.Play(1, Start(clip, true));
    installed.Play(2, Start(clip));
    installed.Pause(2);
    installed.Play(3, Start(clip));
    installed.Stop(3);
    installed.Play(4, Start(clip));
    installed.Play(5, Start(clip));
    installed.HoldAll(true);
    ASSERT_TRUE(wakes.Wait());
    // The wake tells that the worker is done; the frame gives the main loop a pass in which to
    // take the opened device into use.
    Frames(1);
    EXPECT_EQ(installed.Name(), "SDL_mixer");
    EXPECT_FALSE(installed.IsSounding(1)) << "held";
    EXPECT_FALSE(installed.IsSounding(2));
    installed.HoldAll(false);
    EXPECT_TRUE(installed.IsSounding(1));
    EXPECT_FALSE(installed.IsSounding(2)) << "paused on its own";
    installed.Resume(2);
    EXPECT_TRUE(installed.IsSounding(2));
    EXPECT_FALSE(installed.IsSounding(3));
    installed.Resume(3);
    EXPECT_FALSE(installed.IsSounding(3)) << "stopped before the device was ready, it never sounds";
    EXPECT_TRUE(installed.IsSounding(4));
    EXPECT_TRUE(installed.IsSounding(5));
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(SdlAudioOutputTest, WithoutADeviceTheSilentOutputStaysAndOneLineSaysSo) {
    // Replaces the dummy driver from SetUp with a name that SDL cannot open; TearDown puts the
    // earlier value back in this case too.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing_support::WakeWatch wakes;
    SdlAudioOutput::Install();
    AudioService::Instance().Output().Play(1, Start(clip, true));
    ASSERT_TRUE(wakes.Wait());
    Frames(1);
    EXPECT_EQ(AudioService::Instance().Output().Name(), "silent");
    // The silent output still counts a looping voice as sounding, so code that asks about its
    // voices gets the usual answer on a machine without sound.
    EXPECT_TRUE(AudioService::Instance().Output().IsSounding(1));
    ASSERT_EQ(Log().Lines().size(), 1u);
    // A missing device is logged as information and not as an error. The text in the brackets is
    // not compared, as just the beginning of the line is fixed.
    EXPECT_EQ(Log().Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(Log().Lines()[0].text.rfind("No sound device (", 0), 0u) << Log().Lines()[0].text;
}

}  // namespace
