/*
 * Fills a category button from the configuration entry it points at and puts its lock in front of
 * each tap. CategoryData has to be set before the button starts: without it the name, the icons
 * and the lock are all left as they were.
 */
#include "game/styling/dressup/DressupUICategory.h"

#include "engine/Resources.h"
#include "engine/gfx/Sprite.h"

namespace game {

void DressupUICategory::OnStarted() {
    QuibUISelectableButton::OnStarted();
    Init();
    InitStateControl();
}

void DressupUICategory::Init() {
    if (!CategoryData) return;
    // Named after its category, so that each button has a path of its own.
    Owner()->SetName(CategoryData->Id);
    if (iconImage)
        iconImage->sprite = eng::Resources::Load<eng::Sprite>(CategoryData->IconAssetPath);
    if (iconSelectedImage) {
        iconSelectedImage->sprite =
            eng::Resources::Load<eng::Sprite>(CategoryData->IconSelectedAssetPath);
    }
}

void DressupUICategory::InitStateControl() {
    if (!CategoryData) return;
    kit::QuibLockableItemData data;
    data.itemId = CategoryData->Id;
    data.price = 0;
    // With the prefix "tab" and the id "shoes" the key is "tab_shoes"; an empty prefix gives plain
    // "shoes", without a leading underscore.
    data.flurryKey =
        flurryKeyPrefix.empty() ? CategoryData->Id : flurryKeyPrefix + "_" + CategoryData->Id;
    data.lockType = CategoryData->LockType;
    lock_.Init(*Owner(), data, m_GroupItemStateModel.get(), [this] { OnClick(); });
}

void DressupUICategory::OnClick() {
    if (ExecuteStateControl()) return;
    QuibUISelectableButton::OnClick();
}

}  // namespace game
