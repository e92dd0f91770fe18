#pragma once

#include "puzzle/GameStatus.h"

// What the clears of a level earn: the level's score, the cash of each clear and the praise word
// of a large clear.
class LevelRewards {
public:
    // The praise for a clear of at least `from` colour blocks: its word, its sound and how much
    // the word is enlarged from its sprite's size.
    struct Praise {
        int from;
        const char* sprite;
        const char* sound;
        float factor;
    };

    // The cash a clear of score points pays.
    static double CashOf(int score);
    // The praise of a clear of colour colour blocks: the one of the largest `from` it reaches, or
    // nullptr below them all.
    static const Praise* PraiseFor(int colour);

    // The level's score so far.
    Quillon::Game::Common::GameStatus gameState;
};
