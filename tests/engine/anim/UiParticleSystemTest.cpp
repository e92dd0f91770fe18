/*
 * Runs particle systems frame by frame and checks how many particles live, where they move, what
 * mesh they make and when they ask for a redraw. Tests build their settings from one burst helper,
 * change the fields they care about and hand them to a new system, which corrects bad values as it
 * takes them. Emission and lifetime are separate: a system may have stopped emitting and still
 * count as playing while its particles live. Random values come from a shared generator, so one
 * test seeds it to compare whole runs.
 */
#include "engine/anim/UiParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRegistry.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// Frames of 0.125 s are exact in binary, so cycle ends and emission counts fall exactly.
constexpr double FRAME = 0.125;

// With a rate of 0 the burst is the sole source of particles, and equal lifetime bounds make them
// all die in the same frame. Play on awake is off so that a test decides when emission begins.
ParticleSettings Burst(int count, float lifetime) {
    ParticleSettings s;
    s.duration = 0.25f;
    s.playOnAwake = false;
    s.startLifetime = {lifetime, lifetime};
    s.emissionRate = 0;
    s.burstCount = count;
    return s;
}

class UiParticleSystemTest : public testing_support::ModuleTest {
protected:
    UiParticleSystem* MakeSystem(const ParticleSettings& settings, const char* name = "Ps") {
        auto* ps = SceneObject::Create(name)->AddComponent<UiParticleSystem>();
        ps->SetSettings(settings);
        return ps;
    }
};

TEST_F(UiParticleSystemTest, ABurstEmitsItsCountAtPlayAndThePlayEndsWhenTheLastParticleDies) {
    UiParticleSystem* ps = MakeSystem(Burst(12, 0.5f));
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->raycastTarget);
    ps->Play();
    EXPECT_EQ(ps->ParticleCount(), 12u);
    // After 0.375 s the 0.25 s cycle is over but the particles have 0.125 s left. The fourth frame
    // brings their age to exactly 0.5 s, and reaching the lifetime is enough to die.
    Frames(3, FRAME);
    EXPECT_FALSE(ps->IsEmitting()) << "the 0.25 s cycle is over";
    EXPECT_TRUE(ps->IsPlaying()) << "while particles live";
    EXPECT_EQ(ps->ParticleCount(), 12u);
    Frames(1, FRAME);
    EXPECT_EQ(ps->ParticleCount(), 0u);
    EXPECT_FALSE(ps->IsPlaying());

    // Emit works whether or not the system plays, up to the maximum.
    ParticleSettings capped = Burst(0, 1);
    capped.maxParticles = 20;
    ps->SetSettings(capped);
    ps->Emit(15);
    // The second call would make 30, so it adds just the 5 particles that still fit below the
    // maximum of 20.
    ps->Emit(15);
    EXPECT_EQ(ps->ParticleCount(), 20u);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(UiParticleSystemTest, RateAndBurstsFollowTheCyclesAndStopLeavesParticlesToPlayOut) {
    ParticleSettings s = Burst(3, 100);
    s.duration = 1;
    s.emissionRate = 10;
    s.loop = true;
    UiParticleSystem* ps = MakeSystem(s);
    ps->Play();
    // Eight frames make exactly one cycle: 3 at the start, 10 over the second, and 3 more because
    // the frame that ends the cycle also opens the next. Another cycle adds 13, giving 29. The 100
    // s lifetime keeps deaths out of the count.
    Frames(8, FRAME);
    EXPECT_EQ(ps->ParticleCount(), 3u + 10u + 3u) << "a burst at each cycle start, ten a second between";
    Frames(8, FRAME);
    EXPECT_EQ(ps->ParticleCount(), 29u);

    // Unlike a play that runs out by itself, a stopped system no longer counts as playing even
    // though its 29 particles live on.
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    Frames(8, FRAME);
    EXPECT_EQ(ps->ParticleCount(), 29u);
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0u);

    s.loop = false;
    UiParticleSystem* once = MakeSystem(s, "Once");
    once->Play();
    // Two seconds pass, but the single cycle gives 3 + 10 = 13. The system still counts as playing
    // because those particles live for 100 s.
    Frames(16, FRAME);
    EXPECT_EQ(once->ParticleCount(), 13u) << "no second cycle without loop";
    EXPECT_TRUE(once->IsPlaying());
}

