#pragma once

#include "common/FlyItem.h"
#include "engine/core/SceneObject.h"
#include "frame/views/UIManager.h"
#include "host/Native.h"
#include "puzzle/ClickGamePlayView.h"
#include "puzzle/SettleView.h"
#include "tests/puzzle/PuzzleViewFixture.h"

#include <string>
#include <vector>

namespace puzzle_test {

// A host whose rewarded videos wait, as on the device, for its "VideoComplete" to the receiver.
class VideoHost : public state_test::FakeHost {
public:
    void ShowRewardVideoAd(const std::string& sceneName, Pim::AdCallback callback,
                           Pim::AdCallback failed) override;
    void ShowInterstitialAd(const std::string& sceneName, Pim::AdCallback callback) override;
    void TracePageExposure(const std::string& pageId, const std::string& pageTitle) override;
    void TraceElementClick(const std::string& elementPosition, const std::string& elementTitle) override;
    void RecordTimes(int type) override;
};

// The puzzle's level flow as startup sets it up: the view manager with its layers over a copy of the
// assets, the flying rewards, the host receiver that drives the timers and delivers the host's
// messages, and a host whose videos complete only when a test says so.
class LevelFlowTest : public PuzzleViewTest {
protected:
    void SetUp() override;
    // Opens the puzzle view through the view manager on a level file of these rows.
    ClickGamePlayView* OpenPuzzle(const std::vector<std::string>& rows, int level = 1);
    // Opens a view by name and lets its opening zoom end; nullptr when it did not open.
    template <class T>
    T* OpenView(const std::string& name) {
        T* opened = nullptr;
        Pim::UIManager::Instance().Show<T>(name, [&opened](T* v) { opened = v; });
        Seconds(0.6);
        return opened;
    }
    // Replaces a reward table and loads the tables again.
    void WriteTable(const std::string& name, const std::string& json) const;
    // Runs frames until the puzzle view's tick has run n more times unpaused.
    void Ticks(int n);
    // The host delivers a completed rewarded video.
    static void VideoComplete();
    // The cash credited through the host, one entry per credit.
    std::vector<double> Credits() const;
    int CallsOf(const std::string& prefix) const;
    static bool IsOpen(const std::string& name) {
        return Pim::UIManager::Instance().GetView(name) != nullptr;
    }
    static std::vector<engine::SceneObject*> FlyingIcons(const std::string& name);
    // Whether some captured log line holds this text.
    bool Logged(std::string_view part);

    VideoHost* video = nullptr;
};

}  // namespace puzzle_test
