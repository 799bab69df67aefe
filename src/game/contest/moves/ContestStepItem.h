#pragma once
// A move button of the move choice: tapped, its move goes into the first empty slot; dragged,
// its icon follows the finger and drops into a slot. A locked move takes the tap or drag into its
// lock (a level label, or a rewarded video that unlocks it for now); a move newly unlocked by
// level celebrates once.
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/contest/moves/ContestStepLockData.h"
#include "game/core/ContestStepData.h"
#include "game/core/GameRoleModule.h"
#include "game/core/common/ButtonStateControl.h"
#include "game/core/common/GroupItemStateModel.h"
#include "game/core/rules/GLDControl.h"
#include "kit/ui/QuibUIDragButton.h"

namespace game {

class ContestStepItem : public kit::QuibUIDragButton {
public:
    ContestStepData m_StepData;
    eng::Ref<eng::Image> m_Icon;
    eng::Ref<eng::Image> m_DragIcon;
    eng::Ref<eng::SceneObject> m_DragRoot;
    eng::Ref<eng::SceneObject> m_StandbyRoot;
    eng::Ref<ButtonStateControl> m_StateControl;
    std::function<void(ContestStepItem&, eng::Vector2)> OnDragEndAction;
    std::function<void(ContestStepItem&)> OnClickAction;
    kit::QuibLockType m_LockType = kit::QuibLockType::Non;
    std::shared_ptr<GroupItemStateModel> groupItemStateModel;
    eng::Ref<GLDControl> m_GLDConrol;
    std::shared_ptr<GameRoleModule> m_RoleModule;
    bool m_PlayReleaseEnable = false;

    template <class V>
    void Fields(V& v) {
        QuibUIDragButton::Fields(v);
        v("m_Icon", m_Icon);
        v("m_DragIcon", m_DragIcon);
        v("m_DragRoot", m_DragRoot);
        v("m_StandbyRoot", m_StandbyRoot);
        v("m_StateControl", m_StateControl);
    }
    template <class I>
    void Inject(I& in) {
        QuibUIDragButton::Inject(in);
        in(groupItemStateModel);
        in(m_GLDConrol);
        in(m_RoleModule);
    }

    void Init(const ContestStepData& move, const ContestStepLockData& lockData);
    // Only when armed; saves the role record.
    void PlayRepleaseEffect();
    [[nodiscard]] bool IsLocked() const;
    // The analytics key of the move's lock.
    [[nodiscard]] std::string AnalyticsKey() const;

    void OnQBDragStart(const eng::PointerEvent& event) override;
    void OnQBDragMove(const eng::PointerEvent& event) override;
    void OnQBDragEnd(const eng::PointerEvent& event) override;

protected:
    void OnClick() override;
};

}  // namespace game
