/*
 * Changes the puzzle progress record and saves it after each change. Stars gather in curBoxStar,
 * which is not stored, until SaveStar or WinLevel moves them into the totals. A win with a reward
 * adds a settlement that stays in the record until SettlementPaid, so a later run can find it
 * through UnshownSettlement. shownSettlements lives only in memory and keeps the same run from
 * offering a settlement it has already shown.
 */
#include "state/LevelModel.h"

#include "frame/events/EventID.h"
#include "frame/events/EventManager.h"

#include <algorithm>

void LevelModel::Set(int LevelData::*field, int value) {
    data.*field = value;
    Save();
}

void LevelModel::passTotal(int value) { Set(&LevelData::level, value); }
void LevelModel::starBoxOpenTotal(int value) { Set(&LevelData::boxOpen, value); }
void LevelModel::boxStarTotal(int value) { Set(&LevelData::CurStars, value); }
void LevelModel::StarsTotal(int value) { Set(&LevelData::Stars, value); }
void LevelModel::cashReceive(int value) { Set(&LevelData::cashReceive, value); }
void LevelModel::startTimes(int value) { Set(&LevelData::startTimes, value); }
void LevelModel::finishTimes(int value) { Set(&LevelData::finishTimes, value); }
void LevelModel::CurPass(int value) { Set(&LevelData::curPass, value); }

// The field is set before the event is sent, so a listener that reads the model sees the new
// stock.
void LevelModel::Booms(int value) {
    data.Booms = value;
    Pim::EventManager::sendEvent(Pim::EventID::EVENT_BOOM_CHANGE);
    Save();
}

void LevelModel::ChangeBooms(int value) {
    data.ChangeBooms = value;
    Pim::EventManager::sendEvent(Pim::EventID::EVENT_CHANGEITEM_CHANGE);
    Save();
}

// curBoxStar is cleared last because both totals read it: with 3 held, totals of 10 and 4 become
// 13 and 7.
void LevelModel::SaveStar() {
    StarsTotal(data.Stars + curBoxStar);
    boxStarTotal(data.CurStars + curBoxStar);
    curBoxStar = 0;
}

void LevelModel::ReSetCurPass() { CurPass(0); }

int LevelModel::WinLevel(std::optional<double> reward) {
    data.finishTimes += 1;
    data.level += 1;
    data.curPass += 1;
    const int stars = curBoxStar;
    data.Stars += stars;
    data.CurStars += stars;
    curBoxStar = 0;
    if (reward) {
        // The level has already gone up here, so winning level 5 stores the settlement under 6.
        data.unpaidSettles.push_back({data.level, stars, *reward});
        shownSettlements.insert(data.level);
    }
    Save();
    return data.level;
}

// The pointer leads into unpaidSettles, so it must not be kept once entries are added or removed.
UnpaidSettlement* LevelModel::FindSettlement(int level) {
    const auto found = std::find_if(data.unpaidSettles.begin(), data.unpaidSettles.end(),
                                    [level](const UnpaidSettlement& kept) { return kept.level == level; });
    return found == data.unpaidSettles.end() ? nullptr : &*found;
}

const UnpaidSettlement* LevelModel::UnshownSettlement() const {
    for (const UnpaidSettlement& kept : data.unpaidSettles)
        if (!shownSettlements.contains(kept.level)) return &kept;
    return nullptr;
}

bool LevelModel::IsSettlementUnpaid(int level) const {
    return std::any_of(data.unpaidSettles.begin(), data.unpaidSettles.end(),
                       [level](const UnpaidSettlement& kept) { return kept.level == level; });
}

void LevelModel::SetSettlementStars(int level, int stars) {
    UnpaidSettlement* kept = FindSettlement(level);
    if (!kept || kept->stars == stars) return;
    kept->stars = std::clamp(stars, 0, 3);
    Save();
}

// A second call for the same level removes nothing and so writes nothing.
void LevelModel::SettlementPaid(int level) {
    if (std::erase_if(data.unpaidSettles,
                      [level](const UnpaidSettlement& kept) { return kept.level == level; }))
        Save();
}

void LevelModel::Init() {
    // Writing the test as !(reward > 0) also drops a NaN reward, which reward <= 0 would let
    // through.
    if (std::erase_if(data.unpaidSettles,
                      [](const UnpaidSettlement& kept) { return kept.level < 1 || !(kept.reward > 0); }))
        Save();
    boosters[BoosterType::Dynamite] = data.Booms;
    boosters[BoosterType::ResetItem] = data.ChangeBooms;
}
