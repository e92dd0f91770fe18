/*
 * Stores a login record and a scratch card record from the day before, boots the module and checks
 * what the card model holds once the day monitor has started. Both records have to be in the
 * preference store before the boot, since the services load them as they come up.
 */
#include "app/ModuleBoot.h"
#include "app/Options.h"
#include "engine/core/PreferenceStore.h"
#include "minigames/scratch/PimScratchCardConfig.h"
#include "minigames/scratch/PimScratchCardModel.h"
#include "state/MonitorModel.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ScratchBootTest = testing_support::ModuleTest;

// The table and the model come up with the services, so a start on a later day reloads the
// scratch cards' day when the day monitor starts after the first load.
TEST_F(ScratchBootTest, TheBootLoadsTheTableAndTheModelBeforeTheDayMonitorReloadsTheDay) {
    constexpr int64_t DAY_MS = int64_t{24} * 60 * 60 * 1000;
    const int64_t yesterday = testing_support::TEST_EPOCH_MS - DAY_MS;
    auto& prefs = engine::PreferenceStore::Instance();
    prefs.SetString("pim_model_monitor", R"({"bornTime":)" + std::to_string(yesterday) +
                                             R"(,"lastLoginTime":)" + std::to_string(yesterday) + "}");
    // The stored day is used up: five plays and no free ones left. After the reload the plays
    // return to 0 and the free ones to 2, while the 3 cards and the total of 5 stay.
    prefs.SetString("pim_scratchcard_data",
                    R"({"cardAmount":3,"todayTimes":5,"freeTimes":0,"totalTimes":5})");
    app::BootModule(app::Options{});
    Seconds(5);
    ASSERT_TRUE(Pim::MonitorModel::isStart());
    EXPECT_FALSE(Pim::PimScratchCardConfig::Instance().config().empty());
    const Pim::PimScratchCardModel& model = Pim::PimScratchCardModel::Instance();
    EXPECT_EQ(model.todayTimes(), 0) << "the login day reload reached the model";
    EXPECT_EQ(model.data().freeTimes, 2);
    EXPECT_EQ(model.cardAmount(), 3);
    EXPECT_EQ(model.data().totalTimes, 5);
    EXPECT_TRUE(model.CanPlay());
    EXPECT_NE(prefs.GetString("pim_scratchcard_data").find(R"("todayTimes":0,)"), std::string::npos);
    for (const std::string& error : Log().Texts(engine::LogLevel::Error))
        EXPECT_EQ(error.find("刮刮卡"), std::string::npos) << error;
}

}  // namespace
