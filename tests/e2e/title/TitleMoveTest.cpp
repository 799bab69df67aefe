// The first run's guided move: each prompt slows the move, then freezes it while the finger shows
// the shape the player traces; the back key quits it, its pause button waits for the shapes, and
// after its prompts it ignores what is not its own end.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "e2e/support/TitleFlowFixture.h"
#include "engine/App.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/anim/AnimClip.h"
#include "engine/anim/Animator.h"
#include "game/contest/dance/DanceControl.h"
#include "game/contest/dance/DrawTip.h"
#include "game/contest/stage/ContestPausePopup.h"
#include "game/intro/IntroControl.h"
#include "game/intro/IntroGuide.h"
#include "kit/core/QuibRoot.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "presentation/sound/SoundManager.h"

namespace e2e {
namespace {

using game::GLDFTUEStepId;

TEST_F(TitleFlow, TheBackKeyInTheMoveQuitsWithTheStepOpenAndTheGymnastIsCleaned) {
    Boot();
    // With role selection already done, Start leads straight to the cinematic and its move.
    Steps().CompleteStep(GLDFTUEStepId::RoleSelect);
    int interrupted = 0;
    // Counting rather than setting a flag lets the check below also catch a quit that raises the
    // signal twice.
    kit::QuibRoot::GetInstance<game::IntroInterruptedSignal>()->AddListener(
        [&interrupted] { ++interrupted; });
    Click(kit::QuibUIButtonID::CoverPage_Start);
    ASSERT_NE(WaitForDance(), nullptr);
    ASSERT_TRUE(RunUntilFrozen()) << "the first prompt waits for the player";
    EXPECT_FALSE(Find<game::IntroControl>()->PhoneText()) << "the cinematic waits on the move";
    engine->PressBack();
    ASSERT_TRUE(engine->RunUntil([] { return eng::App::QuitRequested(); }, 60));
    EXPECT_EQ(interrupted, 1);
    // Back was pressed during a freeze, at scale 0, so the quit itself has to put the clock back
    // to 1.
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(Steps().IsStepCompleted(GLDFTUEStepId::Intro));
    EXPECT_FALSE(console.Contains("EnterScene is Map"));
    // Cleaned with the scene: put away, without the move's controller or its key frames.
    role::QuibRoleEntity* gymnast = Gymnast();
    EXPECT_FALSE(gymnast->Owner()->ActiveSelf());
    EXPECT_EQ(gymnast->Animation()->Animator()->Controller(), nullptr);
    // The animator has lost its controller by now, so the clip is loaded by path to show that no
    // key frame events remain on it.
    EXPECT_TRUE(
        eng::Resources::Load<eng::AnimClip>("contest/anim/swing_dance01")->Events().empty());

    // The next launch resumes at the cinematic.
    Restart();
    ASSERT_TRUE(Title()->FTUEInProgress());
    Click(kit::QuibUIButtonID::CoverPage_Start);
    EXPECT_NE(WaitForDance(), nullptr);
    // Role selection was completed before the first launch, so its popup must not come back; only
    // the intro step is still open.
    EXPECT_EQ(Find<game::RoleSelectPopupControl>(), nullptr);
}

TEST_F(TitleFlow, EachPromptSlowsTheMoveThenFreezesItForTheFingerAndTheSecondBringsTheMessage) {
    ASSERT_NO_FATAL_FAILURE(Replay());
    game::IntroDanceControl* dance = WaitForDance();
    ASSERT_NE(dance, nullptr);
    game::IntroGuide* guide = Find<game::IntroGuide>();
    const auto message = [] {
        return kit::QuibRoot::GetInstance<presentation::SoundManager>()->IsClipPlaying(
            "Sounds/contest/sms_massage_sfx", presentation::SoundLayer::Main);
    };
    // Holds each change of scale once: a run of frames at 0.08 adds a single entry. It starts from
    // the current scale, which the final comparison expects to be 1.
    std::vector<float> scales{eng::Time::TimeScale()};
    bool earlyMessage = false;
    const auto watch = [&] {
        if (scales.back() != eng::Time::TimeScale()) scales.push_back(eng::Time::TimeScale());
        earlyMessage = earlyMessage || message();
    };
    for (const auto& [shape, path] : {std::pair{"l", &guide->m_Path01}, {"z", &guide->m_Path02}}) {
        ASSERT_TRUE(engine->RunUntil(
            [&] {
                // Sampling comes before the test for 0, so the frame that ends the wait is
                // recorded too.
                watch();
                return eng::Time::TimeScale() == 0;
            },
            600));
        ASSERT_TRUE(guide->m_Finger->ActiveSelf()) << shape;
        const eng::Vector3 from = (*path)[0]->GetTransform().Position();
        const eng::Vector3 to = (*path)[1]->GetTransform().Position();
        // The finger may have moved a little already, so up to a fifth of the first segment is
        // allowed: with points 10 units apart, it must be less than 2 from the start.
        EXPECT_LT((guide->m_Finger->GetTransform().Position() - from).Magnitude(),
                  (to - from).Magnitude() * 0.2f)
            << shape << ": the finger starts on its own path";
        Trace(shape);
        // Records the return to 1 right after the trace. After the second shape nothing else
        // samples the scale, so the last entry would be missing without this call.
        watch();
        EXPECT_FALSE(guide->m_Finger->ActiveSelf()) << shape << " traced";
    }
    EXPECT_EQ(scales, (std::vector<float>{1, 0.08f, 0, 1, 0.08f, 0, 1}));
    EXPECT_EQ(dance->SuccessCount(), 2);
    EXPECT_FALSE(earlyMessage) << "the first shape brings no message";
    int frames = 0;
    // The cap of 90 frames ends the loop if the message never plays, and the count then fails the
    // check below.
    while (!message() && frames < 90) {
        engine->RunFrames(1);
        ++frames;
    }
    // 66 frames for 2.2 s means 30 frames a second; one frame either way is accepted.
    EXPECT_NEAR(frames, 66, 1) << "2.2 s after the second shape";
}

TEST_F(TitleFlow, AfterItsPromptsTheMoveIgnoresAKeyFrameAndTheEndsOfLoseAndStandbyClips) {
    ASSERT_NO_FATAL_FAILURE(Replay());
    // Kept as a Ref because completing the move may destroy the object, and the last check tests
    // the reference before using it.
    const eng::Ref<game::IntroDanceControl> dance = WaitForDance();
    ASSERT_TRUE(dance);
    for (const char* shape : {"l", "z"}) {
        ASSERT_TRUE(RunUntilFrozen());
        Trace(shape);
    }
    kit::QBCharacterAnimation* animation = Gymnast()->Animation();
    // Drops earlier output, so the text looked for below can only come from the key frame sent
    // next.
    console.Clear();
    // Sends the key frame by hand instead of waiting for the clip to reach it. Both shapes are
    // traced by now, which makes this one the third.
    EXPECT_TRUE(animation->Animator()->Owner()->SendMessage("AnimationPlay"));
    EXPECT_TRUE(console.Contains(
        "IntroDanceControl->PlayAnimationEvent: key frame 3 has no prompt left, ignored"));
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(Find<game::DrawTip>()->InPlay());

    // Calls the finish callback directly with data that differs only in clip name, so the name
    // alone decides whether the move ends. The frame run after each call gives a delayed end time
    // to show.
    for (const char* clip : {"swing_lose01", "swing_standby"}) {
        animation->m_OnFinishAnimation(
            std::make_shared<kit::QBAnimationData>(clip, "", eng::WrapMode::Once));
        engine->RunFrames(1);
        EXPECT_TRUE(dance->Owner()->ActiveSelf()) << clip << " does not end the move";
    }
    animation->m_OnFinishAnimation(
        std::make_shared<kit::QBAnimationData>("swing_dance01", "", eng::WrapMode::Once));
    // Holds whether the object is gone or merely inactive. No frame is run first, so the end must
    // take effect within the callback.
    EXPECT_FALSE(dance && dance->Owner()->ActiveSelf()) << "the move's own end completes it";
}

TEST_F(TitleFlow, TheMovesPauseButtonOpensThePausePopupExceptWhileAShapeWaits) {
    ASSERT_NO_FATAL_FAILURE(Replay());
    ASSERT_NE(WaitForDance(), nullptr);
    ASSERT_TRUE(RunUntilFrozen());
    Click(game::DanceControl::kPauseKey);
    // Frames still run while the time scale is 0, so a popup that opens a little late would be
    // caught here.
    engine->RunFrames(10);
    EXPECT_EQ(Find<game::ContestPausePopup>(), nullptr) << "frozen for the shape";
    Trace("l");
    Click(game::DanceControl::kPauseKey);
    // The same click works once the shape is traced, which shows that the freeze was what held the
    // button back.
    EXPECT_TRUE(engine->RunUntil([] { return Find<game::ContestPausePopup>(); }, 30));
}

}  // namespace
}  // namespace e2e
