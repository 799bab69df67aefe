/*
 * Sets up an item button in two steps, Create and then InitInfo, and passes taps on through a
 * callback and a signal. The item's id serves as both the object's name and the key of its lock,
 * so the two always agree.
 */
#include "game/styling/makeup/MakeupItemButton.h"

#include "kit/resources/QuibLoad.h"

namespace game {

MakeupItemButton* MakeupItemButton::Create(const std::string& templatePath,
                                           eng::SceneObject* parent) {
    return kit::QuibLoad::Instantiate<MakeupItemButton>(templatePath, parent,
                                                        kit::QuibLoad::TransStayOption::Non);
}

void MakeupItemButton::InitInfo(const MakeupRoleItemData& item) {
    m_ItemData = item;
    Init();
}

void MakeupItemButton::Init() {
    Owner()->SetName(m_ItemData.GetItemOnlyId());
    InitButton(m_ItemData.GetIconPath(), GetButtonStateData(m_ItemData), DressStateModel.get());
}

kit::QuibLockableItemData MakeupItemButton::GetButtonStateData(const MakeupRoleItemData& item) {
    kit::QuibLockableItemData data;
    data.itemId = item.GetItemOnlyId();
    data.price = 0;
    const bool lockable =
        item.category == GameMakeupCategory::Hair || item.category == GameMakeupCategory::NailShape;
    // The pattern repeats every nine items: index 12 gives place 3 and is locked, index 9 gives
    // place 0 and is free.
    const int place = item.index % 9;
    data.lockType = lockable && (place == 3 || place == 4 || place == 8) ? kit::QuibLockType::RV
                                                                         : kit::QuibLockType::Non;
    return data;
}

void MakeupItemButton::OnClick() {
    // A hair style cannot be cleared.
    if (m_ItemData.category == GameMakeupCategory::Hair && m_IsSelect) return;
    // Outside Hair a selected item gets this far too, so the callback must tell applying from
    // clearing. A click that is not passed reaches neither the callback nor the signal.
    if (!PassClick()) return;
    if (onItemClick) onItemClick(this);
    if (makeupItemClickSignal) makeupItemClickSignal->Dispatch(m_ItemData);
}

}  // namespace game
