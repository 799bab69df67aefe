/*
 * Turns the dragged corner handle into the look of a placed sticker and ties selection, removal
 * and saving to it. Something else moves btnScale; Tick reads its place and derives size, turn and
 * the place of btnClose from it, so the handle is the one source of the shape. Selection runs
 * through SetSelected and UpdateSelectStatus, which use the shared Stickers list to deselect the
 * others. CreateStickerSaveInfo reads the result back from the scene objects.
 */
#include "game/styling/covershoot/ContestStickerOperateItemView.h"

#include <cmath>
#include <numbers>

#include "engine/ui/UiRect.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "kit/base/QuibUIPlacement.h"
#include "kit/tools/QuibSprite.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

namespace {

void Resize(eng::SceneObject* object, float side) {
    if (!object) return;
    if (auto* rect = object->GetComponent<eng::UiRect>())
        foundation::RectTransformExtensions::SetSize(rect, {side, side});
}

void Turn(eng::SceneObject* object, const eng::Quaternion& rotation) {
    if (object) object->GetTransform().SetLocalRotation(rotation);
}

}  // namespace

void ContestStickerOperateItemView::OnStarted() {
    GameView::OnStarted();
    UpdateImage();
    UpdateSelectStatus();
}

void ContestStickerOperateItemView::AddListeners() {
    GameView::AddListeners();
    if (uiButtonClickSignal)
        uiButtonClickSignal->AddListener(this, &ContestStickerOperateItemView::OnUIButtonClick);
}

void ContestStickerOperateItemView::RemoveListeners() {
    // Undone in reverse order of AddListeners, while the base view is still connected.
    if (uiButtonClickSignal) uiButtonClickSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void ContestStickerOperateItemView::SetData(int index) {
    m_Index = index;
    UpdateImage();
}

// An early return leaves isLoad false, so SetData may come before or after the data is ready:
// OnStarted tries again.
void ContestStickerOperateItemView::UpdateImage() {
    if (isLoad || m_Index < 0 || !coverShootData_ || !m_ContentImage) return;
    const auto& names = coverShootData_->StickerFileNames;
    if (static_cast<size_t>(m_Index) >= names.size()) return;
    isLoad = true;
    kit::QuibSprite::SetSprite(*m_ContentImage, "Stickers/" + names[static_cast<size_t>(m_Index)],
                               false);
}

void ContestStickerOperateItemView::SetSelected(bool selected) {
    if (m_isSelected == selected) return;
    m_isSelected = selected;
    UpdateSelectStatus();
}

void ContestStickerOperateItemView::UpdateSelectStatus() {
    for (eng::SceneObject* part : {btnScale.Get(), btnClose.Get(), Frame.Get()}) {
        if (part) part->SetActive(m_isSelected);
    }
    // Ends the recursion: SetSelected(false) on another sticker comes back into this method on
    // that sticker and stops here.
    if (!m_isSelected) return;
    GetTransform().SetAsLastSibling();
    if (!coverShootData_) return;
    for (const eng::Ref<ContestStickerOperateItemView>& other : coverShootData_->Stickers) {
        if (other && other.Get() != this) other->SetSelected(false);
    }
}

void ContestStickerOperateItemView::OnUIButtonClick(kit::QuibUINormalButton* button) {
    // The signal carries the clicks of other buttons and stickers too, so only the selected
    // sticker answers.
    if (!button || !m_isSelected) return;
    const std::string key = button->ButtonKey();
    if (key == kBlankKey) {
        SetSelected(false);
    } else if (key == kCloseKey) {
        // The sticker leaves the shared list before its object is destroyed, so later walks over
        // Stickers don't meet it.
        if (coverShootData_) std::erase(coverShootData_->Stickers, eng::Ref(this));
        eng::SceneObject::Destroy(Owner());
    }
}

// The handle is half a diagonal from the centre, and a square's side is its half diagonal divided
// by the root of two, times two: (100, -100) gives about 200.
float ContestStickerOperateItemView::SideOf(eng::Vector2 handle) {
    return handle.Magnitude() / 1.414f * 2;
}

// atan2 of cross and dot gives a signed angle from -180 to 180: handle (50, 50) has cross 5000 and
// dot 0, so 90. A handle at the centre gives 0.
float ContestStickerOperateItemView::AngleOf(eng::Vector2 handle) {
    const float cross = kRestHandle.x * handle.y - kRestHandle.y * handle.x;
    const float dot = kRestHandle.x * handle.x + kRestHandle.y * handle.y;
    return std::atan2(cross, dot) * 180.0f / std::numbers::pi_v<float>;
}

void ContestStickerOperateItemView::Tick() {
    if (!btnScale) return;
    // The handle's place as the layout keeps it, also before its first layout.
    const eng::UiRect* handleRect = eng::UiRect::Of(*btnScale);
    const eng::Vector3 v =
        handleRect ? handleRect->AnchoredPosition3D() : btnScale->GetTransform().LocalPosition();
    // Only a moved handle changes the sticker; the others cost nothing a frame.
    if (shownHandle_ == v) return;
    // An empty shownHandle_ equals no position, so the first frame with a handle always applies
    // the layout.
    shownHandle_ = v;
    const eng::Vector2 handle{v.x, v.y};
    const float side = SideOf(handle);
    Resize(Frame.Get(), side);
    Resize(Content.Get(), side);
    if (btnClose) kit::QuibUIPlacement::SetLocalPosition(*btnClose, {-v.x, -v.y, -v.z});
    // The parts turn in place, the handle included; its position stays as read, so the turn
    // doesn't feed into the next frame.
    const eng::Quaternion turn = eng::Quaternion::Euler({0, 0, AngleOf(handle)});
    for (eng::SceneObject* part : {Content.Get(), Frame.Get(), btnClose.Get(), btnScale.Get()})
        Turn(part, turn);
}

ContestStickerSaveInfo ContestStickerOperateItemView::CreateStickerSaveInfo() const {
    ContestStickerSaveInfo info;
    if (coverShootData_ && m_Index >= 0 &&
        static_cast<size_t>(m_Index) < coverShootData_->StickerFileNames.size())
        info.fileName = coverShootData_->StickerFileNames[static_cast<size_t>(m_Index)];
    info.postion = GetTransform().LocalPosition();
    // Size and turn come from Content because Tick applies them there and not to this object;
    // without Content both keep their defaults.
    if (Content) {
        if (auto* rect = Content->GetComponent<eng::UiRect>())
            info.size = foundation::RectTransformExtensions::GetSize(rect);
        info.rotation = Content->GetTransform().LocalEulerAngles();
    }
    return info;
}

}  // namespace game
