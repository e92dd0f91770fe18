/*
 * Loads the slot table and decides whether the machine can spin on it. Initialize clears the old
 * state, reads the table, zeroes amounts that could be debits, splits the rows into three reel
 * lists and then runs Check over them. The outcome is the problem text: empty means usable,
 * anything else is the reason IsUsable hands out. The consistency warnings come last and only for
 * a table that passed Check, since they index the reels by stop rows that Check has bounded.
 */
#include "minigames/slot/PimSlotConfig.h"

#include "engine/core/Log.h"
#include "engine/template/ContainerCodecs.h"
#include "state/ConfigTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

namespace Pim {
namespace {

constexpr const char* TABLE_PATH = "Config/SlotConfig";

// An entry holds the symbol id at 0, the weight at 1 and the row to stop on at 2. Only the id
// matters here, so a symbol whose rows all have weight 0 still counts as being on the reel.
bool OnReel(const PimSlotConfig::Reel& reel, int id) {
    return std::any_of(reel.begin(), reel.end(), [id](const SlotEntry& entry) { return entry[0] == id; });
}

// Reels are numbered from 1 in messages, so index 0 reads "reel 1"; rows and combination positions
// are printed from 0.
std::string ReelName(size_t reel) { return "reel " + std::to_string(reel + 1); }

}  // namespace

void PimSlotConfig::Initialize() {
    table = SlotConfigStruct{};
    // The lists are only appended to below, so a second load without this would add its rows
    // behind the old ones.
    for (Reel& reel : reelLists) reel.clear();
    forcesCombinations = false;
    // Stands until Check replaces it, so the early return after a failed read leaves the machine
    // unusable with a reason.
    problem = "the slot table is empty";
    static const GameTableLines LINES{"<color=#FF0000>加载Slot配置错误,跳过加载</color>",
                                      "<color=#FF0000>解析Slot配置错误: {0}</color>", "PimSlotConfig"};
    std::optional<SlotConfigStruct> read = ReadGameTable<SlotConfigStruct>(TABLE_PATH, LINES);
    if (!read) return;
    table = std::move(*read);
    RefuseDebits();
    // Each row gives one entry to each reel, so the three lists have the same length and a row
    // index means the same row in all of them.
    for (const RellsConfig& row : table.Rells) {
        reelLists[0].push_back(row.Rell1);
        reelLists[1].push_back(row.Rell2);
        reelLists[2].push_back(row.Rell3);
    }
    forcesCombinations =
        std::any_of(table.SpecialReward.begin(), table.SpecialReward.end(),
                    [](const SpecialRewardItem& combination) { return combination.Weight > 0; });
    problem = Check();
    if (!problem.empty()) {
        engine::Log::Error("PimSlotConfig: " + problem + "; the machine cannot spin");
        return;
    }
    WarnInconsistencies();
}

// Items are found by the text of their key, not by their Id field; WarnInconsistencies reports
// entries where the two differ.
const RellItem* PimSlotConfig::GetItem(int id) const { return table.Items.Find(std::to_string(id)); }

bool PimSlotConfig::IsUsable(std::string& why) const {
    why = problem;
    return problem.empty();
}

void PimSlotConfig::RefuseDebits() {
    const auto refuse = [](const std::string& what, const std::string& why) {
        engine::Log::Error(std::string("PimSlotConfig: \"") + TABLE_PATH + "\" " + what + " is " + why +
                           "; it pays nothing");
    };
    for (size_t i = 0; i < table.Items.size(); ++i) {
        auto [key, item] = table.Items[i];
        const std::array<float, 2>& range = item.RewardRange;
        std::string why;
        // The finite test comes first because NaN makes every comparison below false: a range of
        // NaN to 5 is neither negative nor upside down and would pass.
        if (!std::isfinite(range[0]) || !std::isfinite(range[1])) why = "not a finite number";
        else if (range[0] < 0 || range[1] < 0) why = "negative";
        else if (range[0] > range[1]) why = "a range whose min is above its max";
        if (why.empty()) continue;
        refuse("symbol " + key + " RewardRange " +
                   engine::DumpJson(engine::Codec<std::array<float, 2>>::Encode(range)),
               why);
        // The symbol stays in the table with a range of 0 to 0, so the reels can still show it;
        // the changed item is written back under its own key.
        item.RewardRange = {0, 0};
        table.Items.Set(key, std::move(item));
    }
    for (size_t i = 0; i < table.SpecialReward.size(); ++i) {
        SpecialRewardItem& combination = table.SpecialReward[i];
        if (combination.Reward >= 0) continue;
        refuse("special combination " + std::to_string(i) + " Reward " + std::to_string(combination.Reward),
               "negative");
        combination.Reward = 0;
    }
}

// Returns the first problem found. Rows are tested before weights, and weights before single
// entries, so the message names the broadest fault.
std::string PimSlotConfig::Check() const {
    if (table.Rells.empty()) return "the slot table has no reel rows";
    for (size_t r = 0; r < reelLists.size(); ++r) {
        const Reel& reel = reelLists[r];
        // A reel without weight would stop on its first row on every spin; the odds its authors
        // meant cannot be guessed, so the table is refused rather than given invented ones.
        if (std::none_of(reel.begin(), reel.end(), [](const SlotEntry& entry) { return entry[1] > 0; }))
            return ReelName(r) + " has no row with a weight above 0";
        for (size_t row = 0; row < reel.size(); ++row) {
            const SlotEntry& entry = reel[row];
            const std::string where = ReelName(r) + " row " + std::to_string(row);
            if (!GetItem(entry[0]))
                return where + " shows the symbol " + std::to_string(entry[0]) +
                       ", which Items does not have";
            // A stop index is a row of the same reel: with 12 rows, 0 to 11 pass and 12 is
            // refused. WarnInconsistencies indexes by it without testing again.
            if (entry[2] < 0 || static_cast<size_t>(entry[2]) >= reel.size())
                return where + " stops at row " + std::to_string(entry[2]) + ", outside its " +
                       std::to_string(reel.size()) + " rows";
        }
    }
    for (size_t i = 0; i < table.SpecialReward.size(); ++i) {
        const std::vector<int>& match = table.SpecialReward[i].Match;
        for (size_t k = 0; k < match.size(); ++k) {
            const std::string what =
                "special combination " + std::to_string(i) + " position " + std::to_string(k);
            // A combination may name fewer symbols than there are reels but not more; the test has
            // to come before reelLists[k] is indexed.
            if (k >= reelLists.size())
                return what + " lies beyond the " + std::to_string(reelLists.size()) + " reels";
            if (!OnReel(reelLists[k], match[k]))
                return what + " names the symbol " + std::to_string(match[k]) + ", which " + ReelName(k) +
                       " does not have";
        }
    }
    return {};
}

void PimSlotConfig::WarnInconsistencies() const {
    // At most one of these three lines is logged. A PrizeProgress of 0 or less is only worth
    // reporting once some combination has a weight and can be forced.
    if (table.SpecialReward.empty())
        engine::Log::Warning("PimSlotConfig: the table has no special combinations; every spin is ordinary");
    else if (!forcesCombinations)
        engine::Log::Error(
            "PimSlotConfig: no special combination has a Weight above 0; the guarantee "
            "forces none, and every spin is drawn by the reels' weights");
    else if (table.General.PrizeProgress.Value <= 0)
        engine::Log::Warning("PimSlotConfig: General.PrizeProgress is " +
                             std::to_string(table.General.PrizeProgress.Value) +
                             "; every spin is forced to a special combination");
    for (const auto& [key, item] : table.Items) {
        if (key != std::to_string(item.Id))
            engine::Log::Warning("PimSlotConfig: the symbol keyed \"" + key + "\" has the id " +
                                 std::to_string(item.Id));
        const int id = item.Id;
        // A symbol that no reel shows cannot be drawn, so its Type is not checked.
        if (std::none_of(reelLists.begin(), reelLists.end(),
                         [id](const Reel& reel) { return OnReel(reel, id); }))
            continue;
        // Each reel that does not show the seven has an amount on its label in an ordinary win.
        const bool pays = item.Type == static_cast<int>(PimRewardType::Coin) ||
                          item.Type == static_cast<int>(PimRewardType::Cash);
        // The seven is reported when its Type pays, every other symbol on the reels when its Type
        // does not.
        if (item.Id == SLOT_SEVEN_ID ? pays : !pays)
            engine::Log::Warning("PimSlotConfig: the symbol " + std::to_string(item.Id) +
                                 " on the reels has Type " + std::to_string(item.Type) +
                                 (pays ? ", which pays although it is the seven"
                                       : ", which pays nothing in an ordinary result"));
    }
    for (size_t r = 0; r < reelLists.size(); ++r) {
        const Reel& reel = reelLists[r];
        for (size_t row = 0; row < reel.size(); ++row) {
            const SlotEntry& entry = reel[row];
            // The entry is drawn by its own row, but the reel comes to rest on the row in
            // entry[2]. If row 4 draws symbol 2 and stops at row 7, and row 7 shows symbol 5, the
            // player sees 5 for a draw of 2, and that is logged.
            const int shown = reel[static_cast<size_t>(entry[2])][0];
            if (shown != entry[0])
                engine::Log::Warning("PimSlotConfig: " + ReelName(r) + " row " + std::to_string(row) +
                                     " draws the symbol " + std::to_string(entry[0]) +
                                     " but stops on a row showing " + std::to_string(shown));
        }
    }
}

}  // namespace Pim
