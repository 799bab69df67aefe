#pragma once
// The name plate of a contestant's card.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace game {

class CompetitorName : public eng::Behaviour {
public:
    eng::Ref<eng::Image> m_Bg;
    eng::Ref<eng::Text> m_RoleName;

    template <class V>
    void Fields(V& v) {
        v("m_Bg", m_Bg);
        v("m_RoleName", m_RoleName);
    }

    void SetName(const std::string& text);
    // The plate of a contestant who failed: grey plate, blue name.
    void SetFailed();
};

}  // namespace game
