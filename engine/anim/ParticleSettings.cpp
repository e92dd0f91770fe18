/*
 * Copies a set of particle settings and repairs the copy field by field, so the source stays as it
 * was. Single numbers, ranges and counts have their own tests, and a value that fails is replaced
 * after a warning naming the field.
 */
#include "engine/anim/ParticleSettings.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float MIN_DURATION = 0.01f;
constexpr int MAX_PARTICLES = 100000;

void Fault(const std::string& owner, const std::string& what) {
    Log::Warning("Particle system at " + owner + ": " + what);
}

std::string Shortest(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

void Fix(const std::string& owner, const char* name, float& value, float lowest, float fallback) {
    if (std::isfinite(value) && value >= lowest) return;
    Fault(owner, std::string("bad ") + name + ", " + Shortest(fallback) + " used");
    value = fallback;
}

void Fix(const std::string& owner, const char* name, FloatRange& range) {
    Fix(owner, name, range.min, 0, 0);
    // The upper end falls back to the lower one repaired just before: a min of 5 with a NaN max
    // becomes 5 to 5.
    Fix(owner, name, range.max, 0, range.min);
    // A reversed range such as 3 to 1 is put in order without a warning.
    if (range.max < range.min) std::swap(range.min, range.max);
}

}  // namespace

ParticleSettings ParticleSettings::Sanitized(const std::string& owner) const {
    ParticleSettings s = *this;
    // The fallback differs from the limit: 0.005 becomes 1, not 0.01.
    Fix(owner, "duration", s.duration, MIN_DURATION, 1);
    Fix(owner, "startLifetime", s.startLifetime);
    Fix(owner, "startSpeed", s.startSpeed);
    Fix(owner, "startSize", s.startSize);
    Fix(owner, "emissionRate", s.emissionRate, 0, 0);
    Fix(owner, "shapeRadius", s.shapeRadius, 0, 0);
    if (!std::isfinite(s.gravity)) {
        Fault(owner, "bad gravity, 0 used");
        s.gravity = 0;
    }
    if (s.burstCount < 0) {
        Fault(owner, "bad burstCount, 0 used");
        s.burstCount = 0;
    }
    if (s.maxParticles < 0 || s.maxParticles > MAX_PARTICLES) {
        Fault(owner, "bad maxParticles, " + std::to_string(MAX_PARTICLES) + " at most");
        s.maxParticles = std::clamp(s.maxParticles, 0, MAX_PARTICLES);
    }
    return s;
}

}  // namespace engine
