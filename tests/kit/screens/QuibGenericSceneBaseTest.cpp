// The scene base's back key and common back button, and the drag threshold it sets.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/gfx/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "kit/KitFixture.h"
#include "kit/ui/QuibUINormalButton.h"

namespace kit::test {
namespace {

class SceneBase : public KitFixture {
protected:
    SceneBase() {
        Boot();
        // Starting up may already have logged scene messages. The tests look for text in this log,
        // so it starts empty here and is cleared again before each case.
        console.Clear();
    }
    void OpenPopup() {
        QuibMainController::ShowPopup("Popups/TestPopup", kernel::IModalMaskType::Masked,
                                      QuibAudioID::None);
        engine.RunFrames(1);
    }
    QuibUINormalButton* AddButton(QuibUIButtonID id) {
        auto* button = eng::SceneObject::Create("Button")->AddComponent<QuibUINormalButton>();
        button->SetButtonID(id);
        return button;
    }
};

TEST_F(SceneBase, TheBackKeyIsAlwaysHandledAndLeadsToTheBackSceneOnlyWhenNothingHoldsIt) {
    struct Case {
        const char* what;
        bool touch;
        bool popup;
        QuibSceneID backScene;
        bool enters;
        bool quits;
    };
    const Case cases[] = {
        {"touch off", false, false, QuibSceneID::Map, false, false},
        {"a popup showing", true, true, QuibSceneID::Map, false, false},
        {"a back scene", true, false, QuibSceneID::Map, true, false},
        // Last: the default action quits.
        {"no back scene: the service's default", true, false, QuibSceneID::None, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        console.Clear();
        // Fetched anew in each case, because a case that switches scenes leaves a different scene
        // in place and an older pointer would refer to the one left behind.
        RecordingScene* scene = SceneManager();
        scene->BackSceneID = c.backScene;
        QuibMainController::SetTouchEnable(c.touch);
        if (c.popup) OpenPopup();
        // The result is true even with touch off or a popup showing: the key counts as handled
        // although nothing follows from it.
        EXPECT_TRUE(scene->HandleBackButtonPress());
        EXPECT_TRUE(console.Contains("Scene OnBackButtonPress"));
        EXPECT_EQ(console.Contains("EnterScene is Map"), c.enters);
        EXPECT_EQ(eng::App::QuitRequested(), c.quits);
        // A switch that has begun must run to its end before the next case sets up its own scene,
        // touch flag and popup.
        if (QuibMainController::sceneSwitchControl) {
            ASSERT_TRUE(RunSwitch());
        }
        if (c.popup) modals->CloseAllModals();
        QuibMainController::SetTouchEnable(true);
        engine.RunFrames(2);
    }
}

TEST_F(SceneBase, TheCommonBackButtonSwitchesWithoutTheBackKeysTests) {
    struct Case {
        const char* what;
        bool touch;
        bool popup;
        QuibUIButtonID id;
        bool enters;
    };
    const Case cases[] = {
        {"a click", true, false, QuibUIButtonID::Common_Back, true},
        {"a click while a popup shows", true, true, QuibUIButtonID::Common_Back, true},
        {"touch off: no click at all", false, false, QuibUIButtonID::Common_Back, false},
        {"another id", true, false, QuibUIButtonID::Common_Ok, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        console.Clear();
        SceneManager()->BackSceneID = QuibSceneID::Map;
        // A Ref and not a plain pointer, so that the check at the end of the loop can tell whether
        // the scene switch has already destroyed the button.
        const eng::Ref<QuibUINormalButton> button = AddButton(c.id);  // goes with the scene
        QuibMainController::SetTouchEnable(c.touch);
        if (c.popup) OpenPopup();
        // The handler is called directly, without a pointer event, so the popup's mask has no
        // chance to stop the click. With touch off it is the code behind this call that holds the
        // switch back.
        button->OnButtonClick();
        EXPECT_EQ(console.Contains("EnterScene is Map"), c.enters);
        if (QuibMainController::sceneSwitchControl) {
            ASSERT_TRUE(RunSwitch());
        }
        if (c.popup) modals->CloseAllModals();
        QuibMainController::SetTouchEnable(true);
        // Cases that switch no scene leave their button alive, so it is removed by hand.
        if (button) eng::SceneObject::Destroy(button->Owner());
        engine.RunFrames(2);
    }
}

TEST_F(SceneBase, LoadingFinishedSetsAHalfCentimetreDragThreshold) {
    // Set before the switch, since the threshold is worked out from the density when loading
    // finishes.
    eng::Screen::SetDpi(320);
    QuibMainController::EnterScene(QuibSceneID::Map);
    ASSERT_TRUE(RunSwitch());
    // 320 dots per inch / 2.54 is 125.98 pixels per centimetre. Half of that is 62.99, and the
    // fraction is dropped, not rounded, which gives 62.
    EXPECT_EQ(eng::UiEventSystem::Current()->pixelDragThreshold, 62);
}

}  // namespace
}  // namespace kit::test
