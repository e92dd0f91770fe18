/*
 * Counts seconds and cleared blocks to decide when each popup and the mascot are due.
 */
#include "puzzle/LevelFlow.h"

namespace {

constexpr int POPUP_BLOCKS = 3;
constexpr int RABBIT_TICKS = 30;

}  // namespace

LevelFlow::Due LevelFlow::Tick(bool clearing, bool boardTakesPopup) {
    Due due;
    // Integer halving: 25 of 50.
    const int halfSeconds = gameStayTime / 2;
    const double half = static_cast<double>(halfSeconds);
    const double full = static_cast<double>(gameStayTime);
    curStayTime += 1;
    const bool cleared = destroyBlock >= POPUP_BLOCKS && !clearing;
    // With a cycle of 50, the first reward is due from 25 to 49 seconds, later ones from 50 on.
    const bool commonDue = isFirstReward ? half <= curStayTime && curStayTime < full : curStayTime >= full;
    if (commonDue && cleared && !commonReward) {
        commonReward = true;
        turnTabReward = false;
        curStayTime = 0;
        destroyBlock = 0;
        if (boardTakesPopup) {
            due.commonReward = true;
            isFirstReward = false;
        }
    }
    // The branch above zeroes destroyBlock, so one tick never makes both popups due. A clear only
    // delays the wheel, as the counters keep their values.
    if (curStayTime >= full && destroyBlock >= POPUP_BLOCKS && !turnTabReward && !clearing) {
        commonReward = false;
        turnTabReward = true;
        curStayTime = 0;
        destroyBlock = 0;
        due.wheel = boardTakesPopup;
    }
    rabbitTime += 1;
    if (rabbitTime >= RABBIT_TICKS) {
        rabbitTime = 0;
        due.mascot = true;
    }
    return due;
}
