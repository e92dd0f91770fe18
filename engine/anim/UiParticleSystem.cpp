/*
 * Emits square particles in timed cycles, moves them under gravity and draws them as one batch of
 * quads. Each update ages and moves the existing particles first and then runs the emission
 * cycles, so new ones stay at their starting point until the next update. Two flags share the
 * state: emitting covers the cycles, while playing lasts until the final particle has died as
 * well.
 */
#include "engine/anim/UiParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace engine {
namespace {

// Bounds the cycles one update may run when a looping cycle is far shorter than the frame.
constexpr int MAX_CYCLES_PER_UPDATE = 1000;

}  // namespace

UiParticleSystem::UiParticleSystem() { raycastTarget = false; }

void UiParticleSystem::SetSettings(const ParticleSettings& value) {
    // Emit and RunCycles rely on the repaired values, such as a duration above zero and a finite
    // emission rate.
    settings = value.Sanitized(Owner().Path());
}

void UiParticleSystem::Play() {
    // A system whose last particles are still fading counts as playing, so calling this then does
    // not restart it.
    if (playing) return;
    playing = true;
    emitting = true;
    cycleTime = 0;
    owed = 0;
    Emit(settings.burstCount);
}

void UiParticleSystem::Stop() {
    // Particles already in the list stay and live out their time in Simulate; Clear is what
    // removes them.
    playing = false;
    emitting = false;
}

void UiParticleSystem::Clear() {
    if (particles.empty()) return;
    particles.clear();
    SetVerticesDirty();
}

void UiParticleSystem::Emit(int count) {
    // Negative when the limit was lowered below the number alive; count then drops below zero and
    // nothing is emitted.
    const int room = settings.maxParticles - static_cast<int>(particles.size());
    count = std::min(count, room);
    if (count > 0) SetVerticesDirty();
    // A burst grows the list once, not once per doubling; steady emission still grows it by doubling.
    const size_t needed = particles.size() + static_cast<size_t>(std::max(count, 0));
    if (needed > particles.capacity()) particles.reserve(std::max(needed, 2 * particles.capacity()));
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.lifetime = Random::Range(settings.startLifetime.min, settings.startLifetime.max);
        const float speed = Random::Range(settings.startSpeed.min, settings.startSpeed.max);
        p.size = Random::Range(settings.startSize.min, settings.startSize.max);
        const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        // The square root spreads the starts evenly over the disc, as half the radius encloses a
        // quarter of the area: a draw of 0.25 lands at half the radius.
        const float radius = settings.shapeRadius * std::sqrt(Random::Value());
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        p.position = direction * radius;
        p.velocity = direction * speed;
        particles.push_back(p);
    }
}

void UiParticleSystem::Start() {
    started = true;
    if (settings.playOnAwake) Play();
}

void UiParticleSystem::OnEnable() {
    Graphic::OnEnable();
    // The first activation is left to Start, which comes after the template has set the settings.
    if (started && settings.playOnAwake) Play();
}

void UiParticleSystem::OnDisable() {
    Graphic::OnDisable();
    Stop();
    Clear();
}

void UiParticleSystem::Update() { Simulate(std::max(0.0f, Time::DeltaTime())); }

void UiParticleSystem::Simulate(float seconds) {
    if (!particles.empty() && seconds > 0) SetVerticesDirty();
    std::erase_if(particles, [seconds](Particle& p) {
        p.age += seconds;
        return p.age >= p.lifetime;
    });
    for (Particle& p : particles) {
        // Velocity changes before position, so the move uses the new speed: a gravity of 10 over
        // 0.1 s takes 1 off the velocity and 0.1 off this step's height.
        p.velocity.y -= settings.gravity * seconds;
        p.position = p.position + p.velocity * seconds;
    }
    if (emitting) RunCycles(seconds);
    if (playing && !emitting && particles.empty()) playing = false;
}

void UiParticleSystem::RunCycles(float seconds) {
    for (int cycle = 0; cycle < MAX_CYCLES_PER_UPDATE; ++cycle) {
        const float remaining = settings.duration - cycleTime;
        const float step = std::min(seconds, remaining);
        owed += settings.emissionRate * step;
        const float whole = std::floor(owed);
        // The fraction waits for later frames: 10 per second over 0.25 s owes 2.5, so 2 are
        // emitted and 0.5 is kept.
        owed -= whole;
        // Capped while still a float, so that a huge count fits the conversion to int.
        Emit(static_cast<int>(std::min(whole, static_cast<float>(settings.maxParticles))));
        if (seconds < remaining) {
            cycleTime += seconds;
            return;
        }
        // What is left of the frame runs on into the next cycle, so looping keeps its rhythm when
        // frames and cycles do not line up.
        seconds -= remaining;
        if (!settings.loop) {
            emitting = false;
            return;
        }
        cycleTime = 0;
        Emit(settings.burstCount);
        // The frame ended exactly with the cycle; the new cycle's burst is already out.
        if (seconds <= 0) return;
    }
}

void UiParticleSystem::PopulateMesh(DrawList& list, const DrawContext& context) const {
    if (particles.empty()) return;
    const Color shown = context.color;
    const Color start = settings.startColor;
    Vec2 uvMin;
    Vec2 uvMax;
    AnimQuadBatch::SpriteUv(settings.sprite.get(), uvMin, uvMax);
    AnimQuadBatch batch(context);
    for (const Particle& p : particles) {
        // A lifetime of 0 counts as fully lived, which also avoids dividing by zero.
        const float lived = p.lifetime > 0 ? std::min(p.age / p.lifetime, 1.0f) : 1;
        const float fade = settings.fadeOut ? 1 - lived : 1;
        const Color shade{start.r * shown.r, start.g * shown.g, start.b * shown.b, start.a * shown.a * fade};
        const Vec2 half{p.size / 2, p.size / 2};
        batch.Add(p.position - half, p.position + half, uvMin, uvMax, shade);
    }
    batch.Flush(list, settings.sprite ? settings.sprite->texture : std::string());
}

}  // namespace engine
