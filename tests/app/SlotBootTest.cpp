#include "app/ModuleBoot.h"
#include "app/Options.h"
#include "engine/core/PreferenceStore.h"
#include "minigames/slot/PimSlotConfig.h"
#include "minigames/slot/PimSlotModel.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SlotBootTest = testing_support::ModuleTest;

// The slot table and model come up with the services: a stored cooling resumes and the table
// can be spun on without any other step.
TEST_F(SlotBootTest, TheBootLoadsTheSlotTableAndResumesTheStoredState) {
    auto& prefs = engine::PreferenceStore::Instance();
    prefs.SetString("pim_slot_data", R"({"spinTimes":5,"needWatchVideo":true,"spinCd":30,"guarantee":12})");
    app::BootModule(app::Options{});
    Seconds(5);
    std::string why;
    EXPECT_TRUE(Pim::PimSlotConfig::Instance().IsUsable(why)) << why;
    const Pim::PimSlotModel& model = Pim::PimSlotModel::Instance();
    EXPECT_EQ(model.spinTimes(), 5);
    EXPECT_TRUE(model.needWatchVideo());
    EXPECT_EQ(model.guarantee(), 12);
    EXPECT_LE(model.spinCd(), 26) << "the countdown runs from the start";
    EXPECT_GE(model.spinCd(), 24);
    for (const std::string& error : Log().Texts(engine::LogLevel::Error))
        EXPECT_EQ(error.find("Slot"), std::string::npos) << error;
}

}  // namespace
