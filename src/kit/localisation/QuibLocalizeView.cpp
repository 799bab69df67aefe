#include "kit/localisation/QuibLocalizeView.h"

#include "kit/localisation/LocalizedTarget.h"

namespace kit {

void QuibLocalizeView::SetValue(const std::string& value) {
    LocalizedTarget::Apply(*Owner(), value, resetImageSize);
}

void QuibLocalizeView::OnLocalize() { LocalizedTarget::Localize(*Owner(), key, resetImageSize); }

void QuibLocalizeView::OnStarted() {
    GameView::OnStarted();
    mStarted = true;
    OnLocalize();
}

void QuibLocalizeView::OnActivated() {
    GameView::OnActivated();
    if (mStarted) OnLocalize();
}

void QuibLocalizeView::AddListeners() {
    GameView::AddListeners();
    updateSignal->AddListener(this, &QuibLocalizeView::OnLocalize);
}

void QuibLocalizeView::RemoveListeners() {
    GameView::RemoveListeners();
    updateSignal->RemoveListeners(this);
}

}  // namespace kit
