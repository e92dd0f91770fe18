#pragma once

namespace Quillon::Game::Common {

// Makes the puzzle's components known to templates (once; later calls do nothing).
void RegisterPuzzleComponents();

}  // namespace Quillon::Game::Common
