// The game's back-key helper: the key clicks the close button of the owner that holds it, by the
// button's id, and passes on when the owner does not hold it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "game/core/common/GameBackButtonListenHelper.h"
#include "kernel/CountingBackListener.h"
#include "kit/core/KitSignals.h"
#include "kit/ui/QuibUINormalButton.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/PresentationFixture.h"
#include "presentation/backkey/BackButtonService.h"

namespace game::test {
namespace {

// Stands in for the popup that owns the helper. The public fields are the answers it gives, so a
// test can change them between opening the popup and pressing the key.
class Popup : public eng::Behaviour, public IBackButtonOwner {
public:
    bool held = true;
    bool shown = true;
    kit::QuibUINormalButton* close = nullptr;
    bool IsShowed() override { return shown; }
    bool IsBackButtonHolded() override { return held; }
    kit::QuibUINormalButton* CloseButton() override { return close; }
};

class BackKeyHelper : public presentation::test::PresentationFixture {
protected:
    // The injection bindings are in place before a popup is opened: the back-key service is bound
    // across contexts, and the two button signals are bound in the game context.
    BackKeyHelper() {
        meta::Registry::Global().Type<Popup>("test::Popup").Base<eng::Behaviour>();
        meta::Registry::Global()
            .Type<kernel::test::CountingBackListener>("test::kernel::test::CountingBackListener")
            .Base<eng::Behaviour>()
            .Implements<kernel::IBackButtonListener>();
        backKey =
            eng::SceneObject::Create("BackKey")->AddComponent<presentation::BackButtonService>();
        Main()
            .Injection()
            .Bind<kernel::IBackButtonService>()
            .ToValue(static_cast<kernel::IBackButtonService*>(backKey))
            .CrossContext();
        Game().Injection().Bind<kit::QuibUIButtonClickSignal>().ToSingleton();
        Game().Injection().Bind<kit::QuibUIButtonTriggerClickSignal>().ToSingleton();
        // The scene's listener is added before a popup can open, so it stands behind their
        // helpers. Its press count therefore shows whether a press was passed on (1) or used up
        // (0).
        scene =
            eng::SceneObject::Create("Scene")->AddComponent<kernel::test::CountingBackListener>();
        backKey->AddListener(scene);
    }
    // The scene listener is taken off here, while the fixture's engine and service still exist;
    // the base destructor runs after this body.
    ~BackKeyHelper() override { backKey->RemoveListener(scene); }

    // A popup whose close button (id or key) writes its name into `closed` when clicked.
    Popup* Open(const std::string& name, const kit::QuibUIButtonIDProperty& id) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        // The object stays inactive until the popup, its close button and the helper are all
        // attached, so the helper is not enabled before `close` is set. The single frame after
        // activation lets start-up work finish before the test goes on.
        object->SetActive(false);
        auto* popup = object->AddComponent<Popup>();
        auto* button =
            eng::SceneObject::Create("Close", object)->AddComponent<kit::QuibUINormalButton>();
        button->buttonId = id;
        // The name is captured by value because the handler outlives this call's reference
        // parameter. `this` is captured for `closed`, which belongs to the fixture.
        button->AddClickHandler([this, name](kit::QuibUINormalButton&) { closed.push_back(name); });
        popup->close = button;
        object->AddComponent<GameBackButtonListenHelper>();
        object->SetActive(true);
        engine.RunFrames(1);
        return popup;
    }
    // The frame after the press lets the key be handled, so expectations can follow directly.
    void Back() {
        engine.PressBack();
        engine.RunFrames(1);
    }

    presentation::BackButtonService* backKey = nullptr;
    kernel::test::CountingBackListener* scene = nullptr;
    std::vector<std::string> closed;
};

// Both popups are shown and hold the key, so only the order of opening decides. One press must
// leave exactly one name in `closed`: the first popup stays open and the scene counts 0.
TEST_F(BackKeyHelper, TheLaterPopupClosesFirst) {
    Open("First", kit::QuibUIButtonIDProperty("close_first"));
    Open("Second", kit::QuibUIButtonIDProperty("close_second"));
    Back();
    EXPECT_EQ(closed, (std::vector<std::string>{"Second"}));
    EXPECT_EQ(scene->presses, 0);
}

// The close button can be identified by a string key or by a numeric id, and the helper has to
// click it in both forms.
TEST_F(BackKeyHelper, TheCloseButtonIsClickedByItsKeyOrItsNumericId) {
    struct Case {
        const char* what;
        kit::QuibUIButtonIDProperty id;
    };
    const Case cases[] = {
        {"a key", kit::QuibUIButtonIDProperty("close_popup")},
        {"a numeric id", kit::QuibUIButtonIDProperty(kit::QuibUIButtonID::Popup_Close)}};
    for (const Case& c : cases) {
        closed.clear();
        Popup* popup = Open(c.what, c.id);
        Back();
        EXPECT_EQ(closed, (std::vector<std::string>{c.what})) << c.what;
        // Destroying the popup and running a frame takes its helper out of the way, so the next
        // case's popup is the only one that can answer the key.
        eng::SceneObject::Destroy(popup->Owner());
        engine.RunFrames(1);
    }
}

// In no case here is the close button clicked. What differs is whether the scene sees the press:
// an owner that does not hold the key lets it through, while one that holds it uses it up even
// when it cannot close.
TEST_F(BackKeyHelper, TheKeyPassesOnOrIsSwallowedAsTheOwnerSays) {
    struct Case {
        const char* what;
        bool held, shown, buttonActive;
        int scenePresses;
    };
    const Case cases[] = {
        {"not held: the scene's own handling gets it", false, true, true, 1},
        {"held but hidden: swallowed", true, false, true, 0},
        {"held with an inactive close button: swallowed", true, true, false, 0},
    };
    for (const Case& c : cases) {
        closed.clear();
        scene->presses = 0;
        Popup* popup = Open("Popup", kit::QuibUIButtonIDProperty("close_popup"));
        // The answers change after the popup is already open, so these cases also need the helper
        // to ask its owner at the time of the press, not when it was enabled.
        popup->held = c.held;
        popup->shown = c.shown;
        popup->close->Owner()->SetActive(c.buttonActive);
        Back();
        EXPECT_TRUE(closed.empty()) << c.what;
        EXPECT_EQ(scene->presses, c.scenePresses) << c.what;
        eng::SceneObject::Destroy(popup->Owner());
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace game::test
