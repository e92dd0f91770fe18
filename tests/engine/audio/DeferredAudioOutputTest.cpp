/*
 * Tests an output that accepts calls at once while a worker is still opening the real device.
 * Until the test answers the opener, voices run on silent timing; after the answer, the next frame
 * hands the surviving voices to the device, or to a silent output if there is none. The fixture
 * controls that moment through a promise shared with the worker, and a wake watch tells it when
 * the worker is done. Usual order in a test: make calls, step frames, Answer, step once more,
 * compare what the recorder saw.
 */
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/DeferredAudioOutput.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/audio/AudioTestKit.h"
#include "tests/support/TestSupport.h"

#include <future>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace audio_test;

namespace {

constexpr double FRAME = 0.1;
using Calls = std::vector<std::string>;

// An output whose opener the test completes by hand: the worker waits in the opener until the
// test hands it a device (or none), and the test then waits for the worker's wake of the main loop.
class DeferredAudioOutputTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // The lambda holds its own share of the reply, so what the worker waits on lives as long
        // as the opener does. A future yields its value once, so one fixture serves one opening.
        opener = [reply = reply] { return reply->future.get(); };
    }
    void TearDown() override {
        // An opener still waiting gives up, so that the output's worker ends.
        if (!answered) reply->promise.set_value({nullptr, "the test ended"});
        owned.reset();
        ModuleTest::TearDown();
    }

    // An output of the test's own, not installed on the audio service.
    DeferredAudioOutput& Output() {
        // Created on first use, so a test that installs its own output does not get a second one
        // competing for the same reply.
        if (!owned) owned = std::make_unique<DeferredAudioOutput>(opener);
        return *owned;
    }

    // The opener ends with a recording device, or with none for the reason given, and the main
    // loop is woken; the device takes over at the next frame.
    void Answer(std::string why = "") {
        // May be called once per test. With a reason given, the recorder is dropped, a null output
        // is sent and device stays null.
        auto recording = std::make_unique<RecordingOutput>();
        if (why.empty()) device = recording.get();
        else recording.reset();
        // Set before the value is sent, so TearDown does not answer again even if the wait below
        // fails.
        answered = true;
        reply->promise.set_value({std::move(recording), std::move(why)});
        ASSERT_TRUE(wakes.Wait()) << "the worker wakes the main loop when it is done";
    }

    static void Step(int frames = 1) { Frames(frames, FRAME); }

    static VoiceStart Start(const AudioClip::Ptr& clip, bool loop = false) { return VoiceStart{clip, loop}; }

    // 0.5 s, or five frames.
    AudioClip::Ptr halfSecond = AudioClip::FromBytes("half", WavBytes(8000, 1, 4000));
    // 24000 frames at 8000 Hz are 3 s, long enough to outlast the steps of the tests that do not
    // loop it.
    AudioClip::Ptr music = AudioClip::FromBytes("music", WavBytes(8000, 1, 8000 * 3));
    testing_support::WakeWatch wakes;
    // What the opener waits for, shared with the worker that waits in it.
    struct Reply {
        std::promise<DeferredAudioOutput::Opened> promise;
        // Initialised from promise, which must therefore stay declared above it.
        std::future<DeferredAudioOutput::Opened> future = promise.get_future();
    };
    std::shared_ptr<Reply> reply = std::make_shared<Reply>();
    DeferredAudioOutput::Opener opener;
    bool answered = false;
    // Not owned; it belongs to the output once the opener has returned it. Null until Answer is
    // called without a reason.
    RecordingOutput* device = nullptr;
    std::unique_ptr<DeferredAudioOutput> owned;
};

