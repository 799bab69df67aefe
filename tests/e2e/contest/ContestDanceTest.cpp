// The show's dance in the game, the test standing in for the scene flow: the dance view is shown
// and set up, poses for the picture, goes back to standby and dances the chosen moves after the
// countdown, while the player traces the prompted shapes with a finger or lets a prompt run out.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/support/ContestPrompts.h"
#include "e2e/support/ContestStageFixture.h"
#include "engine/Random.h"
#include "engine/TapPoint.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/gfx/Camera.h"
#include "game/contest/dance/DanceControl.h"
#include "game/contest/dance/DrawSignals.h"
#include "game/contest/moves/ContestStepConfigData.h"
#include "game/contest/stage/ContestEffect.h"
#include "game/contest/stage/ContestPausePopup.h"
#include "game/core/rules/GLDContestUnit.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "kit/base/QuibRandomIdGenerator.h"
#include "kit/main/QuibMainController.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game::test {
namespace {

// The tests set up the dance view in the order the scene flow would, start it with Play and then
// run frames until a prompt opens or the dance ends. Listeners on the draw signals record prompts,
// misses and successes, and a hook on the role records its animation requests. Prompts are
// answered by tracing the shapes of the last recorded id, or missed by letting time run. The
// records are not cleared during a show, so prompt n means the nth since the start.
class ContestDance : public ContestStageFixture {
protected:
    ContestDance() {
        DrawSignals::PlayDrawSingal().AddListener(
            [this](const int32_t& id) { prompts.push_back(id); }, this);
        DrawSignals::DrawEnable().AddListener([this](const bool& on) { enables.push_back(on); },
                                              this);
        DrawSignals::DrawMiss().AddListener([this] { ++misses; }, this);
        DrawSignals::DrawSuccess().AddListener(
            [this](const eng::Vector3&, const bool&) { ++successes; }, this);
    }
    ~ContestDance() override {
        // Each listener captures this, so all four are removed before the members they write to
        // are destroyed.
        DrawSignals::PlayDrawSingal().RemoveListeners(this);
        DrawSignals::DrawEnable().RemoveListeners(this);
        DrawSignals::DrawMiss().RemoveListeners(this);
        DrawSignals::DrawSuccess().RemoveListeners(this);
    }

    // Boots, chooses the moves of the type, shows the dance view and calls Init, as the scene
    // flow does. Past the first show unless told, so that a prompt's window runs out.
    DanceControl* ShowView(ContestType type, const std::vector<int>& moves, bool firstShow) {
        if (!BootIntoContest()) return nullptr;
        if (!firstShow) Rules().FTUEUnit().CompleteStep(GLDFTUEStepId::Contest);
        const ContestStepConfigData table;
        Data().contestType = type;
        // The table's answer is dereferenced unchecked, so each move passed in has to exist for
        // the type.
        for (const int move : moves) Data().stepDataList.push_back(*table.GetStepData(type, move));
        // The search includes inactive objects, because the view is switched on only a few lines
        // below.
        dance = eng::World::Current().FindObjectOfType<DanceControl>(true);
        if (!dance) return nullptr;
        // The parent is set before Init, which puts the show's interface under it.
        dance->m_UIParent = Canvas();
        dance->Owner()->SetActive(true);
        dance->Init();
        return dance.Get();
    }
    // Then the pose picture's pose, back to standby and the key frames put on.
    DanceControl* SetUpShow(ContestType type, const std::vector<int>& moves,
                            bool firstShow = false) {
        if (!ShowView(type, moves, firstShow)) return nullptr;
        // Called before the animation hook is set, so the requests for the pose and for standby do
        // not appear in the records.
        dance->SetStateScreenShot();
        dance->ShotClear();
        dance->AddClipEvent();
        // Every request the role plays, its start point, and where the role was when it came
        // (the request's state starts at the next update).
        Gymnast()->Animation()->m_OnPlayAnimation =
            [this](const kit::QBCharacterAnimation::Request& request) {
                // The three lists grow together: entry i of each describes the same request.
                // Without the hook being set this late, played[0] would not be the first dance
                // clip.
                played.push_back(request->AnimName);
                starts.push_back(request->normalizedTime);
                before.push_back(
                    Gymnast()->Animation()->Animator()->CurrentState(0).normalizedTime);
            };
        return dance.Get();
    }

