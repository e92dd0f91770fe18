/*
 * Boots the game module inside the benchmark process and puts the process-wide services, main
 * loop, clock and random seed into a known state before and after. Because that state is shared,
 * two of these objects must not live at once.
 */
#include "bench/BootedModule.h"

#include "app/HostSetup.h"
#include "app/ModuleBoot.h"
#include "app/UiAccess.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/core/WallClock.h"
#include "frame/views/UIManager.h"

#include <cstdint>

namespace pim_bench {
namespace {

// 2026-03-15 12:00:00 UTC, so that every boot sees the same day.
constexpr int64_t EPOCH_MS = 1773576000000;

bool IsOpen(const std::string& name) {
    const Pim::BaseUI* open = Pim::UIManager::Instance().GetView(name);
    return open && open->IsOpened();
}

}  // namespace

BootedModule::BootedModule(const std::filesystem::path& assets, const app::Options& options) {
    engine::Log::SetStderrEnabled(false);
    // Clears what an earlier boot left; the asset root and screen size are set afterwards, before
    // the module starts.
    Reset();
    engine::Resources::SetRoot(assets);
    app::ui_access::SetScreenSize(720, 1280);
    std::string error;
    // A failed bridge leaves booted false, so WaitForView returns false without running a frame.
    if (!app::InstallHostBridge(options, error)) return;
    app::BootModule(options);
    booted = true;
}

BootedModule::~BootedModule() {
    Reset();
    engine::WallClock::UseSystemClock();
    engine::Log::SetStderrEnabled(true);
}

bool BootedModule::WaitForView(const std::string& name, double longest, double settle) const {
    if (!booted) return false;
    auto& loop = engine::MainLoop::Instance();
    // The view is checked before each frame, so one already open costs none; a limit of 5 seconds
    // allows about 300 frames.
    for (double waited = 0; waited < longest && !IsOpen(name); waited += FRAME) loop.Step(FRAME);
    if (!IsOpen(name)) return false;
    loop.RunFor(settle, FRAME);
    return true;
}

void BootedModule::Reset() {
    engine::Services::ResetAll();
    engine::MainLoop::Instance().Reset();
    engine::WallClock::Set(EPOCH_MS);
    engine::Random::Seed(1);
}

}  // namespace pim_bench
