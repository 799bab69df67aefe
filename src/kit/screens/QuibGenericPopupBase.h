#pragma once
// Base of every kit and game popup, on the root of the popup's template beside its modal view.
// It opens with a sound and a scale-in, closes with a scale-out and the modal close, tells the game
// through the popup signals, and closes on the kit's close button, the back key and the
// remove-popup signal. A popup closes once: requests during or after its scale-out are ignored,
// and the closed signal and onClose come once.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "kernel/interfaces/IBackButtonService.h"
#include "kernel/services/ServiceRef.h"
#include "kit/core/KitSignals.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/views/GameView.h"

namespace kit {

class QuibModuleContainer;
class QuibUINormalButton;

class QuibGenericPopupBase : public presentation::GameView, public kernel::IBackButtonListener {
public:
    eng::Ref<eng::SceneObject> m_ScaleParent;
    eng::Ref<presentation::AppModalView> m_ModaleView;
    float mNormalAniTime = 0.5f;
    std::string m_PopupKey;
    bool m_NeedAudio = true;
    std::shared_ptr<QuibPopupShowSignal> popupShowSignal;
    std::shared_ptr<QuibPopupClosedSignal> popupClosedSignal;
    std::shared_ptr<QuibRemovePopupSignal> m_CloseSignal;
    std::shared_ptr<presentation::SoundManager> soundManagerPop;
    std::function<void()> onClose;
    std::shared_ptr<QuibUIButtonClickSignal> uiButtonClickSignal;
    kernel::ServiceRef<kernel::IBackButtonService> backButtonService;

    template <class V>
    void Fields(V& v) {
        v("m_ScaleParent", m_ScaleParent);
        v("m_ModaleView", m_ModaleView);
        v("mNormalAniTime", mNormalAniTime);
        v("m_PopupKey", m_PopupKey);
        v("m_NeedAudio", m_NeedAudio);
        v("m_IgnoreTimeScale", m_IgnoreTimeScale);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(popupShowSignal);
        in(popupClosedSignal);
        in(m_CloseSignal);
        in(soundManagerPop);
        in(uiButtonClickSignal);
        in.Optional(backButtonService);
    }

    bool IgnoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_IgnoreTimeScale = ignore; }
    // Closing has begun (and will not begin again).
    bool IsClosing() const { return closing_; }
    // The modal close has run (once).
    bool IsClosed() const { return closed_; }

    void SubscribeToBackButtonEvent() override;
    void UnSubscribeFromBackButtonEvent() override;
    bool HandleBackButtonPress() override { return OnBackButtonPress(); }

    void OnStarted() override;
    void OnDestroyed() override;

protected:
    virtual void Init();
    virtual void Clean();
    virtual void ShowPopup();
    virtual void OnShowFinished() {}
    // The animated close; ignored once closing has begun.
    virtual void CloseBtnClick();
    // The modal close, the closed signal, then onClose; once.
    virtual void ClosePopup();
    virtual void OnUIButtonClick(QuibUINormalButton* button);
    virtual void OnButtonClickWithButtonId(QuibUIButtonID buttonID);
    virtual void OnButtonClickWithButtonName(const std::string& /*buttonName*/) {}
    // Always reports the key as handled.
    virtual bool OnBackButtonPress();

    void AddListeners() override;
    void RemoveListeners() override;

    QuibModuleContainer* m_MainController = nullptr;

private:
    void OnRemovePopup() { CloseBtnClick(); }

    bool m_IgnoreTimeScale = true;
    bool closing_ = false;
    bool closed_ = false;
};

}  // namespace kit
