/*
 * Chooses the path from the environment alone and creates nothing; a variable set to an empty
 * string counts as unset.
 */
#include "app/DataFolder.h"

#include <cstdlib>

namespace app {

std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "pim-games";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "pim-games";
    return std::filesystem::path("pim-games-data");
}

}  // namespace app
