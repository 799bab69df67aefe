/*
 * Checks how long a particle system counts as alive, alone and through its children. The tests
 * step the engine frame by frame and ask IsAlive() against game time.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/test/TestEngine.h"

namespace {

using eng::ParticleSystem;

// The game time at which a system started at time 0 stops being alive, to within one frame.
TEST(ParticleSystemTest, AliveUntilItsLastParticlesWouldHaveDied) {
    // Emission ends at the duration or at the stop, whichever is first, and the last particles
    // then live out their 0.5 s: 1 + 0.5 = 1.5, 2 + 0.5 = 2.5 and 0.2 + 0.5 = 0.7.
    struct Case {
        const char* what;
        bool loop;
        float stopAt;  // < 0: never stopped
        float deadAt;
    };
    const Case cases[] = {
        {"not looping: duration plus lifetime", false, -1, 1.5f},
        {"looping: lifetime after the stop", true, 2, 2.5f},
        {"not looping, stopped early", false, 0.2f, 0.7f},
    };
    for (const Case& c : cases) {
        eng::test::TestEngine engine;
        auto* object = eng::SceneObject::Create("Sparkles");
        auto* system = object->AddComponent<ParticleSystem>();
        system->playOnAwake = false;
        system->duration = 1;
        system->startLifetime = 0.5f;
        system->loop = c.loop;
        // The child has the same settings but is never played or stopped directly, so both calls
        // must reach it through its parent.
        auto* child = eng::SceneObject::Create("Child", object)->AddComponent<ParticleSystem>();
        child->playOnAwake = false;
        child->duration = 1;
        child->startLifetime = 0.5f;
        child->loop = c.loop;
        const float start = eng::Time::GameTime();
        system->Play();
        bool stopped = false;
        float died = -1;
        // The limit keeps a system that never dies from hanging the test: died stays at -1 and the
        // comparison fails.
        for (int frame = 0; frame < 200 && died < 0; ++frame) {
            engine.RunFrames(1);
            const float t = eng::Time::GameTime() - start;
            if (!stopped && c.stopAt >= 0 && t >= c.stopAt) {
                system->Stop();
                stopped = true;
            }
            if (!system->IsAlive()) died = t;
        }
        EXPECT_NEAR(died, c.deadAt, 0.05f) << c.what;
        EXPECT_FALSE(child->IsAlive()) << c.what;
    }
}

TEST(ParticleSystemTest, ChildrenKeepTheirParentAlive) {
    eng::test::TestEngine engine;
    auto* object = eng::SceneObject::Create("Sparkles");
    auto* system = object->AddComponent<ParticleSystem>();
    system->loop = false;
    system->duration = 0.1f;
    system->startLifetime = 0.1f;
    auto* child = eng::SceneObject::Create("Child", object)->AddComponent<ParticleSystem>();
    child->loop = true;
    engine.RunFrames(30);
    // Its own particles are gone after 0.2 s, but the looping child still counts unless children
    // are left out.
    EXPECT_FALSE(system->IsAlive(false));
    EXPECT_TRUE(system->IsAlive());
    system->Stop();
    // The child keeps its default lifetime, and six seconds are enough to outlast it.
    engine.RunSeconds(6);
    EXPECT_FALSE(system->IsAlive());
}

}  // namespace
