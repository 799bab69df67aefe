/*
 * Builds the category buttons from the configuration and fills one sliding grid with the items of
 * the chosen category. A click goes through OnButtonClick either to SwitchCategory, which slides
 * the old items out, replaces them and slides the new ones in, or to ApplyItem, which books the
 * use and asks for the dress change by signal. The slide steps are chained by callbacks, so the
 * code after a MoveContent runs when its tween completes. Role has to be set before OnStarted,
 * since the worn items are read there.
 */
#include "game/styling/dressup/DressupDressUnit.h"

#include <vector>

#include "engine/ui/Canvas.h"
#include "game/core/rules/GLDContestUnit.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleDressHolder.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {
constexpr float kContentWaitShare = 1.5f;  // the grid waits this many canvas heights below
}

void DressupDressUnit::AddListeners() {
    GameView::AddListeners();
    if (ButtonClickSignal) ButtonClickSignal->AddListener(this, &DressupDressUnit::OnButtonClick);
}

void DressupDressUnit::RemoveListeners() {
    if (ButtonClickSignal)
        ButtonClickSignal->RemoveListener(this, &DressupDressUnit::OnButtonClick);
    GameView::RemoveListeners();
}

void DressupDressUnit::OnStarted() {
    GameView::OnStarted();
    InitCategories();
    InitItemUsedState();
    // Set before the call below, because Show only records the request and returns while this is
    // false.
    started_ = true;
    if (showOnStart_) Show();
}

void DressupDressUnit::InitCategories() {
    // Cleared so that the first button created in the loop becomes the starting category.
    currCategory.Reset();
    eng::SceneObject* parent = categoryParent ? categoryParent.Get() : Owner();
    if (ConfigData) {
        for (const DressupCategoryConfigData& data : ConfigData->CategoryConfigDatas) {
            auto* category = kit::QuibLoad::Instantiate<DressupUICategory>(
                categoryTemplate.get(), parent, kit::QuibLoad::TransStayOption::Non);
            if (!category) continue;
            // The button keeps the address of the configuration entry, not a copy, so the list in
            // ConfigData must not be changed or freed while the buttons live.
            category->CategoryData = &data;
            if (!currCategory) currCategory = category;
        }
    }
    if (itemParentGrid) {
        contentTrans = eng::UiRect::Of(*itemParentGrid->Owner());
        contentScrollView = itemParentGrid->Owner()->GetComponentInParent<eng::ScrollView>();
    }
    auto* canvas = Owner()->GetComponentInParent<eng::Canvas>();
    eng::UiRect* canvasRect = canvas ? eng::UiRect::Of(*canvas->Owner()) : nullptr;
    // On a canvas 1920 high the grid waits 2880 below its place. Without a canvas the distance is
    // 0, so the grid stays where it is and the slides cover no way.
    contentMoveDistance = canvasRect ? kContentWaitShare * canvasRect->GetRect().height : 0;
    EnableCategoryContentScroll(false);
    if (contentTrans) contentTrans->SetAnchoredPosition3D({0, -contentMoveDistance, 0});
}

// Seeding the set with the worn ids makes the insert in OnItemUsed fail for them, which is what
// keeps them from reporting a step. The bonus set starts empty, so an item worn on entry, taken
// off and put on again, can still count a bonus.
void DressupDressUnit::InitItemUsedState() {
    usedItemIds.clear();
    if (Role && Role->Dress()) {
        for (const std::string& id : Role->Dress()->GetAllDressIds()) usedItemIds.insert(id);
    }
    bonusElementIds.clear();
}

void DressupDressUnit::Show() {
    // The station may play in the frame that built the panel, before its first frame.
    if (!started_) {
        showOnStart_ = true;
        return;
    }
    firstCategory_ = currCategory;
    // SwitchCategory ignores the category that is already current, so the starting one is put
    // aside and the field emptied. It also leaves no previous category, and the first switch skips
    // the slide out.
    currCategory.Reset();
    auto first = [this] {
        if (firstCategory_) SwitchCategory(firstCategory_.Get());
    };
    if (panelEntity) {
        panelEntity->Show(first);
    } else {
        first();
    }
}

