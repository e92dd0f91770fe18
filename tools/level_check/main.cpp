// Checks every shipped level file by the rules play starts a level by: it loads within the size
// and board bounds, each tile maps to a board element, the board starts
// with a group; prints one line per level with the scores of a greedy play and of a beam search,
// which show the difficulty curve. Exits 1 on any fault.
//   pim_level_check [ASSET_ROOT]   (default: PIM_ASSET_ROOT, else ./assets)
#include "engine/core/Resources.h"
#include "tools/level_check/LevelCheck.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc > 1) engine::Resources::SetRoot(argv[1]);
    int faults = 0;
    for (const level_check::LevelReport& report : level_check::CheckLevels()) {
        std::printf("%s\n", level_check::FormatReport(report).c_str());
        faults += static_cast<int>(report.faults.size());
    }
    if (faults > 0) std::fprintf(stderr, "%d fault(s)\n", faults);
    return faults > 0 ? 1 : 0;
}