    bool Danced() const {
        for (const ContestSceneStep step : steps)
            if (step == ContestSceneStep::Dance) return true;
        return false;
    }
    // Runs until prompt n (counted from 1) opens or the dance ends; whether the prompt opened.
    bool RunUntilPrompt(size_t n) {
        // Also stops when the dance is over, so a prompt that never opens fails at once and does
        // not use up the whole limit.
        engine->RunUntil([this, n] { return prompts.size() >= n || Danced(); }, 3000);
        return prompts.size() >= n;
    }
    bool RunUntilDanced() {
        return engine->RunUntil([this] { return Danced(); }, 4000);
    }
    // Traces the shapes of the last prompt, in order; all of them unless told.
    void TraceLastPrompt(size_t count = 2) {
        // Needs at least one recorded prompt, since back() on an empty vector is undefined. The
        // default of 2 also serves prompts of a single shape.
        e2e::TracePromptShapes(*engine, prompts.back(), count);
    }
    // Before the boot: the shipped gesture rules with level 1's list replaced.
    void WriteGestureRules(const char* possible) {
        std::ifstream in(std::string(GLIMMER_CONTENT_DIR) +
                         "/Resources/gld/contest_gesture_config.json");
        nlohmann::json rules = nlohmann::json::parse(in);
        // The list is replaced in place, so the other levels and the rest of the rules stay as
        // shipped.
        for (auto& level : rules.at("LevelConfigDatas"))
            if (level.at("Level") == 1) level["PossibleGestures"] = nlohmann::json::parse(possible);
        content.Write("Resources/gld/contest_gesture_config.json", rules.dump());
    }
    // Lets the last prompt's window run out.
    void MissLastPrompt() {
        // Compared with the count at the start, so an earlier miss does not end the wait. Nothing
        // is returned when the limit is reached; a caller that depends on the miss checks the
        // counter.
        const int before = misses;
        engine->RunUntil([this, before] { return misses > before; }, 200);
    }
    // The count of plain log lines that are exactly the text.
    int Logged(const std::string& text) const {
        int count = 0;
        // Compares the whole line, because a short text such as "complete" could also be part of a
        // longer one.
        for (const std::string& line : console.Texts(eng::LogKind::Log))
            if (line == text) ++count;
        return count;
    }
    int Effects() const {
        int count = 0;
        // Counts the effects present at this moment. One that has ended is not seen, so a caller
        // has to look soon after the trace.
        for (ContestEffect* effect : eng::World::Current().FindObjectsOfType<ContestEffect>())
            if (effect) ++count;
        return count;
    }

