/*
 * Makes a category button from its data and keeps its look in step with the shared category
 * signal. A tap does not select the button directly: it passes the lock, then dispatches the
 * signal. Each listening button, the tapped one included, compares the sent category with its own
 * and redraws, so one handler both selects and deselects.
 */
#include "game/styling/makeup/MakeupCategoryButton.h"

#include "kit/resources/QuibLoad.h"
#include "kit/tools/QuibSprite.h"

namespace game {

MakeupCategoryButton* MakeupCategoryButton::Create(const GameMakeupCategoryData& categoryData,
                                                   eng::SceneObject* parent) {
    auto* button = kit::QuibLoad::Instantiate<MakeupCategoryButton>(
        DefaultMakeupCategoryPath, parent, kit::QuibLoad::TransStayOption::Non);
    if (button) button->InitInfo(categoryData);
    return button;
}

// The data is stored first because the name, the icon and the lock are all derived from it.
void MakeupCategoryButton::InitInfo(const GameMakeupCategoryData& categoryData) {
    m_CategoryData = categoryData;
    Owner()->SetName(GameMakeupCategoryName(categoryData.Category));
    ChangeStatus();
    InitStatusControl();
}

kit::QuibLockableItemData MakeupCategoryButton::GetButtonStateData(GameMakeupCategory category) {
    kit::QuibLockableItemData data;
    data.itemId = GameMakeupCategoryName(category);
    data.price = 0;
    const bool video =
        category == GameMakeupCategory::NailColor || category == GameMakeupCategory::NailSticker;
    data.lockType = video ? kit::QuibLockType::RV : kit::QuibLockType::Non;
    return data;
}

void MakeupCategoryButton::InitStatusControl() {
    // The callback runs the whole of OnClick again, so a replayed tap still meets the selected
    // check and the lock before it dispatches.
    lock_.Init(*Owner(), GetButtonStateData(m_CategoryData.Category), GroupItemStateModel.get(),
               [this] { OnClick(); });
}

void MakeupCategoryButton::AddListeners() {
    QuibUINormalButton::AddListeners();
    if (makeupCategoryBtnClick)
        makeupCategoryBtnClick->AddListener(this, &MakeupCategoryButton::OnMakeupCategoryBtnClick);
}

void MakeupCategoryButton::RemoveListeners() {
    if (makeupCategoryBtnClick)
        makeupCategoryBtnClick->RemoveListener(this,
                                               &MakeupCategoryButton::OnMakeupCategoryBtnClick);
    QuibUINormalButton::RemoveListeners();
}

void MakeupCategoryButton::OnClick() {
    // Returns before the base click handling, so a tap on the selected category neither asks the
    // lock nor dispatches.
    if (m_IsSelect) return;
    QuibUINormalButton::OnClick();
    if (lock_.Execute(*Owner())) return;  // an unlock replays the tap
    if (makeupCategoryBtnClick) makeupCategoryBtnClick->Dispatch(this);
}

void MakeupCategoryButton::OnMakeupCategoryBtnClick(MakeupCategoryButton* const& button) {
    // Matching is by category, not by pointer, and a null button deselects every listener.
    m_IsSelect = button && button->Category() == Category();
    ChangeStatus();
}

void MakeupCategoryButton::ChangeStatus() {
    if (m_CategoryIcon) {
        kit::QuibSprite::SetSprite(
            *m_CategoryIcon,
            m_IsSelect ? m_CategoryData.IconSelectedPath : m_CategoryData.IconNormalPath, true);
    }
    if (m_CategoryBG) m_CategoryBG->sprite = m_IsSelect ? _label_xz : _label;
}

}  // namespace game
