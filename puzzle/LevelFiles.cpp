#include "puzzle/LevelFiles.h"

namespace Quillon::Game::Common {

int LevelFileNumber(int level) {
    if (level <= 100) return level;
    // In 64 bits: level - 100 cannot overflow for any int level.
    const auto r = static_cast<int>((static_cast<long long>(level) - 100) % 80);
    return r == 0 ? 100 : r + 19;
}

std::string LevelFilePath(int level) { return "Levels/" + std::to_string(LevelFileNumber(level)); }

}  // namespace Quillon::Game::Common
