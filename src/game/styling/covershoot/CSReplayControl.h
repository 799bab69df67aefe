#pragma once
// The training stage of the cover shoot: the gymnast performs the moves of her first saved show
// (Cyrwheel moves 1 to 4 without one) in a loop, with the type's prop and camera rig. The back
// key clears the stage and passes on, so that the scene still leaves; clearing twice is harmless.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/core/ContestReplayItemData.h"
#include "game/core/ContestStepData.h"
#include "game/core/GameBackView.h"
#include "game/core/GameRoleModule.h"
#include "game/core/common/CameraFollow.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"

namespace game {

class CSReplayControl : public GameBackView {
public:
    eng::Ref<role::QuibRoleEntity> m_Role;
    eng::Ref<eng::Animator> m_PropAnimator;
    eng::Ref<CameraFollow> m_CameraFollow;
    int m_Index = 0;
    eng::Ref<eng::TextureImage> m_RawImage;
    std::vector<ContestStepData> m_StepData;
    ContestReplayItemData m_ReplayData;
    eng::Ref<eng::Camera> m_CameraReplay;
    std::shared_ptr<GameRoleModule> m_RoleModule;
    eng::Ref<role::QuibRoleControl> m_RoleControl;

    template <class V>
    void Fields(V& v) {
        v("m_RawImage", m_RawImage);
        v("m_CameraReplay", m_CameraReplay);
    }
    template <class I>
    void Inject(I& in) {
        GameBackView::Inject(in);
        in(m_RoleModule);
        in(m_RoleControl);
    }

    void OnStarted() override;
    void OnDestroyed() override;
    void InitDefaultStepData();
    void LoadProp();
    void InitRole();
    void PlayAnimation();
    void StopProp();
    void Clear();
    void SetStepData(std::vector<ContestStepData> list) { m_StepData = std::move(list); }

protected:
    bool OnBackButtonPress() override;
    void OnBackButtonClick() override;

private:
    eng::Ref<eng::SceneObject> prop_;
};

}  // namespace game
