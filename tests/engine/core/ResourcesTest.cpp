/*
 * Checks how Resources turns asset paths into file contents and keeps them inside the asset root.
 * The fixture builds a small asset tree with a file called secret.json just outside it, and tests
 * try to reach that file through "..", absolute paths and links. A refused path must give nothing
 * and log an error, while a missing asset gives nothing silently. A derived fixture lays a second
 * folder over the root and repeats the checks for both; it must set the overlay after the root,
 * because setting the root removes the overlay.
 */
#include "engine/core/Resources.h"
#include "tests/support/TestSupport.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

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
        // Lies next to the root, not in it. Its text "outside" in a result means that a load
        // escaped.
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
    // Two, because readme.md in the same folder is not counted.
    EXPECT_EQ(Resources::CountTextAssets("Levels"), 2);
    EXPECT_EQ(Resources::CountTextAssets("Nowhere"), 0);
    EXPECT_TRUE(Log().Lines().empty()) << "a missing resource is the caller's to report";
}

TEST_F(ResourcesTest, RefusesEveryPathThatLeavesTheAssetRoot) {
    fs::create_symlink(dir.Path() / "secret.json", root / "Config" / "link.json");
    // 19 bytes: the 17 of "Config/SlotConfig", a NUL and an "x". Cut at the NUL, the path would
    // name an existing asset, so it has to be refused as a whole.
    const std::string withNul("Config/SlotConfig\0x", 19);
    for (const std::string& path :
         {std::string("../secret"), std::string("Config/../../secret"), (dir.Path() / "secret").string(),
          std::string("/etc/passwd"), withNul, std::string("Config/link")}) {
        // Cleared for each path, so that exactly one refusal is counted for each.
        Log().Clear();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        ASSERT_EQ(Log().Texts(LogLevel::Error).size(), 1u) << path;
        EXPECT_EQ(Log().Texts(LogLevel::Error)[0].rfind("Resource path refused (", 0), 0u) << path;
    }
    EXPECT_EQ(Resources::CountTextAssets(".."), 0);
    // A path that wanders but normalises inside the root is an ordinary path.
    EXPECT_EQ(Resources::LoadText("Levels/../Config/SlotConfig"), R"({"a":1})");
}

