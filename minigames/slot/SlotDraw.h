#pragma once

#include "engine/core/Random.h"
#include "minigames/slot/SlotConfigStruct.h"
#include "minigames/slot/SlotRewards.h"
#include "minigames/slot/SlotTypes.h"

#include <optional>
#include <span>
#include <vector>

namespace Pim {

class PimSlotConfig;

// A result drawn for the next spin, one entry per reel, and the guarantee counter after it.
struct SlotResultDraw {
    std::vector<SlotEntry> result;
    int guarantee = 0;
};

// What a result pays: the first special combination it shows (none for an ordinary result; it
// lives in the table and stays valid until the table is loaded again), its mode, its lines as
// drawn (what the reels show first) and as paid (each seven of an ordinary result doubling them).
struct SlotOutcome {
    const SpecialRewardItem* combination = nullptr;
    SlotRewardMode mode = SlotRewardMode::ORDINARY;
    std::vector<SlotRewardLine> lines;
    std::vector<SlotRewardLine> paid;
};

// One spin drawn: its result, what it pays and the guarantee counter after it.
struct SlotDraw {
    std::vector<SlotEntry> result;
    SlotOutcome outcome;
    int guarantee = 0;
};

// The rules of the slot's draw, over the table and the guarantee counter, without saving: below
// the table's PrizeProgress (or without special combinations of a Weight above 0) each reel is drawn by its
// entries' weights; a special result resets the counter, an ordinary one adds its symbols' Prize points. At
// or above PrizeProgress a special combination is drawn by weight and forced: its symbols on the
// reels its Match covers (the first entry of each with that symbol), the other reels drawn as in an
// ordinary spin but never so that an earlier combination of the table is the one shown; the counter
// starts again from 0. Every draw comes from random. Nothing, with an error line, when the table
// cannot be spun on.
std::optional<SlotResultDraw> DrawSlotResult(const PimSlotConfig& table, int guarantee, engine::Rng& random);

// The result's outcome on the table, its amounts drawn from random (SlotRewards).
SlotOutcome SlotOutcomeOf(std::span<const SlotEntry> result, const PimSlotConfig& table, engine::Rng& random);

// DrawSlotResult, then the outcome of its result.
std::optional<SlotDraw> DrawSlotSpin(const PimSlotConfig& table, int guarantee, engine::Rng& random);

// The first special combination of the table that result matches, or nothing.
const SpecialRewardItem* SlotCombinationOf(std::span<const SlotEntry> result, const PimSlotConfig& table);

// The guarantee counter after an ordinary result: guarantee plus its symbols' Prize points, kept
// within what a stored record can hold.
int SlotGuaranteeAfter(int guarantee, std::span<const SlotEntry> result, const PimSlotConfig& table);

}  // namespace Pim
