#pragma once

namespace Quillon::Game::Common {

// Makes the puzzle's components, and the shared reward pieces its views hold, known to templates
// (once; later calls do nothing).
void RegisterPuzzleComponents();

}  // namespace Quillon::Game::Common
