#pragma once
// The "ready" and "go" countdown before the dance, in game time, so it halts while the show is
// paused.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class ContestReadyControl : public eng::Behaviour {
public:
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kHoldSeconds = 1;
    static constexpr float kGapSeconds = 0.3f;

    eng::Ref<eng::SceneObject> m_Ready;
    eng::Ref<eng::SceneObject> m_GO;

    template <class V>
    void Fields(V& v) {
        v("m_Ready", m_Ready);
        v("m_GO", m_GO);
    }

    eng::Routine Play();
};

}  // namespace game