TEST_F(DeferredAudioOutputTest, NoCallWaitsForTheOpenerAndTheVoicesKeepTheSilentTiming) {
    DeferredAudioOutput& output = Output();
    output.Play(1, Start(music, true));
    output.Play(2, Start(halfSecond));
    output.SetVolume(2, 0.5f);
    output.HoldAll(true);
    EXPECT_FALSE(output.IsSounding(1));
    output.HoldAll(false);
    Step(3);
    output.Pause(2);
    // Voice 2 is paused for this second; had the time counted, its remaining 0.2 s would be gone.
    // The looping voice 1 has no end, so the next end asked for below is that of voice 2.
    Step(10);
    output.Resume(2);
    EXPECT_TRUE(output.IsSounding(2));
    ASSERT_TRUE(output.SecondsUntilNextEnd().has_value());
    EXPECT_NEAR(*output.SecondsUntilNextEnd(), 0.2, 1e-9) << "0.3 s of 0.5 s played before the pause";
    Step(3);
    EXPECT_FALSE(output.IsSounding(2));
    EXPECT_TRUE(output.IsSounding(1)) << "a loop goes on";
    output.Stop(1);
    EXPECT_FALSE(output.IsSounding(1));

    // This test does not answer; TearDown releases the worker.
    EXPECT_FALSE(output.Ready()) << "the opener is still running";
    EXPECT_EQ(output.Name(), "opening");
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(DeferredAudioOutputTest, QueuedVoicesStartOnTheDeviceInTheStateTheyWereLeftIn) {
    DeferredAudioOutput& output = Output();
    output.Play(1, Start(music, true));
    output.SetVolume(1, 0.25f);
    output.Play(2, Start(halfSecond));
    output.Play(3, Start(music));
    output.Pause(3);
    output.Play(4, Start(music));
    output.Stop(4);
    // Voice 5 is played twice; the second start replaces the first while both are still queued.
    output.Play(5, Start(music));
    output.Play(5, Start(halfSecond, true));
    Step(2);
    Answer();
    EXPECT_FALSE(output.Ready()) << "the device is taken on the main thread, at a frame";
    // The worker's result is pending, so the wait is zero although voice 2 still has 0.3 s to run.
    EXPECT_EQ(output.SecondsUntilNextEnd(), 0.0) << "the main loop runs that frame at once";
    EXPECT_TRUE(device->calls.empty());

    Step();
    EXPECT_TRUE(output.Ready());
    EXPECT_EQ(output.Name(), "recording");
    // The volume set on voice 1 travels inside its start, so there is no separate SetVolume call.
    EXPECT_EQ(device->calls, (Calls{"Play 1", "Play 2", "Play 3", "Pause 3", "Play 5"}))
        << "the stopped voice never sounds";
    ASSERT_EQ(device->starts.size(), 4u);
    EXPECT_TRUE(device->starts[0].loop);
    EXPECT_FLOAT_EQ(device->starts[0].volume, 0.25f);
    // Index 3 is voice 5: the stopped voice 4 left no start behind.
    EXPECT_EQ(device->starts[3].clip, halfSecond) << "the last play of a voice counts";
    EXPECT_TRUE(device->starts[3].loop);
    EXPECT_TRUE(output.IsSounding(1));
    EXPECT_FALSE(output.IsSounding(3));

    output.Resume(3);
    output.Stop(2);
    output.HoldAll(true);
    EXPECT_EQ(device->calls,
              (Calls{"Play 1", "Play 2", "Play 3", "Pause 3", "Play 5", "Resume 3", "Stop 2", "HoldAll on"}))
        << "later calls go to the device";
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(DeferredAudioOutputTest, AVoiceThatEndedBeforeTheDeviceWasReadyIsNotStartedLate) {
    DeferredAudioOutput& output = Output();
    output.Play(1, Start(halfSecond));
    output.Play(2, Start(music));
    // 0.6 s pass, more than voice 1's 0.5 s but well short of the 3 s of voice 2.
    Step(6);
    Answer();
    Step();
    EXPECT_EQ(device->calls, (Calls{"Play 2"}));
}

TEST_F(DeferredAudioOutputTest, AHoldCarriesOverToTheDeviceForExactlyTheVoicesItHeld) {
    DeferredAudioOutput& output = Output();
    output.Play(1, Start(music, true));
    output.Play(2, Start(music));
    output.Pause(2);
    output.Play(3, Start(music));
    output.HoldAll(true);
    output.Play(4, Start(music));
    Answer();
    Step();
    // The order matters: a hold catches the voices playing at that moment. Voices 1 and 3 were, so
    // they start before it. Voice 2 was already paused and voice 4 came after the hold, so both
    // are started behind it.
    EXPECT_EQ(device->calls, (Calls{"Play 1", "Play 3", "HoldAll on", "Play 2", "Pause 2", "Play 4"}))
        << "the device holds the voices held before it, and only those";
    output.HoldAll(false);
    EXPECT_EQ(device->calls.back(), "HoldAll off");
}

TEST_F(DeferredAudioOutputTest, WithoutADeviceTheSilentOutputKeepsTheVoicesAndOneLineSaysWhy) {
    DeferredAudioOutput& output = Output();
    output.Play(1, Start(music, true));
    output.Play(2, Start(halfSecond));
    output.Play(3, Start(music));
    output.HoldAll(true);
    // These frames pass under the hold and use up nothing of voice 2.
    Step(2);
    Answer("no card");
    Step();
    EXPECT_TRUE(output.Ready());
    EXPECT_EQ(output.Name(), "silent");
    ASSERT_EQ(Log().Lines().size(), 1u);
    EXPECT_EQ(Log().Lines()[0],
              (LogLine{LogLevel::Info, "No sound device (no card); the module plays silently"}));
    EXPECT_TRUE(output.IsSounding(1)) << "the silent output holds nothing in the background";
    EXPECT_TRUE(output.IsSounding(2));
    // 0.4 s of the 0.5 s; the two frames after that take it past its end.
    Step(4);
    EXPECT_TRUE(output.IsSounding(2)) << "it had 0.5 s to go when it was held";
    Step(2);
    EXPECT_FALSE(output.IsSounding(2));
    output.Stop(3);
    EXPECT_FALSE(output.IsSounding(3));
}

TEST_F(DeferredAudioOutputTest, ASourcesMusicAskedForAtStartLoopsOnTheDeviceOnceReady) {
    auto deferred = std::make_unique<DeferredAudioOutput>(opener);
    // Kept for the checks below, as the service takes ownership on the next line.
    const DeferredAudioOutput* output = deferred.get();
    AudioService::Instance().Install(std::move(deferred));
    auto* source = SceneObject::Create("Music")->AddComponent<AudioSource>();
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Answer();
    EXPECT_EQ(MainLoop::Instance().SecondsUntilWork(), 0.0) << "the wake leads to a frame";
    Step();
    ASSERT_TRUE(output->Ready());
    ASSERT_EQ(device->starts.size(), 1u);
    EXPECT_TRUE(device->starts[0].loop);
    // Ten seconds, more than three rounds of the 3 s clip.
    Step(100);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    const std::string voice = std::to_string(device->voices[0]);
    // One Play for the whole time shows that the loop is left to the device and not made by
    // starting the voice again.
    EXPECT_EQ(device->calls, (Calls{"Play " + voice, "Stop " + voice}));
}

}  // namespace
