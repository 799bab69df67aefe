// The judges' table in the game: the stage camera's poses and moves through a show, the role's
// idle poses at the type choice, and the rating show with its marks, sounds, speaking judge and
// speech bubbles.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "e2e/support/ContestStageFixture.h"
#include "engine/Random.h"
#include "engine/TapPoint.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/gfx/Material.h"
#include "game/contest/judging/ContestRaterControl.h"
#include "game/core/GameGenericSceneBase.h"
#include "kit/core/QuibRoot.h"
#include "kit/localisation/QuibLocalization.h"
#include "presentation/sound/SoundManager.h"

namespace game::test {
namespace {

// Drives the rater's own routines in a booted contest and judges them by what a player would see
// and hear. A test seeds the speaker draw, hands a routine to RunToEnd and samples the animators,
// camera, marks and bubbles after each frame, because most of these states last only a moment and
// are gone when the routine ends. The static probes look the objects up again on each call, so
// they need BootIntoContest to have succeeded first.
class ContestRater : public ContestStageFixture {
protected:
    // The result is dereferenced unchecked, so this may only be called once the contest scene is
    // up.
    static ContestRaterControl& Rater() {
        return *eng::World::Current().FindObjectOfType<ContestRaterControl>();
    }
    static eng::Behaviour& Host() {
        return *eng::World::Current().FindObjectOfType<GameGenericSceneBase>();
    }
    static eng::Animator* RoleAnimator() { return Gymnast()->Animation()->Animator(); }
    // A missing animator counts as not playing, so a probe made too early reads false instead of
    // crashing. Only layer 0 is asked.
    static bool Plays(eng::Animator* animator, const char* state) {
        return animator && animator->CurrentState(0).IsName(state);
    }
    static eng::Vector3 CameraAt() { return Rater().m_CameraMain->GetTransform().Position(); }
    // Compares positions only, within a thousandth of a unit. A camera at the right place that
    // looks the wrong way still passes, so the pose test checks the direction separately.
    static bool CameraAt(const eng::Ref<eng::SceneObject>& pose) {
        return (CameraAt() - pose->GetTransform().Position()).Magnitude() < 1e-3f;
    }
    static eng::Color Mark(int judge) {
        return Rater()
            .m_RaterStars[static_cast<std::size_t>(judge)]
            ->m_render->GetMaterial()
            ->GetColor(ContestRaterStar::kColorProperty);
    }
    // Null while there is no dialog, which lets the frame callbacks ask for a bubble before the
    // dialog is made and after it is gone.
    static ContestRaterDialogItem* Bubble(int judge) {
        ContestRaterDialogControl* dialog = Rater().m_Dialog.Get();
        return dialog ? dialog->m_DialogArray[static_cast<std::size_t>(judge)].Get() : nullptr;
    }
    // A missing bubble reads as scale 0, the same as one shrunk away, so "greater than 0" means
    // that a bubble can be seen.
    static float BubbleScale(int judge) {
        ContestRaterDialogItem* bubble = Bubble(judge);
        return bubble ? bubble->Owner()->GetTransform().LocalScale().x : 0;
    }
    static bool BubbleActive(int judge) {
        ContestRaterDialogItem* bubble = Bubble(judge);
        return bubble && bubble->Owner()->ActiveSelf();
    }
    // Seeds the engine's streams so that the next speaker drawn is `judge`.
    static void SeedSpeaker(int judge) {
        // Tries seeds 1, 2, 3 and so on until the first draw from the speaker stream gives the
        // wanted judge. There is no upper limit, so a judge that the draw cannot give, such as 4,
        // would loop for ever.
        for (uint32_t seed = 1;; ++seed) {
            eng::Random::SeedStreams(seed);
            if (eng::Random::Stream(ContestRaterControl::kSpeakerStream).Range(0, 4) != judge)
                continue;
            // The trial draw has moved the stream on by one. Seeding again with the same number
            // rewinds it, so the routine's own first draw repeats the one just tested.
            eng::Random::SeedStreams(seed);
            return;
        }
    }
    // Runs `routine` on the scene and steps frames until it ends, calling `frame` after each.
    void RunToEnd(eng::Routine routine, const std::function<void()>& frame, int maxFrames) {
        // The limit counts frames of 1/30 s, so the 30 * 30 passed by the tests is 30 seconds. The
        // callback also runs after the frame in which the routine ends, so the final state is
        // sampled too. A routine that is still running is reported without stopping the test.
        const eng::RoutineHandle handle = Host().StartRoutine(std::move(routine));
        for (int i = 0; i < maxFrames && !handle.IsDone(); ++i) {
            engine->RunFrames(1);
            frame();
        }
        EXPECT_TRUE(handle.IsDone()) << "the routine ends";
    }
    // The sounds of the rating show that start in this frame, in the order checked.
    std::vector<std::string> StartedSounds() {
        static const std::array<const char*, 3> kSounds{ContestRaterControl::kYesSound,
                                                        ContestRaterControl::kNoSound,
                                                        ContestRaterDialogItem::kPopupSound};
        auto* sounds = kit::QuibRoot::GetInstance<presentation::SoundManager>();
        std::vector<std::string> started;
        // Reports a sound only when it plays now and did not at the previous call: a clip heard
        // from frame 10 to frame 20 gives one entry, at frame 10. This needs a call in every
        // frame, and a clip started again while it still sounds is not counted twice.
        for (std::size_t i = 0; i < kSounds.size(); ++i) {
            const bool now = sounds->IsClipPlaying(std::string("Sounds/") + kSounds[i],
                                                   presentation::SoundLayer::Main);
            if (now && !playing_[i]) started.push_back(kSounds[i]);
            playing_[i] = now;
        }
        return started;
    }

