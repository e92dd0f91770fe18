#pragma once

#include "engine/audio/ClipHeader.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// An encoded sound loaded by resource path, with what its headers tell (length, sample rate,
// channels). The bytes stay encoded; an output decodes them when it first plays the clip.
class AudioClip {
public:
    using Ptr = std::shared_ptr<const AudioClip>;

    // The file extensions a clip's resource path may have, in the order they are tried.
    static constexpr std::string_view EXTENSIONS[] = {".ogg", ".wav", ".mp3"};

    // The clip at a resource path ("Audio/Sound/click" is the first of Audio/Sound/click.ogg, .wav
    // and .mp3), kept by path until a services reset. No file there gives nothing and no log line,
    // as the caller decides what a missing sound means; a file that is no clip is logged as an error.
    static Ptr Load(std::string_view resourcePath);
    // A clip from the bytes of an encoded file; nothing, with the reason in why, when they are none.
    static Ptr FromBytes(std::string name, std::string bytes, std::string* why = nullptr);

    // The resource path it was loaded from.
    const std::string& Name() const { return name; }
    AudioFormat Format() const { return header.format; }
    // Seconds of sound at normal pitch.
    double Length() const { return header.Length(); }
    int Frequency() const { return header.frequency; }
    int Channels() const { return header.channels; }
    int64_t Samples() const { return header.samples; }
    // The encoded file.
    const std::string& Bytes() const { return bytes; }

private:
    AudioClip(std::string clipName, std::string clipBytes, ClipHeader clipHeader)
        : name(std::move(clipName)), bytes(std::move(clipBytes)), header(clipHeader) {}

    std::string name;
    std::string bytes;
    ClipHeader header;
};

}  // namespace engine
