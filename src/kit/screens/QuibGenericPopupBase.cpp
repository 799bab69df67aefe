/*
 * Carries a popup from its first frame to its close. OnStarted sets up the links, shows the panel
 * and announces the popup; the close button, the back key and the remove signal all go through
 * CloseBtnClick, whose scale-out ends in ClosePopup. AddListeners needs uiButtonClickSignal and
 * m_CloseSignal to be injected beforehand, while the show and closed signals, the sound manager
 * and the back-key service may be null.
 */
#include "kit/screens/QuibGenericPopupBase.h"

#include "kit/core/QuibMainHolder.h"
#include "kit/ui/QuibUINormalButton.h"
#include "platform/tween/Tweener.h"

namespace kit {

void QuibGenericPopupBase::SubscribeToBackButtonEvent() {
    if (backButtonService) backButtonService->AddListener(this);
}

void QuibGenericPopupBase::UnSubscribeFromBackButtonEvent() {
    if (backButtonService) backButtonService->RemoveListener(this);
}

void QuibGenericPopupBase::OnStarted() {
    GameView::OnStarted();
    Init();
    ShowPopup();
    if (popupShowSignal) popupShowSignal->Dispatch(m_PopupKey);
}

void QuibGenericPopupBase::OnDestroyed() {
    Clean();
    GameView::OnDestroyed();
}

void QuibGenericPopupBase::Init() {
    // A modal view already set through the fields is kept; the lookup on the owner is the
    // fallback.
    if (!m_ModaleView) m_ModaleView = Owner()->GetComponent<presentation::AppModalView>();
    m_MainController = QuibMainHolder::Controller();
}

void QuibGenericPopupBase::Clean() { m_ModaleView.Reset(); }

void QuibGenericPopupBase::ShowPopup() {
    if (m_NeedAudio && soundManagerPop)
        soundManagerPop->PlaySound({"showPopupAudio"}, presentation::SoundLayer::Main, false);
    Owner()->SetActive(true);
    eng::SceneObject* panel = m_ScaleParent.Get();
    if (!panel) {
        OnShowFinished();
        return;
    }
    panel->GetTransform().SetLocalScale(eng::Vector3::Zero());
    // The tween can outlive the popup, so the callback holds a Ref and tests it instead of using a
    // bare this.
    const eng::Ref<QuibGenericPopupBase> self = this;
    tween::Tweener::Current()
        .Scale(*panel, eng::Vector3::One(), mNormalAniTime)
        .SetEase(tween::Ease::InOutSine)
        .SetIgnoreTimeScale(m_IgnoreTimeScale)
        .OnComplete([self] {
            if (self) self->OnShowFinished();
        });
}

void QuibGenericPopupBase::CloseBtnClick() {
    if (closing_) return;
    // Set before the scale-out starts, so that a second click during the animation cannot start
    // another one.
    closing_ = true;
    eng::SceneObject* panel = m_ScaleParent.Get();
    if (!panel) {
        ClosePopup();
        return;
    }
    const eng::Ref<QuibGenericPopupBase> self = this;
    tween::Tweener::Current().Cancel(*panel);  // a scale-in still running gives way
    tween::Tweener::Current()
        .Scale(*panel, eng::Vector3::Zero(), mNormalAniTime)
        .SetEase(tween::Ease::InOutSine)
        .SetIgnoreTimeScale(m_IgnoreTimeScale)
        .OnComplete([self] {
            if (self) self->ClosePopup();
        });
}

void QuibGenericPopupBase::ClosePopup() {
    if (closed_) return;
    closed_ = true;
    // A subclass may call ClosePopup directly; marking closing_ here too keeps a later
    // CloseBtnClick from animating a closed popup.
    closing_ = true;
    if (m_ModaleView) m_ModaleView->Close();
    if (popupClosedSignal) popupClosedSignal->Dispatch(m_PopupKey);
    // onClose is emptied before it runs, so a callback that sets a new onClose does not have it
    // wiped afterwards.
    if (onClose) std::exchange(onClose, nullptr)();
}

void QuibGenericPopupBase::OnUIButtonClick(QuibUINormalButton* button) {
    // The click signal is shared, so a popup that is inactive in the hierarchy must ignore clicks.
    if (!button || !Owner()->ActiveInHierarchy()) return;
    if (button->UseButtonID()) {
        OnButtonClickWithButtonId(button->ButtonID());
    } else {
        OnButtonClickWithButtonName(button->ButtonKey());
    }
}

void QuibGenericPopupBase::OnButtonClickWithButtonId(QuibUIButtonID buttonID) {
    if (buttonID == QuibUIButtonID::Popup_Close) CloseBtnClick();
}

bool QuibGenericPopupBase::OnBackButtonPress() {
    // Touch being off blocks the close only when Init found a controller; without one the key
    // closes the popup regardless.
    if (!(m_MainController && !QuibMainHolder::TouchEnable())) CloseBtnClick();
    return true;
}

void QuibGenericPopupBase::AddListeners() {
    GameView::AddListeners();
    uiButtonClickSignal->AddListener(this, &QuibGenericPopupBase::OnUIButtonClick);
    m_CloseSignal->AddListener(this, &QuibGenericPopupBase::OnRemovePopup);
    SubscribeToBackButtonEvent();
}

void QuibGenericPopupBase::RemoveListeners() {
    uiButtonClickSignal->RemoveListeners(this);
    m_CloseSignal->RemoveListeners(this);
    UnSubscribeFromBackButtonEvent();
    GameView::RemoveListeners();
}

}  // namespace kit
