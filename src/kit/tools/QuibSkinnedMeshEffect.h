#pragma once
// Sparkles that stick to a skinned mesh: short-lived particles on random vertices of the mesh's
// current pose, emitted in periods and followed as the mesh moves. Not looped, the effect
// destroys its object in the first frame in which no particle is alive; looped, it pauses and
// starts a new period. The object's particle system draws the particles.
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "presentation/views/GameView.h"

namespace kit {

class QuibSkinnedMeshEffect : public presentation::GameView {
public:
    // The object template the effect is made from.
    static constexpr const char* kTemplatePath = "Quib_SkinnedMesh_Effect";

    bool isLooped = false;
    float loopIntervalMin = 7, loopIntervalMax = 14;
    float emitDurationMin = 2, emitDurationMax = 3;
    float emitIntervalMin = 0, emitIntervalMax = 1;
    // Particles per emission, as a fraction of the mesh's vertex count.
    float emitCountRatioMin = 0.01f, emitCountRatioMax = 0.025f;
    float particleLifetimeMin = 2, particleLifetimeMax = 5;
    float particleSizeMin = 0.1f, particleSizeMax = 0.6f;
    // Over a particle's age from 0 to 1: the factor of its size and its alpha.
    eng::AnimationCurve particleSizeCurveOverLifetime;
    int maxEmitCount = 100;

    template <class V>
    void Fields(V& v) {
        v("isLooped", isLooped);
        v("loopIntervalMin", loopIntervalMin);
        v("loopIntervalMax", loopIntervalMax);
        v("emitDurationMin", emitDurationMin);
        v("emitDurationMax", emitDurationMax);
        v("emitIntervalMin", emitIntervalMin);
        v("emitIntervalMax", emitIntervalMax);
        v("emitCountRatioMin", emitCountRatioMin);
        v("emitCountRatioMax", emitCountRatioMax);
        v("particleLifetimeMin", particleLifetimeMin);
        v("particleLifetimeMax", particleLifetimeMax);
        v("particleSizeMin", particleSizeMin);
        v("particleSizeMax", particleSizeMax);
        v("particleSizeCurveOverLifetime", particleSizeCurveOverLifetime);
        v("m_SkinnedRenderer", m_SkinnedRenderer);
        v("maxEmitCount", maxEmitCount);
    }

    // An effect from the template under the renderer's object, bound to it; null when the
    // template is missing or holds no effect.
    // Owned by the world, as a component of the renderer's object.
    static QuibSkinnedMeshEffect* Create(eng::SkinnedMeshRenderer& _SkinnedRenderer);
    void SetSkinnedMeshRenderer(eng::SkinnedMeshRenderer* _SkinnedRenderer) {
        m_SkinnedRenderer = _SkinnedRenderer;
    }

    void OnStarted() override;
    void Tick() override;

    const std::vector<eng::Particle>& Particles() const { return mParticles; }

private:
    void Emit();
    // Whether any particle was alive.
    bool UpdateParticles(float dt);
    // Bakes the current pose and puts the effect at the centre of its bounds; that centre.
    eng::Vector3 PlaceAtMesh(eng::Mesh& baked);
    eng::Particle NewParticle(const eng::Mesh& baked, eng::Vector3 centre, int vertex);

    float mLoopInterval = 0;
    float mEmitDuration = 0;
    float mEmitInterval = 0;
    std::vector<eng::Particle> mParticles;
    std::vector<float> mParticleSizes;
    std::vector<int> mParticleVerticeIndexes;
    eng::Ref<eng::SkinnedMeshRenderer> m_SkinnedRenderer;
};

}  // namespace kit
