#pragma once

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace testing_support {

// 2026-03-15 12:00:00 UTC, the wall-clock instant every test starts at.
inline constexpr int64_t TEST_EPOCH_MS = 1773576000000;

// A fresh module for every test: services reset, frame 0 at time 0, wall clock frozen,
// the engine generator seeded, and the log captured instead of printed.
class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Advances the virtual clock by n frames of the given length.
    static void Frames(int n, double frameSeconds = 1.0 / 60.0);
    // Advances frames of the given length until at least the given seconds have passed.
    static void Seconds(double seconds, double frameSeconds = 1.0 / 60.0);

    engine::LogCapture& Log() { return *log; }

private:
    std::unique_ptr<engine::LogCapture> log;
};

// Catches the main loop's wakes, which other threads send, for its lifetime. Wait blocks the
// test until one has come since the last Wait, or gives up after a generous bound.
class WakeWatch {
public:
    WakeWatch();
    ~WakeWatch();
    WakeWatch(const WakeWatch&) = delete;
    WakeWatch& operator=(const WakeWatch&) = delete;
    // Whether a wake came (false: the bound passed without one).
    [[nodiscard]] bool Wait();

private:
    std::mutex lock;
    std::condition_variable woken;
    int wakes = 0;
};

// A temporary folder removed with its content when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// Sets TZ for its lifetime and restores the previous setting.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& tz);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::string previous;
    bool hadPrevious = false;
};

}  // namespace testing_support
