#pragma once
// The stroke input of the gesture prompts. While drawing is enabled it follows the one-finger
// drag, keeps the points at least minDistance world units apart (placed m_CameraDistance in front
// of m_Camera), draws them as a smoothed line with the finger effect under the finger, and when
// the stroke recogniser on this object reports the finished stroke, passes it on once as
// DrawGestureSignal. A line stays 0.3 s of real time after its stroke ends or is missed.
#include <memory>
#include <vector>

#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/LineRenderer.h"
#include "kit/touch/GestureSignals.h"
#include "platform/shape/Result.h"
#include "presentation/views/GameView.h"

namespace game {

class DrawTest : public presentation::GameView {
public:
    static constexpr float kSmoothing = 0.3f;
    static constexpr float kLineKeepSeconds = 0.3f;
    static constexpr float kMinDragMove = 0.01f;

    std::shared_ptr<eng::ObjectTemplate> m_LinePrefabs;
    std::shared_ptr<eng::ObjectTemplate> m_ParticlePrefabs;
    eng::Ref<eng::Camera> m_Camera;
    float m_CameraDistance = 10;
    eng::Ref<eng::LineRenderer> m_LineRender;
    eng::Ref<eng::SceneObject> m_Effect;
    std::vector<eng::Vector3> m_PositionList;
    bool m_InTimeDraw = false;
    bool m_DrawEnable = true;
    std::shared_ptr<kit::DragGestureSignal> dragGestureSignal;
    float minDistance = 5;
    bool m_InMiss = false;

    template <class V>
    void Fields(V& v) {
        v("m_LinePrefabs", m_LinePrefabs);
        v("m_ParticlePrefabs", m_ParticlePrefabs);
        v("m_Camera", m_Camera);
        v("m_CameraDistance", m_CameraDistance);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(dragGestureSignal);
    }

    void OnDragHandler(const gest::DragGesture& gesture);
    void SetDrawEnable(bool enabled) { m_DrawEnable = enabled; }
    void OnMissClearLine();
    // The recogniser's report at the end of a stroke.
    void OnCustomGesture(const shape::Result& result);
    // Where result effects go, in the interface camera's world: the line's centre, or the
    // screen's centre without a line.
    [[nodiscard]] eng::Vector3 GetTipPos(const eng::Camera* uiCamera) const;

protected:
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void AddPostion(float x, float y);
    // The trail and its sparkle go on this object's layer, the one its stroke camera draws.
    void TakeOwnLayer(eng::SceneObject& made) const;
    void RemoveLine();
    void DelayClose();
};

}  // namespace game
