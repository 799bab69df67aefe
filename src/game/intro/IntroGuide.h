#pragma once
// The animated finger of the guided move: it traces the points of the first or the second shape
// over and over, in real time, so that it runs while the game is frozen for the player to trace,
// until it is stopped.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class IntroGuide : public eng::Behaviour {
public:
    static constexpr float kStepSeconds = 0.8f;
    static constexpr float kBlinkSeconds = 0.2f;

    eng::Ref<eng::SceneObject> m_Finger;
    std::vector<eng::Ref<eng::SceneObject>> m_Path01;
    std::vector<eng::Ref<eng::SceneObject>> m_Path02;

    template <class V>
    void Fields(V& v) {
        v("m_Finger", m_Finger);
        v("m_Path01", m_Path01);
        v("m_Path02", m_Path02);
    }

    // The first shape's path for index 1, the second's for any other.
    void Play(int index);
    void StopGuide();

private:
    eng::Routine PlayGuide(std::vector<eng::Ref<eng::SceneObject>> paths);
};

}  // namespace game
