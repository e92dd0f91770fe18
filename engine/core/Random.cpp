/*
 * Produces repeatable random numbers from four words of state: Seed fills them through SplitMix,
 * and the integer and float draws all consume NextU64. They share one sequence, so an added draw
 * shifts the later results.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

__extension__ using U128 = unsigned __int128;

}  // namespace

Rng::Rng(uint64_t seed) { Seed(seed); }

void Rng::Seed(uint64_t seed) {
    // SplitMix advances seed by reference, so the words differ; an all-zero state would make
    // NextU64 return 0 forever.
    for (auto& word : s) word = SplitMix(seed);
}

uint64_t Rng::NextU64() {
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Rng::Range(int a, int b) {
    // An empty range returns before drawing, leaving the sequence where it was.
    if (b <= a) return a;
    // Lemire's multiply-and-reject: unbiased for every span.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    U128 m = static_cast<U128>(NextU64()) * span;
    auto low = static_cast<uint64_t>(m);
    if (low < span) {
        const uint64_t threshold = (0 - span) % span;
        while (low < threshold) {
            m = static_cast<U128>(NextU64()) * span;
            low = static_cast<uint64_t>(m);
        }
    }
    // The high 64 bits lie in 0..span-1: in Range(3, 7) a draw of 2^63 gives 2, hence 5.
    return static_cast<int>(a + static_cast<int64_t>(m >> 64));
}

float Rng::Value() { return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f); }

float Rng::Range(float a, float b) {
    // Dividing by 2^24 - 1 lets the largest draw make unit exactly 1.
    const float unit = static_cast<float>(NextU64() >> 40) * (1.0f / 16777215.0f);
    return a + (b - a) * unit;
}

Rng& Random::Global() {
    static Rng rng;
    return rng;
}

}  // namespace engine
