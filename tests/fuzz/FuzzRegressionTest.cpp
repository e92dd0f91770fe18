#include "tests/fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace fuzz {

// Names a target in test names and messages.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

}  // namespace fuzz

namespace {

// The files of a folder under tests/fuzz, in name order; none when it is missing.
std::vector<std::filesystem::path> FilesOf(const std::string& folder, std::string_view target) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path dir = std::filesystem::path("tests/fuzz") / folder / target;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzReplayTest : public testing::TestWithParam<fuzz::Target> {};

// A kept input that once broke a target, and every seed, goes through it again; a broken
// property stops the program with its name.
TEST_P(FuzzReplayTest, KeptInputsAndSeedsHoldEveryProperty) {
    const fuzz::Target& target = GetParam();
    for (const std::string folder : {"regressions", "corpus"}) {
        for (const std::filesystem::path& file : FilesOf(folder, target.name)) {
            SCOPED_TRACE(file.string());
            const std::string bytes = Bytes(file);
            EXPECT_EQ(target.entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest,
                         testing::ValuesIn(fuzz::Targets().begin(), fuzz::Targets().end()),
                         [](const testing::TestParamInfo<fuzz::Target>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
