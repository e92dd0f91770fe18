#include "engine/core/Resources.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        root = dir.Path() / "assets";
        Write(root / "Config" / "SlotConfig.json", R"({"a":1})");
        Write(root / "Levels" / "1.json", "{}");
        Write(root / "Levels" / "2.json", "{}");
        Write(root / "Levels" / "readme.md", "not a text asset");
        Write(dir.Path() / "secret.json", "outside");
        Resources::SetRoot(root);
    }

    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    testing_support::TempDir dir;
    fs::path root;
};

TEST_F(ResourcesTest, LoadsTextByPathWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("Config/SlotConfig"), R"({"a":1})");
    EXPECT_EQ(Resources::LoadText("Config/Missing"), std::nullopt);
    EXPECT_TRUE(Resources::TextExists("Levels/2"));
    EXPECT_EQ(Resources::CountTextAssets("Levels"), 2);
    EXPECT_EQ(Resources::CountTextAssets("Nowhere"), 0);
    EXPECT_TRUE(Log().Lines().empty()) << "a missing resource is the caller's to report";
}

TEST_F(ResourcesTest, RefusesEveryPathThatLeavesTheAssetRoot) {
    fs::create_symlink(dir.Path() / "secret.json", root / "Config" / "link.json");
    const std::string withNul("Config/SlotConfig\0x", 19);
    for (const std::string& path :
         {std::string("../secret"), std::string("Config/../../secret"), (dir.Path() / "secret").string(),
          std::string("/etc/passwd"), withNul, std::string("Config/link")}) {
        Log().Clear();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        ASSERT_EQ(Log().Texts(LogLevel::Error).size(), 1u) << path;
        EXPECT_EQ(Log().Texts(LogLevel::Error)[0].rfind("Resource path refused (", 0), 0u) << path;
    }
    EXPECT_EQ(Resources::CountTextAssets(".."), 0);
    // A path that wanders but normalises inside the root is an ordinary path.
    EXPECT_EQ(Resources::LoadText("Levels/../Config/SlotConfig"), R"({"a":1})");
}

TEST_F(ResourcesTest, AsynchronousLoadCompletesOnALaterFrame) {
    auto found = Resources::LoadTextAsync("Config/SlotConfig");
    auto missing = Resources::LoadTextAsync("Config/Missing");
    EXPECT_FALSE(found->IsDone());
    Frames(1);
    ASSERT_TRUE(found->IsDone());
    EXPECT_EQ(found->Asset(), R"({"a":1})");
    EXPECT_TRUE(missing->IsDone()) << "a missing resource still completes its request";
    EXPECT_EQ(missing->Asset(), std::nullopt);
}

}  // namespace
