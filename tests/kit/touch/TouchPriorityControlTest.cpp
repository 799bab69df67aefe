// The touch control: priorities between gesture types, the ending window, cancellation down the
// chain, UI under the touch start, multitouch bookkeeping and the refused cycle.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "kit/core/QuibRoot.h"
#include "kit/touch/TouchFixture.h"

namespace kit::test {
namespace {

using State = gest::GestureRecognitionState;

class TouchPriority : public TouchFixture {
protected:
    TouchPriority() {
        control->SetTouchPriorities(PriorityTouchType::Pinch,
                                    {{PriorityTouchType::Drag, PriorityTouchType::Tap}});
        control->SetTouchPriorities(PriorityTouchType::Drag, {{PriorityTouchType::Tap}});
    }
    void ListenAll() {
        control->EnableTouch<gest::TapGesture>(
            PriorityTouchType::Tap, [this](const gest::TapGesture&) { log.push_back("tap"); },
            this);
        control->EnableTouch<gest::DragGesture>(
            PriorityTouchType::Drag,
            [this](const gest::DragGesture& d) { log.push_back("drag " + Phase(d)); }, this);
        control->EnableTouch<gest::PinchGesture>(
            PriorityTouchType::Pinch,
            [this](const gest::PinchGesture& p) { log.push_back("pinch " + Phase(p)); }, this);
    }
    static std::string Phase(const gest::ContinuousGesture& g) {
        switch (g.Phase()) {
            case gest::ContinuousGesturePhase::Started:
                return "started";
            case gest::ContinuousGesturePhase::Updated:
                return "updated";
            case gest::ContinuousGesturePhase::Ended:
                return "ended";
            default:
                return "none";
        }
    }
    std::vector<std::string> log;
};

TEST_F(TouchPriority, ATapWithinTheEndingWindowOfAHigherTypeIsDropped) {
    struct Case {
        const char* what;
        int framesAfter;
        bool delivered;
    };
    const Case cases[] = {
        {"same frame", 0, false}, {"two frames", 2, false}, {"three frames", 3, true}};
    ListenAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        engine.RunFrames(5);
        SendDrag(State::Started);
        SendDrag(State::Ended);
        engine.RunFrames(c.framesAfter);
        Tap();
        EXPECT_EQ(log.back() == "tap", c.delivered);
    }
}

TEST_F(TouchPriority, ADragStartedOverCountedUiReachesNoHandlerYetBlocksTaps) {
    ListenAll();
    eng::SceneObject* cover = UiCover(0);
    engine.RunFrames(1);
    SendDrag(State::Started);
    eng::SceneObject::Destroy(cover);
    engine.RunFrames(1);
    SendDrag(State::InProgress);
    Tap();  // the drag is still active
    SendDrag(State::Ended);
    Tap();  // inside the drag's ending window
    EXPECT_TRUE(log.empty());
    engine.RunFrames(3);
    Tap();
    EXPECT_EQ(log, std::vector<std::string>{"tap"});
}

TEST_F(TouchPriority, ATouchOverLayerTwoIsNotIgnoredUnderTheDefaultMask) {
    ListenAll();
    UiCover(2);
    engine.RunFrames(1);
    Tap();
    EXPECT_EQ(log, std::vector<std::string>{"tap"});
}

TEST_F(TouchPriority, APinchTakesADeliveredDragAwayForTheRestOfIt) {
    ListenAll();
    SendDrag(State::Started);
    SendDrag(State::InProgress);
    SendPinch(State::Started);
    SendDrag(State::InProgress);
    SendDrag(State::Ended);
    SendPinch(State::Ended);
    EXPECT_EQ(log, (std::vector<std::string>{"drag started", "drag updated", "drag ended",
                                             "pinch started", "pinch ended"}));
}

TEST_F(TouchPriority, ADragStartedDuringAPinchIsNeverDelivered) {
    ListenAll();
    SendPinch(State::Started);
    SendDrag(State::Started);
    SendPinch(State::Ended);
    engine.RunFrames(4);
    SendDrag(State::InProgress);
    SendDrag(State::Ended);
    EXPECT_EQ(log, (std::vector<std::string>{"pinch started", "pinch ended"}));
}

TEST_F(TouchPriority, HandlersRunInOrderAndTheLastRemovedStopsListening) {
    int token1 = 0, token2 = 0;
    control->EnableTouch<gest::TapGesture>(
        PriorityTouchType::Tap, [this](const gest::TapGesture&) { log.push_back("first"); },
        &token1);
    control->EnableTouch<gest::TapGesture>(
        PriorityTouchType::Tap, [this](const gest::TapGesture&) { log.push_back("second"); },
        &token2);
    const auto tapSignal = QuibRoot::GetInstance<TapGestureSignal>();
    EXPECT_EQ(tapSignal->ListenerCount(), 1u);
    Tap();
    control->DisableTouch<gest::TapGesture>(PriorityTouchType::Tap, &token1);
    Tap();
    control->DisableTouch<gest::TapGesture>(PriorityTouchType::Tap, &token2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "second"}));
    EXPECT_EQ(tapSignal->ListenerCount(), 0u);
}