    eng::Ref<DanceControl> dance;
    std::vector<int32_t> prompts;
    std::vector<bool> enables;
    std::vector<std::string> played;
    std::vector<float> starts;
    std::vector<float> before;
    int misses = 0;
    int successes = 0;
};

TEST_F(ContestDance, AShowWithoutMovesCompletesRightAfterTheCountdown) {
    ASSERT_TRUE(SetUpShow(ContestType::Cyrwheel, {}));
    dance->Play();
    ASSERT_TRUE(RunUntilDanced());
    EXPECT_TRUE(prompts.empty());
    // Drawing is switched on and off once even when there is nothing to prompt.
    EXPECT_EQ(enables, (std::vector<bool>{true, false}));
    EXPECT_FALSE(dance->Owner()->ActiveSelf());
    EXPECT_FALSE(Gymnast()->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_EQ(Logged("complete"), 1);
}

struct PromptRun {
    const char* what;
    std::vector<bool> traced;  // per prompt, in order: traced, or left to run out
    size_t effects;
};
// GoogleTest finds this overload by argument lookup and prints the name where it would otherwise
// dump the struct's bytes.
void PrintTo(const PromptRun& run, std::ostream* os) { *os << run.what; }

class ContestDanceRuns : public ContestDance, public ::testing::WithParamInterface<PromptRun> {};

// A traced prompt has to bring time back to full speed at once, while an open one holds it at the
// prompt's scale. Effects are looked for straight after each trace, and the largest number seen is
// compared with the recorded ones at the end.
TEST_P(ContestDanceRuns, EveryThirdTracedPromptInARowPlaysOneRecordedEffect) {
    const PromptRun& run = GetParam();
    // Two moves of two key frames each.
    ASSERT_TRUE(SetUpShow(ContestType::Cyrwheel, {1, 2}));
    dance->Play();
    int effectsSeen = 0;
    for (size_t i = 0; i < run.traced.size(); ++i) {
        ASSERT_TRUE(RunUntilPrompt(i + 1)) << "prompt " << i + 1;
        EXPECT_FLOAT_EQ(eng::Time::TimeScale(), DanceControl::kPromptTimeScale);
        if (run.traced[i]) {
            const int before = successes;
            TraceLastPrompt();
            ASSERT_EQ(successes, before + 1) << "prompt " << i + 1;
            EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1) << "prompt " << i + 1;
            // The maximum is kept because an effect may be gone again before the dance ends.
            effectsSeen = std::max(effectsSeen, Effects());
        } else {
            MissLastPrompt();
        }
    }
    ASSERT_TRUE(RunUntilDanced());
    EXPECT_EQ(prompts.size(), run.traced.size());
    EXPECT_EQ(static_cast<size_t>(effectsSeen), run.effects);
    ASSERT_EQ(Data().effectData.size(), run.effects);
    if (run.effects == 1) {
        // The third prompt is the first key frame of the second move (15 of 120 frames).
        const ContestEffectData& effect = Data().effectData[0];
        // The index counts the show's moves from 0, so 1 is the second move.
        EXPECT_EQ(effect.aniIndex, 1);
        EXPECT_GE(effect.effect_index, 1);
        EXPECT_LE(effect.effect_index, 4);
        // The effect is recorded a little after the key frame, by the time the trace took. 15 of
        // 120 frames is 0.125, and the upper bound is 0.125 + 0.0625 = 0.1875.
        EXPECT_GT(effect.normalizedTime, 15.0f / 120);
        EXPECT_LT(effect.normalizedTime, 15.0f / 120 + 0.25f / 4.0f);
    }
}

// In the first run the streak reaches 3 at the third prompt and plays the effect; the fourth
// success alone does not make another. In the second the miss resets it, so it goes 1, 0, 1, 2 and
// never reaches 3.
INSTANTIATE_TEST_SUITE_P(
    Prompts, ContestDanceRuns,
    ::testing::Values(PromptRun{"three successes, then one more", {true, true, true, true}, 1},
                      PromptRun{"success, miss, success, success", {true, false, true, true}, 0}));

TEST_F(ContestDance, AMissedMoveResumesWhereTheRoleWasAFifthOfASecondAfterTheMiss) {
    ASSERT_TRUE(SetUpShow(ContestType::Cyrwheel, {1}));
    dance->Play();
    ASSERT_TRUE(RunUntilPrompt(1));
    MissLastPrompt();
    ASSERT_EQ(misses, 1);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1) << "full speed through the miss";
    // The resumed clip starts after the first key frame and before the second, so the first is not
    // met again and the second still is.
    ASSERT_TRUE(RunUntilPrompt(2)) << "the move's second key frame still prompts";
    TraceLastPrompt();
    ASSERT_TRUE(RunUntilDanced());
    EXPECT_EQ(prompts.size(), 2u) << "the missed key frame is not asked again";

