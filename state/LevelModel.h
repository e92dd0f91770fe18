#pragma once

#include "state/BaseModel.h"
#include "state/BoosterType.h"
#include "state/LevelData.h"

#include <map>
#include <optional>
#include <set>

// The player's puzzle progress over its record "LevelModel". Each property reads its field; each
// write stores the value and saves the record at once. The stars of the level being played are
// held aside in curBoxStar until the level is settled.
class LevelModel : public Pim::BaseModel<LevelData> {
public:
    // Stars earned in the current level and not yet saved; lost when the process ends.
    int curBoxStar = 0;
    // The booster stocks as they were when the model was set up.
    std::map<BoosterType, int> boosters;

    int passTotal() const { return data.level; }
    void passTotal(int value);
    int starBoxOpenTotal() const { return data.boxOpen; }
    void starBoxOpenTotal(int value);
    int boxStarTotal() const { return data.CurStars; }
    void boxStarTotal(int value);
    int StarsTotal() const { return data.Stars; }
    void StarsTotal(int value);
    int Booms() const { return data.Booms; }
    // Also raises EVENT_BOOM_CHANGE, before the record is saved.
    void Booms(int value);
    int ChangeBooms() const { return data.ChangeBooms; }
    // Also raises EVENT_CHANGEITEM_CHANGE, before the record is saved.
    void ChangeBooms(int value);
    int cashReceive() const { return data.cashReceive; }
    void cashReceive(int value);
    int startTimes() const { return data.startTimes; }
    void startTimes(int value);
    int finishTimes() const { return data.finishTimes; }
    void finishTimes(int value);
    int CurPass() const { return data.curPass; }
    void CurPass(int value);

    void AddboxStar() { curBoxStar += 1; }
    // Counts a won level: finished, the level number and levels today go up by one and the level's
    // stars move to both totals. With a reward, the settlement is also kept as unpaid, for the new
    // level number, until SettlementPaid; all of it in one save. Returns the new level number.
    int WinLevel(std::optional<double> reward);
    // The oldest unpaid settlement that this run has not shown yet (one left by an earlier run
    // that ended before paying it), or nullptr.
    const UnpaidSettlement* UnshownSettlement() const;
    // Marks the settlement of level as shown in this run, so it is not offered again until the
    // next start.
    void MarkSettlementShown(int level) { shownSettlements.insert(level); }
    // Whether the settlement of level is still to be paid.
    bool IsSettlementUnpaid(int level) const;
    // Keeps the stars the settlement of level shows.
    void SetSettlementStars(int level, int stars);
    // Forgets the settlement of level, once its reward has been credited.
    void SettlementPaid(int level);
    // Adds the level's stars to both totals and starts the next level's count from zero.
    void SaveStar();
    void ReSetCurPass();
    // Takes the booster stocks into the table, and drops kept settlements that pay nothing (a
    // stored one out of range has already been reported and read as 0).
    void Init();

private:
    template <class M>
    friend std::unique_ptr<M> Pim::MakeModel();
    LevelModel() : BaseModel("LevelModel") {}
    void Set(int LevelData::*field, int value);
    UnpaidSettlement* FindSettlement(int level);

    // The levels whose settlement this run has shown; a fresh run shows the unpaid ones again.
    std::set<int> shownSettlements;
};
