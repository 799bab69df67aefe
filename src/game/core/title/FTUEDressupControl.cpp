/*
 * Leads the player through the first dress-up in two parts. StartFlow has the stylist pose and
 * opens the introduction popup; closing it sends the stylist off the screen, and then OnFlowEnded
 * is called. Separately, panel signals drive a click hint on an item that can be put on, until the
 * first dress change ends the hints. Both parts share one guide object, made on first use by
 * Guide(). InitNPC has to run before StartFlow if the stylist is to appear.
 */
#include "game/core/title/FTUEDressupControl.h"

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "kit/audio/QuibAudio.h"
#include "kit/base/QuibRay.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleDressItemHolder.h"
#include "platform/tween/Tweener.h"

namespace game {

void FTUEDressupControl::AddListeners() {
    GameView::AddListeners();
    DressPanelItemShowedSignal->AddListener(this, &FTUEDressupControl::OnDressPanelItemShowed);
    ChangeRoleDressSignal->AddListener(this, &FTUEDressupControl::OnChangeRoleDress);
    DressCategoryChangedSignal->AddListener(this, &FTUEDressupControl::OnDressCategoryChanged);
}

void FTUEDressupControl::RemoveListeners() {
    DressPanelItemShowedSignal->RemoveListeners(this);
    ChangeRoleDressSignal->RemoveListeners(this);
    DressCategoryChangedSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void FTUEDressupControl::StartFlow() {
    ShowNPC();
    ShowPopup();
}

// Hiding keeps the guide, popup and stylist objects; CleanFlow destroys them.
void FTUEDressupControl::HideFlow() {
    UnListenPanelScroll();
    HideGuide();
}

void FTUEDressupControl::CleanFlow() {
    CleanGuide();
    CleanPopup();
    CleanNPC();
}

void FTUEDressupControl::EndFlow() {
    if (OnFlowEnded) OnFlowEnded();
}

// A second call keeps the existing stylist. The controller and the transform settings are applied
// to the new copy once it has its place under RolePoint.
void FTUEDressupControl::InitNPC() {
    if (_npcAnim) return;
    _npcAnim = kit::QuibLoad::Instantiate<eng::Animator>(_npcAnimatorPrefab.get(), RolePoint.Get(),
                                                         kit::QuibLoad::TransStayOption::Local);
    if (!_npcAnim) return;
    _npcAnim->SetController(_npcAnimatorController);
    _npcTransInfo.ApplyToTransform(_npcAnim->GetTransform());
}

void FTUEDressupControl::ShowNPC() {
    if (!_npcAnim) return;
    _npcAnim->SetTrigger(POSE_TRIGGER);
    kit::QuibAudio::PlaySound(POSE_SOUND);
}

void FTUEDressupControl::ShowPopup() {
    if (_popup) return;
    eng::SceneObject* parent = UIPoint ? UIPoint->Owner() : nullptr;
    _popup = kit::QuibLoad::Instantiate<FTUEDressupIntroductionPopup>(
        _popupPrefab.get(), parent, kit::QuibLoad::TransStayOption::Local);
    if (!_popup) {
        // Nothing to close: the stylist leaves at once, so the dress-up can begin.
        eng::Console::LogWarning(
            "FTUEDressupControl->ShowPopup: the introduction popup cannot be made, the stylist "
            "leaves at once.");
        HideIntroductionNPC();
        return;
    }
    _popup->Guide = Guide();
    const eng::Ref<FTUEDressupControl> self = this;
    _popup->OnClosed = [self] {
        if (self) self->OnPopupClosed();
    };
}

void FTUEDressupControl::OnPopupClosed() {
    CleanPopup();
    HideIntroductionNPC();
}

void FTUEDressupControl::HideIntroductionNPC() {
    const eng::Camera* camera = kit::QuibMainHolder::MainCamera();
    if (!_npcAnim || !camera || !RolePoint) {
        // The end action lets the dress-up show its UI; it must run even when nobody can leave.
        eng::Console::LogWarning(
            "FTUEDressupControl->HideIntroductionNPC: no stylist to leave (or no camera or role "
            "point), the introduction ends at once.");
        OnNPCHided();
        return;
    }
    const eng::Vector3 rolePos = RolePoint->GetTransform().Position();
    // The target lies half a screen width past the right edge: on a 1920 by 1080 camera the pixel
    // point is (2880, 540). It is projected at the role point's depth, and the move below takes
    // just its x, so height and depth are those of the role point.
    const eng::Vector3 exit =
        kit::QuibRay::GetWorldPosByZ(camera,
                                     {1.5f * static_cast<float>(camera->PixelWidth()),
                                      0.5f * static_cast<float>(camera->PixelHeight()), 0},
                                     rolePos.z);
    tween::Tweener& tweener = tween::Tweener::Current();
    eng::SceneObject& npc = *_npcAnim->Owner();
    // Ends a tween still running on the stylist, so two of them do not pull at the same object.
    tweener.Cancel(npc);
    const eng::Ref<FTUEDressupControl> self = this;
    tweener.Move(npc, {exit.x, rolePos.y, rolePos.z}, kNPCHideTime)
        .SetEase(tween::Ease::InQuart)
        .OnComplete([self] {
            if (self) self->OnNPCHided();
        });
}

void FTUEDressupControl::OnNPCHided() {
    // The stylist is destroyed before the OnFlowEnded handler runs.
    CleanNPC();
    EndFlow();
}

SimpleClickGuide* FTUEDressupControl::Guide() {
    if (!_guide) _guide = SimpleClickGuide::Create(UIPoint ? UIPoint->Owner() : nullptr);
    return _guide.Get();
}

// Picks the first item in panel order that has a holder and an object, is not locked and is not
// already worn. With a locked, a worn and a free item the hint goes to the third; with none
// fitting, no hint is shown. If the role has no dress, the worn check is left out.
void FTUEDressupControl::OnDressPanelItemShowed(const std::vector<IDressupPanelItem*>& items) {
    if (_isGuideShowed) return;
    const role::QuibRoleDress* dress = Role ? Role->Dress() : nullptr;
    for (IDressupPanelItem* item : items) {
        const role::QuibRoleDressItemHolder* holder = item ? item->DressItemHolder() : nullptr;
        if (!holder || !item->ItemObject() || holder->lockType != kit::QuibLockType::Non) continue;
        if (dress && dress->ItemIsDressed(holder->id)) continue;
        ShowPanelItemGuide(*item);
        return;
    }
}

void FTUEDressupControl::ShowPanelItemGuide(IDressupPanelItem& item) {
    if (SimpleClickGuide* guide = Guide())
        guide->Show(item.ItemObject()->GetTransform().Position(), kGuideDelay);
    // The hint was placed at the item's position of this moment and would not follow it, so
    // scrolling has to be watched.
    ListenPanelScroll(item);
}

void FTUEDressupControl::ListenPanelScroll(IDressupPanelItem& item) {
    if (_panelScrollRect) return;
    _panelScrollRect = item.ItemObject()->GetComponentInParent<eng::ScrollView>();
    if (!_panelScrollRect) return;
    const eng::Ref<FTUEDressupControl> self = this;
    scrollListenerKey_ = _panelScrollRect->onValueChanged.AddListener([self](eng::Vector2 at) {
        if (self) self->HideGuideWhenPanelScroll(at);
    });
}

void FTUEDressupControl::UnListenPanelScroll() {
    if (_panelScrollRect && scrollListenerKey_)
        _panelScrollRect->onValueChanged.RemoveListener(scrollListenerKey_);
    // Zero stands for no listener, so a repeated call removes nothing.
    scrollListenerKey_ = 0;
}

void FTUEDressupControl::OnChangeRoleDress(role::QuibRoleDressItemHolder* const& /*itemHolder*/,
                                           const bool& /*added*/) {
    // Despite its name the flag is set by a dress change, not by showing the hint, so until then
    // each newly shown panel may bring a hint.
    _isGuideShowed = true;
    UnListenPanelScroll();
    HideGuide();
}

void FTUEDressupControl::OnDressCategoryChanged(
    const DressupCategoryConfigData* const& /*category*/) {
    // The flag stays as it is, so the new category's items can still get a hint.
    HideGuide();
}

void FTUEDressupControl::HideGuide() {
    if (SimpleClickGuide* guide = Guide()) guide->Hide();
}

void FTUEDressupControl::CleanGuide() {
    if (_guide) eng::SceneObject::Destroy(_guide->Owner());
    _guide.Reset();
}

void FTUEDressupControl::CleanPopup() {
    if (_popup) eng::SceneObject::Destroy(_popup->Owner());
    _popup.Reset();
}

void FTUEDressupControl::CleanNPC() {
    if (_npcAnim) eng::SceneObject::Destroy(_npcAnim->Owner());
    _npcAnim.Reset();
}

void FTUEDressupControl::OnDestroyed() {
    // The listener sits in the panel's scroll view, not in this control, so it is removed before
    // the control goes.
    UnListenPanelScroll();
    CleanIntroduction();
    GameView::OnDestroyed();
}

}  // namespace game
