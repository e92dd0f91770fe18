#include "state/LevelModel.h"

#include "frame/EventID.h"
#include "frame/EventManager.h"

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

void LevelModel::SaveStar() {
    StarsTotal(data.Stars + curBoxStar);
    boxStarTotal(data.CurStars + curBoxStar);
    curBoxStar = 0;
}

void LevelModel::ReSetCurPass() { CurPass(0); }

void LevelModel::Init() {
    boosters[BoosterType::Dynamite] = data.Booms;
    boosters[BoosterType::ResetItem] = data.ChangeBooms;
}
