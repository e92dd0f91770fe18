#pragma once

#include "engine/anim/AnimQuadBatch.h"
#include "engine/anim/ParticleSettings.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

// One live particle, in the system's local space (y up).
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0;
};

// Particles emitted, moved and drawn as squares (or the settings' sprite) in the local space of
// its object, on the scaled clock, drawing from the engine's random generator so that a seed
// reproduces a run. Playing runs emission cycles; a system that does not loop stops playing once
// its cycle is over and its last particle has died. Particles live on after Stop until their
// lifetime ends. Deactivating the object stops and clears it. It takes no taps unless
// raycastTarget is set.
class UiParticleSystem : public Graphic {
public:
    UiParticleSystem();

    // Faulty values are logged and replaced; live particles keep their lifetime, size and motion.
    void SetSettings(const ParticleSettings& value);
    const ParticleSettings& Settings() const { return settings; }

    // Starts a cycle with its burst, unless already playing.
    void Play();
    // Ends emission; live particles play out.
    void Stop();
    // Removes every live particle.
    void Clear();
    // Emits particles at once, playing or not, up to the settings' maximum.
    void Emit(int count);

    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return emitting; }
    size_t ParticleCount() const { return particles.size(); }
    const std::vector<Particle>& Particles() const { return particles; }

    // One mesh of a quad per live particle, in the start colour times the context's colour.
    void PopulateMesh(DrawList& list, const DrawContext& context) const override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Simulate(float seconds);
    void RunCycles(float seconds);

    ParticleSettings settings;
    std::vector<Particle> particles;
    bool playing = false;
    bool emitting = false;
    bool started = false;
    float cycleTime = 0;
    // Fractional particles owed by the emission rate.
    float owed = 0;
};

}  // namespace engine
