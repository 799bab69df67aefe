#pragma once
// Destroys its object once the object's particle system (with its child systems) is no longer
// alive, so one-shot effects clean up after themselves. An object without a particle system is
// left alone.
#include "engine/Behaviour.h"

namespace foundation {

class ParticleAutoDestory : public eng::Behaviour {
public:
    void Tick() override;
};

}  // namespace foundation
