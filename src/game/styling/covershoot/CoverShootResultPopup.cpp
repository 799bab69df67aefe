/*
 * Lets the player choose one of the shots as the cover. Init parks the thumbnails at kHiddenY and
 * fills them from the shared record, ShowPanel then drops them in, and a click moves the selection
 * and writes SelectPhotoId. Init has to finish before ShowPanel starts, because the drop finds its
 * thumbnails in the dictionary that Init fills.
 */
#include "game/styling/covershoot/CoverShootResultPopup.h"

#include "engine/gfx/Screen.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/tools/QBAction.h"
#include "kit/tools/QBTool.h"

namespace game {

namespace {

constexpr const char* kDropSound = "button_click_12";
// The last thumbnail starts after 0.2 + 0.2 = 0.4 s and falls for kDropSeconds, 0.8 s; the third
// wait covers that fall, so touch returns at 1.2 s with everything in place.
constexpr float kDropWaits[] = {0.2f, 0.2f, 0.8f};

void SetActive(const eng::Ref<eng::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

eng::Vector3 Uniform(float scale) { return {scale, scale, scale}; }

}  // namespace

void CoverShootResultPopup::OnStarted() {
    GameView::OnStarted();
    Init();
    StartRoutine(ShowPanel());
}

// Also changes the scales and the offset, so it must run before Init applies them. 1920x1080 gives
// 1.78 and is wide; 1024x768 gives 1.33 and is not, nor is a screen of height zero.
bool CoverShootResultPopup::CheckScreenRatio() {
    const float height = static_cast<float>(eng::Screen::Height());
    const bool wide = height > 0 && static_cast<float>(eng::Screen::Width()) / height > kWideRatio;
    if (wide) {
        _originScale = 1.2f;
        _focusScale = 1.4f;
        _offsetX = 400;
    }
    return wide;
}

void CoverShootResultPopup::Init() {
    SetActive(mBtnOk, false);
    if (CheckScreenRatio() && _itemViews.size() == 3) {
        auto placeX = [](const eng::Ref<CSResultItem>& item, float x) {
            if (!item) return;
            eng::Transform& transform = item->Owner()->GetTransform();
            eng::Vector3 at = transform.LocalPosition();
            at.x = x;
            transform.SetLocalPosition(at);
        };
        // Only the outer two move; the middle one, and all three on a narrow screen, keep the x
        // they were laid out with.
        placeX(_itemViews[0], -_offsetX);
        placeX(_itemViews[2], _offsetX);
    }
    for (const auto& item : _itemViews) {
        if (!item) continue;
        item->onPhotoClick = [this](CSResultItem& clicked) { OnPhotoClick(clicked); };
        // Keyed by photo id, so ShowPanel drops them in cover order whatever their order in
        // _itemViews.
        _photoViewDict[item->PhotoID()] = item;
        eng::Transform& transform = item->Owner()->GetTransform();
        eng::Vector3 at = transform.LocalPosition();
        at.y = kHiddenY;
        transform.SetLocalPosition(at);
        transform.SetLocalScale(Uniform(_originScale));
        if (coverShootData) {
            const auto shot = coverShootData->PlayerPhotoDict.find(item->PhotoID());
            // The record holds the shot weakly: if its frame is gone, lock() yields null here.
            if (shot != coverShootData->PlayerPhotoDict.end())
                item->SetSprite(kit::QBTool::TextureToSprite(shot->second.lock()));
        }
    }
    SetActive(mBtnSave, false);
    SetActive(m_BtnClose, false);
    SetActive(mNextButton, false);
}

eng::Routine CoverShootResultPopup::ShowPanel() {
    kit::QuibMainHolder::SetTouchEnable(false);
    const CoverPhotoID order[] = {CoverPhotoID::CS_Cover_01, CoverPhotoID::CS_Cover_02,
                                  CoverPhotoID::CS_Cover_03};
    for (size_t i = 0; i < 3; ++i) {
        const auto found = _photoViewDict.find(order[i]);
        if (found != _photoViewDict.end() && found->second)
            kit::QBAction::MoveLocalY(*found->second->Owner(), 0, kDropSeconds,
                                      tween::Ease::OutBack);
        // Outside the check, so a missing thumbnail still takes its sound and its wait and the
        // rhythm stays the same.
        kit::QuibAudio::PlaySound(kDropSound);
        co_yield eng::Seconds{kDropWaits[i]};
    }
    SetActive(_titleTxet, true);
    kit::QuibMainHolder::SetTouchEnable(true);
}

void CoverShootResultPopup::OnPhotoClick(CSResultItem& item) {
    SetActive(mBtnOk, true);
    // The old choice is undone before the new one is made, so clicking the chosen thumbnail again
    // still leaves it marked and under m_Root_High.
    if (CSResultItem* previous = m_SelectedItem.Get()) {
        kit::QBAction::ScaleTo(*previous->Owner(), Uniform(_originScale), kScaleBackSeconds,
                               tween::Ease::Linear);
        previous->SetSelected(false);
        if (m_Root_Low) previous->Owner()->GetTransform().SetParent(&m_Root_Low->GetTransform());
    }
    m_SelectedItem = &item;
    kit::QBAction::ScaleTo(*item.Owner(), Uniform(_focusScale), kFocusSeconds, tween::Ease::Linear);
    item.SetSelected(true);
    if (m_Root_High) item.Owner()->GetTransform().SetParent(&m_Root_High->GetTransform());
    if (coverShootData) coverShootData->SelectPhotoId = item.PhotoID();
}

}  // namespace game
