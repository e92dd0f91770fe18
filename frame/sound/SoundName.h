#pragma once

// The SDK's names of its sounds and of their file kinds. The sound services address clips by
// resource path and take neither.

namespace Pim::SDK {

enum class SoundName {
    add = 0,
    BingoStar = 1,
    click = 2,
    urgeWord = 3,
    victory = 4,
    bigwin = 5,
    changecard = 6,
    goodjob = 7,
    guagua = 8,
    jackpot = 9,
    slotreward = 10,
    win = 11,
    slot_machine = 12,
    shutdown = 13,
    slotappear = 14,
    appear = 15,
};

enum class SoundType { mp3 = 0, ogg = 1 };

}  // namespace Pim::SDK

// The same names, declared a second time outside any namespace.
enum class SoundName {
    add = 0,
    BingoStar = 1,
    click = 2,
    urgeWord = 3,
    victory = 4,
    bigwin = 5,
    changecard = 6,
    goodjob = 7,
    guagua = 8,
    jackpot = 9,
    slotreward = 10,
    win = 11,
    slot_machine = 12,
    shutdown = 13,
    slotappear = 14,
    appear = 15,
};
