#pragma once
// The publisher's privacy-settings button, shown only to players whose consent choice the SDK
// manages, in place of the plain privacy-policy and terms-of-use buttons. It decides at start
// with what the consent service knows then, and once more when the SDK reports it is ready. A tap
// runs only this component (the kit button on its object gives the press feedback and has its own
// click handling off): it opens the SDK's privacy settings, or, without a consent service, the
// privacy-policy page.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/PointerEvents.h"

namespace publishing {

class YoxaEventSystem;

class PrivacySettingsButton : public eng::Behaviour, public eng::PointerClickHandler {
public:
    eng::Ref<eng::SceneObject> m_OriginPrivacyPolicy;
    eng::Ref<eng::SceneObject> m_OriginTermsofUes;

    template <class V>
    void Fields(V& v) {
        v("m_OriginPrivacyPolicy", m_OriginPrivacyPolicy);
        v("m_OriginTermsofUes", m_OriginTermsofUes);
    }

    void ChangeBtnState(bool open);
    void OnClick();
    void OnYoxaReady();
    bool Listening() const { return subscription_ != 0; }
    bool Interactable() const { return interactable_; }

    void OnStarted() override;
    void OnDestroyed() override;
    void OnPointerClick(const eng::PointerEvent& event) override;

private:
    void StopListening();

    eng::Ref<YoxaEventSystem> hub_;
    int subscription_ = 0;
    bool interactable_ = true;
};

}  // namespace publishing
