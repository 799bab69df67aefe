// The gesture host: its recognisers, and the gate in front of the eight gesture signals.
#include <gtest/gtest.h>

#include "kit/core/QuibRoot.h"
#include "kit/touch/TouchFixture.h"

namespace kit::test {
namespace {

class GestureHost : public TouchFixture {
protected:
    GestureHost() {
        const auto count = [this](auto&&...) { ++received; };
        QuibRoot::GetInstance<TapGestureSignal>()->AddListener(count);
        QuibRoot::GetInstance<DragGestureSignal>()->AddListener(count);
        QuibRoot::GetInstance<PinchGestureSignal>()->AddListener(count);
        QuibRoot::GetInstance<SwipeGestureSignal>()->AddListener(count);
        QuibRoot::GetInstance<TwoFingerDragGestureSignal>()->AddListener(count);
        QuibRoot::GetInstance<TwistGestureSignal>()->AddListener(count);
        QuibRoot::GetInstance<DownEventSignal>()->AddListener(count);
        QuibRoot::GetInstance<UpEventSignal>()->AddListener(count);
    }
    // One report from each of the eight recognisers and detectors.
    void ReportAll() {
        host->TapRecognizer()->OnGesture.Dispatch({});
        host->DragRecognizer()->OnGesture.Dispatch({});
        host->PinchRecognizer()->OnGesture.Dispatch({});
        host->SwipeRecognizer()->OnGesture.Dispatch({});
        host->TwoFingerDragRecognizer()->OnGesture.Dispatch({});
        host->TwistRecognizer()->OnGesture.Dispatch({});
        host->FingerDown()->OnGesture.Dispatch({});
        host->FingerUp()->OnGesture.Dispatch({});
    }
    void CloseModals() {
        modals->CloseAllModals();
        engine.RunSeconds(1);
    }
    int received = 0;
};

TEST_F(GestureHost, TheRecognisersAreExclusiveAndSendNoMessages) {
    EXPECT_EQ(host->TwoFingerDragRecognizer()->RequiredFingerCount, 2);
    EXPECT_EQ(host->DragRecognizer()->RequiredFingerCount, 1);
    for (gest::GestureRecognizer* r : std::initializer_list<gest::GestureRecognizer*>{
             host->TapRecognizer(), host->DragRecognizer(), host->TwoFingerDragRecognizer(),
             host->PinchRecognizer(), host->SwipeRecognizer(), host->TwistRecognizer()}) {
        EXPECT_TRUE(r->Exclusive);
        EXPECT_FALSE(r->BroadcastMessages);
    }
    ReportAll();
    EXPECT_EQ(received, 8);
}

TEST_F(GestureHost, NoSignalFiresWhileClosedUnlessForced) {
    struct Case {
        const char* what;
        std::function<void()> close;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"modal present",
         [] {
             QuibMainController::ShowPopup("Popups/TestPopup", kernel::IModalMaskType::Masked,
                                           QuibAudioID::None);
         },
         [this] { CloseModals(); }},
        {"enable signal false",
         [] { QuibRoot::GetInstance<EnableFingerGestureSignal>()->Dispatch(false); },
         [] { QuibRoot::GetInstance<EnableFingerGestureSignal>()->Dispatch(true); }},
        {"touch off", [] { QuibMainController::SetTouchEnable(false); },
         [] { QuibMainController::SetTouchEnable(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.close();
        engine.RunFrames(1);
        received = 0;
        ReportAll();
        EXPECT_EQ(received, 0);
        host->ForceEnable = true;
        ReportAll();
        EXPECT_EQ(received, 8);
        host->ForceEnable = false;
        c.open();
        engine.RunFrames(1);
        received = 0;
        ReportAll();
        EXPECT_EQ(received, 8);
    }
}

}  // namespace
}  // namespace kit::test
