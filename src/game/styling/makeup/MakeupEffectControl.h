#pragma once
// The sparkles of an applied make-up choice: particles at the eyes, the lips or the cheeks in
// the head bone's space (two slots, each holding the last one made), or the panel's hair and
// finger particle systems, most with the "open_coins" sound.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/gfx/ParticleSystem.h"
#include "game/core/MakeupRoleData.h"
#include "kit/role/QuibRoleEntity.h"

namespace game {

class MakeupEffectControl : public eng::Behaviour {
public:
    static constexpr const char* kLipParticlePath = "particle/particle_lip";
    static constexpr const char* kFaceParticlePath = "particle/particle_face";
    static constexpr const char* kSound = "open_coins";

    eng::Ref<eng::ParticleSystem> _hairParticle;
    eng::Ref<eng::ParticleSystem> _fingerParticle;
    eng::Vector3 _faceOffset{-0.06f, 0.085f, 0};
    eng::Vector3 _lipOffset{-0.028f, 0.1f, 0};
    eng::Vector3 _LeftEyeOffset{-0.077f, 0.083f, 0.03f};
    eng::Vector3 _RightEyeOffset{-0.077f, 0.083f, -0.03f};
    eng::Ref<eng::SceneObject> _particleObj;
    eng::Ref<eng::SceneObject> _temp1;

    template <class V>
    void Fields(V& v) {
        v("_hairParticle", _hairParticle);
        v("_fingerParticle", _fingerParticle);
        v("_faceOffset", _faceOffset);
        v("_lipOffset", _lipOffset);
        v("_LeftEyeOffset", _LeftEyeOffset);
        v("_RightEyeOffset", _RightEyeOffset);
    }

    void PlayEffect(GameMakeupCategory category, role::QuibRoleEntity* role);

private:
    void PlayOnTarget(const char* path, eng::Vector3 offset, role::QuibRoleEntity* role);
    void PlayOnTarget2(const char* path, eng::Vector3 offset, role::QuibRoleEntity* role);
    static void PlayInSlot(eng::Ref<eng::SceneObject>& slot, const char* path, eng::Vector3 offset,
                           role::QuibRoleEntity* role);
    static void PlaySystem(eng::ParticleSystem* system, bool withSound);
};

}  // namespace game