TEST_F(TouchPriority, TheFirstTwoFingerHandlerSwitchesMultitouchOnAndTheLastRestoresIt) {
    struct Case {
        const char* what;
        bool recorded;
        bool before;
        bool during;
    };
    const Case cases[] = {{"off before", true, false, true},
                          {"on before", true, true, true},
                          {"not recorded", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Input::SetMultiTouchEnabled(c.before);
        control->SetIsOriginMultiTouchRecorded(c.recorded);
        control->EnableTouch<gest::PinchGesture>(
            PriorityTouchType::Pinch, [](const gest::PinchGesture&) {}, this);
        control->EnableTouch<gest::TwistGesture>(
            PriorityTouchType::Twist, [](const gest::TwistGesture&) {}, this);
        EXPECT_EQ(eng::Input::MultiTouchEnabled(), c.during);
        control->DisableTouch<gest::PinchGesture>(PriorityTouchType::Pinch, this);
        EXPECT_EQ(eng::Input::MultiTouchEnabled(), c.during);
        control->DisableTouch<gest::TwistGesture>(PriorityTouchType::Twist, this);
        EXPECT_EQ(eng::Input::MultiTouchEnabled(), c.before);
    }
    eng::Input::SetMultiTouchEnabled(true);
}

TEST_F(TouchPriority, APriorityThatWouldCloseACycleIsRefusedWithTheTypesNamed) {
    struct Case {
        const char* what;
        PriorityTouchType type;
        PriorityTouchType low;
    };
    const Case cases[] = {{"direct", PriorityTouchType::Tap, PriorityTouchType::Drag},
                          {"through another", PriorityTouchType::Tap, PriorityTouchType::Pinch},
                          {"itself", PriorityTouchType::Swipe, PriorityTouchType::Swipe}};
    ListenAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        console.Clear();
        EXPECT_FALSE(control->SetTouchPriorities(c.type, {{c.low}}));
        EXPECT_TRUE(console.Contains("[" + PriorityTouchTypeName(c.type) + "] over [" +
                                     PriorityTouchTypeName(c.low) + "]"));
    }
    // The relation is as before: a pinch still takes a drag away, and a tap stays below both.
    SendDrag(State::Started);
    SendPinch(State::Started);
    Tap();
    EXPECT_EQ(log, (std::vector<std::string>{"drag started", "drag ended", "pinch started"}));
}

TEST_F(TouchPriority, ARepeatedSettingKeepsTheFirstListsTypesBelowIt) {
    control->SetTouchPriorities(PriorityTouchType::Drag, {{PriorityTouchType::Swipe}});
    ListenAll();
    SendDrag(State::Started);
    Tap();
    EXPECT_EQ(log, std::vector<std::string>{"drag started"});
    const TouchPriorityConfigData config{PriorityTouchType::Tap,
                                         std::vector<PriorityTouchType>{PriorityTouchType::Drag},
                                         PriorityTouchType::Pinch | PriorityTouchType::Swipe};
    EXPECT_EQ(config.ToString(), "Tap: high [Swipe, Pinch], low [1]: Drag, ");
}

TEST_F(TouchPriority, OneHandlerAddedTwiceStaysAfterOneRemoval) {
    int token = 0;
    const std::function<void(const gest::TapGesture&)> handler = [this](const gest::TapGesture&) {
        log.push_back("tap");
    };
    control->EnableTouch<gest::TapGesture>(PriorityTouchType::Tap, handler, &token);
    control->EnableTouch<gest::TapGesture>(PriorityTouchType::Tap, handler, &token);
    Tap();
    control->DisableTouch<gest::TapGesture>(PriorityTouchType::Tap, &token);
    const auto tapSignal = QuibRoot::GetInstance<TapGestureSignal>();
    EXPECT_EQ(tapSignal->ListenerCount(), 1u);
    Tap();
    control->DisableTouch<gest::TapGesture>(PriorityTouchType::Tap, &token);
    Tap();
    EXPECT_EQ(log, (std::vector<std::string>{"tap", "tap", "tap"}));
    EXPECT_EQ(tapSignal->ListenerCount(), 0u);
}

