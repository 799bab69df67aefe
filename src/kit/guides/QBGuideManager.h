#pragma once
// The tutorial hints of the object template "UI_Guide", on its root: a blinking target circle
// with a sliding arrow, a finger sliding from a start to an end point, a touch point with an
// optional highlight area that blocks touches around it, a mirrored touch point, a touch
// animation, a tapping hand with an optional circle, and a dragging hand. Every hint is
// independent; positions are world positions on the canvas, times are game time.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "kit/guides/GuideArrowType.h"
#include "kit/guides/QBGuideArea.h"
#include "kit/guides/QBGuideDrag.h"
#include "kit/tools/TweenPosition.h"

namespace eng {
class Camera;
class Image;
class Transform;
}  // namespace eng

namespace kit {

class QBGuideManager : public eng::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI_Guide";
    static constexpr int FingerMaxNum = 3;  // finger slides when not looping

    eng::Ref<TweenPosition> targetArrow;
    eng::Ref<eng::SceneObject> targetCircle;
    eng::Ref<eng::SceneObject> targetFinger;
    eng::Ref<eng::SceneObject> targetTouch;
    eng::Ref<eng::SceneObject> targetMirrorTouch;
    eng::Ref<QBGuideArea> m_GuideArea;
    eng::Ref<eng::SceneObject> m_HandAnimation;
    eng::Vector3 mTipPos;
    GuideArrowType mType = GuideArrowType::Left;
    eng::Vector3 FingerStartPos;
    eng::Vector3 FingerEndPos;
    eng::Ref<QBGuideDrag> m_GuideDrag;
    bool ArrowEnable = true;
    eng::Ref<eng::Camera> GuideCamera;
    bool FingerLoop = false;
    bool ToucPpointEnable = true;  // the touch point's image shows with a highlight area
    eng::Ref<eng::Image> TouchPoint;
    eng::Ref<eng::SceneObject> m_HandClick;
    eng::Ref<eng::SceneObject> m_HandClickCircle;

    template <class V>
    void Fields(V& v) {
        v("targetArrow", targetArrow);
        v("targetCircle", targetCircle);
        v("targetFinger", targetFinger);
        v("targetTouch", targetTouch);
        v("targetMirrorTouch", targetMirrorTouch);
        v("m_GuideArea", m_GuideArea);
        v("m_HandAnimation", m_HandAnimation);
        v("m_GuideDrag", m_GuideDrag);
        v("ArrowEnable", ArrowEnable);
        v("ToucPpointEnable", ToucPpointEnable);
        v("TouchPoint", TouchPoint);
        v("m_HandClick", m_HandClick);
        v("m_HandClickCircle", m_HandClickCircle);
    }

    // The guide from its template under `pParent`, or without one under the object tagged
    // "Canvas_UI", at unit scale; its camera is the parent canvas's, else the kit's UI camera.
    // Null, with an error, when there is nowhere to put it or the template gives no guide.
    // Owned by the world.
    static QBGuideManager* Create(eng::Transform* pParent = nullptr);

    void SetTipPosition(eng::Vector3 tipPos, GuideArrowType type);
    void ShowTip(eng::Vector3 tipPos, GuideArrowType type);
    // The circle blinks `count` times, for ever when 0 or less (QBGuideCircle); a tip shown
    // again restarts its blinking.
    void ShowTip(int count);
    void HideTip();
    void SetArrowEnable(bool enable) { ArrowEnable = enable; }

    // Slides 0.1 s after the call, a stroke of 0.8 s every 1.3 s: three, or for ever when
    // looping; then the finger hides.
    void ShowFinger(eng::Vector3 startPos, eng::Vector3 endPos, bool pLoop);
    void StartOnceFingerTip(eng::Vector3 startPos, eng::Vector3 endPos);
    void HideFinger();

    void ShowTouch(eng::Vector3 position);
    // With the highlight area of `size` around the touch point.
    void ShowTouch(eng::Vector3 position, eng::Vector2 size);
    void HideTouch();
    void ShowMirrorTouch(eng::Vector3 position);
    void HideMirrorTouch();
    void ShowTouchAnimation(eng::Vector3 position, eng::Vector2 size);
    void HideTouchAnimation();
    void ShowHandClick(eng::Vector3 position, bool showCircle);
    void HideHandClick();

    // Owned by the world; null once gone.
    QBGuideDrag* Drag() const { return m_GuideDrag.Get(); }
    // Hides every hint.
    void Stop();

private:
    eng::Routine Slide();
    eng::Routine SlideOnce();
    void ShowArea(const eng::SceneObject& around, eng::Vector2 size);
    void HideArea();

    eng::RoutineHandle m_CircleCoroutine;
    eng::RoutineHandle fingerCoroutine_;
    eng::RoutineHandle onceFingerCoroutine_;
};

}  // namespace kit
