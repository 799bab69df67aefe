#pragma once
// The kit booted (its main controller holds the gesture host) with a scene's touch control; records
// are injected through the host's recognisers, as the frame would report them. UiCover puts a
// full-screen UI image on a layer.
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "kit/KitFixture.h"
#include "kit/touch/QuibFingerGestureController.h"
#include "kit/touch/TouchPriorityControl.h"

namespace kit::test {

class TouchFixture : public KitFixture {
protected:
    TouchFixture() {
        Boot();
        host = QuibMainController::FingerControl();
        control = eng::SceneObject::Create("SceneModule")->AddComponent<TouchPriorityControl>();
    }

    static gest::DragGesture Drag(gest::GestureRecognitionState state,
                                  eng::Vector2 start = {5, 5}) {
        gest::DragGesture drag;
        drag.State = state;
        drag.StartPosition = start;
        drag.Position = start;
        return drag;
    }
    static gest::PinchGesture Pinch(gest::GestureRecognitionState state) {
        gest::PinchGesture pinch;
        pinch.State = state;
        pinch.StartPosition = {5, 5};
        return pinch;
    }
    void Tap(eng::Vector2 at = {5, 5}) { host->TapRecognizer()->OnGesture.Dispatch({at}); }
    void SendDrag(gest::GestureRecognitionState state, eng::Vector2 start = {5, 5}) {
        host->DragRecognizer()->OnGesture.Dispatch(Drag(state, start));
    }
    void SendPinch(gest::GestureRecognitionState state) {
        host->PinchRecognizer()->OnGesture.Dispatch(Pinch(state));
    }

    // A full-screen UI image on the layer.
    static eng::SceneObject* UiCover(int layer) {
        eng::SceneObject* canvas = eng::SceneObject::Create("Cover");
        canvas->AddComponent<eng::UiRect>();
        canvas->AddComponent<eng::Canvas>();
        eng::SceneObject* image = eng::SceneObject::Create("Image", canvas);
        auto* rect = image->AddComponent<eng::UiRect>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        image->AddComponent<eng::Image>();
        image->SetLayer(layer);
        return canvas;
    }

    QuibFingerGestureController* host = nullptr;
    TouchPriorityControl* control = nullptr;
};

}  // namespace kit::test
