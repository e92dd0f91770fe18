#pragma once

#include "state/BaseModel.h"
#include "state/OnlineBoxData.h"
#include "state/StarBoxConfig.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The online box's settings; this module has no online boxes, so the wait is always 0 seconds.
struct OnlineBoxConfig {
    float time = 0;
};

// The star box state over its record "StarBoxModel": the day's online boxes, the deals played and
// the receive counters. Every write saves the record at once.
class StarBoxModel : public Pim::BaseModel<OnlineBoxData> {
public:
    // The cards of one deal of the lucky card view, one prize each.
    static constexpr size_t CARD_PRIZES = 4;

    int64_t lastTime() const { return data.lastTime; }
    int gears() const { return data.gears; }
    void gears(int value);
    int gameTimes() const { return data.gameTimes; }
    void gameTimes(int value);
    // A new day: no online box completed yet, stamped now.
    void Reset();
    int getReceiveRecord(int id) const;
    void setReceiveRecord(int id);
    // The prizes of one deal, card i getting entry i; empty (with an error line) when the reward
    // table cannot fill a deal.
    std::vector<Pim::StarBoxRewardData> getRewardConfig() const;
    OnlineBoxConfig getOnlineConfig() const { return {}; }

    // Whether the loaded star box table can fill a deal; the lucky card view is never opened
    // otherwise. An error line says why not.
    static bool CanDealCards();

protected:
    void OnInit() override;

private:
    template <class M>
    friend std::unique_ptr<M> Pim::MakeModel();
    StarBoxModel() : BaseModel("StarBoxModel") {}
};
