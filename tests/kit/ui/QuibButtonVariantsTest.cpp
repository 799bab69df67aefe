// The ready-made buttons: the pulse in bouts, the sound switch, the start button's way to the
// map and the reset button that never shows.
#include <gtest/gtest.h>

#include "engine/gfx/Sprite.h"
#include "kit/audio/QuibAudio.h"
#include "kit/main/QuibMainController.h"
#include "kit/ui/ButtonFixture.h"
#include "kit/ui/QuibResetButton.h"
#include "kit/ui/QuibScoundButton.h"
#include "kit/ui/QuibStartButton.h"
#include "kit/ui/QuibUITweenScaleButton.h"

namespace kit::test {
namespace {

using Variants = ButtonFixture;

// Reads x alone, which stands for the whole scale as long as the button scales evenly.
float ScaleOf(const QuibUINormalButton& button) {
    return button.Owner()->GetTransform().LocalScale().x;
}

TEST_F(Variants, ThePulseRunsInBoutsOfSixLegsWithFourSecondRests) {
    auto* button = Make<QuibUITweenScaleButton>();
    button->pingpongTime = 1;  // replaced by the bout leg at start
    engine.RunFrames(1);
    EXPECT_TRUE(button->isTweenScaleing());
    EXPECT_FLOAT_EQ(button->pingpongTime, 0.33f);
    engine.RunSeconds(0.33f);
    EXPECT_NEAR(ScaleOf(*button), 1.1f, 0.01f);
    // With the leg before, this makes six legs, 6 * 0.33 = 1.98 s. An even number of legs ends
    // back at scale 1, and the extra 0.05 s steps into the rest.
    engine.RunSeconds(0.33f * 5 + 0.05f);
    EXPECT_FLOAT_EQ(ScaleOf(*button), 1.0f);
    engine.RunSeconds(3.8f);  // resting
    EXPECT_FLOAT_EQ(ScaleOf(*button), 1.0f);
    // The rest has used 0.05 + 3.8 = 3.85 s so far. Another 0.2 s passes the four seconds, and
    // 0.33 s more brings the new bout close to its peak.
    engine.RunSeconds(0.2f + 0.33f);
    EXPECT_GT(ScaleOf(*button), 1.05f);  // the next bout

    // A press ends the pulse and restores the starting scale at once, without a frame in between.
    button->OnPointerDown({});
    EXPECT_FALSE(button->isTweenScaleing());
    EXPECT_EQ(button->Owner()->GetTransform().LocalScale(), button->scaleRange.From());
    button->PlayTweenScale();  // a caller's start while pressed
    button->StopTweenScale();
    EXPECT_EQ(button->Owner()->GetTransform().LocalScale(), button->scaleRange.From());
}

TEST_F(Variants, WithoutIntervalsThePulseNeverRests) {
    eng::SceneObject* object = eng::SceneObject::Create("Pulse", Canvas());
    // The object stays inactive while the fields are set, so the button starts with these values
    // and not with its defaults.
    object->SetActive(false);
    auto* button = object->AddComponent<QuibUITweenScaleButton>();
    button->isIntervalScale = false;
    button->pingpongTime = 0.5f;
    object->SetActive(true);
    // Well past where a bout would rest, it is still between its ends mid leg.
    engine.RunSeconds(10.25f);
    // 10.25 s are 20.5 legs of 0.5 s, so the scale is about halfway, near 1.05. With bouts, one
    // cycle would take 1.98 + 4 = 5.98 s, and 4.27 s into the second cycle the button would be
    // resting at 1.
    EXPECT_GT(ScaleOf(*button), 1.01f);
    EXPECT_LT(ScaleOf(*button), 1.09f);
}

TEST_F(Variants, TheSoundButtonFlipsTheSwitchAndShowsItWithoutAClick) {
    auto* button = Make<QuibScoundButton>();
    button->OnSprite = std::make_shared<eng::Sprite>();
    button->OffSprite = std::make_shared<eng::Sprite>();
    engine.RunFrames(1);
    // The switch belongs to QuibAudio and not to the button, so the test takes it as it finds it
    // and the second click puts it back.
    const bool before = QuibAudio::IsOn();
    button->OnPointerClick({});
    EXPECT_EQ(QuibAudio::IsOn(), !before);
    EXPECT_EQ(button->MainImage()->sprite, before ? button->OffSprite : button->OnSprite);
    button->OnPointerClick({});
    EXPECT_EQ(QuibAudio::IsOn(), before);
    EXPECT_EQ(button->MainImage()->sprite, before ? button->OnSprite : button->OffSprite);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(Variants, TheStartButtonLeadsToTheMapEvenMidPopIn) {
    auto* button = Make<QuibStartButton>();
    button->Show();
    // The repeated Show must leave the pop-in working: 0.2 s later the button is still under its
    // full size.
    button->Show();
    engine.RunSeconds(0.2f);
    EXPECT_LT(ScaleOf(*button), 1.0f);
    // A click in the middle of the pop-in sets the full scale at once, and RunSwitch then carries
    // the scene change through.
    button->OnPointerClick({});
    EXPECT_FLOAT_EQ(ScaleOf(*button), 1.0f);
    ASSERT_TRUE(RunSwitch());
    EXPECT_EQ(ActiveScene(), "Map");
    EXPECT_TRUE(clicked.empty());
}

TEST_F(Variants, TheStartButtonSpringsInPastItsSizeAndBackThenPulses) {
    auto* button = Make<QuibStartButton>();
    button->Show();
    // An undershoot counts only after the overshoot has been seen. Otherwise the small scale at
    // the beginning of the pop-in would already satisfy it.
    bool above = false, backUnder = false;
    for (int frame = 0; frame < 24; ++frame) {
        engine.RunFrames(1);
        above = above || ScaleOf(*button) > 1.05f;
        backUnder = backUnder || (above && ScaleOf(*button) < 0.95f);
    }
    EXPECT_TRUE(above);
    EXPECT_TRUE(backUnder);
    engine.RunSeconds(0.5f);
    EXPECT_GT(ScaleOf(*button), 1.0f);  // the pulse towards 1.1 has begun
    EXPECT_LE(ScaleOf(*button), 1.1f);
}

TEST_F(Variants, TheResetButtonIsInactiveFromRegistrationOn) {
    auto* button = Make<QuibResetButton>();
    // No frame has run since Make, so the button must have switched its object off while it was
    // being added.
    EXPECT_FALSE(button->Owner()->ActiveSelf());
}

}  // namespace
}  // namespace kit::test
