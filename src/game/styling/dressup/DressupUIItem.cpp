/*
 * Fills an item button from its dress holder, sends each tap past the lock first, and repaints the
 * selected mark from what the character wears whenever a dress change is reported. ItemData has to
 * be set before the start, which otherwise skips the name, the button id, the icon and the lock.
 */
#include "game/styling/dressup/DressupUIItem.h"

#include "kit/role/QuibDressItemHolder.h"
#include "kit/role/QuibRoleDress.h"

namespace game {

void DressupUIItem::OnStarted() {
    QuibUISelectableButton::OnStarted();
    Init();
    InitStateControl();
}

void DressupUIItem::Init() {
    if (!ItemData) return;
    Owner()->SetName(ItemData->id);
    SetButtonID(kit::QuibUIButtonID::Dressup_PanelItem);
    role::QuibDressItemHolder* catalogue = ItemData->LinkedDressItemHolder();
    if (catalogue && iconImage) catalogue->LoadIconImage(*iconImage, false);
}

void DressupUIItem::InitStateControl() {
    if (!ItemData) return;
    kit::QuibLockableItemData data;
    data.itemId = ItemData->id;
    data.price = ItemData->price;
    data.lockType = ItemData->lockType;
    // The callback re-enters OnClick, so the lock is asked once more before the base click runs.
    lock_.Init(*Owner(), data, DressStateModel.get(), [this] { OnClick(); });
}

void DressupUIItem::AddListeners() {
    QuibUISelectableButton::AddListeners();
    if (RoleDressChangedSignal)
        RoleDressChangedSignal->AddListener(this, &DressupUIItem::OnRoleDressChanged);
}

void DressupUIItem::RemoveListeners() {
    if (RoleDressChangedSignal)
        RoleDressChangedSignal->RemoveListener(this, &DressupUIItem::OnRoleDressChanged);
    QuibUISelectableButton::RemoveListeners();
}

void DressupUIItem::OnClick() {
    if (ExecuteStateControl()) return;
    QuibUISelectableButton::OnClick();
}

void DressupUIItem::OnRoleDressChanged(role::QuibRoleEntity* const& character) {
    UpdateSelectStatus(character);
}

void DressupUIItem::UpdateSelectStatus(role::QuibRoleEntity* character) {
    role::QuibRoleDress* dress = character ? character->Dress() : nullptr;
    // A missing character, dress or ItemData counts as not worn, so the button is deselected
    // rather than left with an old mark.
    SetIsSelected(dress && ItemData && dress->ItemIsDressed(ItemData->id));
}

}  // namespace game
