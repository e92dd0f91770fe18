#include "minigames/scratch/ScratchPrizeDraw.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/template/Record.h"
#include "frame/util/TimeUtils.h"
#include "minigames/scratch/PimScratchCardConfig.h"
#include "minigames/scratch/ScratchCardData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Pim {
namespace {

// The remainder of truncating division, a remainder by 0 being the value itself.
int64_t Remainder(int64_t value, int64_t n) { return n == 0 ? value : value % n; }

// A draw of 0..99 passes a chance of threshold in 100 when it is at most threshold.
bool Chance(int64_t threshold) { return engine::Random::Range(0, 100) <= threshold; }

ScratchCardRewardType RewardTypeOf(int value) {
    return value == static_cast<int>(ScratchCardRewardType::USD) ? ScratchCardRewardType::USD
                                                                 : ScratchCardRewardType::Gold;
}

const char* LevelText(RewardLevel level) {
    switch (level) {
        case RewardLevel::First: return "获取一等奖: ";
        case RewardLevel::Second: return "获取二等奖: ";
        case RewardLevel::Third: return "获取三等奖: ";
    }
    return "获取奖励: ";
}

// The cards of the table that a draw can name: keyed by their own id and unlocked by gameDay.
std::vector<const ScratchCardItem*> UnlockedCards(const PimScratchCardConfig& table, int gameDay) {
    std::vector<const ScratchCardItem*> cards;
    for (const auto& [key, card] : table.config())
        if (key == std::to_string(card.ScratchCardId) && card.UnlockDay <= gameDay) cards.push_back(&card);
    return cards;
}

// The first-prize draw: one unit of some unlocked card's stock for today, each unit equally
// likely. Nothing when no unlocked card of the table has a first prize left today.
std::optional<PlayerRewardModel> DrawFirst(ScratchCardData& record, const PimScratchCardConfig& table,
                                           int gameDay) {
    struct Candidate {
        std::string key;
        const ScratchCardItem* card;
        float reward;
        int64_t units;
    };
    std::vector<Candidate> candidates;
    int64_t units = 0;
    for (const auto& [key, entry] : record.dayScratchCardData) {
        if (entry.TotoalMax <= 0 || entry.TodayCount <= 0) continue;
        const ScratchCardItem* card = table.GetScratchCardConfig(std::to_string(entry.Id));
        if (!card) {
            engine::Log::Error("PimScratchCardModel: the first-prize stock of card " +
                               std::to_string(entry.Id) +
                               " names a card the table does not have; it is skipped");
            continue;
        }
        if (card->UnlockDay > gameDay) continue;
        const RewardItem* reward = table.GetRewardConfig(card->FirstReward);
        if (!reward) continue;
        candidates.push_back({key, card, reward->Reward, entry.TodayCount});
        units += entry.TodayCount;
    }
    if (candidates.empty()) return std::nullopt;
    // One uniform pick from the list of card ids, each repeated as many times as its stock
    // today, without spelling that list out.
    int64_t at = engine::Random::Range(0, static_cast<int>(std::min<int64_t>(units, INT_MAX)));
    const Candidate* picked = &candidates.back();
    for (const Candidate& candidate : candidates) {
        if (at < candidate.units) {
            picked = &candidate;
            break;
        }
        at -= candidate.units;
    }
    DayScratchCardDataModel entry = *record.dayScratchCardData.Find(picked->key);
    entry.TodayCount -= 1;
    entry.TotoalMax -= 1;
    record.dayScratchCardData.Set(picked->key, entry);

    PlayerRewardModel prize;
    prize.maxReward = LargestScratchPrize(*picked->card, ScratchCardRewardType::USD, table);
    prize.scratchCardType = ScratchCardRewardType::USD;
    prize.rewardType = ScratchCardRewardType::USD;
    prize.rewardLevel = RewardLevel::First;
    prize.rewardValue = picked->reward;
    return prize;
}

// The reward ids a card's second or third prize is drawn from: CashRate copies of the cash list
// followed by one copy of the coin list, leaving out ids the table does not have.
struct Pool {
    std::vector<int> cash;
    int64_t cashCopies = 0;
    std::vector<int> coin;

    int64_t Size() const {
        return cashCopies * static_cast<int64_t>(cash.size()) + static_cast<int64_t>(coin.size());
    }

