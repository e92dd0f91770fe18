/*
 * Takes an audio source from its JSON description to a playing component. The fixture writes a
 * short WAV file and makes its directory the resource root, so that a clip can be found by path.
 * The template is compiled from parsed JSON, instantiated into a scene object, and run for a frame
 * before playback is checked. A second template names a clip that does not exist, which must be
 * logged as an error while compilation still returns a template.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

class AudioTemplateTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // One second of silence as a clip under the test's own root.
        std::string wav = "RIFF";
        // Appends the lowest byte first, the order a RIFF file uses: put(16000, 4) writes 80 3E 00
        // 00.
        const auto put = [&wav](uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) wav += static_cast<char>((value >> (8 * i)) & 0xFF);
        };
        // The RIFF size counts what follows it: 4 bytes of WAVE, 8 + 16 for the format chunk and 8
        // for the data header make 36, plus 16000 bytes of samples.
        put(36 + 16000, 4);
        wav += "WAVEfmt ";
        put(16, 4);
        // PCM, one channel, 8000 samples a second, 16000 bytes a second, 2 bytes a frame, 16 bits
        // a sample. These must agree with each other, and they make 16000 data bytes last exactly
        // the one second the test expects.
        put(1, 2);
        put(1, 2);
        put(8000, 4);
        put(16000, 4);
        put(2, 2);
        put(16, 2);
        wav += "data";
        put(16000, 4);
        wav += std::string(16000, '\0');
        std::filesystem::create_directories(dir.Path() / "Audio");
        std::ofstream(dir.Path() / "Audio/tone.wav", std::ios::binary) << wav;
        Resources::SetRoot(dir.Path());
    }

    testing_support::TempDir dir;
};

TEST_F(AudioTemplateTest, ATemplateSetsASourceAndBindsItsMethods) {
    // The button stands before the source it names, so its binding must resolve to a component
    // listed later.
    const auto document = ParseJson(R"({"name": "Speaker", "components": [
        {"type": "AudioListener"},
        {"type": "Button", "onClick": [{"target": "", "component": "AudioSource", "method": "Pause"}]},
        {"type": "AudioSource", "clip": "Audio/tone", "loop": true, "pitch": 2, "volume": 0.5, "mute": true,
         "priority": 10, "spatialBlend": 1, "playOnAwake": true}]})");
    ASSERT_TRUE(document);
    TemplatePtr speaker = Templates::Compile("Prefabs/Speaker", *document);
    ASSERT_NE(speaker, nullptr) << testing::PrintToString(Log().Texts(LogLevel::Error));
    ASSERT_EQ(speaker->NamedResources().size(), 1u);
    // The clip is named without its extension, while the file on disk is Audio/tone.wav.
    EXPECT_EQ(speaker->NamedResources()[0].path, "Audio/tone");
    SceneObject* root = speaker->Instantiate();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<AudioListener>(), nullptr);
    auto* source = root->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_DOUBLE_EQ(source->Clip()->Length(), 1.0);
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->Pitch(), 2);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_TRUE(source->Mute());
    EXPECT_EQ(source->Priority(), 10);
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 1);
    // Play on awake is checked after one frame has run.
    Frames(1);
    EXPECT_TRUE(source->IsPlaying()) << "played on awake";
    // Raising the event by hand stands in for a click and must reach Pause on the source through
    // the binding.
    root->GetComponent<Button>()->onClick.Raise();
    EXPECT_TRUE(source->IsPaused());
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(AudioTemplateTest, AClipThatIsNotThereIsReportedMissing) {
    const auto document =
        ParseJson(R"({"name": "Speaker", "components": [{"type": "AudioSource", "clip": "Audio/none"}]})");
    ASSERT_TRUE(document);
    TemplatePtr speaker = Templates::Compile("Prefabs/Speaker", *document);
    ASSERT_NE(speaker, nullptr);
    EXPECT_EQ(Log().Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "Template \"Prefabs/Speaker\": field \"clip\" of component \"AudioSource\" at "
                  "\"Speaker\": no audio clip \"Audio/none\""}));
}

}  // namespace
