// The rate-us popup's answers to the rate-us service, and the pulsing guide circle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "game/core/flows/PopupFixture.h"
#include "game/core/title/GameRateUsPopup.h"
#include "game/core/title/GuideCircle.h"
#include "kit/core/KitSignals.h"
#include "kit/core/QuibRoot.h"

namespace game::test {
namespace {

using kernel::RateUsDialogResult;

// One call of DialogResultEvent with its arguments in order. The defaulted comparison lets whole
// lists of answers be compared at once.
struct Answer {
    RateUsDialogResult result;
    bool never;
    bool userAction;
    bool operator==(const Answer&) const = default;
};

// Stands in for the rate-us service and keeps what the popup reports. The never mark only ever
// goes from false to true: a later answer without it doesn't take it back, which the test with two
// presses relies on.
class RecordingRateUs final : public kernel::IRateUsService {
public:
    bool SmallSatisfactionPointReached() override { return false; }
    bool LargeSatisfactionPointReached() override { return false; }
    bool ShouldShowRateUs() override { return !never; }
    void Show(bool) override {}
    void DialogResultEvent(RateUsDialogResult result, bool neverAgain, bool userAction) override {
        answers.push_back({result, neverAgain, userAction});
        never = never || neverAgain;
    }
    void SetActive(bool value) override { active = value; }

    std::vector<Answer> answers;
    bool never = false;
    bool active = true;
};

class RateUsPopup : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // The service is bound before the popup is made, so the popup is given this recorder.
        Main()
            .Injection()
            .Bind<kernel::IRateUsService>()
            .ToValue(static_cast<kernel::IRateUsService*>(&service))
            .CrossContext();
        // Counts the kit's closed signal, apart from the popup's own onClose action, so that a
        // popup that sends either one twice is noticed.
        kit::QuibRoot::GetInstance<kit::QuibPopupClosedSignal>()->AddListener(
            [this](const std::string&) { ++closed; }, this);
        popup = Make<GameRateUsPopup>(GameRateUsPopup::ASSET_PATH);
        ASSERT_NE(popup, nullptr);
        popup->onClose = [this] { ++closeActions; };
        engine.RunSeconds(1);
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to leave the signal before the fixture is
        // gone.
        kit::QuibRoot::GetInstance<kit::QuibPopupClosedSignal>()->RemoveListeners(this);
        PopupFixture::TearDown();
    }
    // A failed ASSERT ends only this helper, not the test that called it; the test is marked as
    // failed but runs on.
    void Press(const char* key) {
        ASSERT_TRUE(Click(*popup->Owner(), key)) << key;
        engine.RunSeconds(1);
    }
    // A popup in its closing animation counts as closed, even though its object still exists.
    bool Open() const { return popup && !popup->IsClosing(); }
    bool Ticked() const { return popup->m_AskTrue->ActiveSelf(); }

    RecordingRateUs service;
    GameRateUsPopup* popup = nullptr;
    int closed = 0;
    int closeActions = 0;
};

// The tick itself is an answer: each press reports Close with the new state of the tick as never,
// and switches the service off or on to match. The recorder's mark goes false || true = true, then
// true || false = true.
TEST_F(RateUsPopup, AskMeTwiceTicksThenUnticksAndLeavesTheNeverMark) {
    EXPECT_FALSE(Ticked());
    Press("AskMe");
    EXPECT_TRUE(Ticked());
    EXPECT_FALSE(service.active);
    Press("AskMe");
    EXPECT_FALSE(Ticked());
    EXPECT_TRUE(service.active) << "the service ends switched on";
    EXPECT_EQ(service.answers, (std::vector<Answer>{{RateUsDialogResult::Close, true, false},
                                                    {RateUsDialogResult::Close, false, false}}));
    EXPECT_TRUE(service.never) << "the first press's mark stays";
    EXPECT_TRUE(Open());
}

TEST_F(RateUsPopup, LaterWithTheTickAnswersNeverAndCloses) {
    Press("AskMe");
    Press("Later");
    // Only the last answer is compared, because pressing AskMe has already recorded one.
    EXPECT_EQ(service.answers.back(), (Answer{RateUsDialogResult::Close, true, false}));
    EXPECT_EQ(closeActions, 1);
}

// Rating reports never = true, as there is nothing left to ask, but leaves closing to the player.
TEST_F(RateUsPopup, RateNowAnswersRateAndStaysOpen) {
    Press("RateNow");
    EXPECT_EQ(service.answers, (std::vector<Answer>{{RateUsDialogResult::Rate, true, false}}));
    EXPECT_TRUE(Open());
    EXPECT_EQ(closeActions, 0);
}

