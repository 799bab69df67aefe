#pragma once
// The fans stage of the cover shoot: the gymnast takes selfies with a phone while a camera rig
// films her. Each pose the role starts plays the phone's clip and the rig's state of that name,
// and a selfie flashes half a second in. The role's shadow is hidden while the stage lives.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/anim/ClipPlayer.h"
#include "game/core/common/CameraFollow.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "presentation/views/GameView.h"

namespace game {

class CSFansTypeControl : public presentation::GameView {
public:
    static constexpr const char* kPhonePath = "covershoot/phone@contest_selfie_01";
    static constexpr const char* kCameraPath = "covershoot/cam@contest_selfie_01";
    static constexpr float kFlashDelaySeconds = 0.5f;

    eng::Ref<role::QuibRoleControl> RoleControl;
    eng::Ref<role::QuibRoleEntity> _curRole;
    std::string _roleAnimatorName = "CS_fans_animator";
    eng::Ref<eng::SceneObject> _photoObj;
    eng::Ref<eng::ClipPlayer> _phoneAnimation;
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
};

}  // namespace game