    static std::set<std::string> Texts(const std::string& prefix, int count) {
        std::set<std::string> texts;
        // Keys are padded to two digits, so a count of 12 runs from "01" to "12". The result is a
        // set, so two equal texts would make it smaller than the count.
        for (int i = 1; i <= count; ++i)
            texts.insert(
                kit::QuibLocalization::Get(prefix + (i < 10 ? "0" : "") + std::to_string(i)));
        return texts;
    }

private:
    // Whether each sound played at the last call, in the order of kSounds. All start as false, so
    // a sound already playing at the first call counts as started.
    std::array<bool, 3> playing_{};
};

constexpr eng::Color kWhite{1, 1, 1, 1};

// Judge 1 is the speaker and says no, while the answers alternate between yes and no. One run
// therefore covers both marks, both press sounds, the close-up and the losing role.
TEST_F(ContestRater, TheRatingPlaysEachJudgeInTurnAndOnlyTheSpeakingJudgeGetsACut) {
    ASSERT_TRUE(BootIntoContest());
    ContestRaterControl& rater = Rater();
    const ContestRaterStar& star = *rater.m_RaterStars[0];
    const eng::Color green = star.win;
    const eng::Color red = star.fail;
    // The colours are pinned to numbers first, since the mark checks below compare against these
    // same two fields and would prove little if both were equal or white.
    EXPECT_EQ(green, (eng::Color{0, 233 / 255.0f, 88 / 255.0f, 1}));
    EXPECT_EQ(red, (eng::Color{1, 44 / 255.0f, 30 / 255.0f, 1}));
    const std::set<std::string> noTexts = Texts("txt_show_judge_rate_no_", 4);
    // Four distinct texts, and none is its own key. A lookup that merely echoed the key would
    // otherwise match the bubble's text later on.
    ASSERT_EQ(noTexts.size(), 4u);
    EXPECT_FALSE(noTexts.contains("txt_show_judge_rate_no_01")) << "the string table has them";

    // Seeded after the boot and right before the routine, so that draws made while the scene loads
    // cannot use up the chosen one.
    SeedSpeaker(1);
    // Cleared so that the first value above 0 marks the moment the bubble's waiting time starts to
    // count.
    rater.m_WaitTime = 0;
    std::vector<std::string> sounds;
    std::vector<std::array<eng::Color, 4>> marksAtSound;
    std::set<int> answeredAwayFromEnd;  // judges whose answer began away from the table pose
    std::array<bool, 4> answering{};
    std::string bubbleText;
    bool otherBubble = false;
    bool shrunkStaysActive = false;
    bool reacted = false;
    float bubbleAt = -1;
    float waitAt = -1;
    RunToEnd(
        rater.PlayRater({true, false, true, false}),
        [&] {
            // The marks are copied in the frame the sound starts, so entry n of one list belongs
            // to entry n of the other.
            for (const std::string& sound : StartedSounds()) {
                sounds.push_back(sound);
                marksAtSound.push_back({Mark(0), Mark(1), Mark(2), Mark(3)});
            }
            for (int i = 0; i < 4; ++i) {
                eng::Animator* judge = rater.m_NPCControl->m_JudgeArray[i].Get();
                const bool answers = Plays(judge, "yes") || Plays(judge, "no");
                // Only the first frame of an answer counts: answering[i] still holds the previous
                // frame's state here and is updated afterwards. The camera may move during the
                // answer without affecting the result.
                if (answers && !answering[i] && !CameraAt(rater.m_CameraEnd))
                    answeredAwayFromEnd.insert(i);
                answering[i] = answers;
                if (i != 1 && (BubbleScale(i) > 0 || BubbleActive(i))) otherBubble = true;
            }
            // Copied while the bubble is visible, because the dialog no longer exists when the
            // routine is over.
            if (BubbleScale(1) > 0) bubbleText = Bubble(1)->m_TextInfo->text;
            // Both must hold in the same frame: the losing animation alone, or the camera at the
            // role alone, is not enough.
            if (Plays(RoleAnimator(), "score_lose") && CameraAt(rater.m_CameraRaterRole))
                reacted = true;
            if (bubbleAt < 0 && BubbleScale(1) > 0) bubbleAt = eng::Time::GameTime();
            // Looked at only after the bubble has been seen, so a bubble that is active at scale 0
            // just before it grows is not mistaken for one left behind.
            if (bubbleAt >= 0 && Bubble(1) && BubbleScale(1) == 0 &&
                Bubble(1)->Owner()->ActiveSelf())
                shrunkStaysActive = true;
            if (bubbleAt >= 0 && waitAt < 0 && rater.m_WaitTime > 0) waitAt = eng::Time::GameTime();
        },
        30 * 30);

    // The other three answer while the camera stands at the table, so their indices never enter
    // the set.
    EXPECT_EQ(answeredAwayFromEnd, std::set<int>{1}) << "only judge 1's answer is a close-up";
    EXPECT_TRUE(noTexts.contains(bubbleText)) << bubbleText;
    EXPECT_FALSE(otherBubble) << "the others stay hidden and inactive";
    EXPECT_FALSE(shrunkStaysActive) << "a bubble shrunk away is inactive again";
    EXPECT_TRUE(reacted) << "the role loses, seen from the judges";
    // Measured from the first visible bubble to the first counted waiting time. A yes adds 0.3 s
    // to the same half clip, which gives the 0.8 s expected in the bubble test.
    EXPECT_NEAR(waitAt - bubbleAt, 0.5f, 0.05f) << "half the answer's clip, no pause after a no";
    // Judges 0, 2 and 3 give one sound each and judge 1 gives two, since her bubble pops up before
    // she presses.
    EXPECT_EQ(sounds, (std::vector<std::string>{"contest_11_click", "contest/judge_popup",
                                                "contest/judge_press_no", "contest_11_click",
                                                "contest/judge_press_no"}));
    // Must stop the test on a mismatch, since the lines below index five entries.
    ASSERT_EQ(marksAtSound.size(), 5u);
    // Each mark is coloured with its judge's sound, not before.
    EXPECT_EQ(marksAtSound[0], (std::array<eng::Color, 4>{green, kWhite, kWhite, kWhite}));
    EXPECT_EQ(marksAtSound[1], (std::array<eng::Color, 4>{green, kWhite, kWhite, kWhite}));
    EXPECT_EQ(marksAtSound[2], (std::array<eng::Color, 4>{green, red, kWhite, kWhite}));
    EXPECT_EQ(marksAtSound[3], (std::array<eng::Color, 4>{green, red, green, kWhite}));
    EXPECT_EQ(marksAtSound[4], (std::array<eng::Color, 4>{green, red, green, red}));
    EXPECT_TRUE(CameraAt(rater.m_CameraEnd));
    // The bubbles need to be gone only one frame after the routine's end, not in the same frame.
    engine->RunFrames(1);
    EXPECT_FALSE(rater.m_Dialog);
    EXPECT_EQ(eng::World::Current().FindObjectOfType<ContestRaterDialogControl>(), nullptr)
        << "the bubbles are gone";
}

// Runs the rating once per speaker in the same scene, so the dialog must also come up again after
// an earlier rating has removed it.
TEST_F(ContestRater, AShowWithoutStarsGetsFourRedMarksAndANoVerdict) {
    ASSERT_TRUE(BootIntoContest());
    ContestRaterControl& rater = Rater();
    const std::set<std::string> noTexts = Texts("txt_show_judge_rate_no_", 4);
    for (int speaker = 0; speaker < 4; ++speaker) {
        SeedSpeaker(speaker);
        // Fresh for each speaker, so a bubble that never shows leaves an empty text instead of the
        // previous judge's.
        std::string text;
        RunToEnd(
            rater.PlayRater({false, false, false, false}),
            [&] {
                if (BubbleScale(speaker) > 0) text = Bubble(speaker)->m_TextInfo->text;
            },
            30 * 30);
        EXPECT_TRUE(noTexts.contains(text)) << speaker << ": " << text;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Mark(i), rater.m_RaterStars[0]->fail) << i;
    }
}

// Draws from GetTalkInfo directly, without running a show, because the split can only be seen over
// many draws.
TEST_F(ContestRater, AYesVerdictIsMostlyAGreatTextAndOtherwiseAnOkText) {
    ASSERT_TRUE(BootIntoContest());
    const std::set<std::string> great = Texts("txt_show_judge_rate_great_", 12);
    const std::set<std::string> ok = Texts("txt_show_judge_rate_ok_", 5);
    std::set<std::string> seen;
    int greats = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        const std::string text = ContestRaterDialogItem::GetTalkInfo(true);
        // The two sets cover the 12 great and 5 ok texts, so a text from the no list or an
        // untranslated key stops the test at once.
        ASSERT_TRUE(great.contains(text) || ok.contains(text)) << text;
        greats += great.contains(text) ? 1 : 0;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 17u) << "every text comes up";
    // With 2000 draws at 0.7 the share strays by about 0.01 (the root of 0.7 * 0.3 / 2000), so a
    // margin of 0.05 is some five times the usual scatter and the test does not depend on the
    // seed.
    EXPECT_NEAR(greats / static_cast<double>(kDraws), 0.7, 0.05);
}

