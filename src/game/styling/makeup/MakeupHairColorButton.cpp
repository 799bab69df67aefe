/*
 * Sets up a swatch from its colour number and reports taps in two ways: the callback gets the
 * swatch itself, the signal only says that Hair was touched.
 */
#include "game/styling/makeup/MakeupHairColorButton.h"

#include <cstdio>

#include "kit/resources/QuibLoad.h"

namespace game {

MakeupHairColorButton* MakeupHairColorButton::Create(int colourIndex, eng::SceneObject* parent) {
    auto* swatch = kit::QuibLoad::Instantiate<MakeupHairColorButton>(
        kTemplatePath, parent, kit::QuibLoad::TransStayOption::Non);
    if (!swatch) return nullptr;
    // Must be set before Init, which derives the name and icon from it: colour 7 becomes
    // "haircolor_7" with icon "hair_color_007".
    swatch->m_ColorIndex = colourIndex;
    swatch->Init();
    return swatch;
}

void MakeupHairColorButton::Init() {
    const std::string name = "haircolor_" + std::to_string(m_ColorIndex);
    Owner()->SetName(name);
    char icon[64];
    std::snprintf(icon, sizeof icon, "Sprite/haircolor/hair_color_%03d", m_ColorIndex);
    kit::QuibLockableItemData lock;
    lock.itemId = name;
    lock.price = 0;
    lock.lockType = kit::QuibLockType::Non;
    InitButton(icon, lock, dressStateModel.get());
}

void MakeupHairColorButton::OnClick() {
    if (m_IsSelect) return;
    if (!PassClick()) return;
    // The signal does not carry the colour number, so a listener that needs it must use the
    // callback.
    if (onItemClick) onItemClick(this);
    if (makeupItemClickSignal)
        makeupItemClickSignal->Dispatch(MakeupRoleItemData{GameMakeupCategory::Hair, 0});
}

}  // namespace game
