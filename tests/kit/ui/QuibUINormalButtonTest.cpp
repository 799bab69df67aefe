// Kit buttons: when a press gives feedback and a click travels, the press tween and sprite, the
// click sounds, the drag button's move back and the selectable button's first state.
#include <gtest/gtest.h>

#include "engine/gfx/Sprite.h"
#include "kit/main/QuibMainController.h"
#include "kit/ui/ButtonFixture.h"
#include "kit/ui/QuibUIDragButton.h"
#include "kit/ui/QuibUINormalButton.h"
#include "kit/ui/QuibUISelectableButton.h"

namespace kit::test {
namespace {

using Button = ButtonFixture;

TEST_F(Button, AClickTravelsOnlyWhenItsEntryAllowsIt) {
    enum class Entry { Pointer, TriggerById, TriggerByKey, TriggerOtherKind };
    struct Case {
        const char* what;
        bool touch;
        bool handleClick;
        Entry entry;
        bool clicks;
        bool feedback;
    };
    // Feedback depends on touch alone, whatever the entry. A click needs `handleClick` in every
    // case, but touch matters just for the pointer: a matching trigger gets through with touch
    // off.
    const Case cases[] = {
        {"pointer, touch on", true, true, Entry::Pointer, true, true},
        {"pointer, touch off", false, true, Entry::Pointer, false, false},
        {"pointer, not handling clicks", true, false, Entry::Pointer, false, true},
        {"trigger by id, touch off", false, true, Entry::TriggerById, true, false},
        {"trigger by key", true, true, Entry::TriggerByKey, true, true},
        {"trigger by id, not handling clicks", true, false, Entry::TriggerById, false, true},
        {"trigger naming the other kind", true, true, Entry::TriggerOtherKind, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* button = Make<QuibUINormalButton>();
        // The button gets either a key or an id, never both, so a trigger of the other kind has
        // nothing to match.
        const bool byKey = c.entry == Entry::TriggerByKey;
        if (byKey) {
            button->SetButtonKey("Play");
        } else {
            button->SetButtonID(QuibUIButtonID(7));
        }
        button->handleClick = c.handleClick;
        int events = 0;
        button->AddClickHandler([&events](QuibUINormalButton&) { ++events; });
        QuibMainController::SetTouchEnable(c.touch);
        clicked.clear();

        button->OnPointerDown({});
        // Half a second is enough for the press tween to settle, so the scale is read at rest: 1.1
        // with feedback, 1.0 without.
        engine.RunSeconds(0.5f);
        const float pressed = button->Owner()->GetTransform().LocalScale().x;
        EXPECT_FLOAT_EQ(pressed, c.feedback ? 1.1f : 1.0f);
        button->OnPointerUp({});
        const auto trigger = QuibRoot::GetInstance<QuibUIButtonTriggerClickSignal>();
        switch (c.entry) {
            case Entry::Pointer:
                button->OnPointerClick({});
                break;
            case Entry::TriggerById:
                trigger->Dispatch(QuibUIButtonID(7));
                break;
            case Entry::TriggerByKey:
                trigger->Dispatch(std::string("Play"));
                break;
            case Entry::TriggerOtherKind:
                // The text "7" has the same digit as the button's id, but it is dispatched as a
                // key, and keys and ids are matched separately.
                trigger->Dispatch(std::string("7"));
                break;
        }
        engine.RunSeconds(0.5f);
        EXPECT_FLOAT_EQ(button->Owner()->GetTransform().LocalScale().x, 1.0f);
        EXPECT_EQ(clicked.size(), c.clicks ? 1u : 0u);
        EXPECT_EQ(events, c.clicks ? 1 : 0);
        // The next case may use the same id or key, so this button has to be gone before another
        // trigger is dispatched.
        eng::SceneObject::Destroy(button->Owner());
        engine.RunFrames(1);
    }
    // Touch is global state, and one left off by a case would reach the following tests.
    QuibMainController::SetTouchEnable(true);
}

TEST_F(Button, ClickHandlersRunOverTheListAsItWasWhenTheClickBegan) {
    auto* button = Make<QuibUINormalButton>();
    std::vector<std::string> ran;
    // Declared before the first handler because that handler captures it by reference. It gets its
    // real id below, before any click is sent.
    int second = 0;
    button->AddClickHandler([&](QuibUINormalButton& b) {
        ran.push_back("first");
        b.RemoveClickHandler(second);
        b.AddClickHandler([&ran](QuibUINormalButton&) { ran.push_back("added"); });
    });
    second = button->AddClickHandler([&ran](QuibUINormalButton&) { ran.push_back("second"); });
    button->OnPointerClick({});
    // Removing the second handler in mid-click does not stop it from running in that click, and
    // the handler added meanwhile has to wait for the next one.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    ran.clear();
    button->OnPointerClick({});
    // The first handler adds another one during this click too, yet "added" appears once, because
    // the new one is again too late. Removing the id that is already gone changes nothing.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
}

TEST_F(Button, APressDuringThePressTweenRestartsItFromTheCurrentScale) {
    auto* button = Make<QuibUINormalButton>();
    button->OnPointerDown({});
    // Short enough to catch the press tween on its way up, before it settles.
    engine.RunSeconds(0.1f);
    button->OnPointerUp({});
    const float midway = button->Owner()->GetTransform().LocalScale().x;
    EXPECT_GT(midway, 1.0f);
    // The release must take over from the midway scale, so the very next frame is already smaller.
    // A return that started from the full press scale could stand higher.
    engine.RunFrames(1);
    EXPECT_LT(button->Owner()->GetTransform().LocalScale().x, midway);
    engine.RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(button->Owner()->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(Button, ThePressSpriteShowsWhilePressedAndTheRestingOneAfter) {
    auto* button = Make<QuibUINormalButton>();
    const auto resting = std::make_shared<eng::Sprite>();
    const auto pressed = std::make_shared<eng::Sprite>();
    auto* image = button->MainImage();
    // Checks that a button from the fixture has a main image. The press sprite itself is tested on
    // the button built by hand below.
    ASSERT_NE(image, nullptr);
    image->sprite = resting;
    eng::SceneObject::Destroy(button->Owner());
    engine.RunFrames(1);
    // The resting sprite is the one at registration.
    eng::SceneObject* object = eng::SceneObject::Create("Sprite", Canvas());
    object->AddComponent<eng::UiRect>();
    // The sprite has to be on the image before the button component is added, because the button
    // remembers it at that point as the one to go back to.
    object->AddComponent<eng::Image>()->sprite = resting;
    button = object->AddComponent<QuibUINormalButton>();
    // The press sprite has a use flag beside its value, and the test sets both before pressing.
    button->pressSprite.SetUsed(true);
    button->pressSprite.SetValue(pressed);
    button->OnPointerDown({});
    EXPECT_EQ(button->MainImage()->sprite, pressed);
    button->OnPointerUp({});
    EXPECT_EQ(button->MainImage()->sprite, resting);
}

TEST_F(Button, TheClickSoundPlaysOnPressOrOnAcceptedClick) {
    struct Case {
        const char* what;
        QuibUINormalButton::AudioPlayType type;
        bool click;
        size_t sounds;
    };
    // With `PressDown` the sound belongs to the press, so a completed click still gives one sound
    // and not two. With `Click` a press whose finger moved away stays silent.
    const Case cases[] = {
        {"press down, finger moved away", QuibUINormalButton::AudioPlayType::PressDown, false, 1},
        {"press down, clicked", QuibUINormalButton::AudioPlayType::PressDown, true, 1},
        {"click, finger moved away", QuibUINormalButton::AudioPlayType::Click, false, 0},
        {"click, clicked", QuibUINormalButton::AudioPlayType::Click, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* button = Make<QuibUINormalButton>();
        button->audioPlayType = c.type;
        audio.played.clear();
        button->OnPointerDown({});
        button->OnPointerUp({});
        if (c.click) button->OnPointerClick({});
        // Builds a list with `c.sounds` copies of the default click sound. A count of 0 gives an
        // empty list, so this checks the number and the kind at once.
        EXPECT_EQ(audio.played, std::vector<QuibAudioID>(c.sounds, QuibAudioID::Button_Click_01));
        eng::SceneObject::Destroy(button->Owner());
        engine.RunFrames(1);
    }
}

TEST_F(Button, ADragButtonSendsNoClickAndFliesBackWithTouchOff) {
    auto* button = Make<QuibUIDragButton>();
    button->m_EnableBackAnimation = true;
    button->audioPlayType = QuibUINormalButton::AudioPlayType::Click;
    engine.RunFrames(1);
    button->OnPointerClick({});
    // The click is accepted far enough to play its sound, but no click signal leaves a drag
    // button.
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(audio.played.size(), 1u);

    eng::Transform& t = button->Owner()->GetTransform();
    const eng::Vector3 start = t.LocalPosition();
    button->OnPointerDown({});
    button->OnBeginDrag({});
    eng::PointerEvent move;
    move.position = {start.x + 60, start.y};
    button->OnDrag(move);
    EXPECT_FLOAT_EQ(t.Position().x, start.x + 60);
    button->OnEndDrag({});
    // Ending the drag turns touch off for the whole move back, and the button must turn it on
    // again when it arrives.
    EXPECT_FALSE(QuibMainController::TouchEnable());
    button->OnPointerDown({});  // ignored during the move back
    // The two waits enclose the arrival: at 1.9 s the button is still on its way, and at 2.1 s it
    // is back with touch on.
    engine.RunSeconds(1.9f);
    EXPECT_FALSE(QuibMainController::TouchEnable());
    EXPECT_TRUE(button->InDrag());
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(QuibMainController::TouchEnable());
    EXPECT_FALSE(button->InDrag());
    EXPECT_NEAR(t.LocalPosition().x, start.x, 1e-3);
}

TEST_F(Button, ADragButtonGoneMidMoveBackGivesTouchBack) {
    struct Case {
        const char* what;
        bool destroy;
        bool touchBefore;
    };
    const Case cases[] = {{"deactivated", false, true},
                          {"destroyed", true, true},
                          {"touch was already off", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* button = Make<QuibUIDragButton>();
        button->m_EnableBackAnimation = true;
        engine.RunFrames(1);
        button->OnPointerDown({});
        button->OnBeginDrag({});
        eng::PointerEvent move;
        move.position = {60, 0};
        button->OnDrag(move);
        // Set after the drag has begun, so that the press and drag are taken with touch on, but
        // before `OnEndDrag`, which turns touch off itself. The value at this moment is the one
        // that must come back.
        QuibMainController::SetTouchEnable(c.touchBefore);
        button->OnEndDrag({});
        // Well inside the move back of about two seconds, so the button goes away before it can
        // give touch back by arriving.
        engine.RunSeconds(0.5f);
        if (c.destroy) {
            eng::SceneObject::Destroy(button->Owner());
        } else {
            button->Owner()->SetActive(false);
        }
        engine.RunFrames(1);
        // With touch off beforehand it must stay off, so the button has to restore the earlier
        // value and not simply switch touch on.
        EXPECT_EQ(QuibMainController::TouchEnable(), c.touchBefore);
        QuibMainController::SetTouchEnable(true);
    }
}

TEST_F(Button, ASelectableButtonCreatedSelectedShowsItsSelectionFromTheStart) {
    eng::SceneObject* object = eng::SceneObject::Create("Selectable", Canvas());
    // Kept inactive until the fields are set, so that the button finds itself selected when it
    // first starts.
    object->SetActive(false);
    object->AddComponent<eng::UiRect>();
    auto* mainImage = object->AddComponent<eng::Image>();
    eng::SceneObject* selection = eng::SceneObject::Create("Selection", object);
    selection->AddComponent<eng::UiRect>();
    selection->SetActive(false);
    auto* button = object->AddComponent<QuibUISelectableButton>();
    button->m_IsSelected = true;
    button->m_SelectGo = selection;
    object->SetActive(true);
    engine.RunFrames(1);
    EXPECT_TRUE(selection->ActiveSelf());
    // The two pictures replace each other: when selected the child object is active and the main
    // image disabled, and deselecting swaps them at once, without a frame.
    EXPECT_FALSE(mainImage->Enabled());
    button->SetIsSelected(false);
    EXPECT_FALSE(selection->ActiveSelf());
    EXPECT_TRUE(mainImage->Enabled());
}

}  // namespace
}  // namespace kit::test
