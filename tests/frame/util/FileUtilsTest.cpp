/*
 * Loads small JSON files through a typed mapper and checks the results, along with file existence
 * and a folder's file count. The fixture writes the files under Levels in a temporary folder and
 * then makes that folder the resource root, so names such as Levels/good resolve without their
 * .json ending. What the mapper reports as a warning comes back from the loader as an error
 * prefixed with the asset name.
 */
#include "engine/core/Resources.h"
#include "frame/util/FileUtils.h"
#include "tests/support/TestSupport.h"

#include <fstream>

using Quillon::Core::FileUtils;
using Quillon::Core::JsonMapper;

namespace {

struct Settings {
    int rows = 0;
};

// Maps {"rows": n}; any other member or a wrong type is a warning.
const JsonMapper<Settings> MAP_SETTINGS = [](const engine::Json& json, Settings& out,
                                             std::vector<std::string>& warnings) {
    for (const auto& [key, value] : json.items()) {
        if (key == "rows" && value.is_number_integer()) out.rows = value.get<int>();
        else warnings.push_back("unexpected member \"" + key + "\"");
    }
};

class FileUtilsTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // extra is valid JSON that the mapper objects to, while broken ends after the colon and
        // fails in parsing.
        for (auto [name, text] : {std::pair{"good", R"({"rows": 9})"},
                                  {"extra", R"({"rows": 9, "cols": 1})"},
                                  {"broken", R"({"rows": )"}}) {
            std::filesystem::create_directories(dir.Path() / "Levels");
            std::ofstream(dir.Path() / "Levels" / (std::string(name) + ".json")) << text;
        }
        engine::Resources::SetRoot(dir.Path());
    }
    testing_support::TempDir dir;
};

TEST_F(FileUtilsTest, LoadsAFileAndTreatsEveryWarningOrParseFailureAsAnError) {
    auto good = FileUtils::LoadJsonFile(MAP_SETTINGS, "Levels/good");
    ASSERT_TRUE(good);
    EXPECT_EQ(good.value->rows, 9);

    auto extra = FileUtils::LoadJsonFile(MAP_SETTINGS, "Levels/extra");
    EXPECT_FALSE(extra);
    EXPECT_EQ(extra.error, "Levels/extra: unexpected member \"cols\"");

    EXPECT_FALSE(FileUtils::LoadJsonFile(MAP_SETTINGS, "Levels/broken"));
    auto missing = FileUtils::LoadJsonFile(MAP_SETTINGS, "Levels/none");
    EXPECT_EQ(missing.error, "Levels/none: no such text asset");

    EXPECT_TRUE(FileUtils::FileExists("Levels/good"));
    EXPECT_FALSE(FileUtils::FileExists("Levels/none"));
    // loadFileLength counts the files in the folder, here the three from SetUp, not bytes.
    EXPECT_EQ(FileUtils::loadFileLength("Levels"), 3);
}

}  // namespace
