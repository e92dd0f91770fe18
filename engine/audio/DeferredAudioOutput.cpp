/*
 * Stands in for a sound device while a worker thread runs the opener, then forwards playback calls
 * to the output that came of it. Until then calls go to waiting, a silent output that tells which
 * voices would still sound, and to queued, which keeps each voice's start and pause state. The
 * worker leaves its result in opened and wakes the main loop, whose FrameStart hook takes it and
 * lets HandOver replay the queue. Only opened is guarded by handoverLock; the other playback state
 * belongs to the main loop's thread.
 */
#include "engine/audio/DeferredAudioOutput.h"

#include "engine/core/Log.h"

#include <exception>
#include <system_error>

namespace engine {

DeferredAudioOutput::DeferredAudioOutput(Opener opener) {
    frameStart = MainLoop::Instance().AddHook(MainLoop::Phase::FrameStart, [this] { TakeOverIfOpened(); });
    try {
        worker = std::thread([this, open = std::move(opener)] {
            Opened result;
            try {
                // The opener runs outside the lock, so a slow device does not block Opening() or
                // the frame hook.
                result = open();
            } catch (const std::exception& error) {
                result = Opened{nullptr, error.what()};
            }
            {
                std::lock_guard guard(handoverLock);
                opened = std::move(result);
            }
            // Comes after the result is stored, so the frame it brings about finds something to
            // take.
            MainLoop::Instance().Wake();
        });
    } catch (const std::system_error& error) {
        // No thread to be had: the next frame keeps the silent output, with the reason.
        opened = Opened{nullptr, std::string("no thread to open it on: ") + error.what()};
    }
}

DeferredAudioOutput::~DeferredAudioOutput() {
    MainLoop::Instance().RemoveHook(frameStart);
    // The worker writes to members of this object, so it must have ended before they are
    // destroyed; this waits for an opener still running.
    if (worker.joinable()) worker.join();
    // A device opened but never taken closes with the rest of the members, on this thread.
}

std::string_view DeferredAudioOutput::Name() const { return target ? target->Name() : "opening"; }

bool DeferredAudioOutput::Opening() const {
    std::lock_guard guard(handoverLock);
    return !opened.has_value();
}

void DeferredAudioOutput::TakeOverIfOpened() {
    std::optional<Opened> taken;
    {
        std::lock_guard guard(handoverLock);
        taken.swap(opened);
    }
    if (!taken) return;
    MainLoop::Instance().RemoveHook(frameStart);
    HandOver(std::move(*taken));
}

void DeferredAudioOutput::HandOver(Opened result) {
    if (!result.output) {
        Log::Info("No sound device (" + result.why + "); the module plays silently");
        // The silent output does not hold voices in the background: the held ones go on.
        for (VoiceId id : heldVoices.Voices()) waiting.Resume(id);
        // The voices carry on inside the moved output, so none has to be started again.
        target = std::make_unique<SilentAudioOutput>(std::move(waiting));
    } else {
        target = std::move(result.output);
        // A voice resumed by hand during the hold is no longer held.
        const auto isHeld = [this](VoiceId id) {
            auto found = queued.find(id);
            return holding && found != queued.end() && found->second.paused && heldVoices.Contains(id);
        };
        // The held voices start first, so that the device's own hold takes exactly them.
        for (VoiceId id : heldVoices.Voices())
            if (isHeld(id)) target->Play(id, queued.at(id).start);
        if (holding) target->HoldAll(true);
        for (const auto& [id, voice] : queued) {
            // Passes over voices started above and those whose clip ended while the device was
            // opening. The rest start from the beginning, as a VoiceStart holds no position; a
            // paused one is started first because Pause acts only on a sounding voice.
            if (isHeld(id) || !(voice.paused || waiting.IsSounding(id))) continue;
            target->Play(id, voice.start);
            if (voice.paused) target->Pause(id);
        }
    }
    queued.clear();
    heldVoices.Clear();
}

void DeferredAudioOutput::Play(VoiceId voice, const VoiceStart& start) {
    if (target) return target->Play(voice, start);
    waiting.Play(voice, start);
    queued[voice] = Queued{start, false};
}

void DeferredAudioOutput::Pause(VoiceId voice) {
    if (target) return target->Pause(voice);
    if (!waiting.IsSounding(voice)) return;
    waiting.Pause(voice);
    // A voice that sounds in waiting was entered in queued by Play, and Stop removes it from both,
    // so at() finds it.
    queued.at(voice).paused = true;
}

void DeferredAudioOutput::Resume(VoiceId voice) {
    if (target) return target->Resume(voice);
    auto found = queued.find(voice);
    if (found == queued.end() || !found->second.paused) return;
    waiting.Resume(voice);
    found->second.paused = false;
}

void DeferredAudioOutput::Stop(VoiceId voice) {
    if (target) return target->Stop(voice);
    waiting.Stop(voice);
    queued.erase(voice);
}

void DeferredAudioOutput::SetVolume(VoiceId voice, float volume) {
    if (target) return target->SetVolume(voice, volume);
    waiting.SetVolume(voice, volume);
    // The stored start is updated too, so that the device begins the voice at its latest volume.
    if (auto found = queued.find(voice); found != queued.end()) found->second.start.volume = volume;
}

bool DeferredAudioOutput::IsSounding(VoiceId voice) const {
    return target ? target->IsSounding(voice) : waiting.IsSounding(voice);
}

std::optional<double> DeferredAudioOutput::SecondsUntilNextEnd() const {
    if (target) return target->SecondsUntilNextEnd();
    // The result has arrived but is not taken yet; 0 asks the main loop for a frame at once.
    if (!Opening()) return 0.0;
    return waiting.SecondsUntilNextEnd();
}

void DeferredAudioOutput::HoldAll(bool hold) {
    if (target) return target->HoldAll(hold);
    // Remembered for HandOver, which passes a hold still in force on to the device.
    holding = hold;
    if (hold) heldVoices.Hold(*this, queued);
    else heldVoices.Release(*this);
}

}  // namespace engine
