#pragma once

#include <filesystem>

namespace app {

// The per-user folder of saved state: $XDG_DATA_HOME/pim-games, else ~/.local/share/pim-games,
// else a folder beside the working directory.
std::filesystem::path DefaultDataFolder();

}  // namespace app
