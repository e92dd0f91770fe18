#pragma once

#include "engine/audio/AudioOutput.h"

#include <memory>

namespace engine {

// The output every audio source plays on, silent until the runner installs a device. It answers
// the main loop's question about work with the end of the next sound, so an idle runner wakes
// when a sound stops playing. A services reset goes back to a fresh silent output.
class AudioService {
public:
    // The one service; it lives for the whole process, so sources freed last can still stop.
    static AudioService& Instance();

    AudioOutput& Output() { return *output; }
    // Later plays go to this output (nullptr: a fresh silent one); what the old output played ends.
    void Install(std::unique_ptr<AudioOutput> replacement);
    VoiceId NewVoice() { return nextVoice++; }

private:
    AudioService();

    std::unique_ptr<AudioOutput> output;
    VoiceId nextVoice = 1;
};

}  // namespace engine