    // One miss makes three requests: the move, a lose clip, and the move again from a later start
    // point.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0], "cyrwheel_dance01");
    EXPECT_TRUE(played[1] == "cyrwheel_lose01" || played[1] == "cyrwheel_lose02") << played[1];
    EXPECT_EQ(played[2], "cyrwheel_dance01");
    // The hook read before[1] when the lose clip was requested, while the role was still in the
    // move. Resuming from any other point would make the dance jump.
    EXPECT_FLOAT_EQ(starts[2], before[1]) << "where the move was when the lose clip began";
    // Key frame 30 of 162 in 5.4 s: the prompt's 0.2 s of game time and the 0.2 s after the miss
    // have gone by, give or take a frame.
    const float keyFrame = 30.0f / 162;
    // The key frame is at 30 / 162 = 0.185. The expected 0.4 s adds 0.4 / 5.4 = 0.074, giving
    // about 0.259; the bounds of 0.35 s and 0.45 s allow 0.250 to 0.269.
    EXPECT_GT(starts[2], keyFrame + 0.35f / 5.4f);
    EXPECT_LT(starts[2], keyFrame + 0.45f / 5.4f);
}

TEST_F(ContestDance, TheFirstKeyFrameFixesThePossibleGesturesForTheWholeShow) {
    ASSERT_TRUE(SetUpShow(ContestType::Cyrwheel, {1, 2}));
    // The test means something only if the show starts on level 1, whose shapes are the ones
    // checked at the end.
    ASSERT_EQ(Rules().LevelUnit().CurrLevel(), 1);
    dance->Play();
    ASSERT_TRUE(RunUntilPrompt(1));
    // Level 10 allows other shapes and pairs of shapes.
    Rules().LevelUnit().SetCurrLevel(10);
    TraceLastPrompt();
    for (size_t i = 2; i <= 4; ++i) {
        ASSERT_TRUE(RunUntilPrompt(i));
        TraceLastPrompt();
    }
    ASSERT_TRUE(RunUntilDanced());
    // A sorted copy brings equal ids next to each other for adjacent_find, and leaves the recorded
    // order alone.
    std::vector<int32_t> sorted = prompts;
    std::ranges::sort(sorted);
    EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << "no id twice in a pass";
    for (const int32_t id : prompts) {
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 5) << "level 1's shapes only";
    }
}

TEST_F(ContestDance, AShowsPromptsComeFromItsOwnDrawsWhateverElseTheRunDraws) {
    ASSERT_TRUE(SetUpShow(ContestType::Cyrwheel, {1, 2}));
    constexpr uint32_t kSeed = 4242;
    // The streams are seeded after the set-up and right before Play, so the show's prompt stream
    // is the first one taken from this seed.
    eng::Random::SeedStreams(kSeed);
    // Everything else draws from the shared generator, a different amount every frame.
    int frame = 0;
    const int noise = engine->GetEngine().AddPhaseHandler(eng::FramePhase::Input, [&frame] {
        for (int i = 0; i < ++frame % 7; ++i) eng::Random::Value();
    });
    dance->Play();
    for (size_t i = 1; i <= 4; ++i) {
        ASSERT_TRUE(RunUntilPrompt(i)) << "prompt " << i;
        TraceLastPrompt();
    }
    // The handler captures a local by reference, so it must not outlive this test.
    engine->GetEngine().RemovePhaseHandler(noise);
    // The same prompts come from the show's first stream of the seed, drawn on their own.
    const std::vector<int32_t> possible = Rules().ContestUnit().GetPossibleGestures();
    // Seeding again with the same value starts the streams over, so the one taken next matches the
    // one the show took.
    eng::Random::SeedStreams(kSeed);
    eng::RandomStream own = eng::Random::Stream(DanceControl::kPromptStream);
    kit::QuibRandomIdGenerator pool(static_cast<int>(possible.size()), own);
    std::vector<int32_t> expected;
    // The pool draws positions in the list of possible gestures, not gesture ids, which is why
    // each draw is looked up. The two sequences are compared in order.
    for (size_t i = 0; i < prompts.size(); ++i)
        expected.push_back(possible[static_cast<size_t>(pool.RandomId())]);
    EXPECT_EQ(prompts, expected);
}

