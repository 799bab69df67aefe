/*
 * Loads a numbered effect, resolves its bone names under the followed object and moves its parts
 * to those bones each frame. SetFollow fills flowerBone, which LateTick then reads, so a new
 * target has to come through SetFollow for the parts to move to its bones. The lifetime runs on
 * its own from OnStarted, whether or not there is a target.
 */
#include "game/contest/stage/ContestEffect.h"

#include "foundation/tree/TransformExtensions.h"
#include "game/core/PaddedNumber.h"
#include "kit/audio/QuibAudio.h"
#include "kit/resources/QuibLoad.h"

namespace game {

ContestEffect* ContestEffect::Create(int index, eng::SceneObject* parent,
                                     eng::SceneObject* follow) {
    auto* effect = kit::QuibLoad::Instantiate<ContestEffect>(
        "contest_effect_" + PaddedNumber(index, 3), parent, kit::QuibLoad::TransStayOption::Local);
    if (effect) effect->SetFollow(follow);
    return effect;
}

void ContestEffect::SetFollow(eng::SceneObject* follow) {
    m_Follow = follow;
    InitFlowerBone();
}

void ContestEffect::InitFlowerBone() {
    // One empty slot per name first, which also drops the bones of an earlier target; names that
    // are not found, or stand after the end of the list, keep an empty slot.
    flowerBone.assign(flowerBoneName.size(), {});
    if (!m_Follow) return;
    for (std::size_t i = 0; i < flowerBoneName.size() && !flowerBoneName[i].empty(); ++i) {
        eng::Transform* bone = foundation::TransformExtensions::FindNode(m_Follow->GetTransform(),
                                                                         flowerBoneName[i], true);
        if (bone) flowerBone[i] = bone->Owner();
    }
}

void ContestEffect::OnStarted() {
    kit::QuibAudio::PlayOnTarget(Owner(), kSound);
    StartRoutine(DestroyLater());
}

eng::Routine ContestEffect::DestroyLater() {
    co_yield eng::Seconds{LiftTime};
    eng::SceneObject::Destroy(Owner());
}

void ContestEffect::LateTick() {
    if (!flowCharacter || flowerBone.empty()) return;
    std::size_t next = 0;
    for (const auto& bone : flowerBone) {
        // A missing bone uses up no part: with bones A, none, C and two parts, the first part goes
        // to A and the second to C. An empty part, in contrast, does use up its bone.
        if (!bone) continue;
        if (next >= flowerObject.size()) return;
        eng::Vector3 position = bone->GetTransform().Position();
        // The height is dropped before the offset is added, so offSetPos.y still lifts the part:
        // an offset of 0.1 puts it at height 0.1.
        if (!flowY) position.y = 0;
        if (flowerObject[next])
            flowerObject[next]->GetTransform().SetPosition(position + offSetPos);
        ++next;
    }
}

}  // namespace game
