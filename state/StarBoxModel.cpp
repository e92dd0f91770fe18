/*
 * Keeps the star box counters in the stored record, saving after each change, and deals card
 * prizes from the loaded reward table. CanDealCards counts prizes with the same filter the draw
 * uses, so its answer matches whether getRewardConfig can fill a deal from that table.
 */
#include "state/StarBoxModel.h"

#include "engine/core/Log.h"
#include "frame/util/TimeUtils.h"
#include "state/ConfigManager.h"
#include "state/StarBoxPrizeDraw.h"

#include <string>

void StarBoxModel::OnInit() {
    // An existing stamp is left alone, because StarBoxCtrl::OnInit compares it with the current
    // day to decide on a reset.
    if (data.lastTime != 0) return;
    data.lastTime = Pim::TimeUtils::GetLocalTimeStamp();
    Save();
}

void StarBoxModel::gears(int value) {
    data.gears = value;
    Save();
}

void StarBoxModel::gameTimes(int value) {
    data.gameTimes = value;
    Save();
}

void StarBoxModel::Reset() {
    // Only gears starts again each day; gameTimes and the receive counters carry on.
    data.gears = 0;
    data.lastTime = Pim::TimeUtils::GetLocalTimeStamp();
    Save();
}

int StarBoxModel::getReceiveRecord(int id) const {
    const auto found = data.record.find(std::to_string(id));
    return found == data.record.end() ? 0 : found->second;
}

void StarBoxModel::setReceiveRecord(int id) {
    // A missing counter is created as 0, so the first receipt of an id stores 1.
    data.record[std::to_string(id)] += 1;
    Save();
}

std::vector<Pim::StarBoxRewardData> StarBoxModel::getRewardConfig() const {
    return Pim::DrawCardPrizes(Pim::ConfigManager::Instance().starBoxConfig.rewards, CARD_PRIZES);
}

bool StarBoxModel::CanDealCards() {
    const Pim::StarBoxConfig& table = Pim::ConfigManager::Instance().starBoxConfig;
    const size_t prizes = Pim::ReachableCardPrizes(table.rewards).size();
    if (prizes >= CARD_PRIZES) return true;
    engine::Log::Error("StarBoxModel: the star box reward table has " + std::to_string(prizes) +
                       " prizes to draw from; the lucky card view needs " + std::to_string(CARD_PRIZES) +
                       " and is not opened");
    return false;
}
