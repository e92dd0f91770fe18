#pragma once

namespace Quillon::Game::Common {

// The running state of one level: the points credited so far.
struct GameStatus {
    int score = 0;

    void Reset() { score = 0; }
};

}  // namespace Quillon::Game::Common
