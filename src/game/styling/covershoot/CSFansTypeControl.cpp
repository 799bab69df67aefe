/*
 * Sets up the selfie stage and then lets the role's animation drive it. OnStarted loads the phone
 * and the camera rig and starts the poses with a callback, and from then on each pose reported
 * through OnRolePlayAnimation picks the phone clip, the rig state and the flash sound. The role is
 * borrowed from RoleControl, so OnDestroyed gives it back without the callback and with its
 * shadow, and destroys only the two loaded objects.
 */
#include "game/styling/covershoot/CSFansTypeControl.h"

#include "game/styling/covershoot/CoverShootAnimData.h"
#include "kit/audio/QuibAudio.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibRoleShadow.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {

constexpr const char* kStandby = "contest_selfie_standby";
constexpr const char* kSelfies[] = {"contest_selfie_01", "contest_selfie_02", "contest_selfie_03"};
constexpr const char* kFlashSound = "contest/camera_flash";

void ShowShadow(role::QuibRoleEntity& role, bool show) {
    if (role::QuibRoleShadow* shadow = role.Shadow()) shadow->Owner()->SetActive(show);
}

}  // namespace

void CSFansTypeControl::OnStarted() {
    GameView::OnStarted();
    Init();
}

void CSFansTypeControl::Init() {
    // Loading comes first, so that the phone and the rig are in place when the pose callback uses
    // them.
    InitDatas();
    InitCharacter();
}

void CSFansTypeControl::InitDatas() {
    _curRole = RoleControl ? RoleControl->CurRole() : nullptr;
    if (_curRole) {
        _photoObj = kit::QuibLoad::Instantiate(kPhonePath, _curRole->Owner(),
                                               kit::QuibLoad::TransStayOption::Local);
        if (_photoObj) _phoneAnimation = _photoObj->GetComponentInChildren<eng::ClipPlayer>(true);
    }
    _cameraFollow = kit::QuibLoad::Instantiate<CameraFollow>(kCameraPath, nullptr,
                                                             kit::QuibLoad::TransStayOption::Non);
}

void CSFansTypeControl::InitCharacter() {
    if (!_curRole) return;
    ShowShadow(*_curRole, false);
    CoverShootAnimData::StartPoses(
        *_curRole, _roleAnimatorName,
        [this](const kit::QBCharacterAnimation::Request& data) { OnRolePlayAnimation(data); },
        kStandby);
}

void CSFansTypeControl::OnRolePlayAnimation(const kit::QBCharacterAnimation::Request& data) {
    // The phone stops before the request is tested, so a null request or an unlisted pose also
    // leaves it still.
    if (_phoneAnimation) _phoneAnimation->Stop();
    if (!data) return;
    const std::string& name = data->AnimName;
    // Standby moves only the rig; the phone stays stopped and no flash is scheduled.
    if (name == kStandby) {
        if (_cameraFollow) _cameraFollow->Play(name, 0);
        return;
    }
    for (const char* selfie : kSelfies) {
        if (name != selfie) continue;
        if (_phoneAnimation) _phoneAnimation->Play(name);
        if (_cameraFollow) _cameraFollow->Play(name, 0);
        // The delayed call is tied to this control's object and its lambda captures nothing.
        tween::Tweener::Current().DelayedCall(*Owner(), kFlashDelaySeconds,
                                              [] { kit::QuibAudio::PlaySound(kFlashSound); });
        return;
    }
}

void CSFansTypeControl::OnDestroyed() {
    GameView::OnDestroyed();
    if (_curRole) {
        // The pose callback captures this, so it must not stay on a role that lives on after the
        // stage.
        if (kit::QBCharacterAnimation* animation = _curRole->Animation())
            animation->m_OnPlayAnimation = nullptr;
        ShowShadow(*_curRole, true);
    }
    if (_cameraFollow) eng::SceneObject::Destroy(_cameraFollow->Owner());
    if (_photoObj) eng::SceneObject::Destroy(_photoObj.Get());
}

}  // namespace game