TEST_F(ContestDance, ClosingThePauseRestoresThePromptsSlowMotionOrFullSpeedBetweenPrompts) {
    ASSERT_TRUE(SetUpShow(ContestType::Cyrwheel, {1}));
    eng::SceneObject* pause = eng::SceneObject::Create("PauseButton");
    auto* button = pause->AddComponent<kit::QuibUINormalButton>();
    button->SetButtonKey(DanceControl::kPauseKey);
    // No time scale is negative, so -1 shows that the lambda left before it read the value.
    float closedAt = -1;
    const auto pauseAndResume = [&] {
        // The button is sent through the view's click signal directly; its key is what marks it as
        // the pause button.
        dance->buttonClickSignal->Dispatch(button);
        auto* popup = eng::World::Current().FindObjectOfType<ContestPausePopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0);
        engine->RunFrames(30);
        ASSERT_TRUE(engine->TapObject(eng::PathOf(*popup->m_ButtonResume->Owner())));
        // Read right after the tap, while the popup is still closing: the scale has to be back by
        // then, not when the popup is gone.
        closedAt = eng::Time::TimeScale();
        // The popup's closing takes the touches while it lasts.
        ASSERT_TRUE(engine->RunUntil(
            [] {
                return !eng::World::Current().FindObjectOfType<ContestPausePopup>() &&
                       kit::QuibMainController::TouchEnable();
            },
            60));
    };
    dance->Play();
    // The first animation request marks the end of the countdown, so this pause falls between
    // prompts.
    ASSERT_TRUE(engine->RunUntil([this] { return played.size() == 1; }, 200)) << "dancing";
    pauseAndResume();
    EXPECT_FLOAT_EQ(closedAt, 1) << "between prompts";
    EXPECT_EQ(Logged("OnPopupClose"), 1);

    ASSERT_TRUE(RunUntilPrompt(1));
    pauseAndResume();
    EXPECT_FLOAT_EQ(closedAt, DanceControl::kPromptTimeScale) << "in a prompt";
    // The log is not cleared between the two pauses, so a count that is still 1 means that closing
    // inside a prompt adds no such line.
    EXPECT_EQ(Logged("OnPopupClose"), 1);
    EXPECT_TRUE(dance->m_DrawTip->InPlay());
    EXPECT_EQ(misses, 0) << "the pause took none of the window";
}

TEST_F(ContestDance, LosingFocusInTheCountdownFreezesTimeAndTheReturnShowsThePause) {
    ASSERT_TRUE(SetUpShow(ContestType::Cyrwheel, {}));
    dance->Play();
    engine->RunFrames(3);
    engine->GetEngine().SetFocus(false);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0);
    engine->RunFrames(120);
    EXPECT_FALSE(Danced()) << "the countdown stands still";
    // The popup appears on the return and not on the loss of focus. Time stays at 0 until Resume
    // is tapped.
    engine->GetEngine().SetFocus(true);
    auto* popup = eng::World::Current().FindObjectOfType<ContestPausePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0);
    // A second loss and return while the popup is open must leave one popup, or a single Resume
    // would not be enough to go on.
    engine->GetEngine().SetFocus(false);
    engine->GetEngine().SetFocus(true);
    engine->RunFrames(30);
    EXPECT_EQ(eng::World::Current().FindObjectsOfType<ContestPausePopup>().size(), 1u)
        << "an open popup is not opened again";
    ASSERT_TRUE(engine->TapObject(eng::PathOf(*popup->m_ButtonResume->Owner())));
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1);
    ASSERT_TRUE(RunUntilDanced());
}

