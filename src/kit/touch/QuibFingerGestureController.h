#pragma once
// The gesture host: turns the platform recognisers' reports into the kit's gesture signals. On
// registration it adds six recognisers and two finger detectors to its own object; a report is
// re-dispatched only while gestures are enabled: not while a modal view is open, not while the
// main controller's touch is off, not after EnableFingerGestureSignal(false). ForceEnable lets
// every report through. Nothing is queued while disabled.
#include <memory>

#include "engine/Ref.h"
#include "kernel/interfaces/IModalityManager.h"
#include "kernel/services/ServiceRef.h"
#include "kit/touch/GestureSignals.h"
#include "platform/gesture/DragRecognizer.h"
#include "platform/gesture/FingerDetectors.h"
#include "platform/gesture/PinchRecognizer.h"
#include "platform/gesture/SwipeRecognizer.h"
#include "platform/gesture/TapRecognizer.h"
#include "platform/gesture/TwistRecognizer.h"
#include "presentation/views/GameView.h"

namespace kit {

class QuibFingerGestureController : public presentation::GameView {
public:
    std::shared_ptr<TapGestureSignal> tapGestureSignal;
    std::shared_ptr<DragGestureSignal> dragGestureSignal;
    std::shared_ptr<PinchGestureSignal> pinchGestureSignal;
    std::shared_ptr<SwipeGestureSignal> swipeGestureSignal;
    std::shared_ptr<TwoFingerDragGestureSignal> twoFingerDragGestureSignal;
    std::shared_ptr<TwistGestureSignal> twistGestureSignal;
    std::shared_ptr<DownEventSignal> m_DownSingal;
    std::shared_ptr<UpEventSignal> m_UpSingal;
    std::shared_ptr<EnableFingerGestureSignal> enableGestureController;
    kernel::ServiceRef<kernel::IModalityManager> modalityManager;
    bool ForceEnable = false;

    template <class V>
    void Fields(V& v) {
        v("ForceEnable", ForceEnable);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(tapGestureSignal);
        in(dragGestureSignal);
        in(pinchGestureSignal);
        in(swipeGestureSignal);
        in(twoFingerDragGestureSignal);
        in(twistGestureSignal);
        in(m_DownSingal);
        in(m_UpSingal);
        in(enableGestureController);
        in.Optional(modalityManager);
    }

    void EnableGestureSignalEvent(bool pEnable) { m_EnableGestures = pEnable; }

    // The recognisers and detectors are owned by the world, as components of this object.
    gest::TapRecognizer* TapRecognizer() const { return mTapRecognizer.Get(); }
    gest::DragRecognizer* DragRecognizer() const { return mDragRecognizer.Get(); }
    gest::DragRecognizer* TwoFingerDragRecognizer() const { return mTwoFingerDragRecognizer.Get(); }
    gest::PinchRecognizer* PinchRecognizer() const { return mPinchRecognizer.Get(); }
    gest::SwipeRecognizer* SwipeRecognizer() const { return mSwipeRecognizer.Get(); }
    gest::TwistRecognizer* TwistRecognizer() const { return mTwistRecognizer.Get(); }
    gest::FingerDownDetector* FingerDown() const { return mFingeDown.Get(); }
    gest::FingerUpDetector* FingerUp() const { return mFingeUp.Get(); }

protected:
    void OnRegister() override;
    void OnUnRegister() override;

private:
    // Owned by the world, as a component of this object.
    template <class R>
    R* AddRecognizer(int fingers = 1);
    bool EnableGesture() const;

    void OnSceneTap(const gest::TapGesture& g);
    void OnSceneDrag(const gest::DragGesture& g);
    void OnScenePinch(const gest::PinchGesture& g);
    void OnSceneSwipe(const gest::SwipeGesture& g);
    void OnSceneTwoFingerDrag(const gest::DragGesture& g);
    void OnSceneTwist(const gest::TwistGesture& g);
    void OnSceneDown(const gest::FingerDownEvent& e);
    void OnSceneUp(const gest::FingerUpEvent& e);

    eng::Ref<gest::TapRecognizer> mTapRecognizer;
    eng::Ref<gest::DragRecognizer> mDragRecognizer;
    eng::Ref<gest::DragRecognizer> mTwoFingerDragRecognizer;
    eng::Ref<gest::PinchRecognizer> mPinchRecognizer;
    eng::Ref<gest::SwipeRecognizer> mSwipeRecognizer;
    eng::Ref<gest::TwistRecognizer> mTwistRecognizer;
    eng::Ref<gest::FingerDownDetector> mFingeDown;
    eng::Ref<gest::FingerUpDetector> mFingeUp;
    bool m_EnableGestures = true;
};

}  // namespace kit