// Covers the two routines that show a bubble, each left to time out and each ended by a tap. Both
// count in m_WaitTime, so that field tells when the bubble was let go.
TEST_F(ContestRater, ABubbleWaitsForItsTapOrALittleOverItsTime) {
    struct Case {
        const char* what;
        bool speech;
        bool tap;
        float limit;
    };
    const Case cases[] = {
        {"rating, no tap", false, false, ContestRaterControl::kRaterBubbleSeconds},
        {"rating, tap on the bubble", false, true, ContestRaterControl::kRaterBubbleSeconds},
        {"speech, no tap", true, false, ContestRaterControl::kSayBubbleSeconds},
        {"speech, tap beside the bubble", true, true, ContestRaterControl::kSayBubbleSeconds},
    };
    ASSERT_TRUE(BootIntoContest());
    ContestRaterControl& rater = Rater();
    constexpr float kFrame = 1 / 30.0f;
    for (const Case& c : cases) {
        SeedSpeaker(2);
        rater.m_WaitTime = 0;
        bool tapped = false;
        // The three values start at -1, meaning not yet seen, and each is written once, so they
        // keep the first moment.
        float shownAt = -1;
        float waitAt = -1;
        float waitedAtHide = -1;
        std::string said;
        auto routine = c.speech ? rater.PlayJudgeSay("txt_judge_talk_01")
                                : rater.PlayRater({true, true, true, true});
        RunToEnd(
            std::move(routine),
            [&] {
                if (shownAt < 0 && BubbleScale(2) > 0) shownAt = eng::Time::GameTime();
                if (shownAt >= 0 && waitAt < 0 && rater.m_WaitTime > 0)
                    waitAt = eng::Time::GameTime();
                // Read only at exactly full size, so the text is that of the bubble once it has
                // finished growing.
                if (BubbleScale(2) == 1) said = Bubble(2)->m_TextInfo->text;
                // Taps once, a second into the wait, well after the bubble has grown.
                if (c.tap && !tapped && rater.m_WaitTime >= 1) {
                    tapped = true;
                    // A speech is tapped on the mask button and a rating on the bubble itself, so
                    // each way of closing is covered once.
                    const std::string path =
                        c.speech ? eng::PathOf(*rater.m_Dialog->m_MaskButton->Owner())
                                 : eng::PathOf(*Bubble(2)->Owner());
                    // Inside a lambda a failed ASSERT leaves only the lambda. The routine then
                    // runs on to its limit, and the checks after it fail as well.
                    ASSERT_TRUE(engine->TapObject(path)) << c.what;
                }
                // The first frame below full size after the wait began is where the bubble starts
                // to shrink, and the counter then shows how long it really waited.
                if (waitAt >= 0 && waitedAtHide < 0 && BubbleScale(2) < 1)
                    waitedAtHide = rater.m_WaitTime;
            },
            30 * 30);
        if (c.tap) {
            EXPECT_GT(waitedAtHide, 0) << c.what;
            // The tap is sent when the counter first reaches 1, at most one frame late, so four
            // frames, or 1.13 s, leave room for it to be handled.
            EXPECT_LT(waitedAtHide, 1 + 4 * kFrame) << c.what << ": ends at the tap";
        } else {
            // The wait must pass its limit and stop within two frames of it, about 0.07 s.
            EXPECT_GT(waitedAtHide, c.limit) << c.what;
            EXPECT_LT(waitedAtHide, c.limit + 2 * kFrame) << c.what;
        }
        // A yes: half the answer's clip, then 0.3 s; a speech: the bubble's 0.2 s.
        EXPECT_NEAR(waitAt - shownAt, c.speech ? 0.2f : 0.8f, 0.05f) << c.what;
        if (c.speech) {
            // Although this looks like a key of the string table, PlayJudgeSay shows it unchanged,
            // so the caller has to pass text that is ready to read.
            EXPECT_EQ(said, "txt_judge_talk_01") << "the given text as it is";
            // Unlike the rating, which ends at the table pose, a speech leaves the camera where it
            // is, and the caller has to move it back.
            EXPECT_TRUE(CameraAt(rater.m_RaterCameraArray[2])) << "the camera stays at her";
        }
    }
}

