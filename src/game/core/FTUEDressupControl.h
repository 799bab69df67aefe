#pragma once
// The dress-up introduction (template "ftue/ftue_dressup_control"): a guide figure, an
// introduction popup and a tap guide on the first free item. The dress-up gives it its anchors,
// the character and the action to run when the figure has left; the first-time guidance builds
// the view itself.
#include <functional>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "kit/role/QuibRoleEntity.h"
#include "presentation/views/GameView.h"

namespace game {

class FTUEDressupControl : public presentation::GameView {
public:
    static constexpr const char* ASSET_PATH = "ftue/ftue_dressup_control";

    eng::Ref<eng::SceneObject> RolePoint;
    eng::Ref<eng::UiRect> UIPoint;
    eng::Ref<role::QuibRoleEntity> Role;
    std::function<void()> OnFlowEnded;

    virtual void InitNPC() = 0;
    virtual void ShowNPC() = 0;
    virtual void ShowPopup() = 0;
    virtual void HideGuide() = 0;
    virtual void UnListenPanelScroll() = 0;
    virtual void CleanIntroduction() = 0;
};

}  // namespace game
