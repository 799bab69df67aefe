#pragma once
// Lays out the alert view for one button (centred) or two (side by side, `buttonOffsetX` either
// side of the centre).
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace presentation {

class GameUIAlertViewContentAdjuster : public eng::Behaviour {
public:
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> message;
    eng::Ref<eng::Text> buttonOne;
    eng::Ref<eng::Text> buttonTwo;
    float buttonOffsetX = 112;

    template <class V>
    void Fields(V& v) {
        v("title", title);
        v("message", message);
        v("buttonOne", buttonOne);
        v("buttonTwo", buttonTwo);
        v("buttonOffsetX", buttonOffsetX);
    }

    // An empty second caption leaves one button.
    void UpdateContent(const std::string& titleText, const std::string& messageText,
                       const std::string& buttonOneText, const std::string& buttonTwoText);
};

}  // namespace presentation