TEST_F(ContestRater, APausedGameKeepsTheBubbleUntilItIsTapped) {
    ASSERT_TRUE(BootIntoContest());
    ContestRaterControl& rater = Rater();
    SeedSpeaker(0);
    const eng::RoutineHandle say = Host().StartRoutine(rater.PlayJudgeSay("paused"));
    ASSERT_TRUE(engine->RunUntil([&] { return rater.m_WaitTime > 0.5f; }, 300));
    eng::Time::SetTimeScale(0);
    // Frames go by but game time does not, so the bubble's waiting time stands still and cannot
    // run out.
    engine->RunSeconds(10);
    EXPECT_EQ(BubbleScale(0), 1);
    ASSERT_TRUE(engine->TapObject(eng::PathOf(*Bubble(0)->Owner())));
    // The tap is taken in while the game is paused. The routine is required to end only after time
    // runs again.
    EXPECT_TRUE(rater.m_OnSayClick);
    eng::Time::SetTimeScale(1);
    ASSERT_TRUE(engine->RunUntil([&] { return say.IsDone(); }, 30));
}

TEST_F(ContestRater, TheCameraTakesEachStepsPoseAndGlidesInItsTime) {
    ASSERT_TRUE(BootIntoContest());
    ContestRaterControl& rater = Rater();
    struct Case {
        const char* what;
        std::function<void()> place;
        eng::Ref<eng::SceneObject> pose;
    };
    const Case poses[] = {
        {"step", [&] { rater.SetCameraStep(); }, rater.m_CameraStep},
        {"type", [&] { rater.SetCameraType(); }, rater.m_CameraType},
        {"judge 3", [&] { rater.RaterMoveIn(3); }, rater.m_RaterCameraArray[3]},
        {"role", [&] { rater.RaterCameraRole(); }, rater.m_CameraRaterRole},
        {"table", [&] { rater.RaterCameraDefault(); }, rater.m_CameraEnd},
    };
    // The table pose comes last on purpose: the first glide below starts from wherever this loop
    // leaves the camera.
    for (const Case& c : poses) {
        c.place();
        EXPECT_TRUE(CameraAt(c.pose)) << c.what;
        const eng::Vector3 forward{0, 0, 1};
        // Compares the direction each rotation looks in, not the quaternions, since a quaternion
        // and its negative are the same rotation. A roll around that direction would not show.
        const eng::Vector3 looks = rater.m_CameraMain->GetTransform().Rotation() * forward;
        const eng::Vector3 want = c.pose->GetTransform().Rotation() * forward;
        EXPECT_NEAR((looks - want).Magnitude(), 0, 1e-4f) << c.what;
    }

    struct Move {
        const char* what;
        std::function<eng::Routine()> start;
        eng::Ref<eng::SceneObject> from;  // placed at once; none: from where it is
        eng::Ref<eng::SceneObject> to;
        float seconds;
    };
    int arrived = 0;
    // The order matters. The first move leaves the table for judge 2 and the second returns from
    // her; run alone, the second would start at its goal and fail the halfway check.
    const Move moves[] = {
        {"in to judge 2", [&] { return rater.RaterCameraMoveIn(2); }, nullptr,
         rater.m_RaterCameraArray[2], 0.5f},
        {"back to the table", [&] { return rater.RaterCameraMoveBack(); }, nullptr,
         rater.m_CameraEnd, 0.5f},
        {"elimination", [&] { return rater.InitEliminationPosition(); }, rater.m_EliminationStart,
         rater.m_EliminationEnd, 0.3f},
        {"before the dance", [&] { return rater.PlayDanceReady([&] { ++arrived; }); },
         rater.m_DanceStart, rater.m_CameraDefault, 2},
    };
    for (const Move& m : moves) {
        // Read before the routine starts, because a move with a start pose places the camera at
        // once.
        const eng::Vector3 start = CameraAt();
        const float began = eng::Time::GameTime();
        const eng::RoutineHandle handle = Host().StartRoutine(m.start());
        // No frame has been stepped since the start, so the start pose must be taken in the
        // routine's first step, or the old view would flash up for a frame.
        const bool placed = m.from ? CameraAt(m.from) : (CameraAt() - start).Magnitude() < 1e-4f;
        EXPECT_TRUE(placed) << m.what << ": starts at its pose, or where the camera was";
        // Halfway, for example 0.25 s into a glide of 0.5 s, the camera must still be on its way.
        // A jump straight to the goal fails here.
        engine->RunSeconds(m.seconds / 2);
        EXPECT_FALSE(CameraAt(m.to)) << m.what;
        EXPECT_FALSE(handle.IsDone()) << m.what;
        ASSERT_TRUE(engine->RunUntil([&] { return handle.IsDone(); }, 120)) << m.what;
        EXPECT_NEAR(eng::Time::GameTime() - began, m.seconds, 2 / 30.0f) << m.what;
        EXPECT_TRUE(CameraAt(m.to)) << m.what;
    }
    EXPECT_EQ(arrived, 1) << "the dance starts when the camera has arrived";
}

