/*
 * Checks how a JSON asset becomes a C++ record, with a small settings struct as the sample type. A
 * test writes files below a temporary resource root, loads them by path without the extension, and
 * compares the record and the log. The loaders differ in strictness: a settings load carries on
 * past a bad or unknown member, while a table load with an unknown member gives nothing. The
 * asynchronous load needs a frame to run before its result can be read.
 */
#include "engine/core/Resources.h"
#include "engine/template/RecordAsset.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace settings {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
constexpr EnumMember<ScaleMode> SCALE_MODES[] = {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                                 {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}};
// The unnamed parameter carries only a type, which selects this overload. Keeping the function in
// the enum's own namespace lets argument-dependent lookup find it from generic code.
constexpr std::span<const EnumMember<ScaleMode>> EnumMembers(ScaleMode) { return SCALE_MODES; }

// The initializers are the defaults that a settings load leaves in place for a member that is
// omitted or does not fit.
struct FrameSettings {
    bool orthogonal = false;
    Vec2 designResolution{1280, 720};
    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float match = 1;
    Color maskColor{0, 0, 0, 0.5f};
    bool isBuiltinAudioListener = true;

    static const FieldSet<FrameSettings>& Fields() {
        // Built on the first call and shared afterwards. Range(0, 1) belongs to the field added
        // just before it, "match", so a new field must not be put between the two.
        static const auto fields = FieldSet<FrameSettings>()
                                       .Add("orthogonal", &FrameSettings::orthogonal)
                                       .Add("designResolution", &FrameSettings::designResolution)
                                       .Add("scaleMode", &FrameSettings::scaleMode)
                                       .Add("match", &FrameSettings::match)
                                       .Range(0, 1)
                                       .Add("maskColor", &FrameSettings::maskColor)
                                       .Add("isBuiltinAudioListener", &FrameSettings::isBuiltinAudioListener);
        return fields;
    }
};

}  // namespace settings

namespace {

using settings::FrameSettings;

class SettingsAssetTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // The root is a fresh folder, so an asset exists only if the test wrote it.
        Resources::SetRoot(dir.Path());
    }

    void Write(const std::string& path, const std::string& text) {
        // The folder is made first because an output stream does not create one. The stream is a
        // temporary, closed at the end of its statement, so the file is complete before a load
        // reads it.
        fs::create_directories((dir.Path() / path).parent_path());
        std::ofstream(dir.Path() / (path + ".json")) << text;
    }

    testing_support::TempDir dir;
};

TEST_F(SettingsAssetTest, OmittedMembersGetDefaultsAndFaultsAreLoggedNotFatal) {
    Write("BaseConfig", R"({"designResolution": [720, 1280], "scaleMode": "ScaleWithScreenSize",
                            "match": "width", "colour": 1})");
    auto loaded = RecordAsset::LoadSettings<FrameSettings>("BaseConfig");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->designResolution, (Vec2{720, 1280}));
    EXPECT_EQ(loaded->scaleMode, settings::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(loaded->match, 1) << "a member that does not fit keeps its default";
    EXPECT_FALSE(loaded->orthogonal);
    EXPECT_EQ(loaded->maskColor, (Color{0, 0, 0, 0.5f}));
    EXPECT_TRUE(loaded->isBuiltinAudioListener);
    // A value of the wrong type is an error and an unknown name only a warning; neither stops the
    // settings load.
    EXPECT_EQ(Log().Texts(LogLevel::Error),
              std::vector<std::string>{
                  R"(Settings "BaseConfig": member "match": expected a number, found "width")"});
    EXPECT_EQ(Log().Texts(LogLevel::Warning),
              std::vector<std::string>{R"(Settings "BaseConfig": unknown member "colour")"});
}

TEST_F(SettingsAssetTest, AMissingOrUnreadableAssetIsNothing) {
    Write("Broken", "{");
    // This test wrote no "BaseConfig", so the load fails on the missing file, while "Broken" fails
    // in the parser.
    EXPECT_FALSE(RecordAsset::LoadSettings<FrameSettings>("BaseConfig"));
    EXPECT_FALSE(RecordAsset::LoadSettings<FrameSettings>("Broken"));
    const auto errors = Log().Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], R"(Settings "BaseConfig": no such asset)");
    // rfind from position 0 can match only at the start, which makes this a prefix test. The
    // parser's own wording after the bracket is left open.
    EXPECT_EQ(errors[1].rfind(R"(Settings "Broken": not JSON ()", 0), 0u);
}

TEST_F(SettingsAssetTest, ATableWithAnyIssueIsRefused) {
    Write("Config/Frame", R"({"match": 0.5, "extra": true})");
    // The kind of fault that a settings load only warns about is logged here as an error and costs
    // the whole table, although "match" is good.
    EXPECT_FALSE(RecordAsset::LoadTable<FrameSettings>("Config/Frame"));
    EXPECT_EQ(Log().Texts(LogLevel::Error),
              std::vector<std::string>{R"(Table "Config/Frame": unknown member "extra")"});
    // Loading the same path again reads the corrected file, so the refusal was not remembered.
    Write("Config/Frame", R"({"match": 0.5})");
    auto table = RecordAsset::LoadTable<FrameSettings>("Config/Frame");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->match, 0.5f);
}

TEST_F(SettingsAssetTest, AsynchronousLoadCompletesOnALaterFrame) {
    Write("BaseConfig", R"({"orthogonal": true})");
    auto request = RecordAsset::LoadSettingsAsync<FrameSettings>("BaseConfig");
    // Not done yet even though the file is already there; callers must be ready to wait for a
    // frame.
    EXPECT_FALSE(request->IsDone());
    Frames(1);
    ASSERT_TRUE(request->IsDone());
    ASSERT_TRUE(request->Asset());
    EXPECT_TRUE(request->Asset()->orthogonal);
}

}  // namespace