TEST_F(RateUsPopup, TheCloseButtonClosesOnceWithoutAnAnswer) {
    ASSERT_TRUE(Click(*popup->Owner(), kit::QuibUIButtonID::Popup_Close));
    // Two frames later the popup is still closing, so the second click falls into its closing
    // time. That click's result is not checked, as only the counts matter: one action, one signal
    // and no answer.
    engine.RunFrames(2);
    Click(*popup->Owner(), kit::QuibUIButtonID::Popup_Close);
    engine.RunSeconds(1);
    EXPECT_EQ(closeActions, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(service.answers.empty());
}

class GuideCircleTest : public PopupFixture {
protected:
    ~GuideCircleTest() override { eng::Time::SetTimeScale(1); }
    // The object is inactive while its components are added and set, so the pulse starts with the
    // given time and end scale when it is activated. `image` then belongs to the circle made last.
    GuideCircle* MakeCircle(float time, eng::Vector3 endScale = {1, 1, 1}) {
        eng::SceneObject* object = eng::SceneObject::Create("Ring", ui.Get());
        object->SetActive(false);
        image = object->AddComponent<eng::Image>();
        auto* circle = object->AddComponent<GuideCircle>();
        circle->m_time = time;
        circle->EndScale = endScale;
        object->SetActive(true);
        return circle;
    }
    float Alpha() const { return image->color.a; }

    eng::Image* image = nullptr;
};

// Pulses of 0.5 s start over at about 0.5, 1.0 and 1.5 s, so a window of 1.6 s holds three
// restarts and ends well before the fourth at 2.0 s.
TEST_F(GuideCircleTest, FadesOverHalfASecondOfRealTimeAndPulsesOnWhileTheGameIsPaused) {
    eng::Time::SetTimeScale(0);
    GuideCircle* circle = MakeCircle(0.5f);
    engine.RunFrames(1);
    EXPECT_LT(Alpha(), 1) << "the first frame already counts";
    float lowest = 1;
    int rises = 0;
    float last = Alpha();
    const float start = eng::Time::UnscaledTime();
    while (eng::Time::UnscaledTime() - start < 1.6f) {
        engine.RunFrames(1);
        lowest = std::min(lowest, Alpha());
        // Alpha falls within a pulse, so a rise of more than 0.5 between two frames can only be
        // the jump back to the start of a new one.
        if (Alpha() > last + 0.5f) ++rises;
        last = Alpha();
        // The end scale here equals the start scale, so only the alpha may change.
        EXPECT_FLOAT_EQ(circle->GetTransform().LocalScale().x, 1);
    }
    EXPECT_FLOAT_EQ(lowest, 0);
    EXPECT_EQ(rises, 3) << "a new pulse every half second";
}

// A pulse repeats, so one of no length has to wait for a frame before it starts over; otherwise it
// would repeat forever within one frame and RunFrames would not return.
TEST_F(GuideCircleTest, APulseOfNoLengthShowsTheEndAlphaAndTakesAFrame) {
    for (const float time : {0.0f, -1.0f}) {
        GuideCircle* circle = MakeCircle(time);
        engine.RunFrames(3);
        EXPECT_FLOAT_EQ(Alpha(), 0) << time;
        eng::SceneObject::Destroy(circle->Owner());
    }
}

TEST_F(GuideCircleTest, DeactivationPutsTheStartScaleBackAndReactivationStartsAnew) {
    GuideCircle* circle = MakeCircle(0.5f, {2, 2, 2});
    // Half of the 0.5 s pulse, by which time the scale is on its way from 1 to 2.
    engine.RunSeconds(0.25f);
    EXPECT_GT(circle->GetTransform().LocalScale().x, 1.2f);
    circle->Owner()->SetActive(false);
    EXPECT_FLOAT_EQ(circle->GetTransform().LocalScale().x, 1);
    // Longer than the 0.25 s that was left of the pulse, so a tween still running would have moved
    // the scale by now.
    engine.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(circle->GetTransform().LocalScale().x, 1) << "its tweens are stopped";
    circle->Owner()->SetActive(true);
    engine.RunFrames(1);
    // A pulse carried on from the middle would be more faded than this; above 0.8 after one frame
    // means it began again.
    EXPECT_GT(Alpha(), 0.8f) << "a new pulse";
}

}  // namespace
}  // namespace game::test
