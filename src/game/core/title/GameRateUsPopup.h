#pragma once
// The game's rate-us popup, opened by the map after a show: it passes the player's answer to the
// rate-us service. "Later" closes it, "RateNow" sends the player to the store and leaves it open,
// and the "AskMe" toggle stops or allows further requests.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "kernel/interfaces/IPublisherServices.h"
#include "kernel/services/ServiceRef.h"
#include "kit/screens/QuibGenericPopupBase.h"

namespace game {

class GameRateUsPopup : public kit::QuibGenericPopupBase {
public:
    static constexpr const char* ASSET_PATH = "Panel_RateUSPop";

    kernel::ServiceRef<kernel::IRateUsService> rateUsService;
    eng::Ref<eng::SceneObject> m_AskTrue;

    template <class V>
    void Fields(V& v) {
        QuibGenericPopupBase::Fields(v);
        v("m_AskTrue", m_AskTrue);
        v("mAskStatus", mAskStatus);
    }
    template <class I>
    void Inject(I& in) {
        QuibGenericPopupBase::Inject(in);
        in(rateUsService);
    }

    // Ticked: do not ask again; the tick shows exactly then.
    bool askStatus() const { return mAskStatus; }
    void SetAskStatus(bool value);

    void OnStarted() override;

protected:
    void OnButtonClickWithButtonName(const std::string& key) override;

private:
    void Answer(kernel::RateUsDialogResult result, bool never);

    bool mAskStatus = false;
};

}  // namespace game