TEST_F(UiParticleSystemTest, ParticlesFlyOutwardsFromTheDiscAndFallWithGravity) {
    ParticleSettings s = Burst(50, 10);
    s.shapeRadius = 30;
    s.startSpeed = {100, 200};
    s.startSize = {5, 15};
    s.gravity = 100;
    UiParticleSystem* ps = MakeSystem(s);
    ps->Play();
    for (const Particle& p : ps->Particles()) {
        const float r = std::hypot(p.position.x, p.position.y);
        const float v = std::hypot(p.velocity.x, p.velocity.y);
        EXPECT_LE(r, 30.001f);
        EXPECT_GE(v, 99.99f);
        EXPECT_LE(v, 200.01f);
        // The cross product of position and velocity is zero when both lie on one line through the
        // centre, so this holds for a particle at any angle.
        EXPECT_NEAR(p.position.x * p.velocity.y - p.position.y * p.velocity.x, 0, 1e-2) << "radial";
        EXPECT_GE(p.size, 5);
        EXPECT_LE(p.size, 15);
    }
    // A copy, because the frames below change the particles in place. None of the 50 dies within
    // 0.5 s of a 10 s life, so the indices still match, and gravity takes 100 x 0.5 = 50 off the
    // vertical speed.
    const std::vector<Particle> before = ps->Particles();
    Frames(4, FRAME);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(ps->Particles()[i].velocity.x, before[i].velocity.x, 1e-3);
        EXPECT_NEAR(ps->Particles()[i].velocity.y, before[i].velocity.y - 50, 1e-3);
    }
}

TEST_F(UiParticleSystemTest, ASeedReproducesARun) {
    ParticleSettings s = Burst(5, 0.6f);
    s.loop = true;
    s.emissionRate = 30;
    s.startLifetime = {0.2f, 0.9f};
    s.startSpeed = {10, 300};
    s.shapeRadius = 40;
    s.gravity = 50;
    auto run = [&](uint64_t seed) {
        // Seeding comes before Play because the burst draws its random values there. Seeding later
        // would leave the first particles to whatever state the generator was in.
        Random::Seed(seed);
        UiParticleSystem* ps = MakeSystem(s);
        ps->Play();
        Frames(40);
        std::vector<float> state;
        for (const Particle& p : ps->Particles())
            state.insert(state.end(), {p.position.x, p.position.y, p.age, p.lifetime, p.size});
        // The system must go before the next run, since it loops and would go on drawing from the
        // shared generator, which would spoil the comparison.
        SceneObject::DestroyImmediate(&ps->Owner());
        return state;
    };
    const std::vector<float> first = run(7);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(UiParticleSystemTest, PlayOnAwakeStartsAtTheFirstFrameAndAgainOnEachActivation) {
    ParticleSettings s = Burst(4, 5);
    s.playOnAwake = true;
    UiParticleSystem* ps = MakeSystem(s);
    EXPECT_FALSE(ps->IsPlaying()) << "waits for Start, after the template has filled the settings";
    Frames(1);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 4u);

    // Deactivating drops the particles as well. The restart on activation comes at once, without
    // the frame that the first start had to wait for.
    ps->Owner().SetActive(false);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 0u);
    ps->Owner().SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 4u);
}