TEST_F(ContestDance, ClearRunsOnceAndLeavesTheGameAtFullSpeed) {
    ASSERT_TRUE(SetUpShow(ContestType::Trapze, {1}));
    // Both have to exist now, or finding them gone after Clear would prove nothing.
    ASSERT_TRUE(dance->m_PropAnimator && dance->m_CameraFollow);
    dance->Play();
    ASSERT_TRUE(RunUntilPrompt(1));
    ASSERT_FLOAT_EQ(eng::Time::TimeScale(), DanceControl::kPromptTimeScale);
    dance->Clear();
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_EQ(enables, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Gymnast()->Owner()->ActiveSelf());
    EXPECT_EQ(Gymnast()->Animation()->Animator()->Controller(), nullptr);
    // The prop and the camera rig are looked for one frame later, when their destruction has taken
    // effect.
    engine->RunFrames(1);
    EXPECT_FALSE(dance->m_PropAnimator);
    EXPECT_FALSE(dance->m_CameraFollow);

    // 0.5 serves as a marker: a second Clear that did its work again would set the scale back to 1
    // and send another disable.
    eng::Time::SetTimeScale(0.5f);
    dance->Clear();
    EXPECT_EQ(enables.size(), 2u) << "nothing runs twice";
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.5f);
    eng::SceneObject::Destroy(dance->Owner());
    engine->RunFrames(1);
    EXPECT_EQ(enables.size(), 2u) << "nor when the view goes";
    // Clearing ends the view without announcing the dance as done, so the scene flow does not move
    // on from it.
    EXPECT_TRUE(steps.empty());
}

struct Gestures {
    const char* what;
    // A JSON array as text, put into the rules for level 1 before the boot.
    const char* possible;  // level 1's possible gestures
};
void PrintTo(const Gestures& gestures, std::ostream* os) { *os << gestures.what; }

class ContestDanceGestures : public ContestDance, public ::testing::WithParamInterface<Gestures> {};

TEST_P(ContestDanceGestures, KeyFramesWithoutAPromptKeepFullSpeedAndWarnOncePerShow) {
    WriteGestureRules(GetParam().possible);
    ASSERT_TRUE(SetUpShow(ContestType::Flexibility, {1, 2}));
    // Cleared after the set-up, so the counts below cover the dance alone.
    console.Clear();
    dance->Play();
    float slowest = 1;
    engine->RunUntil(
        [&] {
            // The lowest scale is tracked in the wait's condition, because a slowdown in the
            // middle of the dance would be over by the end.
            slowest = std::min(slowest, eng::Time::TimeScale());
            return Danced();
        },
        4000);
    ASSERT_TRUE(Danced());
    EXPECT_TRUE(prompts.empty());
    EXPECT_FLOAT_EQ(slowest, 1) << "no slow motion";
    // Two moves pass several key frames, but the warning comes once for the whole show.
    EXPECT_EQ(Lines(eng::LogKind::Warning, "opens no prompt"), 1);
    EXPECT_EQ(Lines(eng::LogKind::Warning, "draw tip"), 0) << "nothing reaches the prompt view";
}

INSTANTIATE_TEST_SUITE_P(Rules, ContestDanceGestures,
                         ::testing::Values(Gestures{"an empty list", "[]"},
                                           Gestures{"ids that name no prompt",
                                                    "[0, 11, 303, 10101, -2]"}));

