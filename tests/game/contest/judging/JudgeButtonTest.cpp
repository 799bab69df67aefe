// The contest's judge button in the game: locked behind a rewarded video, its first use once
// unlocked counts the UseRV bonus, once per button.
#include <gtest/gtest.h>

#include <string>

#include "e2e/support/ContestStageFixture.h"
#include "engine/TapPoint.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "game/contest/judging/JudgeButtonControl.h"
#include "game/contest/moves/ContestStepControl.h"

namespace game::test {
namespace {

// Taps are sent through the engine by object path, so they meet the lock or the button as a
// player's tap would. Results are read from the click counter, fed by the handler that Make adds,
// and from the number of console lines about the bonus and the video. Those numbers are totals
// over one test, so later checks expect sums and not fresh values.
class JudgeButton : public ContestStageFixture {
protected:
    // A judge button on the canvas, with a lock control among its children when `locked`.
    JudgeButtonControl* Make(const std::string& name, bool locked) {
        eng::SceneObject* object = eng::SceneObject::Create(name, Canvas());
        object->AddComponent<eng::UiRect>()->SetSizeDelta({160, 80});
        object->AddComponent<eng::Image>();
        if (locked) {
            // The lock and its two labels are in place before the button component is added below,
            // so the button finds them when it looks for its lock.
            auto* lock =
                eng::SceneObject::Create("Lock", object)->AddComponent<ButtonStateControl>();
            lock->m_GetFreeLabel = eng::SceneObject::Create("GetFree", lock->Owner());
            lock->m_LockLabel = eng::SceneObject::Create("Locked", lock->Owner());
        }
        auto* button = object->AddComponent<JudgeButtonControl>();
        // The handler counts into the fixture, so buttons made one after the other in a test add
        // to the same number.
        button->AddClickHandler([this](kit::QuibUINormalButton&) { ++clicks; });
        engine->RunFrames(1);
        return button;
    }
    // The result says whether the tap could be made, not whether a click followed: on a locked
    // button it is true while `clicks` stays 0.
    [[nodiscard]] bool Tap(const JudgeButtonControl& button) {
        return engine->TapObject(eng::PathOf(*button.Owner()));
    }
    int Bonuses() const { return Lines(eng::LogKind::Log, "ReachBonusFlag : UseRV"); }
    // A tap that ends at the lock is recognised by this error line, so an error in the console is
    // expected here.
    int VideoAsks() const { return Lines(eng::LogKind::Error, "TryUnlock m_LabelState is"); }

    int clicks = 0;
};

TEST_F(JudgeButton, ALockedButtonAsksForTheVideoThenCountsItsFirstUseOnce) {
    ASSERT_TRUE(BootIntoContest());
    JudgeButtonControl* button = Make("JudgeButton", true);
    ASSERT_NE(button->StateControl(), nullptr);
    EXPECT_EQ(button->GetButtonStateData().itemId, "JudgeButton");
    EXPECT_EQ(button->GetButtonStateData().lockType, kit::QuibLockType::RV);
    EXPECT_FALSE(button->StateControl()->IsPurchased());

    ASSERT_TRUE(Tap(*button));
    EXPECT_EQ(VideoAsks(), 1) << "the tap goes to the lock";
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Bonuses(), 0);

    // The video has been watched: the button clicks once by itself and counts the bonus.
    button->StateControl()->OnRvReleased();
    EXPECT_TRUE(button->StateControl()->IsPurchased());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Bonuses(), 1);
    EXPECT_TRUE(button->IsUsedRv());

    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Tap(*button));
    // One click came from the release and two from the loop: 1 + 2 = 3.
    EXPECT_EQ(clicks, 3) << "later taps click normally";
    EXPECT_EQ(Bonuses(), 1) << "without counting again";
    EXPECT_EQ(VideoAsks(), 1);

    // A new button (the scene entered again) counts again at its first unlocked use.
    eng::SceneObject::Destroy(button->Owner());
    // The old object has to be gone first, because the new one takes the same name and Tap finds
    // its target by path.
    engine->RunFrames(1);
    JudgeButtonControl* again = Make("JudgeButton", true);
    // The new button never got a release of its own, so the unlocked state must be kept outside
    // the button object.
    EXPECT_TRUE(again->StateControl()->IsPurchased()) << "still unlocked in this group";
    ASSERT_TRUE(Tap(*again));
    EXPECT_EQ(Bonuses(), 2);
}

TEST_F(JudgeButton, WithoutALockControlItIsAPlainButtonThatCountsNothing) {
    ASSERT_TRUE(BootIntoContest());
    JudgeButtonControl* button = Make("PlainJudgeButton", false);
    EXPECT_EQ(button->StateControl(), nullptr);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Tap(*button));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Bonuses(), 0);
    EXPECT_EQ(VideoAsks(), 0);
}

TEST_F(JudgeButton, TheMoveChoiceHoldsOneLockedBehindAVideo) {
    ASSERT_TRUE(BootIntoContest());
    ContestStepControl* choice = ContestStepControl::Create(Canvas());
    ASSERT_NE(choice, nullptr);
    engine->RunFrames(2);
    auto* button = choice->Owner()->GetComponentInChildren<JudgeButtonControl>(true);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->StateControl(), nullptr);
    // This button comes with the move choice and not from Make, so no handler is attached and
    // `clicks` says nothing in this test.
    EXPECT_EQ(button->StateControl()->StateData().itemId, "JudgeButton");
    EXPECT_FALSE(button->StateControl()->IsPurchased());
    ASSERT_TRUE(Tap(*button));
    EXPECT_EQ(VideoAsks(), 1);
    EXPECT_EQ(Bonuses(), 0);
}

}  // namespace
}  // namespace game::test
