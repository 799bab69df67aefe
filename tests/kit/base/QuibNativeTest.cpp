// The device alert routine (which answer runs which action), the toast, the kit's alert popup
// from its shipped template, and the notification request that changes nothing.
#include <gtest/gtest.h>

#include <optional>

#include "engine/App.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "kit/KitFixture.h"
#include "kit/base/QuibNative.h"
#include "kit/base/RequestGeneralLocalNotificationCommand.h"
#include "kit/core/BackButtonListenHelper.h"
#include "kit/core/QuibRoot.h"
#include "kit/touch/GestureSignals.h"
#include "kit/ui/SimpleAlertView.h"
#include "platform/native/NativeAlertPlugin.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"

namespace kit::test {
namespace {

using Plugin = native::NativeAlertPlugin;

// Boots the kit for each test and restores the process-wide state on the way out: an alert left
// open is cancelled and the platform name is put back. The destructor also runs after a failed
// ASSERT, so a test that switched to Android cannot affect the next one.
class Native : public KitFixture {
protected:
    Native() { Boot(); }
    ~Native() override {
        Plugin::Cancel();
        eng::App::SetPlatform("LinuxPlayer");
    }
    // Starts the alert; `answer` becomes "main" or "other".
    void Alert(const std::string& other) {
        // An answer left over from an earlier case would otherwise satisfy the next check.
        answer.reset();
        Controller().StartRoutine(QuibNative::ShowAlertView(
            "Title", "Message", "OK", [this] { answer = "main"; }, other,
            [this] { answer = "other"; }));
    }
    // Opens a popup and returns the instance found in the world, or null. An earlier popup must be
    // gone by then, because the lookup goes by type alone and could find the old one.
    SimpleAlertView* Popup(const std::string& other) {
        clicked.reset();
        SimpleAlertView::Show("Title", "Message", "OK", other, [this](const std::string& label) {
            clicked = label;
            // Runs later than the assignment of `view` below, since the callback waits for the
            // hide. It records whether the popup was already closed at the moment of the call.
            closedWhenCalled = !view || !view->IsShowed();
        });
        view = eng::World::Current().FindObjectOfType<SimpleAlertView>();
        return view;
    }
    static eng::SceneObject* Child(SimpleAlertView& popup, const char* name) {
        // The search has to reach inactive buttons too, because a one-button popup keeps its
        // OtherButton switched off and the tests still look it up.
        for (auto* button : popup.Owner()->GetComponentsInChildren<eng::Button>(true))
            if (button->Owner()->Name() == name) return button->Owner();
        return nullptr;
    }