TEST_F(ContestDance, ThePosePutsRoleAndPropOnTheSnapshotLayerAndStandbyBringsThemBack) {
    ASSERT_TRUE(ShowView(ContestType::Flexibility, {2, 4}, false));
    eng::SceneObject* shotObject = eng::SceneObject::Create("ShotCamera");
    auto* shot = shotObject->AddComponent<eng::Camera>();
    dance->SetShotCamera(shot);
    // A second reference to the first rig, kept to tell after ShotClear that it was destroyed and
    // not reused.
    const eng::Ref<CameraFollow> posingRig = dance->m_CameraFollow;
    dance->SetStateScreenShot();
    eng::SceneObject* prop = dance->m_PropAnimator->Owner();
    EXPECT_EQ(prop->Layer(), static_cast<int>(GameLayerID::Snapshot));
    EXPECT_EQ(Gymnast()->Owner()->Layer(), static_cast<int>(GameLayerID::Snapshot));
    // The pose is taken from either chosen move, so the prop's state is read to learn which, and
    // the role has to be in the same one. A mismatch would show the role and its prop in different
    // moves.
    const std::string posed = dance->m_PropAnimator->CurrentState(0).IsName("jujutsu_dance02")
                                  ? "jujutsu_dance02"
                                  : "jujutsu_dance04";
    EXPECT_TRUE(Gymnast()->Animation()->Animator()->CurrentState(0).IsName(posed));
    const float t = dance->m_PropAnimator->CurrentState(0).normalizedTime;
    EXPECT_GE(t, 0.2f);
    EXPECT_LE(t, 0.8f);
    EXPECT_EQ(shot->Owner()->GetTransform().Position(),
              posingRig->camMove->GetTransform().Position())
        << "the rig drives the picture's camera";

    dance->ShotClear();
    engine->RunFrames(1);
    EXPECT_FALSE(posingRig) << "a fresh rig for the main camera";
    ASSERT_TRUE(dance->m_CameraFollow);
    // The new rig must no longer hold the picture's camera, or the dance would move that one.
    EXPECT_NE(dance->m_CameraFollow->m_MainCamera.Get(), shot);
    EXPECT_EQ(prop->Layer(), static_cast<int>(GameLayerID::Default));
    EXPECT_EQ(Gymnast()->Owner()->Layer(), static_cast<int>(GameLayerID::Default));
    EXPECT_TRUE(Gymnast()->Animation()->Animator()->CurrentState(0).IsName("jujutsu_standby"));
    EXPECT_TRUE(dance->m_PropAnimator->CurrentState(0).IsName("jujutsu_standby"));
}

// Only ShowView is used, because Init alone chooses the interface: with the contest step not
// completed it builds the guided one.
TEST_F(ContestDance, AFirstShowDancesWithTheGuidedInterface) {
    ASSERT_TRUE(ShowView(ContestType::Flexibility, {1}, true));
    EXPECT_EQ(dance->m_UIRoot->Name(), DanceControl::kUIDanceGuide);
    EXPECT_EQ(dance->m_UIRoot->Parent(), Canvas());
    ASSERT_TRUE(dance->m_DrawTip && dance->m_ProcessControl && dance->m_ReadyControl);
    EXPECT_TRUE(dance->m_DrawTip->m_InIntroMode);
    EXPECT_EQ(dance->m_DrawTip->m_GesturesTip.Get(), dance->m_GesturesTip.Get());
}

TEST_F(ContestDance, APromptOfTwoShapesCountsOnceAndOnlyWhenBothAreTraced) {
    // The list holds a single id, so both prompts of the move are this pair of shapes.
    WriteGestureRules("[307]");
    ASSERT_TRUE(SetUpShow(ContestType::Cyrwheel, {1}));
    dance->Play();
    ASSERT_TRUE(RunUntilPrompt(1));
    TraceLastPrompt();
    EXPECT_EQ(successes, 1);
    // The success counter follows prompts, not shapes: two traced shapes raise it by one.
    EXPECT_EQ(dance->m_SuccessCount, 1);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1);

    ASSERT_TRUE(RunUntilPrompt(2));
    // Half a prompt changes nothing: the counter stays at 1 and time stays slow until the second
    // shape is traced or the window runs out.
    TraceLastPrompt(1);
    EXPECT_EQ(dance->m_SuccessCount, 1) << "one shape of two";
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), DanceControl::kPromptTimeScale);
    MissLastPrompt();
    EXPECT_EQ(misses, 1);
    EXPECT_EQ(dance->m_SuccessCount, 0) << "a miss ends the run";
    ASSERT_TRUE(RunUntilDanced());
}

}  // namespace
}  // namespace game::test
