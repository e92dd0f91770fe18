#include "minigames/slot/SlotDataStruct.h"

#include "engine/template/Codec.h"
#include "engine/template/ContainerCodecs.h"
#include "engine/template/EnumCodec.h"
#include "engine/template/Record.h"
#include "state/ModelData.h"
#include "state/SDKSetting.h"

#include <cfloat>
#include <cmath>
#include <cstddef>

namespace Pim {
namespace {

// The pending spin: an object read whole or not at all, or null for none. A spin of which any
// part does not fit, a negative amount or coins that are not whole is refused as a whole, so
// that nothing of it is paid: what it would pay cannot be told.
struct PendingSpinCodec {
    using Value = std::optional<SlotPendingSpin>;

    static std::optional<Value> Decode(const engine::Json& json, engine::ReadContext& ctx) {
        if (json.is_null()) return Value{};
        if (!json.is_object()) {
            ctx.Error(engine::Expected("an object or null", json));
            return std::nullopt;
        }
        const size_t issues = ctx.Issues().size();
        SlotPendingSpin spin;
        engine::RecordFields<SlotPendingSpin>::Get().Read(json, spin, ctx);
        for (size_t i = 0; i < spin.lines.size(); ++i) {
            const SlotRewardLine& line = spin.lines[i];
            if (line.type != PimRewardType::Coin || line.amount == std::round(line.amount)) continue;
            auto lines = ctx.Member("lines");
            auto index = ctx.Index(i);
            auto amount = ctx.Member("amount");
            ctx.Error(engine::Expected("whole coins", json.at("lines").at(i).at("amount")));
        }
        for (size_t i = issues; i < ctx.Issues().size(); ++i)
            if (ctx.Issues()[i].kind == engine::FieldIssue::Kind::Error) return std::nullopt;
        return Value{std::move(spin)};
    }
    static engine::Json Encode(const Value& value) {
        if (!value) return nullptr;
        return engine::WriteRecord(*value);
    }
};

}  // namespace

const engine::FieldSet<SlotPendingSpin>& SlotPendingSpin::Fields() {
    using P = SlotPendingSpin;
    static const auto fields = engine::FieldSet<P>().Add("lines", &P::lines).Add("credited", &P::credited);
    return fields;
}

// The counts are clamped to [0, MAX_STORED_COUNT], so that raising one never overflows, and the
// cooling left to what the settings may ask for.
const engine::FieldSet<SlotDataStruct>& SlotDataStruct::Fields() {
    using D = SlotDataStruct;
    static const auto fields = engine::FieldSet<D>()
                                   .Add("spinTimes", &D::spinTimes)
                                   .Clamp(0, MAX_STORED_COUNT)
                                   .Add("needWatchVideo", &D::needWatchVideo)
                                   .Add("spinCd", &D::spinCd)
                                   .Clamp(0, SDKSetting::MAX_COOLING_SECONDS)
                                   .Add("guarantee", &D::guarantee)
                                   .Clamp(0, MAX_STORED_COUNT)
                                   .Add<PendingSpinCodec>("pendingSpin", &D::pendingSpin);
    return fields;
}

}  // namespace Pim

namespace engine {

// A reward is never a debit: a stored amount below 0 is an error.
const FieldSet<Pim::SlotRewardLine>& RecordFields<Pim::SlotRewardLine>::Get() {
    using L = Pim::SlotRewardLine;
    static const auto fields = FieldSet<L>()
                                   .Add("type", &L::type)
                                   .Add("symbolId", &L::symbolId)
                                   .Add("amount", &L::amount)
                                   .Range(0, FLT_MAX)
                                   .Add("reel", &L::reel)
                                   .Range(-1, Pim::SLOT_REEL_COUNT - 1);
    return fields;
}

}  // namespace engine