TEST_F(UiParticleSystemTest, DrawsOneMeshOfAQuadPerParticleTintedAndFading) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = "Atlas/Effects.png";
    sprite->rect = {0, 0, 32, 32};
    sprite->textureWidth = 64;
    sprite->textureHeight = 64;
    ParticleSettings s = Burst(3, 1);
    s.startSpeed = {0, 0};
    s.startSize = {10, 10};
    s.startColor = {1, 0.5f, 1, 1};
    s.sprite = sprite;
    UiParticleSystem* ps = MakeSystem(s);
    DrawContext context;
    context.origin = {100, 200};
    context.color = {0.5f, 1, 1, 0.8f};

    DrawList list;
    ps->PopulateMesh(list, context);
    EXPECT_EQ(list.Size(), 0u) << "nothing to draw before the first particle";

    ps->Play();
    // Half of the 1 s life is gone, so alpha is 0.8 x 0.5 = 0.4. Red and green are the products of
    // the start colour and the context colour, 1 x 0.5 and 0.5 x 1. Without speed the quad stays
    // centred on the origin and reaches 5 to either side.
    Frames(1, 0.5);
    ps->PopulateMesh(list, context);
    ASSERT_EQ(list.Size(), 1u);
    const DrawCommand& mesh = list.Commands()[0];
    EXPECT_EQ(mesh.texture, "Atlas/Effects.png");
    ASSERT_EQ(mesh.vertices.size(), 12u);
    ASSERT_EQ(mesh.indices.size(), 18u);
    // Six indices and four vertices belong to each quad, so the seventh index opens the second
    // quad at vertex 4.
    EXPECT_EQ(mesh.indices[6], 4u);
    EXPECT_EQ(mesh.vertices[0].position, (Vec2{95, 195}));
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{105, 205}));
    EXPECT_EQ(mesh.vertices[2].uv, (Vec2{0.5f, 0.5f}));
    const Color c = mesh.vertices[0].color;
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_NEAR(c.a, 0.4f, 1e-5) << "half its life gone";

    // New settings leave the living particles in place, which is why the next mesh can be drawn
    // without another Play.
    ps->SetSettings([&] {
        ParticleSettings plain = s;
        plain.sprite = nullptr;
        return plain;
    }());
    list.Clear();
    ps->PopulateMesh(list, context);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Commands()[0].texture, "") << "a plain square without a sprite";
    EXPECT_EQ(list.Commands()[0].vertices[2].uv, (Vec2{1, 1}));

    // Moving particles ask for redraws; once the last has died, nothing does.
    uint64_t version = UiRegistry::VisualVersion();
    Frames(1, 0.25);
    EXPECT_GT(UiRegistry::VisualVersion(), version);
    // Age goes from 0.75 to 1.25 s, past the lifetime of 1 s. The version is read again after this
    // frame, because the disappearance itself may count as a change.
    Frames(1, 0.5);
    ASSERT_EQ(ps->ParticleCount(), 0u);
    version = UiRegistry::VisualVersion();
    Frames(3);
    EXPECT_EQ(UiRegistry::VisualVersion(), version);
}

TEST_F(UiParticleSystemTest, FaultySettingsAreLoggedAndMadeSafe) {
    ParticleSettings s;
    s.duration = 0;
    s.startLifetime = {-1, 2};
    // Reversed bounds are swapped without a warning, so sizes run from 4 to 8. A negative lifetime
    // bound, by contrast, is reported.
    s.startSize = {8, 4};
    // NaN compares false with everything, so a plain test for a value below zero would let it
    // through.
    s.emissionRate = NAN;
    s.burstCount = -3;
    UiParticleSystem* ps = MakeSystem(s);
    EXPECT_EQ(Log().Texts(LogLevel::Warning),
              (std::vector<std::string>{"Particle system at Ps: bad duration, 1 used",
                                        "Particle system at Ps: bad startLifetime, 0 used",
                                        "Particle system at Ps: bad emissionRate, 0 used",
                                        "Particle system at Ps: bad burstCount, 0 used"}));
    EXPECT_FLOAT_EQ(ps->Settings().duration, 1);
    EXPECT_FLOAT_EQ(ps->Settings().startSize.min, 4);
    EXPECT_FLOAT_EQ(ps->Settings().startSize.max, 8);
    ps->Play();
    Frames(10);
    EXPECT_EQ(ps->ParticleCount(), 0u);
}

}  // namespace
