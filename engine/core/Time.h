#pragma once

#include <cstdint>

namespace engine {

// The engine clocks as of the frame (or fixed step) that is running. Only the main loop moves them.
class Time {
public:
    // Scaled game time in seconds since start; during a fixed step, the fixed step's time.
    static double GameTime();
    // Unscaled time in seconds since start, as of this frame.
    static double UnscaledTime();
    // Real time in seconds since start (the loop's clock, unscaled and unclamped).
    static double RealtimeSinceStartup();
    // Scaled length of this frame in seconds; during a fixed step, the fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Frames begun since start; the first frame is frame 1.
    static long long FrameCount();

    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    // True while the fixed-step hooks run.
    static bool InFixedStep();
};

// The loop's view of the clocks; only MainLoop writes them.
// Totals are kept in whole nanoseconds so that frames of equal length add up exactly.
struct TimeState {
    int64_t gameNs = 0;
    int64_t unscaledNs = 0;
    int64_t fixedNs = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    long long frameCount = 0;
    bool inFixedStep = false;

    static TimeState& Current();
};

}  // namespace engine
