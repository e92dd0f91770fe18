#pragma once

#include "engine/template/FieldSet.h"
#include "state/ModelData.h"
#include "state/UnpaidSettlement.h"

#include <vector>

// The puzzle progress record, "LevelModel". A new player is at level 1 with one bomb and one
// change-all.
struct LevelData : Pim::ModelData {
    // The bounds stored values are clamped to. A level a minute for a lifetime stays below
    // MAX_LEVEL; stars not yet spent on a box stay below one box's price plus a level's three,
    // and every star box takes at least one, so MAX_BOX_STARS bounds the boxes one refresh opens.
    // Counters are clamped to Pim::MAX_STORED_COUNT.
    static constexpr int MAX_LEVEL = 1'000'000;
    static constexpr int MAX_BOX_STARS = 300;

    int level = 1;
    int boxOpen = 0;
    int CurStars = 0;
    int Stars = 0;
    int Booms = 1;
    int ChangeBooms = 1;
    int cashReceive = 0;
    int startTimes = 0;
    int finishTimes = 0;
    int curPass = 0;
    // Won levels whose settlement is not paid yet, oldest first.
    std::vector<UnpaidSettlement> unpaidSettles;

    static const engine::FieldSet<LevelData>& Fields();
};
