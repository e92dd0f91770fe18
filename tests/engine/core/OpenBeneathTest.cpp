/*
 * Runs the same checks on OpenBeneath and OpenBeneathByWalk, which open a path relative to a
 * folder descriptor and must agree on both contents and error numbers. The fixture builds a folder
 * with two files and puts a third file beside it, outside the folder. One test goes through a
 * fixed table of links and paths, and the other opens a link while a second thread keeps changing
 * its target. The function under test comes from GetParam, filled in by the instantiation at the
 * end.
 */
#include "engine/core/OpenBeneath.h"
#include "tests/support/TestSupport.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// One way of opening below a folder; both keep one contract, and each test runs with each.
struct Opener {
    const char* name;
    BeneathOpen (*open)(int, const fs::path&);
};

// GoogleTest finds this through the argument's namespace and uses it to print the parameter;
// otherwise it would show the raw bytes of the struct.
void PrintTo(const Opener& opener, std::ostream* out) { *out << opener.name; }

class OpenBeneathTest : public testing::TestWithParam<Opener> {
protected:
    void SetUp() override {
        root = dir.Path() / "root";
        Write(root / "Config" / "SlotConfig.json", "inside");
        Write(root / "Levels" / "1.json", "level");
        Write(dir.Path() / "secret.json", "outside");
        // O_PATH gives a descriptor that cannot be read and serves only as a starting point for
        // lookups. The folder must exist by now, which the writes above ensure.
        folder = UniqueFd(open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(folder);
    }

    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // The target is stored as given and looked up from the link's own folder, so
    // "../Levels/1.json" inside Config means Levels/1.json below root. It need not exist.
    void Link(const fs::path& target, const std::string& link) const {
        fs::create_symlink(target, root / link);
    }

    // The text of what opened, or "errno N" when nothing did.
    std::string Open(const fs::path& relative) const {
        BeneathOpen opened = GetParam().open(folder.Get(), relative);
        if (!opened.fd) return "errno " + std::to_string(opened.error);
        std::string text(64, '\0');
        const ssize_t count = read(opened.fd.Get(), text.data(), text.size());
        // A failed read gives an empty string, which matches no expected text. The 64 bytes are
        // ample for the short texts written in SetUp.
        text.resize(count < 0 ? 0 : static_cast<size_t>(count));
        return text;
    }

    static std::string Errno(int error) { return "errno " + std::to_string(error); }

    // Members are destroyed in reverse order, so folder goes before the directory it refers to.
    testing_support::TempDir dir;
    fs::path root;
    UniqueFd folder;
};

TEST_P(OpenBeneathTest, FollowsLinksThatStayBelowAndRefusesEveryWayOut) {
    Link("SlotConfig.json", "Config/alias.json");
    Link("../Levels/1.json", "Config/level.json");
    Link("Config", "Shared");
    Link("../../secret.json", "Config/out.json");
    Link(dir.Path() / "secret.json", "Config/absolute.json");
    Link(root / "Config" / "SlotConfig.json", "Config/absoluteInside.json");
    Link("..", "Up");
    Link("loop.json", "Config/loop.json");
    Link("gone.json", "Config/dangling.json");
    // What counts is whether the lookup ever leaves the folder. "Shared/../Levels/1.json" goes
    // through Config back up to root and is fine, while Up leads above root and gives EXDEV. An
    // absolute link is refused even when its target lies inside, because its lookup starts at the
    // file system's root.
    const struct {
        const char* path;
        std::string expected;
    } cases[] = {
        {"Config/SlotConfig.json", "inside"},
        {"Config/alias.json", "inside"},
        {"Config/level.json", "level"},
        {"Shared/SlotConfig.json", "inside"},
        {"Shared/../Levels/1.json", "level"},
        {"Config/out.json", Errno(EXDEV)},
        {"Config/absolute.json", Errno(EXDEV)},
        {"Config/absoluteInside.json", Errno(EXDEV)},
        {"Up/secret.json", Errno(EXDEV)},
        {"../secret.json", Errno(EXDEV)},
        {"Levels/../../secret.json", Errno(EXDEV)},
        {"/etc/passwd", Errno(EXDEV)},
        {"Config/Missing.json", Errno(ENOENT)},
        {"Config/dangling.json", Errno(ENOENT)},
        {"Config/SlotConfig.json/x", Errno(ENOTDIR)},
        {"Config/loop.json", Errno(ELOOP)},
    };
    for (const auto& c : cases) EXPECT_EQ(Open(c.path), c.expected) << c.path;
}

// A link swapped between a file below the folder and one outside it, as fast as the other
// thread can, is never opened while it points outside.
TEST_P(OpenBeneathTest, ALinkSwappedOutsideDuringTheOpenIsNeverFollowed) {
    Link("SlotConfig.json", "Config/swap.json");
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        const fs::path swap = root / "Config" / "swap.json";
        const fs::path next = root / "Config" / "next.json";
        // The overloads taking an error code do not throw; an exception leaving the thread's
        // function would end the whole test program.
        std::error_code ec;
        for (bool outside = true; !stop.load(); outside = !outside) {
            // Creating a link fails if the name is taken, so a leftover is removed first. The
            // rename then replaces swap.json in one step, so each open finds one link or the other
            // and never a gap.
            fs::remove(next, ec);
            const fs::path target = outside ? "../../secret.json" : "SlotConfig.json";
            fs::create_symlink(target, next, ec);
            fs::rename(next, swap, ec);
        }
    });
    int inside = 0;
    int escaped = 0;
    // Opens that end in an error count as neither, since a refusal is a proper answer while the
    // link points outside.
    for (int i = 0; i < 4000; ++i) {
        const std::string text = Open("Config/swap.json");
        inside += text == "inside";
        escaped += text == "outside";
    }
    stop = true;
    // The thread uses locals of this test by reference, and destroying a std::thread that was not
    // joined terminates the program.
    swapper.join();
    EXPECT_EQ(escaped, 0) << "opened outside the folder; inside " << inside << " times";
}

INSTANTIATE_TEST_SUITE_P(Ways, OpenBeneathTest,
                         testing::Values(Opener{"openat2", &OpenBeneath}, Opener{"walk", &OpenBeneathByWalk}),
                         [](const testing::TestParamInfo<Opener>& way) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores.
                             return std::string(way.param.name);
                         });

}  // namespace
