#pragma once
// The gymnast beside the move choice: she stands at the preview's place, seen by its own camera
// in a part of the screen, and strikes a random pose when the chosen moves change; clearing puts
// her back where she stood.
#include <memory>

#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTarget.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"
#include "presentation/views/GameView.h"

namespace game {

class ContestStepCameraControl : public presentation::GameView {
public:
    static constexpr const char* kTemplatePath = "ContestStepCamera";
    static constexpr const char* kRoleController = "animator_contest_step";
    static constexpr int kPoseCount = 3;

    eng::Ref<eng::Camera> m_Camera;
    std::shared_ptr<eng::RenderTarget> renderTexture;
    eng::Vector3 m_RoleOriginPos;
    eng::Ref<role::QuibRoleEntity> m_Role;
    eng::Ref<role::QuibRoleControl> m_RoleControl;

    template <class V>
    void Fields(V& v) {
        v("m_Camera", m_Camera);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(m_RoleControl);
    }

    // Owned by the world, as a root object; null without the template.
    static ContestStepCameraControl* Create();

    // The camera's viewport (normalised) and the current role brought to the preview.
    void Init(eng::Rect viewportRect);
    // A random pose, unless one is still playing.
    void PlayRolePose();
    // The role back where she stood; the preview removes itself.
    void Clear();

    void OnDestroyed() override;

private:
    // Owned by the world, as the role's; found on each call, null without her.
    eng::Animator* RoleAnimator() const;
    void ReleaseTexture();
};

}  // namespace game
