#pragma once
// The move choice of a show: the chosen type's six moves as lockable buttons and a row of slots,
// filled by taps and drags, rearranged and cleared; Go copies the slots into the show, reports
// the show's variety bonuses and ends the step. In the tutorial two moves suffice and a hand
// shows what to tap.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/contest/moves/ContestStepGoButton.h"
#include "game/contest/moves/ContestStepItem.h"
#include "game/contest/moves/ContestStepSelectItem.h"
#include "game/contest/show/ContestData.h"
#include "game/contest/stage/ContestStepCameraControl.h"
#include "game/core/GameRoleModule.h"
#include "game/core/rules/GLDControl.h"
#include "kit/guides/QBGuideManager.h"
#include "presentation/views/GameView.h"

namespace game {

class ContestStepControl : public presentation::GameView {
public:
    static constexpr const char* kTemplatePath = "contest_selectstep";
    static constexpr const char* kGuideTemplatePath = "contest_selectstep_guide";
    static constexpr int kTutorialMoves = 2;
    static constexpr float kPreviewHeight = 0.85f;

    eng::Ref<ContestStepGoButton> m_GoButton;
    eng::Ref<eng::SceneObject> m_RolePos;
    eng::Ref<eng::SceneObject> m_SelectRoot;
    eng::Ref<eng::SceneObject> m_GuideRoot;
    std::vector<eng::Ref<ContestStepSelectItem>> m_SelectedList;
    std::vector<eng::Ref<ContestStepItem>> m_OriginList;
    eng::Ref<ContestStepCameraControl> m_CameraControl;
    std::shared_ptr<ContestData> m_ContestData;
    eng::Ref<GLDControl> m_GLDConrol;
    std::shared_ptr<GameRoleModule> m_RoleModule;
    bool m_InFTUE = false;
    std::set<std::string> _reachedRVCategoryIds;
    eng::Ref<kit::QBGuideManager> m_Guide;

    template <class V>
    void Fields(V& v) {
        v("m_GoButton", m_GoButton);
        v("m_RolePos", m_RolePos);
        v("m_SelectRoot", m_SelectRoot);
        v("m_GuideRoot", m_GuideRoot);
        v("m_SelectedList", m_SelectedList);
        v("m_OriginList", m_OriginList);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(m_ContestData);
        in(m_GLDConrol);
        in(m_RoleModule);
    }

    // Both are owned by the world, under parent; null without the template.
    static ContestStepControl* Create(eng::SceneObject* parent);
    static ContestStepControl* CreateGuide(eng::SceneObject* parent);

    void PlayGo();
    // The preview cleared and the view removed.
    void Clear();
    void UpdateGoButton();
    void OnOriginButtonClick(ContestStepItem& button);
    void OnOriginButtonDragEnd(ContestStepItem& button, eng::Vector2 position);
    void OnSelectButtonDragEnd(ContestStepSelectItem& slot, eng::Vector2 position);

    void OnStarted() override;

private:
    eng::Routine Show();
    void InitMoveButtons();
    void PlayGLD();
    // Owned by the world, as one of the slots kept as Refs; null when none holds the point.
    ContestStepSelectItem* SlotAt(eng::Vector2 position) const;
    bool InSlots(const ContestStepData& move) const;
    void PlayRolePose();
};

}  // namespace game
