#pragma once
// The tip view of the gesture prompts: up to two tip models at two anchors in front of m_Camera,
// placed at its first frame relative to the right edge of a frame 768 units high (in intro mode
// one anchor, right of centre).
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/gfx/Camera.h"
#include "game/contest/dance/DrawTipModelControl.h"

namespace game {

class DrawGesturesTip : public eng::Behaviour {
public:
    static constexpr float kDepth = 0.5f;
    static constexpr float kReferenceHeight = 768;
    static constexpr float kIntroOffset = 314;

    eng::Ref<eng::Camera> m_Camera;
    eng::Ref<eng::SceneObject> m_TipRoot_01;
    eng::Ref<eng::SceneObject> m_TipRoot_02;
    bool m_IntroMode = false;
    eng::Ref<DrawTipModelControl> m_TipModel_01;
    eng::Ref<DrawTipModelControl> m_TipModel_02;
    // From the right edge (x) and the bottom (y) of the reference frame.
    eng::Vector2 pos01{200, 160};
    eng::Vector2 pos02{200, 380};

    template <class V>
    void Fields(V& v) {
        v("m_Camera", m_Camera);
        v("m_TipRoot_01", m_TipRoot_01);
        v("m_TipRoot_02", m_TipRoot_02);
        v("m_IntroMode", m_IntroMode);
    }

    void OnStarted() override;

    // Slot 1 or 2 takes a new model of the template, replacing the one there.
    void SetIcon(const std::string& path, const std::string& name, int slot);
    void SetIconState(float percent);
    // Removes the model traced (anchor 1 first).
    void CompleteModel(const std::string& name);
    void PlayMiss();
    bool ShowAnimationFinished() const { return m_TipModel_01 && m_TipModel_01->ShowFinished(); }
    // The width and height the camera sees at `depth`.
    static eng::Vector2 GetSceneSize(const eng::Camera& camera, float depth);

private:
    void InitPos();
    void InitIntroMode();
};

}  // namespace game
