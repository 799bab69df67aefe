/*
 * Builds the tutorial guide from its template and shows or hides its hints. The Show methods place
 * their objects and skip those that are not set. The tip reuses QBGuideCircle's static functions
 * but keeps its own routine handle. The looping and the single finger slide move the same object,
 * so each begins with HideFinger, and the sized touch hints share one highlight area. Stop ends
 * all of it.
 */
#include "kit/guides/QBGuideManager.h"

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/guides/QBGuideCircle.h"
#include "kit/resources/QuibLoad.h"
#include "kit/tools/QBAction.h"

namespace kit {

namespace {

void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Moves the object before switching it on, so it does not appear at its old place first.
void ShowAt(const eng::Ref<eng::SceneObject>& object, eng::Vector3 position) {
    if (!object) return;
    object->GetTransform().SetPosition(position);
    object->SetActive(true);
}

}  // namespace

QBGuideManager* QBGuideManager::Create(eng::Transform* pParent) {
    eng::SceneObject* parent = pParent ? pParent->Owner() : QuibMainHolder::Canvas_UI();
    // A guide made of nothing, or placed nowhere, would hand its callers a dangling hint.
    if (!parent) {
        eng::Console::LogError(
            "QBGuideManager->Create: no parent given and no object tagged \"Canvas_UI\".");
        return nullptr;
    }
    eng::SceneObject* made =
        QuibLoad::Instantiate(kTemplatePath, parent, QuibLoad::TransStayOption::Non);
    QBGuideManager* manager = made ? made->GetComponent<QBGuideManager>() : nullptr;
    if (!manager) {
        eng::Console::LogError(std::string("QBGuideManager->Create: the template \"") +
                               kTemplatePath + "\" gives no guide.");
        // An instance without the guide component on its root is destroyed, or it would stay under
        // the parent with no one holding it.
        if (made) eng::SceneObject::Destroy(made);
        return nullptr;
    }
    made->GetTransform().SetLocalScale({1, 1, 1});
    // Looks for a canvas on the parent itself only. If that canvas has no camera, GuideCamera
    // stays empty; the UI camera serves only when there is no canvas.
    const auto* canvas = parent->GetComponent<eng::Canvas>();
    manager->GuideCamera = canvas ? canvas->worldCamera.Get() : QuibMainHolder::UICamera();
    return manager;
}

void QBGuideManager::SetTipPosition(eng::Vector3 tipPos, GuideArrowType type) {
    mTipPos = tipPos;
    mType = type;
}

void QBGuideManager::ShowTip(eng::Vector3 tipPos, GuideArrowType type) {
    SetTipPosition(tipPos, type);
    ShowTip(QBGuideCircle::kDefaultBlinks);
}

// A tip already on screen is not hidden first: the circle moves at once and keeps its visibility
// until Blink turns it on 0.25 s later.
void QBGuideManager::ShowTip(int count) {
    QBGuideCircle::PlaceTip(targetArrow.Get(), targetCircle.Get(), mTipPos, mType);
    if (ArrowEnable && targetArrow) targetArrow->Owner()->SetActive(true);
    // One blinking at a time: a second would flip the circle against the first.
    StopRoutine(m_CircleCoroutine);
    m_CircleCoroutine =
        StartRoutine(QBGuideCircle::Blink(targetCircle, count, [this] { HideTip(); }));
}

void QBGuideManager::HideTip() {
    // Stops just this routine, because the finger slides run on the same behaviour and must go on.
    StopRoutine(m_CircleCoroutine);
    QBGuideCircle::Hide(targetArrow.Get(), targetCircle.Get());
}

void QBGuideManager::ShowFinger(eng::Vector3 startPos, eng::Vector3 endPos, bool pLoop) {
    HideFinger();
    // Set after HideFinger, which clears the flag.
    FingerLoop = pLoop;
    FingerStartPos = startPos;
    FingerEndPos = endPos;
    if (!targetFinger) return;
    targetFinger->GetTransform().SetPosition(startPos);
    fingerCoroutine_ = StartRoutine(Slide());
}

eng::Routine QBGuideManager::Slide() {
    QBAction::Stop(*targetFinger);
    co_yield eng::Seconds{0.1f};
    SetShown(targetFinger, true);
    // Without looping, three strokes of 1.3 s after the 0.1 s delay hide the finger at about 4 s.
    // The flag is read again before each stroke.
    for (int strokes = 0; FingerLoop || strokes < FingerMaxNum; ++strokes) {
        // The finger may have been destroyed during the wait, and the lines below dereference it.
        if (!targetFinger) co_return;
        targetFinger->GetTransform().SetPosition(FingerStartPos);
        QBAction::Move(*targetFinger, FingerEndPos, 0.8f, tween::Ease::Linear);
        co_yield eng::Seconds{1.3f};
    }
    SetShown(targetFinger, false);
}

void QBGuideManager::StartOnceFingerTip(eng::Vector3 startPos, eng::Vector3 endPos) {
    // Ends a running Slide as well, which would otherwise pull the finger back to its own start
    // point.
    HideFinger();
    FingerStartPos = startPos;
    FingerEndPos = endPos;
    if (!targetFinger) return;
    targetFinger->GetTransform().SetPosition(startPos);
    onceFingerCoroutine_ = StartRoutine(SlideOnce());
}

eng::Routine QBGuideManager::SlideOnce() {
    SetShown(targetFinger, true);
    QBAction::Move(*targetFinger, FingerEndPos, 0.8f, tween::Ease::Linear);
    // The 0.8 s move plus 0.2 s of rest at the end point.
    co_yield eng::Seconds{1.0f};
    SetShown(targetFinger, false);
}

void QBGuideManager::HideFinger() {
    if (targetFinger) {
        targetFinger->SetActive(false);
        QBAction::Stop(*targetFinger);
    }
    // Either slide may be the one running, so both handles are stopped.
    StopRoutine(fingerCoroutine_);
    StopRoutine(onceFingerCoroutine_);
    FingerLoop = false;
}

void QBGuideManager::ShowArea(const eng::SceneObject& around, eng::Vector2 size) {
    if (!m_GuideArea) return;
    m_GuideArea->Owner()->SetActive(true);
    // SetArea takes a local position, so callers must place the object with ShowAt before coming
    // here.
    m_GuideArea->SetArea(around.GetTransform().LocalPosition(), size);
}

void QBGuideManager::HideArea() {
    if (m_GuideArea) m_GuideArea->Owner()->SetActive(false);
}

// Leaves the touch point's image and the highlight area as an earlier call set them.
void QBGuideManager::ShowTouch(eng::Vector3 position) { ShowAt(targetTouch, position); }

void QBGuideManager::ShowTouch(eng::Vector3 position, eng::Vector2 size) {
    if (TouchPoint) TouchPoint->SetEnabled(ToucPpointEnable);
    ShowAt(targetTouch, position);
    if (targetTouch) ShowArea(*targetTouch, size);
}

void QBGuideManager::HideTouch() {
    SetShown(targetTouch, false);
    HideArea();
}

void QBGuideManager::ShowMirrorTouch(eng::Vector3 position) { ShowAt(targetMirrorTouch, position); }

void QBGuideManager::HideMirrorTouch() {
    SetShown(targetMirrorTouch, false);
    HideArea();
}

// Uses the same highlight area as the sized ShowTouch, so the later of the two calls decides where
// it lies.
void QBGuideManager::ShowTouchAnimation(eng::Vector3 position, eng::Vector2 size) {
    ShowAt(m_HandAnimation, position);
    if (m_HandAnimation) ShowArea(*m_HandAnimation, size);
}

void QBGuideManager::HideTouchAnimation() {
    SetShown(m_HandAnimation, false);
    HideArea();
}

void QBGuideManager::ShowHandClick(eng::Vector3 position, bool showCircle) {
    ShowAt(m_HandClick, position);
    // Set in both cases, so a circle left from an earlier call goes away when showCircle is false.
    SetShown(m_HandClickCircle, showCircle);
}

void QBGuideManager::HideHandClick() {
    SetShown(m_HandClick, false);
    SetShown(m_HandClickCircle, false);
}

void QBGuideManager::Stop() {
    HideFinger();
    HideTip();
    HideTouch();
    HideTouchAnimation();
    HideHandClick();
    HideMirrorTouch();
    // The dragging hand runs its own routine and tween, which only its own Stop ends.
    if (m_GuideDrag) m_GuideDrag->Stop();
}

}  // namespace kit
