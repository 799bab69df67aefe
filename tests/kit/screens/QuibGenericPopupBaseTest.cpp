// Kit popups: the animated show in real time, the one close, and the popup signals.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "kit/KitFixture.h"
#include "kit/core/QuibRoot.h"

namespace kit::test {
namespace {

// Records the keys sent by the shown and closed signals, so tests can tell how often and in which
// order popups reported. Boot has to run before the signals are fetched from the root.
class PopupBase : public KitFixture {
protected:
    PopupBase() {
        Boot();
        QuibRoot::GetInstance<QuibPopupShowSignal>()->AddListener(
            [this](const std::string& key) { shown.push_back(key); });
        QuibRoot::GetInstance<QuibPopupClosedSignal>()->AddListener(
            [this](const std::string& key) { closed.push_back(key); });
    }
    TestPopup* Open() {
        auto* popup = QuibMainController::ShowPopup<TestPopup>(
            "Popups/TestPopup", kernel::IModalMaskType::Masked, QuibAudioID::None);
        // One frame lets the show begin before the test acts on the popup.
        engine.RunFrames(1);
        return popup;
    }
    static float PanelScale(TestPopup& popup) {
        return popup.m_ScaleParent->GetTransform().LocalScale().x;
    }
    std::vector<std::string> shown;
    std::vector<std::string> closed;
};

TEST_F(PopupBase, APopupScalesInOverHalfASecondOfRealTimeEvenWhileTheGameIsPaused) {
    struct Case {
        const char* what;
        bool ignoreTimeScale;
        float scaleAfterASecond;
    };
    // A popup that follows game time stays at scale 0 for as long as the game is paused.
    const Case cases[] = {{"real time", true, 1}, {"game time", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pausing before the popup is created keeps its whole scale-in inside the pause.
        Controller().PauseGame();
        TestPopup* popup = QuibMainController::ShowPopup<TestPopup>(
            "Popups/TestPopup", kernel::IModalMaskType::Masked, QuibAudioID::None);
        ASSERT_NE(popup, nullptr);
        // Set before the first frame runs, so no part of the animation uses the other clock.
        popup->SetIgnoreTimeScale(c.ignoreTimeScale);
        engine.RunFrames(1);
        EXPECT_EQ(shown.back(), "test");
        EXPECT_TRUE(QuibMainController::isPopupShowing());
        engine.RunSeconds(1);
        EXPECT_FLOAT_EQ(PanelScale(*popup), c.scaleAfterASecond);
        // Time has to move again before the close, or a popup on game time could not finish it and
        // would still be showing in the next case.
        Controller().ResumeGame();
        popup->RequestClose();
        engine.RunSeconds(1);
        EXPECT_FALSE(QuibMainController::isPopupShowing());
    }
}

TEST_F(PopupBase, APopupClosesOnceWhateverAsksItToClose) {
    TestPopup* popup = Open();
    int onClose = 0;
    popup->onClose = [&onClose] { ++onClose; };
    engine.RunSeconds(1);
    popup->RequestClose();
    // The close is already under way, so the signal and the back key must neither restart it nor
    // report it a second time.
    QuibRoot::GetInstance<QuibRemovePopupSignal>()->Dispatch();
    popup->RunBackKey();
    engine.RunFrames(3);
    popup->RequestClose();  // mid scale-out
    engine.RunSeconds(1);
    EXPECT_EQ(closed, std::vector<std::string>{"test"});
    EXPECT_EQ(onClose, 1);
    EXPECT_FALSE(QuibMainController::isPopupShowing());
}

TEST_F(PopupBase, TheBackKeyWithTouchOffLeavesThePopupOpenAndCountsAsHandled) {
    TestPopup* popup = Open();
    QuibMainController::SetTouchEnable(false);
    // True means the key was used up, even though the popup ignored it, so it isn't passed on to
    // whatever lies beneath.
    EXPECT_TRUE(popup->HandleBackButtonPress());
    engine.RunSeconds(1);
    EXPECT_TRUE(closed.empty());
    EXPECT_FALSE(popup->IsClosing());
    // The second press shows that the ignored one left the popup able to close normally.
    QuibMainController::SetTouchEnable(true);
    EXPECT_TRUE(popup->HandleBackButtonPress());
    engine.RunSeconds(1);
    EXPECT_EQ(closed, std::vector<std::string>{"test"});
}

TEST_F(PopupBase, TheRemoveSignalClosesEveryOpenPopup) {
    TestPopup* first = Open();
    TestPopup* second = Open();  // covers the first
    ASSERT_NE(first, second);
    QuibRoot::GetInstance<QuibRemovePopupSignal>()->Dispatch();
    engine.RunSeconds(2);
    // Both popups report the same key, so the number of entries is what shows that each of them
    // closed.
    EXPECT_EQ(closed.size(), 2u);
}

}  // namespace
}  // namespace kit::test