// Without a panelEntity the action runs at once, so a caller waiting for it is not left hanging.
void DressupDressUnit::Hide(std::function<void()> endAction) {
    if (panelEntity) {
        panelEntity->Hide(std::move(endAction));
    } else if (endAction) {
        endAction();
    }
}

void DressupDressUnit::OnButtonClick(kit::QuibUINormalButton* const& button) {
    if (!button || !button->UseButtonID()) return;
    if (button->ButtonID() == kit::QuibUIButtonID::Dressup_PanelItem) {
        // The button id picks the branch, and the cast drops a button that carries the id but is
        // of another class.
        if (auto* item = dynamic_cast<DressupUIItem*>(button)) ApplyItem(item);
    } else if (button->ButtonID() == kit::QuibUIButtonID::Dressup_PanelCategory) {
        if (auto* category = dynamic_cast<DressupUICategory*>(button)) SwitchCategory(category);
    }
}

void DressupDressUnit::SwitchCategory(DressupUICategory* category) {
    if (!category || category == currCategory.Get()) return;
    // Kept as a reference before currCategory is overwritten, because HideCategoryContent needs to
    // know whether there was an earlier category.
    eng::Ref<DressupUICategory> previous = currCategory;
    if (previous) previous->SetIsSelected(false);
    currCategory = category;
    category->SetIsSelected(true);
    // Sent before the slide begins, so DressupRoleUnit can start moving the camera without waiting
    // for the grid.
    if (DressCategoryChangedSignal) DressCategoryChangedSignal->Dispatch(category->CategoryData);
    // The slide moves the grid that the scroll view also moves, so scrolling stays off until the
    // new items are up.
    EnableCategoryContentScroll(false);
    eng::Ref<DressupUICategory> current = currCategory;
    // The callback can run after a tween, when the button may be gone, so it holds its own
    // reference and checks it.
    HideCategoryContent(previous.Get(), [this, current] {
        if (!current) return;
        ShowCategoryContent(current.Get(), [this] {
            EnableCategoryContentScroll(true);
            OnItemShowed();
        });
    });
}

void DressupDressUnit::HideCategoryContent(DressupUICategory* previous,
                                           std::function<void()> next) {
    // With no earlier category there is nothing to slide out, and the chain goes on at once.
    if (!previous) {
        next();
        return;
    }
    MoveContent(-contentMoveDistance, [this, next = std::move(next)] {
        // The old items go only after the slide out has finished, so they don't vanish in view,
        // and before next() fills the same grid.
        CleanItems();
        next();
    });
}

void DressupDressUnit::ShowCategoryContent(DressupUICategory* category,
                                           std::function<void()> next) {
    category->SetIsSelected(true);
    // A button without data gives an empty id, GetCategoryItemHolders then gives null and
    // InitItems adds nothing. The empty grid still slides up and the chain completes.
    InitItems(GetCategoryItemHolders(category->CategoryData ? category->CategoryData->Id : ""));
    MoveContent(0, std::move(next));
}

void DressupDressUnit::MoveContent(float y, std::function<void()> next) {
    // next has to run even without a grid, or the switch would stop halfway with scrolling still
    // off.
    if (!contentTrans) {
        next();
        return;
    }
    tween::Tweener& tweener = tween::Tweener::Current();
    // A slide still running on the grid would pull it towards another height at the same time.
    tweener.Cancel(*contentTrans->Owner());
    tweener.AnchoredPosition(*contentTrans, {0, y, 0}, contentShowTime).OnComplete(std::move(next));
}

const role::QuibRoleDressItemList* DressupDressUnit::GetCategoryItemHolders(
    const std::string& categoryId) {
    if (categoryId.empty()) return nullptr;
    if (!dressSceneSought_) {
        // Set before the search, so a failed search is remembered too and null is given from then
        // on. Role must therefore be in place before the first category is shown.
        dressSceneSought_ = true;
        role::QuibRoleDress* dress = Role ? Role->Dress() : nullptr;
        role::QuibRoleDressHolder* holder = dress ? dress->DressHolder() : nullptr;
        dressSceneHolder_ = holder ? holder->GetSceneHolder(kDressSceneId) : nullptr;
    }
    return dressSceneHolder_ ? dressSceneHolder_->GetItemHolders(categoryId) : nullptr;
}

