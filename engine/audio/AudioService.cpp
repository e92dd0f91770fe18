#include "engine/audio/AudioService.h"

#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Services.h"

namespace engine {

AudioService& AudioService::Instance() {
    // Never freed: audio sources on scene objects freed at exit still reach it.
    static AudioService* service = new AudioService();
    return *service;
}

AudioService::AudioService() : output(std::make_unique<SilentAudioOutput>()) {
    MainLoop::Instance().AddWorkProbe([this] { return output->SecondsUntilNextEnd(); });
    Services::Register("AudioService", [this] { Install(nullptr); });
}

void AudioService::Install(std::unique_ptr<AudioOutput> replacement) {
    output = replacement ? std::move(replacement) : std::make_unique<SilentAudioOutput>();
}

}  // namespace engine
