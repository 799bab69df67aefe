#pragma once
// The dress-up introduction (template "ftue/ftue_dressup_control"), made by the dress-up while
// its first-time step is open: a stylist poses beside the gymnast and an introduction popup
// opens; once it is closed the stylist slides out of the screen and the end action lets the
// dress-up begin. Until the first dress change the tap hint marks the first free item the
// gymnast does not wear; a scroll of the panel or a category change hides it until the next
// panel refresh. The dress-up UI is never held back for good: without a stylist or a popup the
// introduction ends at once.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/core/common/DressupPanelSignals.h"
#include "game/core/common/IDressupPanelItem.h"
#include "game/core/common/SimpleClickGuide.h"
#include "game/core/title/FTUEDressupIntroductionPopup.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/ui/QuibTransformInfo.h"
#include "presentation/views/GameView.h"

namespace game {

class FTUEDressupControl : public presentation::GameView {
public:
    static constexpr const char* ASSET_PATH = "ftue/ftue_dressup_control";
    static constexpr const char* POSE_TRIGGER = "pose";
    static constexpr const char* POSE_SOUND = "contest/npc_dustylist_pose";
    static constexpr float kGuideDelay = 0.3f;
    static constexpr float kNPCHideTime = 0.5f;

    std::function<void()> OnFlowEnded;
    std::shared_ptr<eng::ObjectTemplate> _npcAnimatorPrefab;
    std::shared_ptr<eng::RuntimeController> _npcAnimatorController;
    kit::QuibTransformInfo _npcTransInfo;
    eng::Ref<eng::SceneObject> RolePoint;
    eng::Ref<eng::Animator> _npcAnim;
    std::shared_ptr<eng::ObjectTemplate> _popupPrefab;
    eng::Ref<eng::UiRect> UIPoint;
    eng::Ref<FTUEDressupIntroductionPopup> _popup;
    std::shared_ptr<DressupDressPanelItemShowedSignal> DressPanelItemShowedSignal;
    std::shared_ptr<DressupChangeRoleDressSignal> ChangeRoleDressSignal;
    std::shared_ptr<DressupDressCategoryChangedSignal> DressCategoryChangedSignal;
    eng::Ref<role::QuibRoleEntity> Role;

    template <class V>
    void Fields(V& v) {
        v("_npcAnimatorPrefab", _npcAnimatorPrefab);
        v("_npcAnimatorController", _npcAnimatorController);
        v("_npcTransInfo", _npcTransInfo);
        v("_popupPrefab", _popupPrefab);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(DressPanelItemShowedSignal);
        in(ChangeRoleDressSignal);
        in(DressCategoryChangedSignal);
    }

    void InitFlow() { InitNPC(); }
    void InitIntroduction() { InitFlow(); }
    void StartFlow();
    void ShowIntroduction() { StartFlow(); }
    void HideFlow();
    void CleanFlow();
    void CleanIntroduction() { CleanFlow(); }
    void EndFlow();
    void EndIntroduction() { EndFlow(); }

    void InitNPC();
    void ShowNPC();
    void ShowPopup();
    void HideGuide();
    void UnListenPanelScroll();
    // The tap hint, made under UIPoint on first use; null when it cannot be made.
    // Owned by the world; null once gone.
    SimpleClickGuide* Guide();
    [[nodiscard]] bool IsGuideShowed() const { return _isGuideShowed; }

    void OnDestroyed() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnPopupClosed();
    void HideIntroductionNPC();
    void OnNPCHided();
    void OnDressPanelItemShowed(const std::vector<IDressupPanelItem*>& items);
    void ShowPanelItemGuide(IDressupPanelItem& item);
    void ListenPanelScroll(IDressupPanelItem& item);
    void HideGuideWhenPanelScroll(eng::Vector2 /*position*/) { HideGuide(); }
    void OnChangeRoleDress(role::QuibRoleDressItemHolder* const& itemHolder, const bool& added);
    void OnDressCategoryChanged(const DressupCategoryConfigData* const& category);
    void CleanGuide();
    void CleanPopup();
    void CleanNPC();

    eng::Ref<SimpleClickGuide> _guide;
    bool _isGuideShowed = false;
    eng::Ref<eng::ScrollView> _panelScrollRect;
    // The scroll subscription while it stands; the scroll view stays remembered after it.
    int scrollListenerKey_ = 0;
};

}  // namespace game
