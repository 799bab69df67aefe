#pragma once
// The judges stage of the cover shoot: the gymnast poses for four referees who react to each
// pose with a clip and a voice, filmed by a camera rig. The shoot camera is handed the second
// referee as its centre, though the rig is what turns the camera here.
#include <array>
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/anim/ClipPlayer.h"
#include "game/core/common/CameraFollow.h"
#include "game/styling/covershoot/CoverShootCameraControl.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "presentation/views/GameView.h"

namespace game {

class CSJudgeControl : public presentation::GameView {
public:
    static constexpr const char* kCameraPath = "covershoot/cam@photo_pose002";

    eng::Ref<role::QuibRoleControl> RoleControl;
    eng::Ref<CoverShootCameraControl> CameraControl;
    eng::Ref<role::QuibRoleEntity> _curRole;
    std::string _roleAnimatorName = "CS_judges_animator";
    eng::Ref<eng::SceneObject> _refereeObj01;
    eng::Ref<eng::SceneObject> _refereeObj02;
    eng::Ref<eng::SceneObject> _refereeObj03;
    eng::Ref<eng::SceneObject> _refereeObj04;
    eng::Ref<eng::ClipPlayer> _npcAnimation01;
    eng::Ref<eng::ClipPlayer> _npcAnimation02;
    eng::Ref<eng::ClipPlayer> _npcAnimation03;
    eng::Ref<eng::ClipPlayer> _npcAnimation04;
    eng::Ref<CameraFollow> _cameraFollow;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(RoleControl);
    }

    void OnStarted() override;
    void OnDestroyed() override;
    void Init();
    void OnRolePlayAnimation(const kit::QBCharacterAnimation::Request& data);

private:
    void InitDatas();
    void InitCharacter();
    void SetCenterRole();
    // The four slots are this control's own members.
    std::array<eng::Ref<eng::ClipPlayer>*, 4> Animations();
};

}  // namespace game
