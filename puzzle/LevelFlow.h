#pragma once

// The clock of a level's reward popups, ticked once a second of unpaused play: the seconds played
// and the colour blocks cleared since the last popup decide when the accumulated-clear reward and
// the lucky wheel are offered, and every thirtieth tick the mascot plays.
class LevelFlow {
public:
    // What one tick makes due.
    struct Due {
        bool commonReward = false;
        bool wheel = false;
        bool mascot = false;
        bool operator==(const Due&) const = default;
    };

    // One tick of a running, unpaused level. clearing: a clear is under way, which holds both
    // popups back; boardTakesPopup: a popup may cover the board now. A popup due on a board that
    // cannot take it is counted as offered, but the first accumulated reward stays to come.
    Due Tick(bool clearing, bool boardTakesPopup);

    // The seconds of a popup cycle: the first accumulated reward comes in its second half.
    int gameStayTime = 50;
    // Seconds of unpaused play since the last popup fired.
    double curStayTime = 0;
    // Colour blocks cleared since the last popup fired.
    int destroyBlock = 0;
    // The first accumulated-clear reward of this view is still to come.
    bool isFirstReward = true;
    // The last popup that fired was the accumulated-clear reward, or the lucky wheel.
    bool commonReward = false;
    bool turnTabReward = false;
    // Ticks since the mascot last played.
    int rabbitTime = 0;
};
