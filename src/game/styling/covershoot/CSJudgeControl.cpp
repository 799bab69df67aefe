/*
 * Keeps four referees and a camera rig in step with the gymnast's poses. Setup loads the referees
 * and the rig, then starts the role's poses with a callback; each reported pose is looked up in
 * kReactions, which gives the clip for the referees and the voice line. Any referee or clip player
 * may be null and is then skipped. The role is borrowed, so teardown detaches the callback from it
 * and destroys only what this control loaded.
 */
#include "game/styling/covershoot/CSJudgeControl.h"

#include "game/styling/covershoot/CoverShootAnimData.h"
#include "kit/audio/QuibAudio.h"
#include "kit/resources/QuibLoad.h"

namespace game {

namespace {

constexpr const char* kStandby = "photo_standby";

struct Reaction {
    const char* pose;
    const char* refereeClip;
    const char* voice;  // null for none
};

// Poses have three digits and referee clips two: for photo_pose002 the referees play photo_pose02,
// the rig plays photo_pose002 and the sound is voice/photo_npc_02.
constexpr Reaction kReactions[] = {
    {"photo_standby", "photo_standby", nullptr},
    {"photo_pose001", "photo_pose01", "voice/photo_npc_01"},
    {"photo_pose002", "photo_pose02", "voice/photo_npc_02"},
    {"photo_pose003", "photo_pose03", "voice/photo_npc_03"},
};

}  // namespace

// Returns pointers to the members, not copies, so that InitDatas can fill the slots and
// OnDestroyed can reset them through the same array.
std::array<eng::Ref<eng::ClipPlayer>*, 4> CSJudgeControl::Animations() {
    return {&_npcAnimation01, &_npcAnimation02, &_npcAnimation03, &_npcAnimation04};
}

void CSJudgeControl::OnStarted() {
    GameView::OnStarted();
    Init();
}

void CSJudgeControl::Init() {
    InitDatas();
    InitCharacter();
    SetCenterRole();
}

void CSJudgeControl::InitDatas() {
    _curRole = RoleControl ? RoleControl->CurRole() : nullptr;
    using Stay = kit::QuibLoad::TransStayOption;
    eng::Ref<eng::SceneObject>* referees[] = {&_refereeObj01, &_refereeObj02, &_refereeObj03,
                                              &_refereeObj04};
    const auto animations = Animations();
    for (size_t i = 0; i < 4; ++i) {
        // Asset names count from 1 while the index counts from 0, so i = 0 loads
        // covershoot/referee001.
        const std::string path = "covershoot/referee00" + std::to_string(i + 1);
        *referees[i] = kit::QuibLoad::Instantiate(path, Owner(), Stay::Non);
        *animations[i] =
            *referees[i] ? (*referees[i])->GetComponentInChildren<eng::ClipPlayer>(true) : nullptr;
    }
    _cameraFollow = kit::QuibLoad::Instantiate<CameraFollow>(kCameraPath, Owner(), Stay::Non);
}

void CSJudgeControl::InitCharacter() {
    if (!_curRole) return;
    CoverShootAnimData::StartPoses(
        *_curRole, _roleAnimatorName,
        [this](const kit::QBCharacterAnimation::Request& data) { OnRolePlayAnimation(data); },
        kStandby);
}

void CSJudgeControl::SetCenterRole() {
    if (_refereeObj02 && CameraControl) CameraControl->SetTempCenterRole(_refereeObj02.Get());
}

void CSJudgeControl::OnRolePlayAnimation(const kit::QBCharacterAnimation::Request& data) {
    // All referees stop before the lookup, so a null request or a pose without a reaction leaves
    // them stopped.
    for (eng::Ref<eng::ClipPlayer>* animation : Animations())
        if (*animation) (*animation)->Stop();
    if (!data) return;
    for (const Reaction& reaction : kReactions) {
        if (data->AnimName != reaction.pose) continue;
        for (eng::Ref<eng::ClipPlayer>* animation : Animations())
            if (*animation) (*animation)->Play(reaction.refereeClip);
        // The rig's states carry the role's pose name, so it gets reaction.pose and not the
        // referees' clip name.
        if (_cameraFollow) _cameraFollow->Play(reaction.pose, 0);
        if (reaction.voice) kit::QuibAudio::PlaySound(reaction.voice);
        return;
    }
}

void CSJudgeControl::OnDestroyed() {
    GameView::OnDestroyed();
    if (_curRole)
        if (kit::QBCharacterAnimation* animation = _curRole->Animation())
            animation->m_OnPlayAnimation = nullptr;
    if (_cameraFollow) eng::SceneObject::Destroy(_cameraFollow->Owner());
    for (eng::Ref<eng::SceneObject>* referee :
         {&_refereeObj01, &_refereeObj02, &_refereeObj03, &_refereeObj04})
        if (*referee) eng::SceneObject::Destroy(referee->Get());
    for (eng::Ref<eng::ClipPlayer>* animation : Animations()) animation->Reset();
}

}  // namespace game