TEST_F(ContestRater, TheTypeChoiceShowsTheRoleStandingByWithoutRestartingHerStandby) {
    ASSERT_TRUE(BootIntoContest());
    ContestRaterControl& rater = Rater();
    // Hidden in another controller, as after the move choice's preview.
    Gymnast()->Owner()->SetActive(true);
    Gymnast()->Animation()->SetAnimatorController("animator_contest_step");
    Gymnast()->Owner()->SetActive(false);
    rater.SetCameraType();
    EXPECT_TRUE(Gymnast()->Owner()->ActiveSelf());
    engine->RunFrames(1);
    EXPECT_TRUE(Plays(RoleAnimator(), "admission_standby"));
    engine->RunSeconds(0.5f);
    // Playing on can only raise this value, while a restart would bring it back to nearly 0 by the
    // next frame.
    const float played = RoleAnimator()->CurrentState(0).normalizedTime;
    rater.SetCameraType();
    engine->RunFrames(1);
    EXPECT_TRUE(Plays(RoleAnimator(), "admission_standby"));
    EXPECT_GT(RoleAnimator()->CurrentState(0).normalizedTime, played) << "not restarted";
}

// Follows the loop by the animator's states, since the waits between the poses are random and only
// their bounds can be checked.
TEST_F(ContestRater, OneIdlePoseLoopRunsUntilItIsStopped) {
    ASSERT_TRUE(BootIntoContest());
    ContestRaterControl& rater = Rater();
    rater.SetCameraType();
    rater.PlayRolePose();
    const eng::RoutineHandle first = rater.rolePoseRoutine_;
    rater.PlayRolePose();
    // A second call while the loop runs keeps the same handle; two loops would pull the role in
    // and out of her pose at odd times.
    EXPECT_EQ(rater.rolePoseRoutine_, first) << "one routine";

    std::vector<std::string> poses;
    std::string last = "admission_standby";
    const auto watch = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            engine->RunFrames(1);
            for (const char* state : {"standby_to_pose", "pose_to_standby"})
                if (Plays(RoleAnimator(), state) && last != state) {
                    poses.push_back(state);
                    last = state;
                }
        }
    };
    watch(7.9f);
    EXPECT_TRUE(poses.empty()) << "the first pose comes after 8 s at the earliest";
    // 7.9 s and 9.2 s make 17.1 s, just past the latest moment for the first pose.
    watch(9.2f);
    ASSERT_FALSE(poses.empty()) << "and by 17 s";
    EXPECT_EQ(poses[0], "standby_to_pose");
    watch(12.1f);
    ASSERT_GE(poses.size(), 2u);
    EXPECT_EQ(poses[1], "pose_to_standby");

    rater.StopRolePose();
    EXPECT_TRUE(rater.rolePoseRoutine_.IsEmpty());
    EXPECT_TRUE(first.IsDone());
    const std::size_t stopped = poses.size();
    // Longer than the 17 s in which a running loop must have shown a pose, so silence here means
    // that it has stopped.
    watch(30);
    EXPECT_EQ(poses.size(), stopped) << "no pose after the stop";
    // A second stop finds no routine and must leave the next start working.
    rater.StopRolePose();
    rater.PlayRolePose();
    EXPECT_FALSE(rater.rolePoseRoutine_.IsDone());
    EXPECT_FALSE(rater.rolePoseRoutine_ == first) << "a new routine";
}

}  // namespace
}  // namespace game::test
