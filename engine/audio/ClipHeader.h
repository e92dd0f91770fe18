#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AudioFormat { Ogg, Wav, Mp3 };

// What the headers of an encoded clip tell without decoding its sound.
struct ClipHeader {
    AudioFormat format = AudioFormat::Ogg;
    int frequency = 0;
    int channels = 0;
    // Sample frames of the whole clip.
    int64_t samples = 0;

    double Length() const { return frequency > 0 ? static_cast<double>(samples) / frequency : 0.0; }
};

// Reads the headers of an OGG Vorbis stream (the identification header and the granule position of
// its last page), a RIFF WAVE file (its format and data chunks) or an MPEG audio stream (every frame
// header); the kind is told by the bytes, not by a file name. Nothing, with the reason in why, when
// the bytes are none of these or are cut short before anything playable.
std::optional<ClipHeader> ReadClipHeader(std::string_view bytes, std::string* why = nullptr);

}  // namespace engine
