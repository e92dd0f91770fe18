#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/FuzzTargets.h"

#include "puzzle/LevelConfig.h"
#include "tools/level_check/LevelCheck.h"

#include <vector>

namespace fuzz {

int LevelEntry(const uint8_t* data, size_t size) {
    using Quillon::Game::Common::GameConfig;
    using Quillon::Game::Common::LevelConfig;
    ResetModule();
    PutAsset("Levels/fuzz.json", Text(data, size));
    const auto level = LevelConfig::Load("Levels/fuzz");
    if (!level) {
        Require(!level.error.empty(), "a refused level says why");
        return 0;
    }
    RequireRoundTrip(*level.value, "a level");
    // A board of a loaded level is built and played out as the level checker plays it; the
    // largest boards are left to the size rules, so that one input stays fast.
    constexpr int PLAYED_CELLS = 24 * 24;
    if (level.value->width > 0 && level.value->height > 0 &&
        level.value->width <= PLAYED_CELLS / level.value->height) {
        std::vector<std::string> faults;
        if (auto board = level_check::BuildBoard(*level.value, faults)) {
            Require(level_check::GreedyScore(*board, GameConfig{}) >= 0, "a played level scores at least 0");
        } else {
            Require(!faults.empty(), "a board that cannot be built says why");
        }
    }
    return 0;
}

}  // namespace fuzz

#ifdef PIM_FUZZ_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::LevelEntry(data, size);
}
#endif
