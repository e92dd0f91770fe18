/*
 * Ends a hold by moving the list out before resuming its voices, and answers whether a voice is
 * held.
 */
#include "engine/audio/HeldVoices.h"

#include <algorithm>

namespace engine {

void HeldVoices::Release(AudioOutput& output) {
    const std::vector<VoiceId> resume = std::move(held);
    held.clear();
    for (VoiceId id : resume) output.Resume(id);
}

bool HeldVoices::Contains(VoiceId voice) const {
    return std::find(held.begin(), held.end(), voice) != held.end();
}

}  // namespace engine
