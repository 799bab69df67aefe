#pragma once
// The make-up and hair stations' side panel: a column of category buttons, a grid of the chosen
// category's items and, for Hair, a sliding strip of the 21 hair colours. A tap applies the
// choice to the character, writes it into the make-up record and saves the role record at once;
// the first use of an item or colour in a visit reports a styling step, and a rewarded-video
// lock counts the contest's bonus once per lock key and visit. The device's Back key taps the
// close button while the panel is shown.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/core/GameRoleModule.h"
#include "game/core/GameTypes.h"
#include "game/core/StylingProgressSignals.h"
#include "game/core/common/IBackButtonOwner.h"
#include "game/core/rules/GLDControl.h"
#include "game/styling/makeup/GameMakeupData.h"
#include "game/styling/makeup/MakeupCategoryButton.h"
#include "game/styling/makeup/MakeupEffectControl.h"
#include "game/styling/makeup/MakeupHairColorButton.h"
#include "game/styling/makeup/MakeupItemButton.h"
#include "game/styling/makeup/MakeupRoleControl.h"
#include "game/styling/makeup/MakeupSignals.h"
#include "game/styling/scene/StylingSceneData.h"
#include "kit/lockable/QuibLockType.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/ui/QuibScrollControl.h"
#include "kit/ui/QuibUINormalButton.h"
#include "presentation/views/GameView.h"

namespace game {

class GameMakeupPopupView : public presentation::GameView, public IBackButtonOwner {
public:
    static constexpr float kListSlideSeconds = 0.3f;
    static constexpr float kListSlideOutY = -768;
    static constexpr float kStripShownX = -150;
    static constexpr float kStripHiddenX = 340;
    static constexpr float kStripPadding = 40;
    static constexpr float kHideDelaySeconds = 0.15f;

    std::shared_ptr<MakeupCategoryClickSignal> categoryClickSignal;
    std::shared_ptr<StylingProgressAddStepSignal> ProgressAddStepSignal;
    std::shared_ptr<GameRoleModule> gameRoleModule;
    eng::Ref<role::QuibRoleControl> roleControl;
    std::shared_ptr<StylingSceneData> SceneData;
    eng::Ref<GLDControl> m_GLDControl;

    std::unique_ptr<GameMakeupData> _makeupData;
    MakeupRoleData* _makeupRoleData = nullptr;  // the role module's, kept by the game context
    std::unique_ptr<MakeupRoleControl> _makeupControl;
    GLDStylingType _curModuleStylingType = GLDStylingType::None;

    eng::Ref<eng::SceneObject> _categoryScrollGrid;
    eng::Ref<kit::QuibScrollControl> m_ItemScroll;
    eng::Ref<eng::GridLayout> _hairColorGrid;
    eng::Ref<eng::ScrollView> _colorGridParent;  // absent in the make-up scene
    eng::Ref<MakeupEffectControl> _effectControl;
    eng::Ref<eng::UiRect> _viewParent;
    eng::Ref<eng::UiRect> _hideTras;
    eng::Ref<eng::UiRect> _showTras;
    float _time = 0.3f;
    eng::Ref<eng::SceneObject> _firstColor;
    eng::Ref<kit::QuibUINormalButton> _closeButton;

    std::vector<eng::Ref<MakeupCategoryButton>> CategoryButtonList;
    eng::Ref<MakeupCategoryButton> m_CurCategoryButton;
    eng::Ref<MakeupItemButton> m_SelectButton;
    eng::Ref<MakeupHairColorButton> m_SelectColorButton;
    std::set<std::string> _usedItemIds;
    std::set<int> _usedColorItemIndexes;
    std::set<std::string> _bonusElementIds;
    bool _isShowed = false;

    template <class V>
    void Fields(V& v) {
        v("_categoryScrollGrid", _categoryScrollGrid);
        v("m_ItemScroll", m_ItemScroll);
        v("_hairColorGrid", _hairColorGrid);
        v("_colorGridParent", _colorGridParent);
        v("_effectControl", _effectControl);
        v("_viewParent", _viewParent);
        v("_hideTras", _hideTras);
        v("_showTras", _showTras);
        v("_time", _time);
        v("_firstColor", _firstColor);
        v("_closeButton", _closeButton);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(categoryClickSignal);
        in(ProgressAddStepSignal);
        in(gameRoleModule);
        in(roleControl);
        in(SceneData);
        in(m_GLDControl);
    }

    // Slides in, then builds the categories and chooses the start category.
    void Show();
    // Slides the strip and the panel out, then runs endAction.
    void Hide(std::function<void()> endAction);

    bool IsShowed() override { return _isShowed; }
    bool IsBackButtonHolded() override { return true; }
    // Owned by the world; null once gone.
    kit::QuibUINormalButton* CloseButton() override { return _closeButton.Get(); }

    void OnCategoryClick(MakeupCategoryButton* const& button);
    void OnItemClick(MakeupItemButton* button);
    void OnHairColorClick(MakeupHairColorButton* button);

    struct ItemLock {
        kit::QuibLockType lockType = kit::QuibLockType::Non;
        std::string bonusKey;
    };
    // The category's lock when it has one, else the item's.
    static ItemLock GetItemLockType(MakeupItemButton& button, MakeupCategoryButton* category);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void Init();
    void InitDatas();
    void InitCategories();
    void InitItemUsedState();
    eng::Routine UpdateItemList(GameMakeupCategory category);
    void InitCategoryItems(GameMakeupCategory category);
    void OnItemUsed(MakeupItemButton& button, MakeupCategoryButton* category);
    void SaveChoice(const std::string& choice);
    void InitHairColorItems();
    void ShowHairColorPanel();
    void HideHairColorPanel(float time);
    eng::Routine HideAsync(std::function<void()> endAction);
    void SlideView(const eng::UiRect* target, std::function<void()> onComplete);
    // Owned by the world; null without the role control or once she is gone.
    role::QuibRoleEntity* CurRole() const;
};

}  // namespace game
