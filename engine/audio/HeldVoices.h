#pragma once

#include "engine/audio/AudioOutput.h"

#include <vector>

namespace engine {

// The voices an output holds while the application is in the background: exactly those sounding
// when the hold began, so that a voice paused on its own stays paused when the hold ends.
class HeldVoices {
public:
    // Pauses every voice of voices (a map keyed by voice) that is sounding on output, and keeps it.
    template <typename VoiceMap>
    void Hold(AudioOutput& output, const VoiceMap& voices) {
        for (const auto& entry : voices)
            if (output.IsSounding(entry.first)) held.push_back(entry.first);
        for (VoiceId id : held) output.Pause(id);
    }
    // Resumes the voices kept, and forgets them.
    void Release(AudioOutput& output);

    const std::vector<VoiceId>& Voices() const { return held; }
    bool Contains(VoiceId voice) const;
    void Clear() { held.clear(); }

private:
    std::vector<VoiceId> held;
};

}  // namespace engine
