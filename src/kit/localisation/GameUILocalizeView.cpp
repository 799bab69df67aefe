#include "kit/localisation/GameUILocalizeView.h"

#include "kit/localisation/LocalizedTarget.h"

namespace kit {

void GameUILocalizeView::SetValue(const std::string& value) {
    LocalizedTarget::Apply(*Owner(), value, resetImageSize);
}

void GameUILocalizeView::OnLocalize() { LocalizedTarget::Localize(*Owner(), key, resetImageSize); }

void GameUILocalizeView::OnStarted() {
    mStarted = true;
    OnLocalize();
}

void GameUILocalizeView::OnActivated() {
    if (mStarted) OnLocalize();
}

}  // namespace kit
