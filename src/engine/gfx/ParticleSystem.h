#pragma once
// An emitter of particles. Headless, nothing is simulated: the system keeps time, so that it is
// alive while it would have particles, and holds the particles that code hands it.
//   Not looping: alive from Play until duration + startLifetime later.
//   Looping: alive from Play until startLifetime after Stop.
// Child systems (on objects below) count for IsAlive and follow Play and Stop.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/SkinnedMeshRenderer.h"

namespace eng {

struct Particle {
    // In the system's own space: the particles move with its object.
    Vector3 position;
    float rotation = 0;
    float startSize = 1;
    Color startColor = Color::White();
    float startLifetime = 1;
    float remainingLifetime = 1;
};

class ParticleSystem : public Behaviour {
public:
    float duration = 5;
    bool loop = true;
    float startLifetime = 5;
    bool playOnAwake = true;
    // Where particles start: on a mesh, or on a skinned renderer's mesh.
    std::shared_ptr<Mesh> shapeMesh;
    Ref<SkinnedMeshRenderer> shapeSkinnedMeshRenderer;

    template <class V>
    void Fields(V& v) {
        v("duration", duration);
        v("loop", loop);
        v("startLifetime", startLifetime);
        v("playOnAwake", playOnAwake);
        v("shapeMesh", shapeMesh);
        v("shapeSkinnedMeshRenderer", shapeSkinnedMeshRenderer);
    }

    void Play(bool withChildren = true);
    // Ends emission; particles already out live on for their lifetime.
    void Stop(bool withChildren = true);
    // Emitting now.
    bool IsPlaying() const;
    bool IsAlive(bool withChildren = true) const;

    const std::vector<Particle>& GetParticles() const { return particles_; }
    void SetParticles(std::vector<Particle> particles) { particles_ = std::move(particles); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void OnStarted() override;

private:
    bool AliveSelf() const;
    std::vector<ParticleSystem*> Children() const;

    bool played_ = false;
    bool stopped_ = false;
    double playTime_ = 0;
    double stopTime_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace eng
