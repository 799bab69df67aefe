/*
 * Lets one palette entry act as both a tap button and a drag source. Both gestures end in the same
 * signal on the shared cover data: a tap sends no position, a drop sends the world position of the
 * dragged object. The isMoved flag separates them, being cleared on press, set on the first move
 * and tested on click.
 */
#include "game/styling/covershoot/ContestStickerItemView.h"

#include "engine/SceneObject.h"
#include "game/styling/covershoot/CoverItemLock.h"
#include "kit/tools/QuibSprite.h"

namespace game {

void ContestStickerItemView::OnStarted() {
    QuibScrollDragButton::OnStarted();
    ShowDragImage(false);
    UpdateImage();
}

void ContestStickerItemView::SetIndex(int index) {
    m_Index = index;
    UpdateImage();
}

// Called from both OnStarted and SetIndex, in whichever order they come. A call without a valid
// index or cover data returns before isLoad is set, so a later call can still do the work; after
// one success the entry keeps its picture and lock, even if the index changes.
void ContestStickerItemView::UpdateImage() {
    if (isLoad || m_Index < 0 || !coverShootData_) return;
    const auto& names = coverShootData_->StickerFileNames;
    if (static_cast<size_t>(m_Index) >= names.size()) return;
    isLoad = true;
    const kit::QuibLockableItemData lock = CoverItemLockData(kLockPrefix, m_Index);
    _itemLockType = lock.lockType;
    lock_.Init(*Owner(), lock, dressStateModel.get(), [this] { OnClick(); });
    const std::string sprite = "Stickers/" + names[static_cast<size_t>(m_Index)];
    if (m_ContentImage) kit::QuibSprite::SetSprite(*m_ContentImage, sprite, false);
    // Copied after SetSprite, so the dragged copy shows the new picture.
    if (m_DragImage && m_ContentImage) m_DragImage->sprite = m_ContentImage->sprite;
}

void ContestStickerItemView::ShowDragImage(bool show) {
    if (m_DragImage) m_DragImage->Owner()->SetActive(show);
}

void ContestStickerItemView::OnClick() {
    if (isMoved) return;
    if (lock_.Execute(*Owner())) return;
    QuibScrollDragButton::OnClick();
    ItemClickAction(_itemLockType, Owner()->Name());
    if (coverShootData_) coverShootData_->signalAddSticker.Dispatch(m_Index, std::nullopt);
}

void ContestStickerItemView::OnButtonPress(bool press) {
    // Cleared before the base class handles the press; otherwise the flag of an earlier drag would
    // swallow the next tap.
    if (press) isMoved = false;
    QuibScrollDragButton::OnButtonPress(press);
}

void ContestStickerItemView::OnQBDragStart(const eng::PointerEvent& event) {
    ShowDragImage(true);
    QuibScrollDragButton::OnQBDragStart(event);
}

void ContestStickerItemView::OnQBDragMove(const eng::PointerEvent& event) {
    isMoved = true;
    QuibScrollDragButton::OnQBDragMove(event);
}

void ContestStickerItemView::OnQBDragEnd(const eng::PointerEvent& event) {
    ShowDragImage(false);
    // The drop position is read before the base class gets to end the drag.
    if (coverShootData_ && m_DragTrans)
        coverShootData_->signalAddSticker.Dispatch(m_Index, m_DragTrans->GetTransform().Position());
    QuibScrollDragButton::OnQBDragEnd(event);
}

}  // namespace game
