#pragma once
// The dress-up introduction's popup, a view inside the station's UI: it shows, then points the
// tap hint at its close button (212); a close hides the hint and the popup and reports the
// close. It holds the back key for good, so a GameBackButtonListenHelper beside it closes it
// while it is shown and swallows the key while it is not.
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/core/common/IBackButtonOwner.h"
#include "game/core/common/SimpleClickGuide.h"
#include "kit/core/KitSignals.h"
#include "kit/ui/QuibTweenShowOrHide.h"
#include "kit/ui/QuibUINormalButton.h"
#include "presentation/views/GameView.h"

namespace game {

class FTUEDressupIntroductionPopup : public presentation::GameView, public IBackButtonOwner {
public:
    static constexpr float kPromptDelay = 0.3f;

    eng::Ref<kit::QuibTweenShowOrHide> _entity;
    std::function<void()> OnClosed;
    std::shared_ptr<kit::QuibUIButtonClickSignal> ButtonClickSignal;
    eng::Ref<eng::SceneObject> _promptPoint;
    eng::Ref<SimpleClickGuide> Guide;
    eng::Ref<kit::QuibUINormalButton> _closeButton;

    template <class V>
    void Fields(V& v) {
        v("_entity", _entity);
        v("_promptPoint", _promptPoint);
        v("_closeButton", _closeButton);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(ButtonClickSignal);
    }

    void OnStarted() override;
    void Show();
    void Hide();

    bool IsShowed() override { return _entity && _entity->IsShowed(); }
    bool IsBackButtonHolded() override { return true; }
    // Owned by the world; null once gone.
    kit::QuibUINormalButton* CloseButton() override { return _closeButton.Get(); }

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void ShowPrompt();
    void HidePrompt();
    void OnButtonClick(kit::QuibUINormalButton* button);
};

}  // namespace game
