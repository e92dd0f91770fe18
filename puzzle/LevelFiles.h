#pragma once

#include <string>

namespace Quillon::Game::Common {

// The level file a level number plays: files 1 to 100 once in order, then from level 101 on a
// cycle of 80 through files 20 to 98 and 100 (file 99 only ever at level 99).
int LevelFileNumber(int level);

// The resource path of that file, "Levels/<n>".
std::string LevelFilePath(int level);

}  // namespace Quillon::Game::Common
