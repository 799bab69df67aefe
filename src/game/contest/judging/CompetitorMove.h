#pragma once
// A seat on the competitors board: a card slides from the seat's hide position (its own place
// plus the offset) to its show position (its own place).
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

class CompetitorMove : public eng::Behaviour {
public:
    eng::Vector3 offset;

    template <class V>
    void Fields(V& v) {
        v("offset", offset);
    }

    eng::Vector3 ShowPosition() const;
    eng::Vector3 HidePosition() const;
};

}  // namespace game