    // Both stay empty until a callback runs, which lets the tests tell "not answered yet" from any
    // label.
    std::optional<std::string> answer;
    std::optional<std::string> clicked;
    bool closedWhenCalled = false;
    SimpleAlertView* view = nullptr;
};

TEST_F(Native, TheAlertRunsTheActionOfItsAnswerAfterTheFrameItCameIn) {
    struct Case {
        const char* what;
        const char* other;
        bool cancel;
        const char* label;
        const char* expected;
    };
    // Cancelling counts as the other button when there is one and as the main button otherwise.
    // When both labels are "OK", the click resolves to the other action, so the other label takes
    // precedence.
    const Case cases[] = {
        {"one button, cancelled", "", true, "", "main"},
        {"two buttons, cancelled", "Later", true, "", "other"},
        {"two buttons, main clicked", "Later", false, "OK", "main"},
        {"two buttons, other clicked", "Later", false, "Later", "other"},
        {"other label equals the main one", "OK", false, "OK", "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Alert(c.other);
        engine.RunFrames(1);
        ASSERT_TRUE(Plugin::OpenAlert());
        EXPECT_EQ(Plugin::OpenAlert()->buttons.size(), c.other[0] ? 2u : 1u);
        // The alert is open at this point, but no action may have run yet.
        EXPECT_FALSE(answer);
        if (c.cancel) {
            Plugin::Cancel();
        } else {
            Plugin::ClickButton(c.label);
        }
        // The routine acts on the answer in a following frame, so the result is read only after
        // one more.
        engine.RunFrames(1);
        EXPECT_EQ(answer, c.expected);
        // The signals are static and outlive the routine; a listener left behind would also react
        // to the alert of the next case.
        EXPECT_EQ(Plugin::alertButtonClicked.ListenerCount(), 0u) << "the routine unsubscribed";
        EXPECT_EQ(Plugin::alertCancelled.ListenerCount(), 0u);
    }
}

TEST_F(Native, OnAndroidTheDeviceAnswersTheAlertAndShowsTheToast) {
    eng::App::SetPlatform("Android");
    native::StandInNativeSide& device = native::Runtime::Current().StandIn();
    Alert("Later");
    engine.RunFrames(1);
    ASSERT_NE(device.LastCall("showAlertWithTwoButtons"), nullptr);
    device.CancelAlert();
    engine.RunFrames(2);
    EXPECT_EQ(answer, "other");

    QuibNative::ShowPrompt("hello");
    const native::StandInNativeSide::Call* toast = device.LastCall("showToast");
    ASSERT_NE(toast, nullptr);
    // The device call takes the text first and the duration second.
    EXPECT_EQ(native::ValueAs<std::string>(toast->args[0]), "hello");
    EXPECT_EQ(native::ValueAs<int32_t>(toast->args[1]), 0) << "short";
}

TEST_F(Native, TheLogWriterWritesFormattedErrors) {
    QuibNative::Log("loaded [{0}] in {1} frames", "atlas", 3);
    // Placeholders are filled by index, {0} with "atlas" and {1} with 3, and the line is logged as
    // an error.
    EXPECT_EQ(console.Texts(eng::LogKind::Error).back(), "loaded [atlas] in 3 frames");
    QuibNative::ShowPrompt("saved");
    // Without the Android platform the toast becomes a console line.
    EXPECT_TRUE(console.Contains("Toast: saved"));
}

TEST_F(Native, APopupAnswersOneClickOnceShownAndCallsBackAfterItsHide) {
    SimpleAlertView* popup = Popup("Later");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Child(*popup, "OtherButton")->ActiveSelf());
    popup->OnOtherButtonClick();  // still scaling in
    // One second outlasts the scaling in. The early click must have been dropped and not queued,
    // so `clicked` is still empty and the popup still shown.
    engine.RunSeconds(1);
    EXPECT_FALSE(clicked);
    ASSERT_TRUE(popup->IsShowed());
    ASSERT_TRUE(popup->Owner()->GetComponent<BackButtonListenHelper>());
    EXPECT_TRUE(popup->IsBackButtonHeld());

    popup->OnOtherButtonClick();
    // The first click has already started the hide. If this one counted, the result below would be
    // "OK" instead of "Later".
    popup->OnButtonClick();  // hiding: ignored
    EXPECT_FALSE(clicked) << "the callback waits for the hide";
    engine.RunSeconds(1);
    EXPECT_EQ(clicked, "Later");
    EXPECT_TRUE(closedWhenCalled);
    // The closed popup leaves the world only some frames after its callback, so the lookup waits.
    engine.RunFrames(2);
    EXPECT_EQ(eng::World::Current().FindObjectOfType<SimpleAlertView>(), nullptr);
    EXPECT_FALSE(QuibMainController::isPopupShowing());
}

TEST_F(Native, AOneButtonPopupHidesTheOtherButtonAndTheBackKeyClicksTheMainOne) {
    struct Case {
        const char* what;
        const char* other;
        const char* pressed;
    };
    // The back key answers "OK" when that is the only button, but with two buttons it answers with
    // the other label, here "Later".
    const Case cases[] = {{"one button", "", "OK"}, {"two buttons", "Later", "Later"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimpleAlertView* popup = Popup(c.other);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Child(*popup, "OtherButton")->ActiveSelf(), c.other[0] != 0);
        engine.RunSeconds(1);
        engine.PressBack();
        engine.RunSeconds(1);
        EXPECT_EQ(clicked, c.pressed);
        // Lets the closed popup disappear before the next case searches for its own by type.
        engine.RunFrames(2);
    }
}

TEST_F(Native, TheNotificationRequestChangesNothing) {
    QuibRoot::Context()
        ->Commands()
        .Bind<RequestGeneralLocalNotificationSignal>()
        .To<RequestGeneralLocalNotificationCommand>();
    // Comparing the number of console entries before and after shows that the dispatched command
    // logged nothing either.
    const size_t lines = console.Entries().size();
    QuibRoot::GetInstance<RequestGeneralLocalNotificationSignal>()->Dispatch();
    engine.RunFrames(1);
    EXPECT_EQ(console.Entries().size(), lines);
    RequestGeneralLocalNotificationCommand command;
    EXPECT_FALSE(command.IsTestMode);
}

}  // namespace
}  // namespace kit::test
