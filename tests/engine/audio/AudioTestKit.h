#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SilentAudioOutput.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace audio_test {

// value as bytes little-endian first; bytes beyond its eight are zero.
inline void Put(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(i < 8 ? (value >> (8 * i)) & 0xFF : 0);
}

// A 16-bit PCM WAVE file of silence; extra chunks go between the format and the data chunk.
inline std::string WavBytes(int frequency, int channels, int frames, const std::string& extraChunks = "") {
    const int blockAlign = 2 * channels;
    std::string format;
    Put(format, 1, 2);
    Put(format, static_cast<uint64_t>(channels), 2);
    Put(format, static_cast<uint64_t>(frequency), 4);
    Put(format, static_cast<uint64_t>(frequency) * static_cast<uint64_t>(blockAlign), 4);
    Put(format, static_cast<uint64_t>(blockAlign), 2);
    Put(format, 16, 2);
    std::string body = "WAVEfmt ";
    Put(body, format.size(), 4);
    body += format + extraChunks + "data";
    Put(body, static_cast<uint64_t>(frames) * static_cast<uint64_t>(blockAlign), 4);
    body += std::string(static_cast<size_t>(frames) * static_cast<size_t>(blockAlign), '\0');
    std::string file = "RIFF";
    Put(file, body.size(), 4);
    return file + body;
}

// One OGG page carrying body, with the segment table it needs.
inline std::string OggPage(uint32_t serial, int64_t granule, const std::string& body) {
    std::string page = "OggS";
    page += '\0';  // version
    page += '\0';  // flags
    Put(page, static_cast<uint64_t>(granule), 8);
    Put(page, serial, 4);
    Put(page, 0, 4);  // sequence
    Put(page, 0, 4);  // checksum, not checked
    std::string lacing;
    size_t left = body.size();
    for (;;) {
        const size_t segment = std::min<size_t>(left, 255);
        lacing += static_cast<char>(segment);
        left -= segment;
        if (segment < 255) break;
    }
    page += static_cast<char>(lacing.size());
    return page + lacing + body;
}

// The Vorbis identification header packet.
inline std::string VorbisIdentification(int channels, uint32_t frequency) {
    std::string packet = "\x01vorbis";
    Put(packet, 0, 4);
    Put(packet, static_cast<uint64_t>(channels), 1);
    Put(packet, frequency, 4);
    Put(packet, 0, 12);
    packet += '\xB8';
    packet += '\x01';
    return packet;
}

// count frames of MPEG-1 layer III at 128 kbit/s and 44.1 kHz, stereo (417 bytes, 1152 samples each).
inline std::string Mpeg1Frames(int count, const std::string& firstBody = "") {
    std::string frames;
    for (int i = 0; i < count; ++i) {
        std::string frame = "\xFF\xFB\x90";
        frame += '\0';
        frame += i == 0 ? firstBody : "";
        frame.resize(417, '\0');
        frames += frame;
    }
    return frames;
}

// count frames of MPEG-2 layer III at 64 kbit/s and 22.05 kHz, mono (208 bytes, 576 samples each).
inline std::string Mpeg2Frames(int count) {
    std::string frames;
    for (int i = 0; i < count; ++i) {
        std::string frame = "\xFF\xF3\x80\xC0";
        frame.resize(208, '\0');
        frames += frame;
    }
    return frames;
}

// A silent output that also keeps every call, as "Call voice" ("HoldAll on" and "HoldAll off").
class RecordingOutput final : public engine::AudioOutput {
public:
    std::string_view Name() const override { return "recording"; }
    void Play(engine::VoiceId voice, const engine::VoiceStart& start) override {
        calls.push_back("Play " + std::to_string(voice));
        starts.push_back(start);
        voices.push_back(voice);
        inner.Play(voice, start);
    }
    void Pause(engine::VoiceId voice) override {
        calls.push_back("Pause " + std::to_string(voice));
        inner.Pause(voice);
    }
    void Resume(engine::VoiceId voice) override {
        calls.push_back("Resume " + std::to_string(voice));
        inner.Resume(voice);
    }
    void Stop(engine::VoiceId voice) override {
        calls.push_back("Stop " + std::to_string(voice));
        inner.Stop(voice);
    }
    void SetVolume(engine::VoiceId voice, float volume) override {
        calls.push_back("SetVolume " + std::to_string(voice));
        inner.SetVolume(voice, volume);
    }
    void HoldAll(bool held) override { calls.push_back(held ? "HoldAll on" : "HoldAll off"); }
    bool IsSounding(engine::VoiceId voice) const override { return inner.IsSounding(voice); }
    std::optional<double> SecondsUntilNextEnd() const override { return inner.SecondsUntilNextEnd(); }

    std::optional<float> VolumeOf(engine::VoiceId voice) const { return inner.VolumeOf(voice); }

    std::vector<std::string> calls;
    std::vector<engine::VoiceStart> starts;
    // The voice of each Play, in order.
    std::vector<engine::VoiceId> voices;

private:
    engine::SilentAudioOutput inner;
};

}  // namespace audio_test
