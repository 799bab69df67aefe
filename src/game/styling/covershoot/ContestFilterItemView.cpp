/*
 * Turns one filter of the cover data into a toggle button with a delayed thumbnail. SetData and
 * SetSprite supply the index, filter and picture; the routine begun in OnStarted then sets up the
 * lock and, some frames later, fills in the image. A click dispatches the chosen index through the
 * shared filter signal, and the buttons listening there, this one included, set their selection
 * from it.
 */
#include "game/styling/covershoot/ContestFilterItemView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "game/styling/covershoot/CoverItemLock.h"

namespace game {

void ContestFilterItemView::SetData(int index, GameInstaFilterData* filter) {
    m_Index = index;
    data = filter;
}

void ContestFilterItemView::OnStarted() {
    QuibUISelectableButton::OnStarted();
    StartRoutine(ShowThumbnail());
}

void ContestFilterItemView::AddListeners() {
    QuibUISelectableButton::AddListeners();
    if (coverShootData_)
        coverShootData_->signalChangeFilter.AddListener(this,
                                                        &ContestFilterItemView::OnFilterChanged);
}

void ContestFilterItemView::RemoveListeners() {
    if (coverShootData_) coverShootData_->signalChangeFilter.RemoveListeners(this);
    QuibUISelectableButton::RemoveListeners();
}

// Fits by height first and falls back to width when the result is too wide. In the default 160 x
// 180 box, a 100 x 200 picture becomes 90 x 180, while 292 x 316 would need a width of about 166
// and so becomes 160 x 173. An empty picture takes the whole box, which also avoids dividing by
// zero.
eng::Vector2 ContestFilterItemView::ThumbnailSize(eng::Vector2 picture) const {
    const auto maxW = static_cast<float>(MAX_W), maxH = static_cast<float>(MAX_H);
    if (!(picture.x > 0) || !(picture.y > 0)) return {maxW, maxH};
    const float w = picture.x * maxH / picture.y;
    return w > maxW ? eng::Vector2{maxW, picture.y * maxW / picture.x} : eng::Vector2{w, maxH};
}

eng::Routine ContestFilterItemView::ShowThumbnail() {
    const kit::QuibLockableItemData lock = CoverItemLockData(kLockPrefix, m_Index);
    _itemLockType = lock.lockType;
    lock_.Init(*Owner(), lock, dressStateModel.get(), [this] { OnClick(); });
    // The lock is set up before this wait, so it does not depend on the thumbnail's turn. Index 4
    // waits 1 frame, index 5 waits 10 and index 6 waits 12.
    for (int frame = ShowDelayFrames(m_Index); frame > 0; --frame) co_yield eng::NextFrame{};
    if (!m_ContentImage) co_return;
    // The sprite is read after the wait, so one passed to SetSprite in the meantime is still
    // picked up.
    m_ContentImage->sprite = m_CurSprite;
    if (m_CurSprite) {
        if (auto* rect = m_ContentImage->Owner()->GetComponent<eng::UiRect>())
            foundation::RectTransformExtensions::SetSize(
                rect, ThumbnailSize({m_CurSprite->GetRect().width, m_CurSprite->GetRect().height}));
    }
    m_ContentImage->material = data ? data->GenerateFilterMaterial() : nullptr;
}

void ContestFilterItemView::OnClick() {
    if (lock_.Execute(*Owner())) return;
    QuibUISelectableButton::OnClick();
    // Decided once, before SetIsSelected changes the state, because the use report, the highlight
    // and the dispatched index must agree. Clicking a chosen button reports no use and dispatches
    // kNoFilter.
    const bool choose = !IsSelected();
    if (choose) ItemClickAction(_itemLockType, Owner()->Name());
    SetIsSelected(choose);
    if (_selectBg) _selectBg->SetActive(choose);
    if (coverShootData_)
        coverShootData_->signalChangeFilter.Dispatch(choose ? m_Index : CoverShootData::kNoFilter);
}

void ContestFilterItemView::OnFilterChanged(int index) { SetIsSelected(index == m_Index); }

void ContestFilterItemView::OnDestroyed() {
    if (m_ContentImage) m_ContentImage->sprite.reset();
    m_CurSprite.reset();
    QuibUISelectableButton::OnDestroyed();
}

}  // namespace game
