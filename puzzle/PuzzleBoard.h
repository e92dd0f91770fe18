#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace engine {
class SceneObject;
}

// Where play on the puzzle board stands: whether a level runs, whether the board takes a tap now,
// and the group the last check found for the hint.
struct PuzzleBoard {
    using Cells = std::vector<engine::Ref<engine::SceneObject>>;

    bool gameStarted = false;
    bool gameFinished = false;
    // Another view is open over the puzzle.
    bool gamePause = false;
    // A tap is being handled: a clear, a booster, or the change-all's moves.
    bool isClickBlock = false;
    // A clear (of a group or by the bomb) runs until the board has settled.
    bool isPlayBlockDes = false;
    // The group the last check found, in layers from its seed; suggestedCell while it still holds.
    std::vector<Cells> suggestedCells;
    bool suggestedCell = false;
    // The size of a cell, from the elements placed.
    float cellWidth = 0;
    float cellHeight = 0;

    // A level runs unpaused and no tap is being handled.
    bool TakesTap() const {
        return !isClickBlock && !isPlayBlockDes && gameStarted && !gameFinished && !gamePause;
    }
    // A board is being built: no level runs and no group is known; a pause stays.
    void Restart() {
        gameStarted = false;
        gameFinished = false;
        isClickBlock = false;
        isPlayBlockDes = false;
        suggestedCells.clear();
        suggestedCell = false;
    }
};
