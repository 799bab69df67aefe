/*
 * Creates the recognisers, listens to them and passes their reports on to the injected signals.
 * OnRegister builds the components before it attaches a handler to each, and OnUnRegister detaches
 * the handlers again. Every handler has the same shape: it asks EnableGesture at the moment of the
 * report and lets Forward dispatch or drop the record. Switching gestures off therefore leaves the
 * recognisers running and only stops their reports here.
 */
#include "kit/touch/QuibFingerGestureController.h"

#include "engine/SceneObject.h"
#include "kit/core/QuibMainHolder.h"

namespace kit {

// Shared setup for the six recognisers; the two finger detectors are added without it. Reports are
// taken through OnGesture listeners, so BroadcastMessages is turned off.
template <class R>
R* QuibFingerGestureController::AddRecognizer(int fingers) {
    R* recognizer = Owner()->AddComponent<R>();
    recognizer->BroadcastMessages = false;
    recognizer->Exclusive = true;
    recognizer->RequiredFingerCount = fingers;
    return recognizer;
}

void QuibFingerGestureController::OnRegister() {
    GameView::OnRegister();
    // Without this signal m_EnableGestures stays true unless EnableGestureSignalEvent is called
    // directly.
    if (enableGestureController)
        enableGestureController->AddListener(
            this, &QuibFingerGestureController::EnableGestureSignalEvent);
    mTapRecognizer = AddRecognizer<gest::TapRecognizer>();
    mSwipeRecognizer = AddRecognizer<gest::SwipeRecognizer>();
    mDragRecognizer = AddRecognizer<gest::DragRecognizer>();
    // A second DragRecognizer on the same object, told apart from the first by its finger count.
    // It needs its own field and handler so that its reports reach the two-finger signal.
    mTwoFingerDragRecognizer = AddRecognizer<gest::DragRecognizer>(2);
    mPinchRecognizer = AddRecognizer<gest::PinchRecognizer>(2);
    mTwistRecognizer = AddRecognizer<gest::TwistRecognizer>(2);
    mFingeDown = Owner()->AddComponent<gest::FingerDownDetector>();
    mFingeUp = Owner()->AddComponent<gest::FingerUpDetector>();

    mTapRecognizer->OnGesture.AddListener(this, &QuibFingerGestureController::OnSceneTap);
    mDragRecognizer->OnGesture.AddListener(this, &QuibFingerGestureController::OnSceneDrag);
    mPinchRecognizer->OnGesture.AddListener(this, &QuibFingerGestureController::OnScenePinch);
    mSwipeRecognizer->OnGesture.AddListener(this, &QuibFingerGestureController::OnSceneSwipe);
    mTwoFingerDragRecognizer->OnGesture.AddListener(
        this, &QuibFingerGestureController::OnSceneTwoFingerDrag);
    mTwistRecognizer->OnGesture.AddListener(this, &QuibFingerGestureController::OnSceneTwist);
    mFingeDown->OnGesture.AddListener(this, &QuibFingerGestureController::OnSceneDown);
    mFingeUp->OnGesture.AddListener(this, &QuibFingerGestureController::OnSceneUp);
}

void QuibFingerGestureController::OnUnRegister() {
    // The signal is shared and can outlive this object, so its listener has to go.
    if (enableGestureController) enableGestureController->RemoveListeners(this);
    // The world owns the components and may have destroyed them already, hence the null check on
    // each.
    if (auto* r = mTapRecognizer.Get()) r->OnGesture.RemoveListeners(this);
    if (auto* r = mDragRecognizer.Get()) r->OnGesture.RemoveListeners(this);
    if (auto* r = mPinchRecognizer.Get()) r->OnGesture.RemoveListeners(this);
    if (auto* r = mSwipeRecognizer.Get()) r->OnGesture.RemoveListeners(this);
    if (auto* r = mTwoFingerDragRecognizer.Get()) r->OnGesture.RemoveListeners(this);
    if (auto* r = mTwistRecognizer.Get()) r->OnGesture.RemoveListeners(this);
    if (auto* r = mFingeDown.Get()) r->OnGesture.RemoveListeners(this);
    if (auto* r = mFingeUp.Get()) r->OnGesture.RemoveListeners(this);
    GameView::OnUnRegister();
}

// ForceEnable is tested first and so overrides the switch, an open modal view and the main holder
// alike. The modality manager is optional; without one, no modal view is assumed. The answer is
// worked out anew for each report, so a gesture made of several reports can stop reaching
// listeners midway.
bool QuibFingerGestureController::EnableGesture() const {
    if (ForceEnable) return true;
    if (!m_EnableGestures) return false;
    if (modalityManager && modalityManager->IsModalPresent()) return false;
    return QuibMainHolder::TouchEnable();
}

namespace {
// A signal that was not injected drops the record silently, just as disabled gestures do.
template <class S, class R>
void Forward(const std::shared_ptr<S>& signal, const R& record, bool enabled) {
    if (enabled && signal) signal->Dispatch(record);
}
}  // namespace

void QuibFingerGestureController::OnSceneTap(const gest::TapGesture& g) {
    Forward(tapGestureSignal, g, EnableGesture());
}
void QuibFingerGestureController::OnSceneDrag(const gest::DragGesture& g) {
    Forward(dragGestureSignal, g, EnableGesture());
}
void QuibFingerGestureController::OnScenePinch(const gest::PinchGesture& g) {
    Forward(pinchGestureSignal, g, EnableGesture());
}
void QuibFingerGestureController::OnSceneSwipe(const gest::SwipeGesture& g) {
    Forward(swipeGestureSignal, g, EnableGesture());
}
void QuibFingerGestureController::OnSceneTwoFingerDrag(const gest::DragGesture& g) {
    Forward(twoFingerDragGestureSignal, g, EnableGesture());
}
void QuibFingerGestureController::OnSceneTwist(const gest::TwistGesture& g) {
    Forward(twistGestureSignal, g, EnableGesture());
}
// Finger events pass the same gate as gestures, so a listener may get a down without its up if
// gestures are disabled in between.
void QuibFingerGestureController::OnSceneDown(const gest::FingerDownEvent& e) {
    Forward(m_DownSingal, e, EnableGesture());
}
void QuibFingerGestureController::OnSceneUp(const gest::FingerUpEvent& e) {
    Forward(m_UpSingal, e, EnableGesture());
}

}  // namespace kit