void DressupDressUnit::InitItems(const role::QuibRoleDressItemList* holders) {
    if (!holders) return;
    eng::SceneObject* parent = itemParentGrid ? itemParentGrid->Owner() : Owner();
    for (role::QuibRoleDressItemHolder* holder : *holders) {
        // Two holders with the same id give one button, the first in the list.
        if (!holder || currItems.contains(holder->id)) continue;
        auto* item = kit::QuibLoad::Instantiate<DressupUIItem>(itemTemplate.get(), parent,
                                                               kit::QuibLoad::TransStayOption::Non);
        if (!item) continue;
        item->ItemData = holder;
        item->UpdateSelectStatus(Role.Get());
        // The map sorts by id as text, so "a10" comes before "a2". OnItemShowed reads the grid's
        // children instead for this reason.
        currItems.emplace(holder->id, item);
    }
}

void DressupDressUnit::CleanItems() {
    for (auto& [id, item] : currItems) {
        // The reference may already be empty if the button was destroyed elsewhere.
        if (item) eng::SceneObject::Destroy(item->Owner());
    }
    currItems.clear();
}

void DressupDressUnit::OnItemShowed() {
    if (!DressPanelItemShowedSignal) return;
    std::vector<IDressupPanelItem*> items;
    // In the grid's order, which is the holders' order.
    if (itemParentGrid) {
        for (eng::Transform* child : itemParentGrid->GetTransform().Children()) {
            if (auto* item = child->Owner()->GetComponent<DressupUIItem>()) items.push_back(item);
        }
    }
    DressPanelItemShowedSignal->Dispatch(items);
}

void DressupDressUnit::EnableCategoryContentScroll(bool on) {
    if (contentScrollView) contentScrollView->SetEnabled(on);
}

// The use is booked before the change is requested, while the button still shows the old state. An
// unselected item sends true, which DressupRoleUnit::OnChangeRoleDress takes as put on, and a
// selected one sends false and books nothing.
void DressupDressUnit::ApplyItem(DressupUIItem* item) {
    if (!item->IsSelected()) OnItemUsed(item, currCategory.Get());
    if (ChangeRoleDressSignal) ChangeRoleDressSignal->Dispatch(item->ItemData, !item->IsSelected());
}

DressupDressUnit::ItemLock DressupDressUnit::GetItemLockType(const DressupUIItem& item,
                                                             const DressupUICategory* category) {
    const DressupCategoryConfigData* data = category ? category->CategoryData : nullptr;
    // A category lock gives its own id to the items under it. With an RV lock on a category
    // "hats", two different hats both yield "hats" and count one bonus together.
    if (data && data->LockType != kit::QuibLockType::Non) return {data->LockType, data->Id};
    if (!item.ItemData) return {};
    return {item.ItemData->lockType, item.ItemData->id};
}

void DressupDressUnit::OnItemUsed(DressupUIItem* item, DressupUICategory* category) {
    if (!item->ItemData) return;
    const ItemLock lock = GetItemLockType(*item, category);
    // The insert comes first in the condition, so the id is recorded even without a signal to
    // send. The flag sent says whether the item was under a lock.
    if (usedItemIds.insert(item->ItemData->id).second && ProgressAddStepSignal)
        ProgressAddStepSignal->Dispatch(lock.lockType != kit::QuibLockType::Non);
    // Counted once per lock element and visit, whether or not the step reported.
    if (lock.lockType == kit::QuibLockType::RV && bonusElementIds.insert(lock.elementId).second &&
        m_GLDControl) {
        m_GLDControl->ContestUnit().ReachBonusFlag(GLDContestBonusType::UseRV);
    }
}

}  // namespace game