TEST_F(ResourcesTest, LinksThatStayInsideTheRootStillLoad) {
    // A relative link target is resolved from the folder of the link, so "../Levels/1.json" in
    // Config leads to Levels in the root.
    fs::create_symlink("SlotConfig.json", root / "Config" / "alias.json");
    fs::create_symlink("Config", root / "Shared");
    fs::create_symlink("../Levels/1.json", root / "Config" / "level.json");
    EXPECT_EQ(Resources::LoadText("Config/alias"), R"({"a":1})");
    EXPECT_EQ(Resources::LoadText("Shared/SlotConfig"), R"({"a":1})");
    EXPECT_EQ(Resources::LoadText("Config/level"), "{}");
    // Resolve gives the path as it was asked for, with the links still in it, and not the file
    // they lead to.
    EXPECT_EQ(Resources::Resolve("Shared/alias", {".json"}), root / "Shared" / "alias.json");
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(ResourcesTest, LoadsTheBytesOfAnyAssetWithTheFirstExtensionThatExists) {
    // The length 5 keeps the NUL and the byte 0xFF after it, which shows that the bytes come back
    // unchanged.
    Write(root / "Audio" / "click.ogg", std::string("Ogg\0\xff", 5));
    EXPECT_EQ(Resources::LoadBytes("Audio/click", {".wav", ".ogg"}), std::string("Ogg\0\xff", 5));
    EXPECT_EQ(Resources::LoadBytes("Audio/click", {".wav"}), std::nullopt);
    // With an empty extension the name matches the folder Audio itself.
    EXPECT_EQ(Resources::LoadBytes("Audio", {""}), std::nullopt) << "a folder is no asset";
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(ResourcesTest, AResolvedFileIsReadAgainOnlyWhileItStaysInside) {
    const auto file = Resources::Resolve("Config/SlotConfig", {".json"});
    ASSERT_TRUE(file);
    EXPECT_EQ(Resources::ReadResolvedFile(*file), R"({"a":1})");
    // The second argument limits the bytes read: the first four of {"a":1} are {"a".
    EXPECT_EQ(Resources::ReadResolvedFile(*file, 4), R"({"a")");
    EXPECT_TRUE(Log().Lines().empty());

    // Swapped for a link to outside after it was resolved.
    fs::remove(*file);
    fs::create_symlink(dir.Path() / "secret.json", *file);
    // The path is the one that passed Resolve, so the check has to be made again at the time of
    // reading.
    EXPECT_EQ(Resources::ReadResolvedFile(*file), std::nullopt);
    for (const fs::path& outside : {dir.Path() / "secret.json", root / ".." / "secret.json"})
        EXPECT_EQ(Resources::ReadResolvedFile(outside), std::nullopt) << outside;
    const auto errors = Log().Texts(LogLevel::Error);
    // One for the swapped link and one for each of the two outside paths.
    ASSERT_EQ(errors.size(), 3u);
    for (const std::string& error : errors) EXPECT_EQ(error.rfind("Resource path refused (", 0), 0u) << error;
}

// A link swapped between an inside file and an outside one while loads run: what was opened is
// what was checked, so no load ever returns the outside file.
TEST_F(ResourcesTest, ALinkSwappedOutsideDuringLoadsIsNeverRead) {
    const fs::path swap = root / "Config" / "Swap.json";
    const fs::path next = root / "Config" / "Next.json";
    fs::create_symlink("SlotConfig.json", swap);
    std::atomic<bool> stop{false};
    // Each new link is made under another name and then renamed over the old one. The rename
    // replaces it in one step, so a load meets either the inside link or the outside one. Errors
    // go into ec because an exception leaving the thread would end the program.
    std::thread swapper([&] {
        std::error_code ec;
        for (bool outside = true; !stop.load(); outside = !outside) {
            fs::remove(next, ec);
            fs::create_symlink(outside ? dir.Path() / "secret.json" : fs::path("SlotConfig.json"), next, ec);
            fs::rename(next, swap, ec);
        }
    });
    int inside = 0;
    int escaped = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto text = Resources::LoadText("Config/Swap");
        // An empty result equals neither text, so a refused load adds to neither count.
        inside += text == R"({"a":1})";
        escaped += text == "outside";
    }
    // No ASSERT may stand between the start of the thread and the join: it would return early and
    // destroy a running thread, which ends the program.
    stop = true;
    swapper.join();
    EXPECT_EQ(escaped, 0) << "read outside the asset root; inside " << inside << " times";
    for (const std::string& error : Log().Texts(LogLevel::Error))
        ASSERT_EQ(error.rfind("Resource path refused (", 0), 0u) << error;
}

// A test's own few files laid over the shipped assets.
class ResourceOverlayTest : public ResourcesTest {
protected:
    void SetUp() override {
        // Must come first: it creates the root and calls SetRoot, which would remove an overlay
        // set earlier.
        ResourcesTest::SetUp();
        overlay = dir.Path() / "overlay";
        Write(overlay / "Levels" / "2.json", R"({"mine":2})");
        Write(overlay / "Levels" / "3.json", R"({"mine":3})");
        Write(overlay / "Config" / "Only.txt", "overlay text");
        Resources::SetOverlay(overlay);
    }

    fs::path overlay;
};

TEST_F(ResourceOverlayTest, APathTheOverlayHasIsReadThereAndAnyOtherFromTheRoot) {
    EXPECT_EQ(Resources::LoadText("Levels/2"), R"({"mine":2})");
    EXPECT_EQ(Resources::LoadText("Levels/1"), "{}");
    EXPECT_EQ(Resources::LoadText("Config/SlotConfig"), R"({"a":1})");
    EXPECT_EQ(Resources::LoadText("Config/Only"), "overlay text");
    EXPECT_EQ(Resources::Root(), root) << "the root stays the shipped one";
    // 2.json exists in both folders but is counted once.
    EXPECT_EQ(Resources::CountTextAssets("Levels"), 3) << "1 from the root, 2 from both, 3 from the overlay";

    const auto mine = Resources::Resolve("Levels/2", {".json"});
    const auto shipped = Resources::Resolve("Levels/1", {".json"});
    ASSERT_TRUE(mine && shipped);
    EXPECT_EQ(*mine, overlay / "Levels" / "2.json");
    EXPECT_EQ(*shipped, root / "Levels" / "1.json");
    EXPECT_EQ(Resources::ReadResolvedFile(*mine), R"({"mine":2})");
    EXPECT_EQ(Resources::ReadResolvedFile(*shipped), "{}");
    // A folder found in both places resolves to the one in the overlay.
    EXPECT_EQ(Resources::ResolveFolder("Levels"), overlay / "Levels");
    EXPECT_TRUE(Log().Lines().empty());

    Resources::SetRoot(root);
    EXPECT_EQ(Resources::LoadText("Levels/2"), "{}") << "setting the root takes the overlay away";
    EXPECT_EQ(Resources::LoadText("Config/Only"), std::nullopt);
}

TEST_F(ResourceOverlayTest, NoPathLeavesEitherFolderAndARefusalInTheOverlayReadsNothingElse) {
    // A link of the overlay into the root is as much outside the overlay as any other place.
    fs::create_symlink(root / "Config" / "SlotConfig.json", overlay / "Config" / "SlotConfig.json");
    // The root has a proper Levels/1.json, yet the load must fail: a refusal in the overlay does
    // not fall back to the root.
    fs::create_symlink(dir.Path() / "secret.json", overlay / "Levels" / "1.json");
    fs::create_symlink(dir.Path(), overlay / "Up");
    // "../overlay/Levels/2" ends inside the overlay but steps out of it on the way, and is refused
    // like the others.
    for (const std::string& path :
         {std::string("../secret"), std::string("Levels/../../secret"), std::string("../overlay/Levels/2"),
          std::string("Config/SlotConfig"), std::string("Levels/1")}) {
        Log().Clear();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        ASSERT_EQ(Log().Texts(LogLevel::Error).size(), 1u) << path;
        EXPECT_EQ(Log().Texts(LogLevel::Error)[0].rfind("Resource path refused (", 0), 0u) << path;
    }
    Log().Clear();
    EXPECT_EQ(Resources::CountTextAssets("Up"), 0);
    EXPECT_EQ(Resources::ReadResolvedFile(dir.Path() / "secret.json"), std::nullopt);
    EXPECT_EQ(Resources::ReadResolvedFile(overlay / "Up" / "secret.json"), std::nullopt);
    const auto errors = Log().Texts(LogLevel::Error);
    // One from counting through the link "Up" and two from the reads.
    ASSERT_EQ(errors.size(), 3u);
    for (const std::string& error : errors) EXPECT_EQ(error.rfind("Resource path refused (", 0), 0u) << error;
}

TEST_F(ResourcesTest, AsynchronousLoadCompletesOnALaterFrame) {
    auto found = Resources::LoadTextAsync("Config/SlotConfig");
    auto missing = Resources::LoadTextAsync("Config/Missing");
    // The request is still open right after the call, although the file exists; it completes once
    // a frame has run.
    EXPECT_FALSE(found->IsDone());
    Frames(1);
    ASSERT_TRUE(found->IsDone());
    EXPECT_EQ(found->Asset(), R"({"a":1})");
    EXPECT_TRUE(missing->IsDone()) << "a missing resource still completes its request";
    EXPECT_EQ(missing->Asset(), std::nullopt);
}

}  // namespace
