/*
 * Creates the scratch-card record of a new install and defines how a stored record is read from
 * and written to JSON. A new record takes its stock from the settings and its first-prize entries
 * from the card table, while a stored one passes through the field set, which clamps its counts.
 * The kept prize goes through a codec of its own, because half a prize must not survive a damaged
 * record.
 */
#include "minigames/scratch/ScratchCardData.h"

#include "engine/template/ContainerCodecs.h"
#include "minigames/scratch/ScratchCardConfigStruct.h"
#include "state/ModelData.h"
#include "state/SDKSetting.h"

#include <cmath>
#include <string>

namespace Pim {
namespace {

// The kept prize: an object read whole or not at all (a member that does not fit leaves no
// prize kept rather than half of one), or null for none. A prize that would be a debit or pay
// nothing is no prize; coins are read as the whole coins a draw gives.
struct PendingRewardCodec {
    using Value = std::optional<PlayerRewardModel>;

    // The result is doubly optional: the outer level says whether the read succeeded, the inner
    // one whether a prize is kept. A null therefore returns an engaged but empty Value, while
    // std::nullopt reports a failed read.
    static std::optional<Value> Decode(const engine::Json& json, engine::ReadContext& ctx) {
        if (json.is_null()) return Value{};
        if (!json.is_object()) {
            ctx.Error(engine::Expected("an object or null", json));
            return std::nullopt;
        }
        // The context may already hold issues from fields read earlier, so only the ones this read
        // adds count. With 2 issues before and 3 after, index 2 alone is checked; an issue of
        // another kind than Error does not discard the prize.
        const size_t before = ctx.Issues().size();
        PlayerRewardModel reward;
        engine::RecordFields<PlayerRewardModel>::Get().Read(json, reward, ctx);
        for (size_t i = before; i < ctx.Issues().size(); ++i)
            if (ctx.Issues()[i].kind == engine::FieldIssue::Kind::Error) return std::nullopt;
        const float paid = PrizeAmount(reward.rewardType, reward.rewardValue);
        // The finite test is needed beside the comparison: for NaN, paid <= 0 is false and the
        // value would pass.
        if (!std::isfinite(paid) || paid <= 0) {
            const auto scope = ctx.Member("rewardValue");
            const auto stored = json.find("rewardValue");
            ctx.Error(engine::Expected("a finite amount that pays more than nothing",
                                       stored == json.end() ? engine::Json() : *stored));
            return std::nullopt;
        }
        // Replaces the amount read with the one just checked, so the kept prize holds what is
        // really paid.
        reward.rewardValue = paid;
        return Value{reward};
    }
    static engine::Json Encode(const Value& value) {
        if (!value) return nullptr;
        return engine::WriteRecord(*value);
    }
};

}  // namespace

ScratchCardData ScratchCardData::NewInstall(const SDKSetting& settings,
                                            const engine::OrderedMap<ScratchCardItem>& cards) {
    ScratchCardData data;
    data.cardAmount = settings.GetDefaultCardAmount();
    // An interval of 3 starts the install with 2 cards before a video is required.
    data.freeTimes = settings.GetScratchCardVideoInterval() - 1;
    for (const auto& [key, card] : cards) {
        if (card.TotalMax <= 0) continue;
        data.dayScratchCardData.Set(std::to_string(card.ScratchCardId),
                                    DayScratchCardDataModel{card.ScratchCardId, card.TotalMax, card.DayMax});
    }
    return data;
}

const engine::FieldSet<ScratchCardData>& ScratchCardData::Fields() {
    using D = ScratchCardData;
    // Each Clamp applies to the Add directly before it, so a field inserted between the two would
    // take over the bounds.
    static const auto fields = engine::FieldSet<D>()
                                   .Add("cardAmount", &D::cardAmount)
                                   .Clamp(0, MAX_STORED_COUNT)
                                   .Add("todayTimes", &D::todayTimes)
                                   .Clamp(0, MAX_STORED_COUNT)
                                   .Add("todayCashTimes", &D::todayCashTimes)
                                   .Clamp(0, MAX_STORED_COUNT)
                                   .Add("todayCoinTimes", &D::todayCoinTimes)
                                   .Clamp(0, MAX_STORED_COUNT)
                                   .Add("totalTimes", &D::totalTimes)
                                   .Clamp(0, MAX_STORED_COUNT)
                                   .Add("thirdTimes", &D::thirdTimes)
                                   .Clamp(0, MAX_STORED_COUNT)
                                   .Add("freeTimes", &D::freeTimes)
                                   .Clamp(-MAX_STORED_COUNT, MAX_STORED_COUNT)
                                   .Add("unlockTimes", &D::unlockTimes)
                                   .Clamp(0, MAX_STORED_COUNT)
                                   .Add("coolingTime", &D::coolingTime)
                                   .Clamp(0, SDKSetting::MAX_COOLING_SECONDS)
                                   .Add("isWatchVideo", &D::isWatchVideo)
                                   .Add("canHasFirstReward", &D::canHasFirstReward)
                                   .Add("dayScratchCardData", &D::dayScratchCardData)
                                   .Add<PendingRewardCodec>("pendingReward", &D::pendingReward);
    return fields;
}

}  // namespace Pim
