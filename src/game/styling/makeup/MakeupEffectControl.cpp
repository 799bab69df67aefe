/*
 * Turns an applied category into its effect. Face categories spawn a particle object under the
 * role's head bone, kept in one of two slots so that a new one replaces the last; hair and nails
 * replay particle systems the panel already holds. Sound is tied to the first slot and to hair, so
 * nail choices are silent.
 */
#include "game/styling/makeup/MakeupEffectControl.h"

#include "kit/audio/QuibAudio.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibRoleBody.h"

namespace game {

void MakeupEffectControl::PlayEffect(GameMakeupCategory category, role::QuibRoleEntity* role) {
    using C = GameMakeupCategory;
    switch (category) {
        case C::Eyelash:
        case C::Eyeshadow:
            // The eyes need both slots at once. The second call is the silent one, so the pair
            // makes a single sound.
            PlayOnTarget(kLipParticlePath, _LeftEyeOffset, role);
            PlayOnTarget2(kLipParticlePath, _RightEyeOffset, role);
            break;
        case C::Lipstick:
            PlayOnTarget(kLipParticlePath, _lipOffset, role);
            break;
        case C::Painting:
            PlayOnTarget(kFaceParticlePath, _faceOffset, role);
            break;
        case C::Hair:
            PlaySystem(_hairParticle.Get(), true);
            break;
        case C::NailShape:
        case C::NailColor:
        case C::NailSticker:
            PlaySystem(_fingerParticle.Get(), false);
            break;
        default:
            break;
    }
}

void MakeupEffectControl::PlayOnTarget(const char* path, eng::Vector3 offset,
                                       role::QuibRoleEntity* role) {
    PlayInSlot(_particleObj, path, offset, role);
    // Plays even when no role or head bone was found and nothing was spawned.
    kit::QuibAudio::PlaySound(kSound);
}

void MakeupEffectControl::PlayOnTarget2(const char* path, eng::Vector3 offset,
                                        role::QuibRoleEntity* role) {
    PlayInSlot(_temp1, path, offset, role);
}

void MakeupEffectControl::PlayInSlot(eng::Ref<eng::SceneObject>& slot, const char* path,
                                     eng::Vector3 offset, role::QuibRoleEntity* role) {
    // The old particle goes before the role is looked at, so a call without a head bone still
    // empties the slot. A lipstick after eyeshadow replaces the left eye's particle only; the
    // right eye's stays in the other slot.
    if (slot) eng::SceneObject::Destroy(slot.Get());
    slot.Reset();
    role::QuibRoleBody* body = role ? role->Body() : nullptr;
    eng::SceneObject* head = body ? body->GetBone(role::QuibRoleBoneID::Head) : nullptr;
    if (!head) return;
    slot = kit::QuibLoad::Instantiate(path, head, kit::QuibLoad::TransStayOption::Non);
    if (slot) slot->GetTransform().SetLocalPosition(offset);
}

void MakeupEffectControl::PlaySystem(eng::ParticleSystem* system, bool withSound) {
    if (system) system->Play();
    if (withSound) kit::QuibAudio::PlaySound(kSound);
}

}  // namespace game
