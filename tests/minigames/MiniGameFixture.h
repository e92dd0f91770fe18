#pragma once

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WallClock.h"
#include "host/Native.h"
#include "state/MonitorModel.h"
#include "tests/support/TestSupport.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace minigame_test {

inline constexpr int64_t DAY_MS = int64_t{24} * 60 * 60 * 1000;

// A fresh module with a mini-game's table and model on a table and settings the test writes under
// an asset root of its own (the settings copied from the shipped ones), the day monitor's check
// driven by the receiver. A derived fixture writes its table.
template <class Config, class Model>
class MiniGameFixture : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        shipped = engine::Resources::Root();
        engine::WallClock::Set(Local(2026, 3, 15, 12, 0));
        engine::SceneObject::Create("Native")->AddComponent<Pim::Native>();
        engine::Resources::SetRoot(dir.Path());
        std::filesystem::create_directories(dir.Path() / "Config");
        std::filesystem::copy_file(shipped / "SDKSetting.json", dir.Path() / "SDKSetting.json");
    }

    static int64_t Local(int year, int month, int day, int hour, int minute, int second = 0) {
        return engine::WallClock::FromLocal({year, month, day, hour, minute, second});
    }

    virtual void WriteTable() const = 0;
    void WriteSettings(const std::string& json) const {
        std::ofstream(dir.Path() / "SDKSetting.json", std::ios::trunc) << json;
    }
    void UseShippedAssets() { engine::Resources::SetRoot(shipped); }

    // The table, then the model, then the day monitor, as the module starts them.
    void Boot() {
        WriteTable();
        Config::Instance().Initialize();
        Model::Instance().Initialize();
        Pim::MonitorModel::Start();
    }
    // The next start of the process: the model is made again from what is stored.
    static void Restart() {
        Model::Instance().Dispose();
        Model::Instance().Initialize();
    }
    // A day later; the monitor's once-a-second check finds it within a second.
    static void NextDay() {
        engine::WallClock::Advance(DAY_MS);
        Seconds(1);
    }

    testing_support::ScopedTimeZone zone{"Asia/Shanghai"};
    testing_support::TempDir dir;
    std::filesystem::path shipped;
};

}  // namespace minigame_test