    // A uniform pick from the pool spelled out.
    int Pick() const {
        const int at = engine::Random::Range(0, static_cast<int>(std::min<int64_t>(Size(), INT_MAX)));
        const int64_t cashSize = cashCopies * static_cast<int64_t>(cash.size());
        if (at < cashSize) return cash[static_cast<size_t>(at % static_cast<int64_t>(cash.size()))];
        return coin[static_cast<size_t>(at - cashSize)];
    }
};

std::vector<int> KnownRewards(const std::vector<int>& ids, const PimScratchCardConfig& table) {
    std::vector<int> known;
    for (const int id : ids)
        if (table.reward().Find(std::to_string(id))) known.push_back(id);
    return known;
}

Pool PoolOf(const ScratchCardItem& card, RewardLevel level, const PimScratchCardConfig& table) {
    const bool second = level == RewardLevel::Second;
    Pool pool;
    pool.cash = KnownRewards(second ? card.SecondUSDReward : card.ThirdUSDReward, table);
    pool.cashCopies = std::max(0, table.general().CashRate.Value);
    pool.coin = KnownRewards(second ? card.SecondGoldReward : card.ThirdGoldReward, table);
    return pool;
}

// One prize a card can draw: its level, its currency and what it pays.
struct Drawable {
    RewardLevel level;
    ScratchCardRewardType currency;
    float amount;
};

std::vector<Drawable> DrawablePrizes(const ScratchCardItem& card, const PimScratchCardConfig& table) {
    std::vector<Drawable> prizes;
    // A first prize pays its reward as cash, whatever type the reward has.
    if (card.TotalMax > 0)
        if (const RewardItem* first = table.reward().Find(std::to_string(card.FirstReward)))
            prizes.push_back({RewardLevel::First, ScratchCardRewardType::USD, first->Reward});
    for (const RewardLevel level : {RewardLevel::Second, RewardLevel::Third}) {
        const Pool pool = PoolOf(card, level, table);
        const auto add = [&](const std::vector<int>& ids) {
            for (const int id : ids) {
                const RewardItem* reward = table.reward().Find(std::to_string(id));
                const ScratchCardRewardType currency = RewardTypeOf(reward->RewardType);
                prizes.push_back({level, currency, PrizeAmount(currency, reward->Reward)});
            }
        };
        if (pool.cashCopies > 0) add(pool.cash);
        add(pool.coin);
    }
    return prizes;
}

float Largest(const std::vector<Drawable>& prizes, ScratchCardRewardType currency) {
    float largest = 0;
    for (const Drawable& prize : prizes)
        if (prize.currency == currency) largest = std::max(largest, prize.amount);
    return largest;
}

// A second or third prize: an unlocked card whose pool for the level is not empty, then a reward
// of its pool. Nothing when no card qualifies.
std::optional<PlayerRewardModel> DrawRanked(RewardLevel level, const PimScratchCardConfig& table,
                                            int gameDay) {
    std::vector<const ScratchCardItem*> cards = UnlockedCards(table, gameDay);
    std::erase_if(cards,
                  [&](const ScratchCardItem* card) { return PoolOf(*card, level, table).Size() == 0; });
    const ScratchCardItem* card = TimeUtils::RandomItem(cards);
    if (!card) return std::nullopt;
    const RewardItem* reward = table.GetRewardConfig(PoolOf(*card, level, table).Pick());
    if (!reward) return std::nullopt;

    PlayerRewardModel prize;
    prize.scratchCardType = RewardTypeOf(card->ScratchCardType);
    prize.rewardType = RewardTypeOf(reward->RewardType);
    prize.maxReward = LargestScratchPrize(*card, prize.rewardType, table);
    prize.rewardLevel = level;
    prize.rewardValue = PrizeAmount(prize.rewardType, reward->Reward);
    return prize;
}

void CountGroup(ScratchCardData& record, const ScratchCardGeneralConfig& general,
                ScratchCardRewardType type) {
    if (IsMultiple(record.todayTimes, general.CardGroupAmount.Value)) {
        record.todayCoinTimes = 0;
        record.todayCashTimes = 0;
    } else if (type == ScratchCardRewardType::Gold) {
        record.todayCoinTimes += 1;
    } else {
        record.todayCashTimes += 1;
    }
}

}  // namespace

float LargestScratchPrize(const ScratchCardItem& card, ScratchCardRewardType currency,
                          const PimScratchCardConfig& table) {
    return Largest(DrawablePrizes(card, table), currency);
}

float KeptPrizeHeadline(const PlayerRewardModel& prize, const PimScratchCardConfig& table) {
    float smallest = std::numeric_limits<float>::infinity();
    for (const auto& [key, card] : table.config()) {
        if (key != std::to_string(card.ScratchCardId)) continue;
        const std::vector<Drawable> prizes = DrawablePrizes(card, table);
        const bool gives = std::ranges::any_of(prizes, [&](const Drawable& drawable) {
            return drawable.level == prize.rewardLevel && drawable.currency == prize.rewardType &&
                   drawable.amount == prize.rewardValue;
        });
        if (!gives) continue;
        const float largest = Largest(prizes, prize.rewardType);
        if (largest == prize.maxReward) return largest;
        smallest = std::min(smallest, largest);
    }
    return std::isinf(smallest) ? prize.rewardValue : smallest;
}

std::optional<PlayerRewardModel> DrawScratchPrize(ScratchCardData& record, const PimScratchCardConfig& table,
                                                  int gameDay) {
    const ScratchCardGeneralConfig& general = table.general();
    const int interval = general.FirstRewardInterval.Value;
    if (IsMultiple(record.todayTimes, interval)) record.canHasFirstReward = true;

    std::optional<PlayerRewardModel> prize;
    if (record.canHasFirstReward) {
        // The chance falls with the distance k from the last multiple of the interval: 100 / (k + 1).
        const int64_t divisor = Remainder(record.todayTimes, interval) + 1;
        if (Chance(divisor == 0 ? 100 : 100 / divisor)) prize = DrawFirst(record, table, gameDay);
        if (prize) {
            record.thirdTimes = 0;
            record.canHasFirstReward = false;
        }
    }
    if (!prize) {
        RewardLevel level = RewardLevel::Second;
        if (record.thirdTimes < general.MaxThirdReward.Value && Chance(50)) level = RewardLevel::Third;
        prize = DrawRanked(level, table, gameDay);
        // A level no card can give falls back to the other one.
        if (!prize)
            prize = DrawRanked(level == RewardLevel::Third ? RewardLevel::Second : RewardLevel::Third, table,
                               gameDay);
        if (!prize) {
            engine::Log::Error("PimScratchCardModel: no card of the table unlocked on game day " +
                               std::to_string(gameDay) + " has a prize to draw; the card gets none");
            return std::nullopt;
        }
        record.thirdTimes = prize->rewardLevel == RewardLevel::Third ? record.thirdTimes + 1 : 0;
    }
    CountGroup(record, general, prize->rewardType);
    engine::Log::Info(LevelText(prize->rewardLevel) + engine::WriteRecordText(*prize));
    return prize;
}

}  // namespace Pim
