/*
 * Runs the effect frame by frame: Tick lets Emit add particles while emission time is left, then
 * UpdateParticles ages them, moves them with the mesh and hands them to the particle system. Three
 * vectors run in parallel: index i in mParticles, mParticleSizes and mParticleVerticeIndexes
 * describes one particle, so they must change together. Both steps use PlaceAtMesh, which gives
 * the centre that particle positions are relative to. A particle whose remaining lifetime has
 * reached zero is dead, and its slot can be reused.
 */
#include "kit/tools/QuibSkinnedMeshEffect.h"

#include <algorithm>

#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "kit/base/QuibMath.h"
#include "kit/resources/ResourceManager.h"

namespace kit {

QuibSkinnedMeshEffect* QuibSkinnedMeshEffect::Create(eng::SkinnedMeshRenderer& _SkinnedRenderer) {
    const auto effectTemplate = ResourceManager::Load<eng::ObjectTemplate>(kTemplatePath);
    if (!effectTemplate) return nullptr;
    eng::SceneObject* object =
        eng::Instantiate(*effectTemplate, _SkinnedRenderer.Owner(), eng::StayOption::None);
    QuibSkinnedMeshEffect* effect =
        object ? object->GetComponent<QuibSkinnedMeshEffect>() : nullptr;
    if (effect) effect->SetSkinnedMeshRenderer(&_SkinnedRenderer);
    return effect;
}

void QuibSkinnedMeshEffect::OnStarted() {
    GameView::OnStarted();
    // A renderer bound earlier through SetSkinnedMeshRenderer is kept; the search upwards is the
    // fallback.
    if (!m_SkinnedRenderer) {
        m_SkinnedRenderer = Owner()->GetComponentInParent<eng::SkinnedMeshRenderer>();
    }
    mLoopInterval = QuibMath::RandomInRange(loopIntervalMin, loopIntervalMax);
    mEmitDuration = QuibMath::RandomInRange(emitDurationMin, emitDurationMax);
    // Zero makes the first Tick emit at once instead of waiting out an interval.
    mEmitInterval = 0;
    mParticles.clear();
    mParticleSizes.clear();
    mParticleVerticeIndexes.clear();
}

void QuibSkinnedMeshEffect::Tick() {
    if (!m_SkinnedRenderer) return;
    const float dt = eng::Time::FrameTime();
    mEmitDuration -= dt;
    if (mEmitDuration > 0) {
        mEmitInterval -= dt;
        if (mEmitInterval <= 0) {
            Emit();
            mEmitInterval = QuibMath::RandomInRange(emitIntervalMin, emitIntervalMax);
        }
    }
    // Runs after Emit, so new particles are placed and sized in the frame they appear, and an
    // effect that is not looped survives its first emission.
    if (UpdateParticles(dt)) return;
    if (!isLooped) {
        eng::SceneObject::Destroy(Owner());
        return;
    }
    // Counts only in frames without a living particle, so the pause starts after the last one has
    // died, not when emission stops.
    mLoopInterval -= dt;
    if (mLoopInterval <= 0) {
        mLoopInterval = QuibMath::RandomInRange(loopIntervalMin, loopIntervalMax);
        mEmitDuration = QuibMath::RandomInRange(emitDurationMin, emitDurationMax);
    }
}

eng::Vector3 QuibSkinnedMeshEffect::PlaceAtMesh(eng::Mesh& baked) {
    m_SkinnedRenderer->BakeMesh(baked);
    const eng::Vector3 centre = baked.GetBounds().center;
    eng::Transform& transform = Owner()->GetTransform();
    // The object moves to the centre of the pose, so callers subtract the returned centre from
    // each vertex to keep particles on the surface.
    transform.SetLocalPosition(QuibMath::Divide(centre, transform.LossyScale()));
    return centre;
}

eng::Particle QuibSkinnedMeshEffect::NewParticle(const eng::Mesh& baked, eng::Vector3 centre,
                                                 int vertex) {
    eng::Particle particle;
    particle.position = baked.Vertices()[static_cast<size_t>(vertex)] - centre;
    particle.startLifetime = QuibMath::RandomInRange(particleLifetimeMin, particleLifetimeMax);
    particle.remainingLifetime = particle.startLifetime;
    // UpdateParticles sets the real size from the curve; the full size is kept in mParticleSizes.
    particle.startSize = 0;
    particle.rotation = QuibMath::RandomInRange(-180.0f, 180.0f);
    particle.startColor = eng::Color::White();
    return particle;
}

void QuibSkinnedMeshEffect::Emit() {
    eng::Mesh baked;  // the temporary mesh goes with this frame's emission
    const eng::Vector3 centre = PlaceAtMesh(baked);
    const int n = baked.VertexCount();
    if (n == 0) return;
    const float vertices = static_cast<float>(n);
    // With 2000 vertices and the default ratios this draws between 20 and 50.
    int count = static_cast<int>(
        QuibMath::RandomInRange(emitCountRatioMin * vertices, emitCountRatioMax * vertices));
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs ordered
    // bounds. The next line then forces at least one particle and at most one per vertex: 30
    // vertices give 0.3 to 0.75, cut to 0 and raised to 1.
    count = std::clamp(count, 0, std::max(maxEmitCount, 0));
    count = std::min(std::max(count, 1), n);
    const auto make = [&](size_t slot, bool append) {
        const int vertex = QuibMath::RandomInRange(0, n);
        eng::Particle particle = NewParticle(baked, centre, vertex);
        const float size = QuibMath::RandomInRange(particleSizeMin, particleSizeMax);
        if (append) {
            mParticles.push_back(particle);
            mParticleSizes.push_back(size);
            mParticleVerticeIndexes.push_back(vertex);
        } else {
            mParticles[slot] = particle;
            mParticleSizes[slot] = size;
            mParticleVerticeIndexes[slot] = vertex;
        }
    };
    // Dead slots are refilled before the vectors grow: a count of 5 with 3 dead slots reuses those
    // 3 and appends 2.
    for (size_t i = 0; i < mParticles.size() && count > 0; ++i) {
        if (mParticles[i].remainingLifetime > 0) continue;
        make(i, false);
        --count;
    }
    for (; count > 0; --count) make(mParticles.size(), true);
}

bool QuibSkinnedMeshEffect::UpdateParticles(float dt) {
    bool anyAlive = false;
    eng::Mesh baked;
    eng::Vector3 centre;
    for (size_t i = 0; i < mParticles.size(); ++i) {
        eng::Particle& particle = mParticles[i];
        if (particle.remainingLifetime <= 0) continue;
        // Baking waits for the first living particle, so it happens at most once per call and not
        // at all when none is alive.
        if (!anyAlive) {
            centre = PlaceAtMesh(baked);
            anyAlive = true;
        }
        const int vertex = mParticleVerticeIndexes[i];
        // The index was drawn from an earlier bake; if the mesh now has fewer vertices, the
        // particle keeps its last position.
        if (vertex >= 0 && vertex < baked.VertexCount()) {
            particle.position = baked.Vertices()[static_cast<size_t>(vertex)] - centre;
        }
        // A lifetime of 4 with 3 remaining gives 0.25. The divisor is above zero, since the
        // remaining time started equal to it and is still positive here. Time is taken off only at
        // the end of the step, so a new particle is first shown at age 0.
        const float age =
            (particle.startLifetime - particle.remainingLifetime) / particle.startLifetime;
        const float k = particleSizeCurveOverLifetime.Evaluate(age);
        particle.startSize = k * mParticleSizes[i];
        particle.startColor = {1, 1, 1, k};
        particle.remainingLifetime -= dt;
    }
    if (anyAlive) {
        if (auto* system = Owner()->GetComponent<eng::ParticleSystem>()) {
            system->SetParticles(mParticles);
        }
    }
    return anyAlive;
}

}  // namespace kit
