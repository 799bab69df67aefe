#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "kit/tools/QuibSkinnedMeshEffect.h"

namespace kit {
namespace {

std::shared_ptr<eng::Mesh> MeshOf(int vertices) {
    auto mesh = std::make_shared<eng::Mesh>();
    std::vector<eng::Vector3> points;
    for (int i = 0; i < vertices; ++i)
        points.push_back({static_cast<float>(i % 10), static_cast<float>(i / 10), 0});
    mesh->SetVertices(std::move(points));
    return mesh;
}

class QuibSkinnedMeshEffectTest : public ::testing::Test {
protected:
    // A skinned renderer with a mesh of that many vertices, and an effect below it that emits
    // once per period (long intervals) with particles of the given lifetime.
    QuibSkinnedMeshEffect* Effect(int vertices, float lifetime) {
        auto* body = eng::SceneObject::Create("Body");
        auto* renderer = body->AddComponent<eng::SkinnedMeshRenderer>();
        renderer->sharedMesh = MeshOf(vertices);
        auto* object = eng::SceneObject::Create("Sparkles", body);
        object->AddComponent<eng::ParticleSystem>();
        auto* effect = object->AddComponent<QuibSkinnedMeshEffect>();
        effect->emitDurationMin = effect->emitDurationMax = 5;
        effect->emitIntervalMin = effect->emitIntervalMax = 10;
        effect->particleLifetimeMin = effect->particleLifetimeMax = lifetime;
        effect->particleSizeCurveOverLifetime = eng::AnimationCurve({{0, 1}, {1, 1}});
        return effect;
    }

    eng::test::TestEngine engine_;
};

TEST_F(QuibSkinnedMeshEffectTest, AnEmissionIsAFractionOfTheVertices) {
    struct Case {
        const char* what;
        int vertices;
        size_t least, most;
    } cases[] = {{"1000 vertices", 1000, 10, 25}, {"20 vertices (0 becomes 1)", 20, 1, 1}};
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            eng::Random::Seed(seed);
            QuibSkinnedMeshEffect* effect = Effect(c.vertices, 3);
            engine_.RunFrames(1);
            const size_t count = effect->Particles().size();
            EXPECT_GE(count, c.least) << c.what << ", seed " << seed;
            EXPECT_LE(count, c.most) << c.what << ", seed " << seed;
            auto* system = effect->Owner()->GetComponent<eng::ParticleSystem>();
            EXPECT_EQ(system->ParticleCount(), static_cast<int>(count)) << c.what;
            eng::SceneObject::Destroy(effect->Owner()->Parent());
        }
    }
}

TEST_F(QuibSkinnedMeshEffectTest, ParticlesFollowTheirVerticesAndTheCurve) {
    QuibSkinnedMeshEffect* effect = Effect(20, 3);
    effect->particleSizeMin = effect->particleSizeMax = 0.5f;
    effect->particleSizeCurveOverLifetime = eng::AnimationCurve({{0, 0.5f}, {1, 0.5f}});
    engine_.RunFrames(1);
    ASSERT_EQ(effect->Particles().size(), 1u);
    const eng::Particle& particle = effect->Particles()[0];
    EXPECT_FLOAT_EQ(particle.startSize, 0.25f);
    EXPECT_FLOAT_EQ(particle.startColor.a, 0.5f);
    EXPECT_NEAR(particle.remainingLifetime, 3 - 1.0f / 30, 1e-5f);
}

TEST_F(QuibSkinnedMeshEffectTest, UnloopedItGoesInTheFirstFrameWithNoneAlive) {
    eng::Ref<QuibSkinnedMeshEffect> effect = Effect(100, 0.05f);
    engine_.RunFrames(1);
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->Particles().empty());
    engine_.RunFrames(1);
    EXPECT_TRUE(effect) << "its particle lives a second frame";
    engine_.RunFrames(1);
    EXPECT_FALSE(effect) << "gone inside its emission period, the next emission not due yet";
}

TEST_F(QuibSkinnedMeshEffectTest, AMeshWithoutVerticesEmitsNothingAndEnds) {
    eng::Ref<QuibSkinnedMeshEffect> effect = Effect(0, 3);
    engine_.RunFrames(1);
    EXPECT_FALSE(effect);
}

TEST_F(QuibSkinnedMeshEffectTest, LoopedItPausesAndEmitsAgainReusingDeadSlots) {
    eng::Ref<QuibSkinnedMeshEffect> effect = Effect(100, 0.05f);
    effect->isLooped = true;
    effect->emitDurationMin = effect->emitDurationMax = 0.1f;
    effect->emitIntervalMin = effect->emitIntervalMax = 0.2f;
    effect->loopIntervalMin = effect->loopIntervalMax = 0.2f;
    const auto alive = [&] {
        for (const eng::Particle& p : effect->Particles()) {
            if (p.remainingLifetime > 0) return true;
        }
        return false;
    };
    engine_.RunFrames(1);
    const size_t slots = effect->Particles().size();
    ASSERT_TRUE(alive());
    ASSERT_TRUE(engine_.RunUntil([&] { return !alive(); }, 10));
    EXPECT_TRUE(effect) << "a looped effect stays";
    EXPECT_TRUE(engine_.RunUntil([&] { return alive(); }, 30)) << "the next period emits";
    EXPECT_LE(effect->Particles().size(), std::max<size_t>(slots, 2)) << "dead slots are reused";
}

TEST(QuibSkinnedMeshEffectCreateTest, CreateNeedsTheTemplate) {
    eng::test::ConsoleCapture console;
    eng::test::TestContent content;
    eng::test::TestEngine engine(content.Path());
    auto* body = eng::SceneObject::Create("Body");
    auto* renderer = body->AddComponent<eng::SkinnedMeshRenderer>();
    EXPECT_EQ(QuibSkinnedMeshEffect::Create(*renderer), nullptr);
    EXPECT_TRUE(body->GetTransform().Children().empty());
}

TEST(QuibSkinnedMeshEffectCreateTest, CreateFromTheShippedTemplate) {
    eng::test::TestEngine engine(GLIMMER_CONTENT_DIR);
    auto* body = eng::SceneObject::Create("Body");
    body->GetTransform().SetPosition({5, 0, 0});
    auto* renderer = body->AddComponent<eng::SkinnedMeshRenderer>();
    renderer->sharedMesh = MeshOf(1000);
    QuibSkinnedMeshEffect* effect = QuibSkinnedMeshEffect::Create(*renderer);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Owner()->Parent(), body);
    EXPECT_NE(effect->Owner()->GetComponent<eng::ParticleSystem>(), nullptr);
    EXPECT_FALSE(effect->isLooped);
    EXPECT_FLOAT_EQ(effect->particleSizeCurveOverLifetime.Evaluate(0.5f), 1) << "rises and falls";
    EXPECT_FLOAT_EQ(effect->particleSizeCurveOverLifetime.Evaluate(1), 0);
    engine.RunFrames(1);
    EXPECT_FALSE(effect->Particles().empty());
}

}  // namespace
}  // namespace kit
