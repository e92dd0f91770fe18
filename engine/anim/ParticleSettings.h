#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace engine {

// A closed range a value is drawn from uniformly.
struct FloatRange {
    float min = 0;
    float max = 0;
};

// How a UiParticleSystem emits and moves its particles, as templates give it. Distances are in the
// system's local units (canvas units under a canvas), times in seconds of the scaled clock.
struct ParticleSettings {
    // Seconds of one emission cycle; a looping system starts a new cycle after each.
    float duration = 1;
    bool loop = false;
    // Starts playing when the component first starts and whenever its object is activated again.
    bool playOnAwake = true;
    FloatRange startLifetime{1, 1};
    FloatRange startSpeed{100, 100};
    // Side of a particle's square.
    FloatRange startSize{20, 20};
    Color startColor;
    // Downward acceleration in units per second squared.
    float gravity = 0;
    // Particles per second while a cycle runs.
    float emissionRate = 10;
    // Particles emitted at once at the start of every cycle.
    int burstCount = 0;
    // Particles start on a disc of this radius and fly outwards from its centre.
    float shapeRadius = 0;
    // Alpha falls linearly to 0 over each particle's life.
    bool fadeOut = true;
    int maxParticles = 1000;
    // Drawn for every particle; none: a plain square.
    SpriteRef sprite;

    // A copy with faulty values replaced by safe ones, each fault logged under the given name.
    ParticleSettings Sanitized(const std::string& owner) const;
};

}  // namespace engine
