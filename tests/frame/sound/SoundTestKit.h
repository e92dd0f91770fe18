#pragma once

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "frame/sound/AudioManager.h"
#include "tests/engine/audio/AudioTestKit.h"
#include "tests/support/TestSupport.h"

namespace sound_test {

// The shipped clips, the "Audio" object with its AudioManager, and an output that records calls.
class SoundTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        auto recording = std::make_unique<audio_test::RecordingOutput>();
        output = recording.get();
        engine::AudioService::Instance().Install(std::move(recording));
        audio = engine::SceneObject::Create("Audio");
        manager = audio->AddComponent<Pim::AudioManager>();
    }

    // The pooled channels that are playing.
    int PlayingEffects() const {
        int playing = 0;
        for (engine::AudioSource* source : manager->MultipleAudio()) playing += source->IsPlaying();
        return playing;
    }
    engine::AudioSource& Music() const { return *manager->BackgroundAudio(); }

    audio_test::RecordingOutput* output = nullptr;
    engine::SceneObject* audio = nullptr;
    Pim::AudioManager* manager = nullptr;
};

}  // namespace sound_test