TEST_F(TouchPriority, AHandlerThatRemovesItselfKeepsTheDeliveryWhole) {
    int first = 0, second = 0;
    const auto removing = [this](const char* name, int* token) {
        return [this, name, token](const gest::TapGesture&) {
            log.push_back(name);
            control->DisableTouch<gest::TapGesture>(PriorityTouchType::Tap, token);
        };
    };
    const auto staying = [this](const gest::TapGesture&) { log.push_back("staying"); };
    struct Case {
        const char* what;
        bool withStaying;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"the only handler, whose removal empties its type", false, {"removing"}},
        {"the first of two", true, {"removing", "staying", "staying"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        control->EnableTouch<gest::TapGesture>(PriorityTouchType::Tap, removing("removing", &first),
                                               &first);
        if (c.withStaying)
            control->EnableTouch<gest::TapGesture>(PriorityTouchType::Tap, staying, &second);
        Tap();
        Tap();
        EXPECT_EQ(log, c.expected);
        control->DisableTouch<gest::TapGesture>(PriorityTouchType::Tap, &second);
    }
}

TEST_F(TouchPriority, ADragHandlerThatLeavesWhenAPinchTakesItsDragEndsCleanly) {
    int token = 0;
    control->EnableTouch<gest::DragGesture>(
        PriorityTouchType::Drag,
        [this, &token](const gest::DragGesture& d) {
            log.push_back("drag " + Phase(d));
            if (d.Phase() == gest::ContinuousGesturePhase::Ended)
                control->DisableTouch<gest::DragGesture>(PriorityTouchType::Drag, &token);
        },
        &token);
    control->EnableTouch<gest::PinchGesture>(
        PriorityTouchType::Pinch,
        [this](const gest::PinchGesture& p) { log.push_back("pinch " + Phase(p)); }, this);
    SendDrag(State::Started);
    SendPinch(State::Started);
    SendDrag(State::InProgress);
    SendPinch(State::Ended);
    EXPECT_EQ(log, (std::vector<std::string>{"drag started", "drag ended", "pinch started",
                                             "pinch ended"}));
    EXPECT_EQ(QuibRoot::GetInstance<DragGestureSignal>()->ListenerCount(), 0u);
}

TEST_F(TouchPriority, ASecondRecordTypeForOneGestureTypeIsRefusedAndIgnored) {
    ListenAll();
    int other = 0;
    control->EnableTouch<gest::SwipeGesture>(
        PriorityTouchType::Tap, [this](const gest::SwipeGesture&) { log.push_back("swipe"); },
        &other);
    EXPECT_TRUE(console.Contains(
        "TouchPriorityControl->GetOrAddEventData: can NOT convert touch [Tap] to type "
        "[SwipeGesture]."));
    EXPECT_EQ(control->GetOrAddEventData<gest::SwipeGesture>(PriorityTouchType::Tap), nullptr);
    // Removing through the wrong type leaves the tap handlers in place.
    control->DisableTouch<gest::SwipeGesture>(PriorityTouchType::Tap, this);
    Tap();
    EXPECT_EQ(log, std::vector<std::string>{"tap"});
}

TEST_F(TouchPriority, ACancelEndsContinuousHandlersOnlyWithAnEmptyEndedRecord) {
    std::vector<std::string> seen;
    TouchPriorityGenericEventData<gest::TapGesture> taps(PriorityTouchType::Tap);
    taps.Add([&](const gest::TapGesture&) { seen.push_back("tap"); }, this);
    TouchPriorityGenericEventData<gest::PinchGesture> pinches(PriorityTouchType::Pinch);
    pinches.Add(
        [&](const gest::PinchGesture& p) {
            seen.push_back("pinch " + std::to_string(static_cast<int>(p.State)) + " " +
                           std::to_string(p.Delta));
        },
        this);
    taps.CancelTouchProcess();
    pinches.CancelTouchProcess();
    EXPECT_EQ(seen, std::vector<std::string>{"pinch 4 0.000000"});
}

}  // namespace
}  // namespace kit::test
