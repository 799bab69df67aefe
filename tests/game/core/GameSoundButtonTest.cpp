/*
 * Drives a sound toggle button from click to icon: a triggered click must flip the global sound
 * switch, and the icon must follow in both sprite and size. The fixture's constructor binds the
 * signals, builds the object tree and runs one frame; the tests then dispatch signals and read the
 * icon back. The switch is static state outside the fixture, so both tests note its starting value
 * and end on it again.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/core/GameSoundButton.h"
#include "kit/audio/QuibAudio.h"
#include "presentation/PresentationFixture.h"

namespace game::test {
namespace {

// The sprite covers its whole texture, so its rect has exactly the given width and height, which
// the size check relies on.
std::shared_ptr<eng::Sprite> SpriteOf(int width, int height) {
    return eng::Sprite::Create(std::make_shared<eng::Texture2D>(width, height),
                               {0, 0, static_cast<float>(width), static_cast<float>(height)},
                               {0.5f, 0.5f});
}

// A sound button on a canvas; the kit's signals bound in the game context. Clicks go through the
// trigger signal, which clicks a button without a touch.
class GameSoundButtonTest : public presentation::test::PresentationFixture {
protected:
    GameSoundButtonTest() {
        ioc::InjectionBinder& game = Game().Injection();
        // As singletons the signals are shared: a later GetInstance returns the same object, so a
        // test's dispatch reaches listeners added earlier.
        game.Bind<kit::QuibUIButtonClickSignal>().ToSingleton();
        game.Bind<kit::QuibUIButtonTriggerClickSignal>().ToSingleton();
        game.Bind<kit::QuibSceneLoadingFinishSignal>().ToSingleton();
        game.GetInstance<kit::QuibUIButtonClickSignal>()->AddListener(
            [this](kit::QuibUINormalButton* const&) { ++dispatched; });

        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::UiRect>();
        canvas->AddComponent<eng::Canvas>();
        eng::SceneObject* object = eng::SceneObject::Create("Sound", canvas);
        object->AddComponent<eng::UiRect>();
        eng::SceneObject* icon = eng::SceneObject::Create("Icon", object);
        iconRect = icon->AddComponent<eng::UiRect>();
        eng::Image* image = icon->AddComponent<eng::Image>();
        button = object->AddComponent<GameSoundButton>();
        // Must equal the string that Click dispatches.
        button->SetButtonKey("sound");
        button->_iconImage = image;
        // The two sprites differ in width and height, so a size kept from the previous sprite
        // would show.
        button->_onSprite = SpriteOf(40, 30);
        button->_offSprite = SpriteOf(20, 10);
        // The image and both sprites must be set before this frame, because the tests expect the
        // right icon straight after it.
        engine.RunFrames(1);
    }

    void Click() {
        Game().Injection().GetInstance<kit::QuibUIButtonTriggerClickSignal>()->Dispatch("sound");
    }
    const std::shared_ptr<eng::Sprite>& Shown() const { return button->_iconImage->sprite; }
    const std::shared_ptr<eng::Sprite>& SpriteFor(bool on) const {
        return on ? button->_onSprite : button->_offSprite;
    }

    GameSoundButton* button = nullptr;
    eng::UiRect* iconRect = nullptr;
    int dispatched = 0;
};

TEST_F(GameSoundButtonTest, EachClickFlipsTheSwitchAndTheIconTwoClicksGoBack) {
    const bool first = kit::QuibAudio::IsOn();
    ASSERT_EQ(Shown(), SpriteFor(first));

    Click();
    EXPECT_EQ(kit::QuibAudio::IsOn(), !first);
    EXPECT_EQ(Shown(), SpriteFor(!first));
    const eng::Rect shown = Shown()->GetRect();
    EXPECT_EQ(iconRect->SizeDelta().x, shown.width) << "sized to the sprite";
    EXPECT_EQ(iconRect->SizeDelta().y, shown.height);

    Click();
    EXPECT_EQ(kit::QuibAudio::IsOn(), first);
    EXPECT_EQ(Shown(), SpriteFor(first));
    EXPECT_EQ(dispatched, 0) << "the click reaches no scene or popup";
}

TEST_F(GameSoundButtonTest, ASceneSwitchShowsASwitchChangedElsewhere) {
    const bool first = kit::QuibAudio::IsOn();
    kit::QuibAudio::SetIsOn(!first);
    // Setting the switch directly does not notify the button; it rereads the switch when the
    // loading signal arrives.
    EXPECT_EQ(Shown(), SpriteFor(first)) << "not yet told";
    Game().Injection().GetInstance<kit::QuibSceneLoadingFinishSignal>()->Dispatch();
    EXPECT_EQ(Shown(), SpriteFor(!first));
    kit::QuibAudio::SetIsOn(first);
}

}  // namespace
}  // namespace game::test
