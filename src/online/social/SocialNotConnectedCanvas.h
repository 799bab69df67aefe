#pragma once
// The "not connected" panel the games service opens while offline: at its start it fits its main
// panel to the middle of the screen (a band in portrait, a square-ish middle otherwise); its close
// button destroys it.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UiRect.h"

namespace online {

class SocialNotConnectedCanvas : public eng::Behaviour {
public:
    eng::Ref<eng::UiRect> mainPanelRectTransform;

    template <class V>
    void Fields(V& v) {
        v("mainPanelRectTransform", mainPanelRectTransform);
    }

    void OnStarted() override;
    void OnClickClose();
};

}  // namespace online
