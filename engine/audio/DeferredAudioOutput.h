#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/HeldVoices.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/MainLoop.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

// An output whose device opens on a worker thread, so that no frame waits for the device. Until
// the device is ready, voices are kept on a silent output of the same timing, paused, held and
// given their volume there; at the start of the first frame after the opening ends, the voices
// still sounding or paused start from their beginning on the device, in the same state, and every
// later call goes to it. A voice that ended, or was stopped, before then never sounds. Without a
// device, the silent output stays, with its voices, and one info line says why.
// Every call but the opener's is made on the main thread, and only the main thread touches voices.
class DeferredAudioOutput final : public AudioOutput {
public:
    // What opening a device gives: its output, or nothing with the reason.
    struct Opened {
        std::unique_ptr<AudioOutput> output;
        std::string why;
    };
    // Opens the device; runs on the worker thread, so it touches nothing of the engine.
    using Opener = std::function<Opened()>;

    // Starts the opener on a worker thread at once; when it is done it wakes the main loop.
    explicit DeferredAudioOutput(Opener opener);
    // Waits for an opener still running, so that the device it opens is closed here.
    ~DeferredAudioOutput() override;
    DeferredAudioOutput(const DeferredAudioOutput&) = delete;
    DeferredAudioOutput& operator=(const DeferredAudioOutput&) = delete;

    // Whether the opening has ended and its device, or the silent output, has taken the voices.
    bool Ready() const { return target != nullptr; }

    // The device's name once ready; "opening" before.
    std::string_view Name() const override;
    void Play(VoiceId voice, const VoiceStart& start) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsSounding(VoiceId voice) const override;
    // Also 0 while an opened device waits for the next frame to take the voices.
    std::optional<double> SecondsUntilNextEnd() const override;
    void HoldAll(bool hold) override;

private:
    // A voice asked for before the device is ready.
    struct Queued {
        VoiceStart start;
        bool paused = false;
    };

    bool Opening() const;
    void TakeOverIfOpened();
    void HandOver(Opened opened);

    // Main thread only.
    std::unique_ptr<AudioOutput> target;
    SilentAudioOutput waiting;
    // Ordered by voice, so the device starts them in the order their sources first played.
    std::map<VoiceId, Queued> queued;
    HeldVoices heldVoices;
    bool holding = false;
    MainLoop::HookId frameStart;

    // What the worker hands over, under its lock.
    mutable std::mutex handoverLock;
    std::optional<Opened> opened;
    // Last, so that it starts once everything above exists.
    std::thread worker;
};

}  // namespace engine
