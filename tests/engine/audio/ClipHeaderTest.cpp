/*
 * Feeds ReadClipHeader byte strings built in memory and checks the header it returns or the reason
 * it gives for refusing. The accepted inputs run as one parameterised test over a table of
 * HeaderCase values, covering OGG, WAVE and MPEG data including truncated files and foreign bytes.
 * The refused inputs are a plain loop over pairs of bytes and expected text. The test kit supplies
 * well-formed pieces, which the cases then join, cut or overwrite.
 */
#include "engine/audio/ClipHeader.h"
#include "tests/engine/audio/AudioTestKit.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace engine;
using namespace audio_test;

namespace {

// One input with the header expected from it; what serves as the description in traces and
// listings.
struct HeaderCase {
    const char* what;
    std::string bytes;
    AudioFormat format;
    int frequency;
    int channels;
    // Counted per channel, so the length is samples / frequency whatever the number of channels.
    int64_t samples;
};

// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.what; }

// Joins pages into one file. Its size also tells a case where a page begins, so that the file can
// be cut inside it.
std::string Ogg(std::initializer_list<std::string> pages) {
    std::string file;
    for (const std::string& page : pages) file += page;
    return file;
}

// Identification packet for stereo at 44.1 kHz, put on a page with serial 7 to open the stream
// under test.
const std::string ID = VorbisIdentification(2, 44100);

class ClipHeaderCases : public testing::TestWithParam<HeaderCase> {};

TEST_P(ClipHeaderCases, TellLengthRateAndChannelsFromTheHeadersAlone) {
    const HeaderCase& c = GetParam();
    SCOPED_TRACE(c.what);
    std::string why;
    const std::optional<ClipHeader> header = ReadClipHeader(c.bytes, &why);
    // Stops here on a refusal, since the checks below dereference the header; the reason is
    // printed with the failure.
    ASSERT_TRUE(header.has_value()) << why;
    EXPECT_EQ(header->format, c.format);
    EXPECT_EQ(header->frequency, c.frequency);
    EXPECT_EQ(header->channels, c.channels);
    EXPECT_EQ(header->samples, c.samples);
    EXPECT_DOUBLE_EQ(header->Length(), static_cast<double>(c.samples) / c.frequency);
}

// Expected counts follow from the frames: ten MPEG-1 frames give 10 * 1152 = 11520 samples, 25
// MPEG-2 frames 25 * 576 = 14400. Of five frames the one marked Xing is left out, so 4 * 1152 =
// 4608 remain. The cut WAVE keeps its 44 header bytes and 2000 data bytes, which at 2 bytes a
// block are 1000 samples. The byte 0x14 in the ID3 tag is its size, the 20 bytes that follow.
// Tests are named by index because GoogleTest does not accept spaces or punctuation in a name.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ClipHeaderCases,
    testing::Values(
        HeaderCase{"the granule position of the last page counts the frames",
                   Ogg({OggPage(7, 0, ID), OggPage(7, 0, std::string(300, 'x')),
                        OggPage(7, 22050, std::string(40, 'a')), OggPage(7, 88200, std::string(510, 'b'))}),
                   AudioFormat::Ogg, 44100, 2, 88200},
        HeaderCase{"a last page on which no packet ends (granule -1) does not count",
                   Ogg({OggPage(7, 0, ID), OggPage(7, 66150, "a"), OggPage(7, -1, "b")}), AudioFormat::Ogg,
                   44100, 2, 66150},
        HeaderCase{"pages of another stream in the file are not ours",
                   Ogg({OggPage(7, 0, ID), OggPage(7, 4410, "a"), OggPage(9, 999999, "b")}), AudioFormat::Ogg,
                   44100, 2, 4410},
        HeaderCase{"a last page cut short leaves the complete pages",
                   Ogg({OggPage(7, 0, ID), OggPage(7, 44100, "a"), OggPage(7, 88200, std::string(100, 'c'))})
                       .substr(0, Ogg({OggPage(7, 0, ID), OggPage(7, 44100, "a")}).size() + 50),
                   AudioFormat::Ogg, 44100, 2, 44100},
        HeaderCase{"headers only: an empty clip", Ogg({OggPage(7, 0, ID)}), AudioFormat::Ogg, 44100, 2, 0},
        HeaderCase{"WAVE: data bytes over the block size", WavBytes(8000, 1, 4000), AudioFormat::Wav, 8000, 1,
                   4000},
        HeaderCase{"WAVE: odd-sized chunks before the data are skipped with their padding",
                   WavBytes(22050, 2, 2205, std::string("LIST\x03\0\0\0abc\0", 12)), AudioFormat::Wav, 22050,
                   2, 2205},
        HeaderCase{"WAVE: a data chunk cut short counts what is there",
                   WavBytes(8000, 1, 4000).substr(0, 44 + 2 * 1000), AudioFormat::Wav, 8000, 1, 1000},
        HeaderCase{"MPEG-1 layer III frames", Mpeg1Frames(10), AudioFormat::Mp3, 44100, 2, 11520},
        HeaderCase{"MPEG-2 layer III frames hold 576 samples", Mpeg2Frames(25), AudioFormat::Mp3, 22050, 1,
                   14400},
        HeaderCase{"an ID3 tag ahead of the frames is skipped",
                   std::string("ID3\x04\0\0\0\0\0\x14", 10) + std::string(20, 'T') + Mpeg1Frames(3),
                   AudioFormat::Mp3, 44100, 2, 3456},
        HeaderCase{"an encoder's information frame is not sound",
                   Mpeg1Frames(5, std::string(32, '\0') + "Xing"), AudioFormat::Mp3, 44100, 2, 4608},
        HeaderCase{"bytes between frames and a trailing tag are skipped",
                   Mpeg1Frames(2) + "garbage" + Mpeg1Frames(2) + "TAG" + std::string(125, ' '),
                   AudioFormat::Mp3, 44100, 2, 4608}),
    [](const testing::TestParamInfo<HeaderCase>& param) { return "Case" + std::to_string(param.index); });

TEST(ClipHeaderTest, BytesThatAreNoClipSayWhy) {
    // Offsets used below: a page has 27 fixed bytes before its segment table, so 20 bytes end
    // inside them. In a WAVE from the kit the format chunk's name is at byte 12 and the data
    // chunk's at 12 + 8 + 16 = 36. One MPEG frame takes 417 bytes, so 400 hold none complete.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "not an OGG, WAVE or MPEG audio file"},
        {"hello, world", "not an OGG, WAVE or MPEG audio file"},
        {Ogg({OggPage(7, 0, "OpusHead" + std::string(11, '\0'))}), "an OGG stream that is not Vorbis"},
        {Ogg({OggPage(7, 0, VorbisIdentification(0, 44100))}),
         "a Vorbis identification header without channels or sample rate"},
        {Ogg({OggPage(7, 0, ID)}).substr(0, 20), "an OGG file cut short before its identification header"},
        {"RIFF\x04\0\0\0AVI ", "a RIFF file that is not WAVE"},
        {WavBytes(8000, 1, 10).replace(12, 4, "junk"), "a WAVE file without a format chunk"},
        {WavBytes(8000, 1, 10).replace(36, 4, "junk"), "a WAVE file without a data chunk"},
        {Mpeg1Frames(3).substr(0, 400), "an MPEG audio file without a complete frame"},
    };
    for (const auto& [bytes, reason] : cases) {
        // Fresh for each case, so that a reason left by the one before cannot match.
        std::string why;
        EXPECT_FALSE(ReadClipHeader(bytes, &why).has_value()) << reason;
        EXPECT_EQ(why, reason);
    }
}

}  // namespace
