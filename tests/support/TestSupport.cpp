/*
 * Gives tests a known engine state and small scoped helpers. ModuleTest runs the same engine reset
 * before and after a test, so nothing set in one reaches the next, and drives the main loop by
 * frames or seconds. WakeWatch, TempDir and ScopedTimeZone each change something outside
 * themselves in the constructor and undo it in the destructor.
 */
#include "tests/support/TestSupport.h"

#include "engine/core/MainLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/core/WallClock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace testing_support {

namespace {

void ResetEngine() {
    engine::Services::ResetAll();
    engine::MainLoop::Instance().Reset();
    engine::WallClock::Set(TEST_EPOCH_MS);
    engine::Random::Seed(12345);
    const char* root = std::getenv("PIM_ASSET_ROOT");
    // An empty variable counts as unset, so both fall back to "assets".
    engine::Resources::SetRoot(root && *root ? root : "assets");
}

}  // namespace

void ModuleTest::SetUp() {
    engine::Log::SetStderrEnabled(false);
    ResetEngine();
    log = std::make_unique<engine::LogCapture>();
}

void ModuleTest::TearDown() {
    log.reset();
    ResetEngine();
    // Must follow ResetEngine, which sets the clock to the fixed test instant again.
    engine::WallClock::UseSystemClock();
    engine::Log::SetStderrEnabled(true);
}

void ModuleTest::Frames(int n, double frameSeconds) {
    engine::MainLoop::Instance().RunFrames(n, frameSeconds);
}

void ModuleTest::Seconds(double seconds, double frameSeconds) {
    engine::MainLoop::Instance().RunFor(seconds, frameSeconds);
}

WakeWatch::WakeWatch() {
    engine::MainLoop::Instance().SetWakeHandler([this] {
        // Notified under the lock: once Wait has returned, the waking thread no longer touches this.
        std::lock_guard guard(lock);
        // Wakes are counted, so one that comes before Wait is not lost: two early wakes satisfy
        // two Waits.
        ++wakes;
        woken.notify_all();
    });
}

WakeWatch::~WakeWatch() { engine::MainLoop::Instance().SetWakeHandler(nullptr); }

bool WakeWatch::Wait() {
    // Far beyond any wait that succeeds; it only keeps a broken test from hanging.
    constexpr std::chrono::seconds BOUND{30};
    std::unique_lock guard(lock);
    if (!woken.wait_for(guard, BOUND, [this] { return wakes > 0; })) return false;
    --wakes;
    return true;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pim-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so path is taken from pattern only
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal here instead of throwing from the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

ScopedTimeZone::ScopedTimeZone(const std::string& tz) {
    if (const char* old = std::getenv("TZ")) {
        // Copied because the setenv below may invalidate the pointer; hadPrevious tells an empty
        // TZ from an unset one.
        previous = old;
        hadPrevious = true;
    }
    setenv("TZ", tz.c_str(), 1);
    engine::WallClock::ReloadTimeZone();
}

ScopedTimeZone::~ScopedTimeZone() {
    if (hadPrevious) setenv("TZ", previous.c_str(), 1);
    else unsetenv("TZ");
    engine::WallClock::ReloadTimeZone();
}

}  // namespace testing_support
