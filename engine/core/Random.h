#pragma once

#include <cstdint>

namespace engine {

// A small, fast generator (xoshiro256**) whose sequence is the same on every platform,
// so that a seed reproduces a run exactly.
class Rng {
public:
    explicit Rng(uint64_t seed = 0x5eed);

    void Seed(uint64_t seed);
    uint64_t NextU64();
    // A uniform integer with a <= value < b; returns a when b <= a.
    int Range(int a, int b);
    // A uniform float with a <= value <= b.
    float Range(float a, float b);
    // A uniform float in [0, 1).
    float Value();

private:
    uint64_t s[4]{};
};

// The engine's one random generator: every draw of the game goes through it.
class Random {
public:
    static Rng& Global();
    static void Seed(uint64_t seed) { Global().Seed(seed); }
    static int Range(int a, int b) { return Global().Range(a, b); }
    static float Range(float a, float b) { return Global().Range(a, b); }
    static float Value() { return Global().Value(); }
};

}  // namespace engine
