/*
 * Boots the module with the host bridge installed and steps it one frame at a time, checking that
 * the flying-reward service exists whenever the UI manager has a view loading, and that it sits on
 * the ViewEffect layer's own object.
 */
#include "app/HostSetup.h"
#include "app/ModuleBoot.h"
#include "common/FlyItem.h"
#include "engine/ui/Canvas.h"
#include "frame/views/UIManager.h"
#include "tests/support/TestSupport.h"

namespace {

using FlyItemBootTest = testing_support::ModuleTest;

// The flying-reward service is on the ViewEffect layer by the time the loading view opens.
TEST_F(FlyItemBootTest, TheModulesBootPutsTheFlyingRewardsOnTheEffectLayerBeforeTheLoadingView) {
    app::Options options;
    std::string error;
    ASSERT_TRUE(app::InstallHostBridge(options, error)) << error;
    app::BootModule(options);
    // Twenty frames bound the wait, so a boot that does not open Load cannot hang the test.
    for (int frame = 0; frame < 20 && !Pim::UIManager::Instance().IsOpen("Load"); ++frame) {
        Frames(1);
        if (!Pim::UIManager::Instance().loading.empty()) {
            EXPECT_NE(Pim::FlyItem::Instance(), nullptr) << "the loading view was asked for first";
        }
    }
    ASSERT_NE(Pim::FlyItem::Instance(), nullptr);
    engine::Canvas* layer = Pim::UIManager::Instance().GetLayer(Pim::LayerType::ViewEffect);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(&Pim::FlyItem::Instance()->Owner(), &layer->Owner());
}

}  // namespace
