#pragma once
// The dress panel: a bar of category buttons and a sliding grid of the chosen category's items.
// Tapping an item not worn puts it on, a worn one takes it off; the first use of an item in a
// visit (worn-on-entry items excluded) reports a styling step, and a rewarded-video lock counts
// the contest's bonus once per lock element and visit.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/core/StylingProgressSignals.h"
#include "game/core/rules/GLDControl.h"
#include "game/styling/dressup/DressupConfigData.h"
#include "game/styling/dressup/DressupSignals.h"
#include "game/styling/dressup/DressupUICategory.h"
#include "game/styling/dressup/DressupUIItem.h"
#include "kit/core/KitSignals.h"
#include "kit/lockable/QuibLockType.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleDressSceneHolder.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/ui/QuibTweenShowOrHide.h"
#include "presentation/views/GameView.h"

namespace game {

class DressupDressUnit : public presentation::GameView {
public:
    static constexpr const char* kDressSceneId = "common";

    eng::Ref<kit::QuibTweenShowOrHide> panelEntity;
    eng::Ref<role::QuibRoleEntity> Role;
    std::shared_ptr<kit::QuibUIButtonClickSignal> ButtonClickSignal;
    std::shared_ptr<DressupDressCategoryChangedSignal> DressCategoryChangedSignal;
    std::shared_ptr<DressupConfigData> ConfigData;
    eng::Ref<role::QuibRoleControl> RoleControl;
    eng::Ref<eng::SceneObject> categoryParent;
    std::shared_ptr<eng::ObjectTemplate> categoryTemplate;
    float contentShowTime = 0.2f;
    eng::Ref<DressupUICategory> currCategory;
    eng::Ref<eng::UiRect> contentTrans;
    eng::Ref<eng::ScrollView> contentScrollView;
    float contentMoveDistance = 0;
    std::shared_ptr<DressupChangeRoleDressSignal> ChangeRoleDressSignal;
    std::shared_ptr<StylingProgressAddStepSignal> ProgressAddStepSignal;
    std::shared_ptr<DressupDressPanelItemShowedSignal> DressPanelItemShowedSignal;
    eng::Ref<eng::GridLayout> itemParentGrid;
    std::shared_ptr<eng::ObjectTemplate> itemTemplate;
    std::map<std::string, eng::Ref<DressupUIItem>> currItems;
    eng::Ref<GLDControl> m_GLDControl;
    std::set<std::string> usedItemIds;
    std::set<std::string> bonusElementIds;

    template <class V>
    void Fields(V& v) {
        v("panelEntity", panelEntity);
        v("categoryParent", categoryParent);
        v("categoryTemplate", categoryTemplate);
        v("contentShowTime", contentShowTime);
        v("itemParentGrid", itemParentGrid);
        v("itemTemplate", itemTemplate);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(ButtonClickSignal);
        in(DressCategoryChangedSignal);
        in(ConfigData);
        in(RoleControl);
        in(ChangeRoleDressSignal);
        in(ProgressAddStepSignal);
        in(DressPanelItemShowedSignal);
        in(m_GLDControl);
    }

    void OnStarted() override;
    void Show();
    void Hide(std::function<void()> endAction);

    struct ItemLock {
        kit::QuibLockType lockType = kit::QuibLockType::Non;
        std::string elementId;
    };
    // The category's lock when it has one, else the item's.
    static ItemLock GetItemLockType(const DressupUIItem& item, const DressupUICategory* category);
    // Null for an empty id, without the dress scene "common" or for a category it lacks.
    // Owned by the asset control's configuration, not by the role.
    const role::QuibRoleDressItemList* GetCategoryItemHolders(const std::string& categoryId);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void InitCategories();
    void InitItemUsedState();
    void OnButtonClick(kit::QuibUINormalButton* const& button);
    void SwitchCategory(DressupUICategory* category);
    void ApplyItem(DressupUIItem* item);
    void OnItemUsed(DressupUIItem* item, DressupUICategory* category);
    void HideCategoryContent(DressupUICategory* previous, std::function<void()> next);
    void ShowCategoryContent(DressupUICategory* category, std::function<void()> next);
    void InitItems(const role::QuibRoleDressItemList* holders);
    void CleanItems();
    void OnItemShowed();
    void EnableCategoryContentScroll(bool on);
    void MoveContent(float y, std::function<void()> next);

    eng::Ref<DressupUICategory> firstCategory_;
    role::QuibRoleDressSceneHolder* dressSceneHolder_ = nullptr;  // the asset control's, found once
    bool dressSceneSought_ = false;
    bool started_ = false;
    bool showOnStart_ = false;
};

}  // namespace game
