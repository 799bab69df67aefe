/*
 * Turns finger drags into a trail in world space and passes the recogniser's report of the stroke
 * on to the prompts. A drag start wipes the previous trail and makes a new line, which arms
 * m_InTimeDraw; drag updates extend the line, and the drag end schedules its removal. The report
 * arrives separately through OnCustomGesture and is let through while that flag is armed. A miss
 * signal stops drag updates from extending the line until the next stroke starts.
 */
#include "game/contest/dance/DrawTest.h"

#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Screen.h"
#include "game/contest/dance/BezierPath.h"
#include "game/contest/dance/DrawSignals.h"
#include "kit/base/QuibTransformExtensions.h"
#include "platform/shape/PointCloudRecognizer.h"
#include "platform/tween/Tweener.h"

namespace game {

void DrawTest::OnRegister() {
    GameView::OnRegister();
    // The recogniser reports by method name, so this string has to match the name registered for
    // DrawTest in RegisterDance.
    if (auto* recognizer = Owner()->GetComponent<shape::PointCloudRecognizer>()) {
        recognizer->MessageTarget = Owner();
        recognizer->EventMessageName = "OnCustomGesture";
    }
}

void DrawTest::AddListeners() {
    GameView::AddListeners();
    if (dragGestureSignal) dragGestureSignal->AddListener(this, &DrawTest::OnDragHandler);
    DrawSignals::DrawEnable().AddListener(this, &DrawTest::SetDrawEnable);
    DrawSignals::DrawMiss().AddListener(this, &DrawTest::OnMissClearLine);
}

void DrawTest::RemoveListeners() {
    if (dragGestureSignal) dragGestureSignal->RemoveListeners(this);
    DrawSignals::DrawEnable().RemoveListeners(this);
    DrawSignals::DrawMiss().RemoveListeners(this);
    GameView::RemoveListeners();
}

void DrawTest::OnDragHandler(const gest::DragGesture& gesture) {
    if (!m_DrawEnable) return;
    switch (gesture.Phase()) {
        case gest::ContinuousGesturePhase::Started:
            m_InTimeDraw = false;
            m_InMiss = false;
            m_PositionList.clear();
            // The previous stroke's pending RemoveLine is tied to this object; left running, it
            // would take the new line away early.
            tween::Tweener::Current().Cancel(*Owner());
            RemoveLine();
            AddPostion(gesture.Position.x, gesture.Position.y);
            break;
        case gest::ContinuousGesturePhase::Updated:
            if (m_InMiss || !m_LineRender || gesture.DeltaMove.Magnitude() < kMinDragMove) return;
            AddPostion(gesture.Position.x, gesture.Position.y);
            break;
        case gest::ContinuousGesturePhase::Ended:
            if (!m_LineRender) return;
            AddPostion(gesture.Position.x, gesture.Position.y);
            m_PositionList.clear();
            DelayClose();
            break;
        case gest::ContinuousGesturePhase::None:
            break;
    }
}

// Moves the effect to the finger even when the point is then dropped for lying too close to the
// last kept one. With minDistance 5, a step of (3, 4) has length 5 and is dropped, while (4, 4) is
// about 5.66 and is kept. The curve is rebuilt from the whole list for each kept point.
void DrawTest::AddPostion(float x, float y) {
    if (!m_Camera) return;
    const eng::Vector3 point = m_Camera->ScreenToWorldPoint({x, y, m_CameraDistance});
    if (!m_Effect && m_ParticlePrefabs) {
        m_Effect = eng::Instantiate(*m_ParticlePrefabs, Owner());
        if (m_Effect) {
            TakeOwnLayer(*m_Effect);
            m_Effect->SetActive(true);
        }
    }
    if (m_Effect) m_Effect->GetTransform().SetPosition(point);
    if (!m_PositionList.empty() && (point - m_PositionList.back()).Magnitude() <= minDistance)
        return;
    m_PositionList.push_back(point);
    BezierPath path;
    path.Interpolate(m_PositionList, kSmoothing);
    std::vector<eng::Vector3> drawing = path.GetDrawingPoints2();
    if (!m_LineRender && m_LinePrefabs) {
        if (eng::SceneObject* line = eng::Instantiate(*m_LinePrefabs, Owner())) {
            TakeOwnLayer(*line);
            line->SetActive(true);
            m_LineRender = line->GetComponent<eng::LineRenderer>();
            // Armed once per line, so OnCustomGesture drops a report that comes before a line
            // exists.
            m_InTimeDraw = m_DrawEnable;
        }
    }
    if (m_LineRender) m_LineRender->SetPositions(std::move(drawing));
}

void DrawTest::TakeOwnLayer(eng::SceneObject& made) const {
    kit::QuibTransformExtensions::SetSelfAndChildLayer(made.GetTransform(), Owner()->Layer());
}

void DrawTest::RemoveLine() {
    if (m_LineRender) eng::SceneObject::Destroy(m_LineRender->Owner());
    if (m_Effect) eng::SceneObject::Destroy(m_Effect.Get());
    m_LineRender = {};
    m_Effect = {};
}

// The delay runs in real time because an intro prompt sets the time scale to 0, where a scaled
// delay would not end.
void DrawTest::DelayClose() {
    tween::Tweener::Current()
        .DelayedCall(*Owner(), kLineKeepSeconds, [this] { RemoveLine(); })
        .SetIgnoreTimeScale(true);
}

void DrawTest::OnMissClearLine() {
    m_InMiss = true;
    DelayClose();
}

// The flag is cleared before the dispatch, so a second report for the same line is dropped.
// Disabling drawing after the line was made does not hold its report back.
void DrawTest::OnCustomGesture(const shape::Result& result) {
    if (!m_InTimeDraw || !Owner()->ActiveInHierarchy()) return;
    m_InTimeDraw = false;
    DrawSignals::DrawGesture().Dispatch(result);
}

// Screen pixels link the two cameras: the line's centre goes from the stroke camera's world to the
// screen, then into the interface world. Without a line, a 1920 by 1080 screen gives the point
// (960, 540, 0).
eng::Vector3 DrawTest::GetTipPos(const eng::Camera* uiCamera) const {
    if (!uiCamera) return eng::Vector3::Zero();
    if (m_LineRender && m_Camera) {
        const eng::Vector3 screen = m_Camera->WorldToScreenPoint(m_LineRender->GetBounds().center);
        return uiCamera->ScreenToWorldPoint(screen);
    }
    return uiCamera->ScreenToWorldPoint({static_cast<float>(eng::Screen::Width()) / 2,
                                         static_cast<float>(eng::Screen::Height()) / 2, 0});
}

}  // namespace game
