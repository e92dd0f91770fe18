/*
 * Exercises loading clips by a path without extension: which file wins, how long a clip is kept,
 * and what failure looks like. Each test writes its own files under a temporary folder that SetUp
 * makes the resource root, then loads through AudioClip::Load and inspects both the clip and the
 * log. Clips are kept across loads, so a test that wants a fresh read has to reset the services
 * first.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "tests/engine/audio/AudioTestKit.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace audio_test;
namespace fs = std::filesystem;

namespace {

class AudioClipTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        Resources::SetRoot(dir.Path());
    }

    // The temporary stream closes at the end of its statement, so the bytes are on disk before a
    // following Load. An existing file is replaced.
    void Write(const std::string& relative, const std::string& bytes) {
        fs::create_directories((dir.Path() / relative).parent_path());
        std::ofstream(dir.Path() / relative, std::ios::binary) << bytes;
    }

    testing_support::TempDir dir;
};

TEST_F(AudioClipTest, APathIsTheFirstOfItsOggWaveAndMpegFiles) {
    // The lengths differ per file, so they also prove which one was read: a.ogg gives 11025 /
    // 22050 = 0.5 s where a.wav would give 1 s.
    const std::string ogg = OggPage(1, 0, VorbisIdentification(1, 22050)) + OggPage(1, 11025, "x");
    Write("Audio/a.ogg", ogg);
    Write("Audio/a.wav", WavBytes(8000, 1, 8000));
    Write("Audio/b.wav", WavBytes(8000, 1, 4000));
    Write("Audio/b.mp3", Mpeg1Frames(2));
    Write("Audio/c.mp3", Mpeg1Frames(2));

    const std::vector<std::tuple<const char*, AudioFormat, double>> expected = {
        {"Audio/a", AudioFormat::Ogg, 0.5},
        {"Audio/b", AudioFormat::Wav, 0.5},
        {"Audio/c", AudioFormat::Mp3, 2304.0 / 44100}};
    for (const auto& [path, format, length] : expected) {
        AudioClip::Ptr clip = AudioClip::Load(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->Name(), path);
        EXPECT_EQ(clip->Format(), format) << path;
        EXPECT_DOUBLE_EQ(clip->Length(), length) << path;
    }
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(AudioClipTest, ClipsAreKeptByPathUntilAReset) {
    Write("Audio/a.wav", WavBytes(8000, 1, 800));
    AudioClip::Ptr first = AudioClip::Load("Audio/a");
    ASSERT_NE(first, nullptr);
    // A file changed on disk is not read again while the clip is kept.
    Write("Audio/a.wav", WavBytes(8000, 1, 1600));
    EXPECT_EQ(AudioClip::Load("Audio/a"), first);
    Services::ResetAll();
    AudioClip::Ptr again = AudioClip::Load("Audio/a");
    ASSERT_NE(again, nullptr);
    // The old clip is still held by first, so its address cannot be reused and the inequality
    // really means a new object.
    EXPECT_NE(again, first);
    EXPECT_DOUBLE_EQ(again->Length(), 0.2);
}

TEST_F(AudioClipTest, AMissingClipIsNothingAndLogsNothing) {
    for (const char* path : {"Audio/none", "", "Audio", "Audio/none.ogg"}) {
        EXPECT_EQ(AudioClip::Load(path), nullptr) << path;
    }
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(AudioClipTest, AFileThatIsNoClipIsAnErrorEachTimeItIsAskedFor) {
    Write("Audio/broken.ogg", "not a sound at all");
    EXPECT_EQ(AudioClip::Load("Audio/broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("Audio/broken"), nullptr);
    const std::string line =
        "Audio clip \"Audio/broken\" could not be read: not an OGG, WAVE or MPEG audio file";
    // Two loads give two lines: the failure is reported again and not remembered.
    EXPECT_EQ(Log().Texts(LogLevel::Error), (std::vector<std::string>{line, line}));
}

}  // namespace
