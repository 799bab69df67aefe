#pragma once
// The cover shoot's camera: its parent is posed for the stage, the camera takes configured local
// poses by index, turns each frame a twentieth of the way toward a bone of the role (the spine
// by default), drifts slowly in a loop, and can move in to a pose and look at another bone.
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/core/GameGlobalData.h"
#include "kit/role/QuibRoleControl.h"
#include "presentation/views/GameView.h"

namespace game {

class CoverShootCameraControl : public presentation::GameView {
public:
    static constexpr const char* kSpineBone = "Bip001 Spine";
    static constexpr float kDriftSeconds = 5;
    static constexpr float kLookWeight = 0.05f;

    eng::Ref<role::QuibRoleControl> roleControl;
    std::shared_ptr<GameGlobalData> GlobalData;
    std::vector<eng::Vector3> m_CameraPos;
    std::vector<eng::Vector3> m_CameraAngel;
    eng::Ref<eng::SceneObject> _cameraParent;
    // The running drift, or the move-in that will start one.
    eng::RoutineHandle m_MoveCoroutine;
    float movescale = 0.5f;
    eng::Ref<eng::SceneObject> _centerTransform;
    eng::Ref<eng::SceneObject> neck;
    bool _canMove = true;

    template <class V>
    void Fields(V& v) {
        v("m_CameraPos", m_CameraPos);
        v("m_CameraAngel", m_CameraAngel);
        v("_cameraParent", _cameraParent);
        v("movescale", movescale);
        v("_canMove", _canMove);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(roleControl);
        in(GlobalData);
    }

    void OnStarted() override;
    void Tick() override;

    // The parent's pose for the current shoot type.
    void InitCamarePos();
    // The configured local pose `index`; nothing for an index without one.
    void setPos(int index);
    void SetTempCenterRole(eng::SceneObject* target);
    // Stops the drift (or an earlier move-in), looks at the bone of `index`, moves in to pose
    // `index`, drifts again.
    void MoveIn(int index);
    // 0 the spine, 1 the upper spine, 2 the neck; any other index keeps the bone.
    void SetFlowBone(int index);
    void SetCameraMove(bool canMove) { _canMove = canMove; }

    eng::Routine showCameraAni();
    eng::Routine MoveInAction(int index);

private:
    // The current role when nothing is looked at; null without one.
    // Owned by the world and kept as a Ref; null once gone.
    eng::SceneObject* CenterOrRole();
    void FindBone(const char* name);
    void Drift(eng::Vector3 offset);
};

}  // namespace game
