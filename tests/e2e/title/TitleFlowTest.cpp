// The title scene and the first run over the shipped content and a fresh data folder: the loading
// bar and the age gate, the start button, role select, the guided move with the shapes the player
// traces, the opening cinematic and the way on to the map; a second run; role select and the
// profile's popups on their own.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "e2e/support/TransitionWatch.h"
#include "engine/App.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/anim/AnimClip.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "foundation/test/LogCapture.h"
#include "game/contest/dance/DanceControl.h"
#include "game/contest/dance/DrawTip.h"
#include "game/contest/stage/ContestPausePopup.h"
#include "game/core/GameRoleModule.h"
#include "game/core/GameStartLoadingEffect.h"
#include "game/core/flows/CoverPageSceneManager.h"
#include "game/core/flows/IntroEntranceButton.h"
#include "game/core/flows/NamePopup.h"
#include "game/core/flows/ProfilePopup.h"
#include "game/core/flows/RoleSelectPopupControl.h"
#include "game/core/map/MapRankButton.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/intro/IntroControl.h"
#include "game/intro/IntroDanceControl.h"
#include "game/intro/IntroGuide.h"
#include "kernel/app/GameApplication.h"
#include "kernel/interfaces/IGcGpgsService.h"
#include "kit/agegate/GameAgeGateManagerView.h"
#include "kit/core/QuibRoot.h"
#include "kit/localisation/GameLocalization.h"
#include "kit/main/QuibMainController.h"
#include "kit/role/QuibRoleBody.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "presentation/sound/SoundManager.h"
#include "publishing/yoxa/YoxaTypes.h"
#include "support/PlayerStrokes.h"
#include "support/ShippedShapes.h"

namespace {

using game::GLDFTUEStepId;
using role::QuibRoleRendererID;

// The games service behind the age gate, counting the title's requests, for the tests that
// count them (the others answer the shipped gate).
class StandInGamesService final : public kernel::IGcGpgsService {
public:
    // A total over the life of the fixture that nothing resets: 1 after the first title, 2 after
    // the title has been entered again.
    int ageGates = 0;
    void ShowAgeGatePopup() override { ++ageGates; }
    // Stays false whatever SetAgeGateAge is given, so with this service no age ever counts as
    // stored.
    bool AgeGateAgeSelected() const override { return false; }
    void SetAgeGateAge(int32_t, bool) override {}
    bool IsGcGpgsAllowed() const override { return false; }
    void ShowLeaderboard() override {}
    void ShowAchievements() override {}
    void SetLeaderboardScoreByName(const std::string&, int32_t) override {}
    void SetAchievementProgressByName(const std::string&, int32_t) override {}
};

// Drives the game from outside: buttons through the click signal, the back key and strokes through
// the engine, everything else by stepping frames until a condition holds. The content and data
// folders belong to the fixture and outlive an engine, so Restart can build a second run over what
// the first one saved. Helpers with ASSERT leave only themselves on failure; a caller that must
// stop too wraps them in ASSERT_NO_FATAL_FAILURE.
class TitleFlow : public ::testing::Test {
protected:
    TitleFlow() {
        kernel::GameApplication::ResetStatics();
        // A copy, so that tests can rewrite or delete content files without touching the shipped
        // ones.
        content.Mirror(GLIMMER_CONTENT_DIR);
    }
    ~TitleFlow() override {
        // The order matters: the engine is torn down while the installed service still exists, and
        // the service is uninstalled before games, a member of this fixture, is destroyed.
        engine.reset();
        kernel::IGcGpgsService::Install(nullptr);
        kernel::GameApplication::ResetStatics();
    }

    // The guided move: at each prompt the game freezes and the player traces the shape the finger
    // shows ("l" for the first prompt, "z" for the second); the move then plays to its end.
    void TraceTheMove() {
        // Held as a Ref, because the move's object can be destroyed while the wait at the end
        // still looks at it.
        const eng::Ref<game::IntroDanceControl> dance = WaitForDance();
        ASSERT_TRUE(dance);
        for (const char* shape : {"l", "z"}) {
            ASSERT_TRUE(RunUntilFrozen()) << shape;
            Trace(shape);
            // No frame is run between the stroke and this check, so time has to flow again by the
            // moment Trace returns.
            ASSERT_EQ(eng::Time::TimeScale(), 1) << shape << " traced";
        }
        // Two endings count: the object destroyed, or switched off.
        ASSERT_TRUE(
            engine->RunUntil([&dance] { return !dance || !dance->Owner()->ActiveSelf(); }, 300))
            << "the move plays to its end";
    }
    // Returns null when no move appears within 120 frames; callers have to check.
    game::IntroDanceControl* WaitForDance() {
        game::IntroDanceControl* dance = nullptr;
        // The condition assigns and tests in one step, so the last lookup is also the result.
        engine->RunUntil([&dance] { return (dance = Find<game::IntroDanceControl>()) != nullptr; },
                         120);
        return dance;
    }
    bool RunUntilFrozen() {
        // Compared with exactly 0, as the slow motion before each freeze has a scale of 0.08 and
        // must not count. Frames go on while game time stands still, so the wait itself still
        // works.
        return engine->RunUntil([] { return eng::Time::TimeScale() == 0; }, 600);
    }
    void Trace(const char* shape) {
        // Read from the inside out: the shape's drawn points become a player's stroke, that stroke
        // is made faster, and the result is fed to the running engine.
        shape::test::TraceStroke(
            *engine, shape::test::Faster(
                         shape::test::PlayerStroke(shape::test::DrawnPoints(shape),
                                                   shape::test::kPlayerVariants[1], {900, 560}),
                         3));
    }

    // A later run (both steps done) whose replay button loads the scene "Intro".
    void Replay() {
        // The first boot exists to record the two steps as done. The restart then brings up a
        // title that finds them done from the start, as the replay button needs.
        ASSERT_NO_FATAL_FAILURE(Boot());
        Steps().CompleteStep(GLDFTUEStepId::RoleSelect);
        Steps().CompleteStep(GLDFTUEStepId::Intro);
        ASSERT_NO_FATAL_FAILURE(Restart());
        // Returns right after the click: the scene "Intro" may not be loaded yet, so callers wait
        // for the move.
        Click(kit::QuibUIButtonID::CoverPage_Intro);
    }
    // The same, its guided move traced.
    void ReplayToTheCinematic() {
        ASSERT_NO_FATAL_FAILURE(Replay());
        TraceTheMove();
    }

    void Boot() {
        // The flag is static and outlives the engine, so without this line a restart would carry
        // the value of the previous run.
        kit::QuibGlobalData::m_GamePlayIsStarted = false;  // a new run
        eng::EngineOptions options;
        options.contentPath = content.Path();
        options.dataPath = data.Path();
        options.platform = "LinuxPlayer";
        // The new engine is built before the assignment releases an old one. Restart empties the
        // pointer beforehand, so that two engines never exist together.
        engine = std::make_unique<eng::test::TestEngine>(options);
        app::StartGame();
        // Title() is tested first, as it is null until the title scene has loaded.
        ASSERT_TRUE(engine->RunUntil([this] { return Title() && Title()->IsInited(); }, 600));
        AnswerAgeGate();
    }
    // The shipped gate opens once the title has started, while no age is stored: the player
    // skips it.
    void AnswerAgeGate() {
        // Cleared for each boot, so after a restart it tells about the latest run and not about an
        // earlier one.
        gateAnswered = false;
        const kernel::IGcGpgsService& service = kernel::IGcGpgsService::Current();
        if (&service == &games || service.AgeGateAgeSelected()) return;
        ASSERT_TRUE(engine->RunUntil([] { return Find<kit::GameAgeGateManagerView>(); }, 60))
            << "a fresh run shows the age gate";
        engine->RunSeconds(1);  // shown
        Click(kit::GameAgeGateManagerView::kSkipKey);
        ASSERT_TRUE(engine->RunUntil([] { return !Find<kit::GameAgeGateManagerView>(); }, 60));
        gateAnswered = true;
    }
    // The title's requests go to the counting stand-in.
    void CountGateRequests() { kernel::IGcGpgsService::Install(&games); }
    // The old engine is destroyed and the kernel statics are cleared before the next boot. Both
    // folders stay, so content edits and saved data carry over; so does the console capture, whose
    // old lines are still found unless a test clears them.
    void Restart() {
        engine.reset();
        kernel::GameApplication::ResetStatics();
        Boot();
    }
    // Looked up on each call, since the title can be replaced by a new one; null while there is
    // none.
    game::CoverPageSceneManager* Title() const {
        return eng::World::Current().FindObjectOfType<game::CoverPageSceneManager>();
    }
    template <class T>
    static T* Find() {
        // The result is null when no such object exists, so the tests also use it to ask whether a
        // popup or an effect is present.
        return eng::World::Current().FindObjectOfType<T>();
    }
    static void Click(kit::QuibUIButtonIDProperty id) {
        // Sends the click signal directly, without a pointer position. Listeners get the press
        // even if the button is covered or not on screen, which lets a test press at moments a
        // finger could not.
        kit::QuibRoot::GetInstance<kit::QuibUIButtonTriggerClickSignal>()->Dispatch(id);
    }
    static game::GLDFTUEUnit& Steps() {
        return kit::QuibRoot::GetInstance<game::GLDControl>()->FTUEUnit();
    }
    static role::QuibRoleEntity* Gymnast() {
        // Null when no role is current, as after SetCurRole(nullptr); only tests with a gymnast
        // may follow the pointer.
        return kit::QuibRoot::GetInstance<role::QuibRoleControl>()->CurRole();
    }
    static game::GameRoleModule& RoleRecord() {
        return *kit::QuibRoot::GetInstance<game::GameRoleModule>();
    }
    // Opens the popup by itself, without the start button and the first-run flow behind it.
    game::RoleSelectPopupControl* OpenRoleSelect() {
        kit::QuibMainController::ShowPopup("RoleSelectPopup", kernel::IModalMaskType::NonMasked,
                                           kit::QuibAudioID::None);
        return WaitForRoleSelect();
    }
    game::RoleSelectPopupControl* WaitForRoleSelect() {
        game::RoleSelectPopupControl* popup = nullptr;
        // Ready means more than present: all four characters are listed and the panel has reached
        // its full scale of 1. Returning earlier would let a test click while the popup is still
        // opening.
        const bool shown = engine->RunUntil(
            [&popup] {
                popup = Find<game::RoleSelectPopupControl>();
                return popup && popup->Characters().size() == 4 &&
                       popup->m_ScaleParent->GetTransform().LocalScale().x == 1;
            },
            200);
        // On a timeout the popup may have been found but not be ready, so the wait's result
        // decides and not the pointer.
        return shown ? popup : nullptr;
    }
    bool RunUntilMapEntered(int frames = 900) {
        // Searches everything captured so far. If an earlier run has already entered the map, the
        // console has to be cleared first, or this returns at once.
        return engine->RunUntil([this] { return console.Contains("EnterScene is Map"); }, frames);
    }

    // Declared before the engine and uninstalled in the destructor, so the service is there for as
    // long as an engine may call it.
    StandInGamesService games;
    bool gateAnswered = false;
    foundation::test::LoggerSandbox sandbox;
    eng::test::ConsoleCapture console;
    eng::test::TestContent content;
    eng::test::TempFolder data;
    std::unique_ptr<eng::test::TestEngine> engine;
};

TEST_F(TitleFlow, AStartDuringTheBarIsIgnoredAndTheAgeGateComesAfterIt) {
    // Installed before the engine starts, so that the title's first request is already counted.
    CountGateRequests();
    // Boot is not used here, since it returns only after the bar has filled, and this test needs
    // the time before that.
    eng::EngineOptions options;
    options.contentPath = content.Path();
    options.dataPath = data.Path();
    options.platform = "LinuxPlayer";
    engine = std::make_unique<eng::test::TestEngine>(options);
    app::StartGame();
    ASSERT_TRUE(engine->RunUntil([this] { return Title() != nullptr; }, 600));
    engine->RunFrames(3);
    ASSERT_FALSE(Title()->IsInited()) << "the bar is filling";
    Click(kit::QuibUIButtonID::CoverPage_Start);
    EXPECT_EQ(games.ageGates, 0) << "no gate before the bar has filled";
    ASSERT_TRUE(engine->RunUntil([this] { return Title()->IsInited(); }, 200));
    EXPECT_EQ(games.ageGates, 1);
    // 30 frames more, so that an early press that was merely put off would still open role select
    // and be noticed.
    engine->RunFrames(30);
    EXPECT_EQ(Find<game::RoleSelectPopupControl>(), nullptr) << "the early press did nothing";
    EXPECT_EQ(eng::World::Current().FindObjectOfType<game::GameStartLoadingEffect>(), nullptr)
        << "the bar is gone";
}

TEST_F(TitleFlow, TheFirstRunPicksALookPlaysTheCinematicAndEntersTheMapOnce) {
    Boot();
    EXPECT_TRUE(gateAnswered);
    int sessions = 0;
    // Added after Boot, so the count covers what the start button and the flow behind it send.
    kit::QuibRoot::GetInstance<publishing::YoxaSessionStartSignal>()->AddListener(
        [&sessions] { ++sessions; });
    ASSERT_TRUE(Title()->FTUEInProgress());
    EXPECT_FALSE(Find<game::IntroEntranceButton>()) << "no replay before the cinematic is seen";

    Click(kit::QuibUIButtonID::CoverPage_Start);
    // A second press at once: the flow must still run a single time, and the session count of 1 at
    // the end depends on it.
    Click(kit::QuibUIButtonID::CoverPage_Start);
    game::RoleSelectPopupControl* popup = WaitForRoleSelect();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(console.Contains("当前人物名字是：" + RoleRecord().RoleName()));
    EXPECT_EQ(sessions, 0) << "never before role select";
    // Button names count from 1 and looks from 0, so "character2" is look 1, as checked below.
    Click("character2");
    ASSERT_TRUE(engine->RunUntil([] { return eng::SceneManager::GetSceneByName("Intro"); }, 120));
    // At this point the two steps are apart: role select is stored as done while the cinematic
    // still has to be seen.
    EXPECT_TRUE(Steps().IsStepCompleted(GLDFTUEStepId::RoleSelect));
    EXPECT_FALSE(Steps().IsStepCompleted(GLDFTUEStepId::Intro));
    EXPECT_EQ(RoleRecord().CurRoleIndex(), 1);

    ASSERT_NO_FATAL_FAILURE(TraceTheMove());
    EXPECT_TRUE(console.Contains("complete"));
    ASSERT_TRUE(RunUntilMapEntered());
    EXPECT_TRUE(Steps().IsStepCompleted(GLDFTUEStepId::Intro));
    EXPECT_EQ(eng::SceneManager::GetSceneByName("Intro"), nullptr) << "the cinematic is unloaded";
    EXPECT_EQ(sessions, 1);
    // Looks for the message that reports a sound as missing, so it checks that no such report was
    // made, not that each sound was heard.
    for (const char* sound :
         {"contest/player_land", "contest/player_look_phone", "contest/player_pick_up_phone",
          "contest/player_tap_phone", "contest/player_sms_sound", "contest/player_narration_yeah",
          "contest/sms_massage_sfx"})
        EXPECT_FALSE(console.Contains(std::string("[") + sound + "] is missing")) << sound;
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);

    // A second run: no age gate, no role select, the replay button shows, and its cinematic
    // leads to the map.
    Restart();
    EXPECT_FALSE(gateAnswered);
    // Gives a gate 30 frames to appear before its absence is checked.
    engine->RunFrames(30);
    EXPECT_EQ(Find<kit::GameAgeGateManagerView>(), nullptr);
    ASSERT_FALSE(Title()->FTUEInProgress());
    ASSERT_NE(Find<game::IntroEntranceButton>(), nullptr);
    Click(kit::QuibUIButtonID::CoverPage_Intro);
    ASSERT_TRUE(engine->RunUntil([] { return eng::SceneManager::GetSceneByName("Intro"); }, 30));
    EXPECT_EQ(Find<game::RoleSelectPopupControl>(), nullptr);
    // The first run has already logged "EnterScene is Map", and the capture lives across the
    // restart. Without clearing, the last wait would succeed before the replay has got anywhere.
    console.Clear();
    ASSERT_NO_FATAL_FAILURE(TraceTheMove());
    ASSERT_TRUE(RunUntilMapEntered());
}

TEST_F(TitleFlow, TheBackKeyInTheMoveQuitsWithTheStepOpenAndTheGymnastIsCleaned) {
    Boot();
    // Skips role select, so the start button leads directly into the guided move.
    Steps().CompleteStep(GLDFTUEStepId::RoleSelect);
    int interrupted = 0;
    kit::QuibRoot::GetInstance<game::IntroInterruptedSignal>()->AddListener(
        [&interrupted] { ++interrupted; });
    Click(kit::QuibUIButtonID::CoverPage_Start);
    ASSERT_NE(WaitForDance(), nullptr);
    // The key is pressed while time stands still, the harder case: leaving must also bring the
    // time scale back to 1.
    ASSERT_TRUE(RunUntilFrozen()) << "the first prompt waits for the player";
    EXPECT_FALSE(Find<game::IntroControl>()->PhoneText()) << "the cinematic waits on the move";
    engine->PressBack();
    ASSERT_TRUE(engine->RunUntil([] { return eng::App::QuitRequested(); }, 60));
    EXPECT_EQ(interrupted, 1);
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    // The step stays open, which is what lets the next launch offer the cinematic again.
    EXPECT_FALSE(Steps().IsStepCompleted(GLDFTUEStepId::Intro));
    EXPECT_FALSE(console.Contains("EnterScene is Map"));
    // Cleaned with the scene: put away, without the move's controller or its key frames.
    role::QuibRoleEntity* gymnast = Gymnast();
    EXPECT_FALSE(gymnast->Owner()->ActiveSelf());
    EXPECT_EQ(gymnast->Animation()->Animator()->Controller(), nullptr);
    // Looked up on the clip asset itself, as the animator has no controller left to ask.
    EXPECT_TRUE(
        eng::Resources::Load<eng::AnimClip>("contest/anim/swing_dance01")->Events().empty());

    // The next launch resumes at the cinematic.
    Restart();
    ASSERT_TRUE(Title()->FTUEInProgress());
    Click(kit::QuibUIButtonID::CoverPage_Start);
    // Role select was stored as done in the earlier run, so the start button goes past it into the
    // move.
    EXPECT_NE(WaitForDance(), nullptr);
    EXPECT_EQ(Find<game::RoleSelectPopupControl>(), nullptr);
}

TEST_F(TitleFlow, TheBackKeyAtThePhoneTapLeavesTheRestUndone) {
    ASSERT_NO_FATAL_FAILURE(ReplayToTheCinematic());
    // Shots 1 and 2 last 4.5 s; the tap comes 0.5 s later.
    engine->RunFrames(150);
    game::IntroControl* intro = Find<game::IntroControl>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->PhoneText(), nullptr);
    engine->PressBack();
    ASSERT_TRUE(engine->RunUntil([] { return !eng::SceneManager::GetSceneByName("Intro"); }, 60));
    // 4 s at 30 frames a second, in which a sound, a map change or a quit still pending would
    // show.
    engine->RunFrames(120);
    EXPECT_FALSE(eng::App::QuitRequested()) << "outside the first run the title stays";
    EXPECT_FALSE(console.Contains("contest/player_sms_sound"));
    EXPECT_FALSE(console.Contains("EnterScene is Map"));
}

TEST_F(TitleFlow, EachPromptSlowsTheMoveThenFreezesItForTheFingerAndTheSecondBringsTheMessage) {
    ASSERT_NO_FATAL_FAILURE(Replay());
    game::IntroDanceControl* dance = WaitForDance();
    ASSERT_NE(dance, nullptr);
    game::IntroGuide* guide = Find<game::IntroGuide>();
    // Asks the sound manager whether the clip is playing at this moment, so it has to be polled
    // each frame.
    const auto message = [] {
        return kit::QuibRoot::GetInstance<presentation::SoundManager>()->IsClipPlaying(
            "Sounds/contest/sms_massage_sfx", presentation::SoundLayer::Main);
    };
    // Holds the time scales in the order they came, without repeats: frames at 1, 1, 0.08, 0.08, 0
    // give {1, 0.08, 0}. It starts with the current value, so back() is valid from the first call.
    std::vector<float> scales{eng::Time::TimeScale()};
    bool earlyMessage = false;
    const auto watch = [&] {
        if (scales.back() != eng::Time::TimeScale()) scales.push_back(eng::Time::TimeScale());
        earlyMessage = earlyMessage || message();
    };
    // The first pair names its type, as std::pair{...} has to be deduced; the second takes that
    // type over. The paths are pointers into the guide, so nothing is copied.
    for (const auto& [shape, path] : {std::pair{"l", &guide->m_Path01}, {"z", &guide->m_Path02}}) {
        ASSERT_TRUE(engine->RunUntil(
            [&] {
                // Watching from inside the condition records the scale at each check of the wait,
                // so the slow phase between 1 and 0 is not missed.
                watch();
                return eng::Time::TimeScale() == 0;
            },
            600));
        ASSERT_TRUE(guide->m_Finger->ActiveSelf()) << shape;
        const eng::Vector3 from = (*path)[0]->GetTransform().Position();
        const eng::Vector3 to = (*path)[1]->GetTransform().Position();
        // The finger must be within a fifth of the first leg's length from the path's start: for a
        // leg of 200 units, closer than 40. Some distance is allowed because the finger may
        // already be moving along the path.
        EXPECT_LT((guide->m_Finger->GetTransform().Position() - from).Magnitude(),
                  (to - from).Magnitude() * 0.2f)
            << shape << ": the finger starts on its own path";
        Trace(shape);
        // The scale goes back to 1 inside Trace, outside the wait above, so it is recorded here.
        watch();
        EXPECT_FALSE(guide->m_Finger->ActiveSelf()) << shape << " traced";
    }
    // Each prompt gives one drop to 0.08 and one to 0, and each traced shape a return to 1. The
    // exact comparison also rules out any other value between them.
    EXPECT_EQ(scales, (std::vector<float>{1, 0.08f, 0, 1, 0.08f, 0, 1}));
    EXPECT_EQ(dance->SuccessCount(), 2);
    EXPECT_FALSE(earlyMessage) << "the first shape brings no message";
    int frames = 0;
    // The limit keeps a message that never plays from hanging the test; frames would then be 90
    // and fail the check below.
    while (!message() && frames < 90) {
        engine->RunFrames(1);
        ++frames;
    }
    // 2.2 s at 30 frames a second are 66 frames, with one frame of tolerance.
    EXPECT_NEAR(frames, 66, 1) << "2.2 s after the second shape";
}

TEST_F(TitleFlow, AfterItsPromptsTheMoveIgnoresAKeyFrameAndTheEndsOfLoseAndStandbyClips) {
    ASSERT_NO_FATAL_FAILURE(Replay());
    const eng::Ref<game::IntroDanceControl> dance = WaitForDance();
    ASSERT_TRUE(dance);
    for (const char* shape : {"l", "z"}) {
        ASSERT_TRUE(RunUntilFrozen());
        Trace(shape);
    }
    // Taken after both shapes are traced, when the move has used up its prompts and is still
    // playing.
    kit::QBCharacterAnimation* animation = Gymnast()->Animation();
    console.Clear();
    // Sends the message to the animator's object by name, standing in for one more key frame of
    // the clip. It is the third, and there were two prompts, hence "key frame 3" in the log.
    EXPECT_TRUE(animation->Animator()->Owner()->SendMessage("AnimationPlay"));
    EXPECT_TRUE(console.Contains(
        "IntroDanceControl->PlayAnimationEvent: key frame 3 has no prompt left, ignored"));
    // Neither a freeze nor a shape to draw: an ignored key frame must not stop a move that nothing
    // would start again.
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(Find<game::DrawTip>()->InPlay());

    for (const char* clip : {"swing_lose01", "swing_standby"}) {
        // Calls the finish callback directly with made-up clip data, so no such clip has to be
        // played. The frame after it lets a delayed ending show.
        animation->m_OnFinishAnimation(
            std::make_shared<kit::QBAnimationData>(clip, "", eng::WrapMode::Once));
        engine->RunFrames(1);
        EXPECT_TRUE(dance->Owner()->ActiveSelf()) << clip << " does not end the move";
    }
    animation->m_OnFinishAnimation(
        std::make_shared<kit::QBAnimationData>("swing_dance01", "", eng::WrapMode::Once));
    // No frame is run in between, so the move completes inside the callback. A destroyed object
    // counts as ended too.
    EXPECT_FALSE(dance && dance->Owner()->ActiveSelf()) << "the move's own end completes it";
}

TEST_F(TitleFlow, TheMovesPauseButtonOpensThePausePopupExceptWhileAShapeWaits) {
    ASSERT_NO_FATAL_FAILURE(Replay());
    ASSERT_NE(WaitForDance(), nullptr);
    ASSERT_TRUE(RunUntilFrozen());
    Click(game::DanceControl::kPauseKey);
    // Engine frames still run while the time scale is 0, so a popup would have had time to open.
    engine->RunFrames(10);
    EXPECT_EQ(Find<game::ContestPausePopup>(), nullptr) << "frozen for the shape";
    // One shape traced is enough: time flows again until the second prompt, and the pause button
    // works in that stretch.
    Trace("l");
    Click(game::DanceControl::kPauseKey);
    EXPECT_TRUE(engine->RunUntil([] { return Find<game::ContestPausePopup>(); }, 30));
}

TEST_F(TitleFlow, RoleSelectClosesOnTheCurrentLookAndAppliesAPickInFull) {
    Boot();
    role::QuibRoleEntity* gymnast = Gymnast();
    ASSERT_NE(gymnast, nullptr);
    // Look 2 belongs to "character3", so the click below picks the look that is already current.
    RoleRecord().SetCurRoleIndex(2);

    game::RoleSelectPopupControl* popup = OpenRoleSelect();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->RoleRenderTexture()->Width(), 2000);
    ASSERT_NE(popup->m_RoleRawImage, nullptr);
    EXPECT_EQ(popup->m_RoleRawImage->renderTexture, popup->RoleRenderTexture()) << "shown";
    Click("character3");
    ASSERT_TRUE(engine->RunUntil([] { return !Find<game::RoleSelectPopupControl>(); }, 60));
    EXPECT_EQ(RoleRecord().CurRoleIndex(), 2) << "the current look's button changes nothing";

    // Look 3 first, then look 0 over it.
    game::ShapingRoleData shaping;
    // Dress, face, record and a lipstick entry are set to something other than look 0, so the
    // checks further down can tell a full change from a partial one.
    shaping.DistributeDress(gymnast, 3);
    shaping.SetMultiRoleData(gymnast, 3);
    RoleRecord().SetCurRoleIndex(3);
    RoleRecord().MakeUpData().SetItemData({game::GameMakeupCategory::Lipstick, 4});
    popup = OpenRoleSelect();
    ASSERT_NE(popup, nullptr);
    Click("character1");
    // Sent right after the first pick, with no frame between them; the popup must ignore it.
    Click("character2");
    // 6 frames here and 2 after the key make 8, about 0.27 s at 30 a second, well inside the 0.5 s
    // during which the popup must stay open.
    engine->RunFrames(6);
    engine->PressBack();
    engine->RunFrames(2);
    EXPECT_NE(Find<game::RoleSelectPopupControl>(), nullptr) << "no close within 0.5 s";
    ASSERT_TRUE(engine->RunUntil([] { return !Find<game::RoleSelectPopupControl>(); }, 90));

    EXPECT_EQ(RoleRecord().CurRoleIndex(), 0) << "only the first pick counts";
    role::QuibRoleBody* body = gymnast->Body();
    ASSERT_NE(body->GetRenderer(QuibRoleRendererID::Head), nullptr);
    for (QuibRoleRendererID id :
         {QuibRoleRendererID::Arm, QuibRoleRendererID::Body, QuibRoleRendererID::Hand,
          QuibRoleRendererID::Head, QuibRoleRendererID::Leg}) {
        // A part the outfit covers has no renderer of its own.
        if (eng::SkinnedMeshRenderer* renderer = body->GetRenderer(id)) {
            EXPECT_EQ(renderer->GetMaterial()->GetColor("_Color"), eng::Color::White());
        }
    }
    // Look 2 is saved with shape 7 at 100, as the saved-look test checks; look 0 must leave all
    // three at 0.
    for (int shape : {6, 7, 8})
        EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::Head)->GetBlendShapeWeight(shape), 0);
    EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::EyeBall)
                  ->GetMaterial()
                  ->GetTexture("_MainTex")
                  ->Name(),
              "eye_0");
    EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::EyeBrow)
                  ->GetMaterial()
                  ->GetTexture("_MainTex")
                  ->Name(),
              "eyebrow_001_0");
    role::QuibRoleDress* dress = gymnast->Dress();
    EXPECT_TRUE(dress->ItemIsDressed("hair_001"));
    EXPECT_TRUE(dress->ItemIsDressed("leotards_002_001"));
    // Empty lists show that the new outfit replaces the old one and is not put on over it.
    EXPECT_TRUE(dress->GetDressItemsByCategory("accessories").empty());
    EXPECT_TRUE(dress->GetDressItemsByCategory("tights").empty());
    const game::MakeupRoleData& makeup = RoleRecord().MakeUpData();
    EXPECT_EQ(makeup.hairColorIndex, 1);
    // Hair is at 1 and the other categories are at 0, so the lipstick 4 set above has to be
    // overwritten as well.
    for (const game::MakeupRoleItemData& entry : makeup.makeupDataList)
        EXPECT_EQ(entry.index, entry.category == game::GameMakeupCategory::Hair ? 1 : 0);

    // What is saved is what a new run reads.
    auto saved = std::make_unique<game::GameRoleModule>();
    // A fresh module, filled when it is injected, so the values come from what was saved and not
    // from the running module.
    kit::QuibRoot::Context()->Injection().Inject(*saved);
    EXPECT_EQ(saved->CurRoleIndex(), 0);
    EXPECT_EQ(saved->MakeUpData().hairColorIndex, 1);
}

TEST_F(TitleFlow, ALookOutsideTheFourReadsAsLookZeroWarned) {
    Boot();
    // The looks run from 0 to 3; 7 stands for a stored value outside that range.
    RoleRecord().SetCurRoleIndex(7);
    game::RoleSelectPopupControl* popup = OpenRoleSelect();
    ASSERT_NE(popup, nullptr);
    // The popup falls back to look 0 for display and logs the bad number, so the selection mark is
    // on the first entry.
    EXPECT_EQ(popup->CurSelect(), 0);
    EXPECT_TRUE(popup->selectSprites[0]->ActiveSelf());
    EXPECT_TRUE(
        console.Contains("RoleSelectPopupControl->ShowCurSelect: look [7] is not one of 0..3"));
    game::ShapingRoleData shaping;
    // The same rule in the code that dresses the gymnast: it has a check and a warning of its own,
    // and her eyes get the texture of look 0.
    shaping.Load(Gymnast(), 7);
    EXPECT_TRUE(console.Contains("ShapingRoleData->SetMultiRoleData: look [7] is not one of 0..3"));
    EXPECT_EQ(Gymnast()
                  ->Body()
                  ->GetRenderer(QuibRoleRendererID::EyeBall)
                  ->GetMaterial()
                  ->GetTexture("_MainTex")
                  ->Name(),
              "eye_0");
}

TEST_F(TitleFlow, TheProfileShowsTheLevelAndTheNamePopupSavesOnlyANewName) {
    Boot();
    EXPECT_EQ(game::ProfilePopup::LevelText("Season {0} Level {1}", 2, 7), "Season 2 Level 7");
    struct Case {
        const char* what;
        const char* format;
    };
    // A format that does not fit comes back unchanged, placeholders included, so the player sees
    // text and nothing throws. "{0} {1} {2}" asks for a third value where there are two: the
    // season and the level.
    for (const Case& c : {Case{"a third placeholder", "{0} {1} {2}"},
                          Case{"a format spec", "{0:D2}/{1}"}, Case{"a lone brace", "Level {1"}}) {
        // Cleared for each case, or the warning of the previous one would satisfy the check.
        console.Clear();
        EXPECT_EQ(game::ProfilePopup::LevelText(c.format, 2, 7), c.format) << c.what;
        EXPECT_TRUE(console.Contains("does not fit a season and a level")) << c.what;
    }

    kit::QuibMainController::ShowPopup("NamePopup", kernel::IModalMaskType::NonMasked,
                                       kit::QuibAudioID::None);
    ASSERT_TRUE(engine->RunUntil([] { return Find<game::NamePopup>(); }, 30));
    engine->RunFrames(20);
    game::NamePopup* popup = Find<game::NamePopup>();
    EXPECT_EQ(popup->m_InputField->GetText(), RoleRecord().RoleName());
    EXPECT_FALSE(popup->conformButton_gray->Owner()->ActiveSelf());
    popup->m_InputField->SetText("");
    // The field is set from outside, so a frame is run before the cover of the save button is
    // looked at.
    engine->RunFrames(1);
    EXPECT_TRUE(popup->conformButton_gray->Owner()->ActiveSelf()) << "an empty field covers save";
    popup->m_InputField->SetText("Nova");
    Click(kit::QuibUIButtonID::Popop_Name_Save);
    ASSERT_TRUE(engine->RunUntil([] { return !Find<game::NamePopup>(); }, 60));
    auto saved = std::make_unique<game::GameRoleModule>();
    // Read through a new module, which shows that the name was stored and not just changed in
    // memory.
    kit::QuibRoot::Context()->Injection().Inject(*saved);
    EXPECT_EQ(saved->RoleName(), "Nova");
}

TEST_F(TitleFlow, ReturningToTheTitleSkipsTheBarAndAsksForTheGateAtOnce) {
    // Installed before Boot, which then skips answering a gate and leaves the count to the test.
    CountGateRequests();
    Boot();
    ASSERT_EQ(games.ageGates, 1);
    ASSERT_TRUE(kit::QuibMainController::EnterScene(kit::QuibSceneID::CoverPage));
    // Read empty once the old title is gone (a new one may take its address).
    const eng::Ref<game::CoverPageSceneManager> first = Title();
    // The old title has to be gone before the new one is asked for. Without that test the still
    // loaded, already started title would satisfy the wait at once.
    ASSERT_TRUE(
        engine->RunUntil([this, &first] { return !first && Title() && Title()->IsInited(); }, 400));
    EXPECT_EQ(games.ageGates, 2);
    EXPECT_EQ(Find<game::GameStartLoadingEffect>(), nullptr) << "no bar";
}

TEST_F(TitleFlow, ASceneChangeShowsTheLoadingPanelItsBarStoppingMidway) {
    Boot();
    // Started before the first change, so it records that change's panel as well.
    const e2e::TransitionWatch* transitions = e2e::TransitionWatch::Start();
    // Done twice, so that anything the first change leaves behind would show in the second.
    for (int change = 0; change < 2; ++change) {
        SCOPED_TRACE(change);
        ASSERT_TRUE(kit::QuibMainController::EnterScene(kit::QuibSceneID::CoverPage));
        ASSERT_TRUE(engine->RunUntil(
            [&] {
                // The panels add up: 1 after the first change, 2 after the second. Besides the
                // count, the newest panel must be gone and the title started, so its record is
                // complete when it is examined.
                return transitions->Panels().size() == size_t(change + 1) &&
                       transitions->Panels().back().gone && Title() && Title()->IsInited();
            },
            600));
        e2e::ExpectStoppedMidway(transitions->Panels().back());
    }
    EXPECT_FALSE(console.Contains("Transition")) << "no transition error";
    EXPECT_EQ(console.Count("EnterScene is CoverPage"), 2);
}

TEST_F(TitleFlow, WithoutBarOrEntitiesPlayBeginsAtOnceAndTheSessionSignalComesOnceARun) {
    // The title without its bar and without elements to hide; the first-time flow skipped.
    const std::filesystem::path scene = content.Path() / "Scenes/CoverPage.scene.json";
    std::ifstream in(scene);
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t from = text.find(R"("_entities")");
    const std::string bar = R"("loading#game::GameStartLoadingEffect"})";
    // Points just past the bar's reference and its closing brace. The search starts at
    // "_entities", so an earlier mention of the bar is not taken.
    const size_t to = text.find(bar, from) + bar.size();
    // One stretch is cut, from the key "_entities" through the bar's reference, and a plain field
    // takes its place. With a value standing between the surrounding commas the scene stays valid
    // JSON.
    text.replace(from, to - from, R"("BackSceneID": 0)");
    content.Write("Scenes/CoverPage.scene.json", text);
    // Without the map in the build the title stays when the map is asked for.
    content.Write("build.json",
                  R"({"scenes": ["Startup", "Bootstrap", "CoverPage", "Empty", "Intro"]})");
    CountGateRequests();
    Boot();
    EXPECT_EQ(games.ageGates, 1);
    // Set in a first run and read in a second, as the title looks at the steps when it starts.
    Steps().SetIsSkiped(true);
    Restart();
    EXPECT_FALSE(Title()->FTUEInProgress()) << "skipped counts every step as done";
    int sessions = 0;
    kit::QuibRoot::GetInstance<publishing::YoxaSessionStartSignal>()->AddListener(
        [&sessions] { ++sessions; });
    Click(kit::QuibUIButtonID::CoverPage_Start);
    // Two frames are enough: with nothing to hide, there is no animation to wait for before the
    // map is asked for.
    engine->RunFrames(2);
    EXPECT_TRUE(console.Contains("EnterScene is Map")) << "a wait of 0 s";
    EXPECT_EQ(Find<game::RoleSelectPopupControl>(), nullptr);
    EXPECT_EQ(sessions, 1);

    // The map is not in this build, so the title stays; a replay ends on the map again.
    console.Clear();
    Click(kit::QuibUIButtonID::CoverPage_Intro);
    ASSERT_NO_FATAL_FAILURE(TraceTheMove());
    ASSERT_TRUE(RunUntilMapEntered());
    // The replay ends in a second request for the map, yet the session signal was sent by the
    // first start and must not come again.
    EXPECT_EQ(sessions, 1) << "once a run";
}

TEST_F(TitleFlow, RoleSelectClosedByTheBackKeyCountsAsDone) {
    Boot();
    Click(kit::QuibUIButtonID::CoverPage_Start);
    ASSERT_NE(WaitForRoleSelect(), nullptr);
    // Closed without a click on a character. The flow must go on from here, or the first run would
    // be stuck on the title.
    engine->PressBack();
    ASSERT_TRUE(engine->RunUntil([] { return eng::SceneManager::GetSceneByName("Intro"); }, 60));
    EXPECT_TRUE(Steps().IsStepCompleted(GLDFTUEStepId::RoleSelect));
    EXPECT_EQ(RoleRecord().CurRoleIndex(), 0) << "no pick, the look stays";
}

TEST_F(TitleFlow, RoleSelectThatCannotOpenIsAnErrorAndTheFlowGoesOn) {
    // Deleted from the fixture's copy before the boot, so the popup's template cannot be found
    // when the flow asks for it.
    std::filesystem::remove(content.Path() / "Resources/RoleSelectPopup.tmpl.json");
    Boot();
    Click(kit::QuibUIButtonID::CoverPage_Start);
    ASSERT_TRUE(engine->RunUntil([] { return eng::SceneManager::GetSceneByName("Intro"); }, 60));
    EXPECT_TRUE(
        console.Contains("FTUECoverPageControl->ShowRoleSelectPopup: the role select "
                         "popup cannot open!"));
    // The step counts as done even though no popup was shown, so a later run does not try again.
    EXPECT_TRUE(Steps().IsStepCompleted(GLDFTUEStepId::RoleSelect));
}

TEST_F(TitleFlow, WithoutACurrentRoleTheCinematicRunsWithoutHerWithOneError) {
    Boot();
    // After Boot, so the title has started as usual and the role is absent only from the cinematic
    // on.
    kit::QuibRoot::GetInstance<role::QuibRoleControl>()->SetCurRole(nullptr);
    Steps().CompleteStep(GLDFTUEStepId::RoleSelect);
    Click(kit::QuibUIButtonID::CoverPage_Start);
    ASSERT_TRUE(RunUntilMapEntered());
    EXPECT_EQ(console.Count("IntroControl->PlayIntro: there is no current role"), 1);
    EXPECT_FALSE(console.Contains("index = ")) << "the move completes at once, unplayed";
    EXPECT_TRUE(console.Contains("complete"));
    EXPECT_TRUE(Steps().IsStepCompleted(GLDFTUEStepId::Intro));
    // The missing role is reported once as an error; code that followed the null pointer
    // regardless must not turn it into exceptions.
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

TEST_F(TitleFlow, TheProfileFliesOutOfTheAvatarButtonAndBackAndReloadsTheAvatar) {
    Boot();
    kit::QuibMainController::ShowPopup("ProfilePopup", kernel::IModalMaskType::NonMasked,
                                       kit::QuibAudioID::None);
    ASSERT_TRUE(engine->RunUntil([] { return Find<game::ProfilePopup>(); }, 30));
    game::ProfilePopup* profile = Find<game::ProfilePopup>();
    eng::Transform& panel = profile->m_ScaleParent->GetTransform();
    // The avatar button's position, the point from which the panel flies out and to which it
    // returns.
    const eng::Vector3 origin = profile->_originPos->GetTransform().Position();
    engine->RunFrames(1);
    EXPECT_LT(panel.LocalScale().x, 0.5f) << "it starts small at the avatar button";
    engine->RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
    // The resting place once the panel has its full scale; the way back is measured against it.
    const eng::Vector3 laidOut = panel.Position();
    EXPECT_GT(std::abs(laidOut.x - origin.x), 100);
    EXPECT_EQ(profile->m_NameText->text, RoleRecord().RoleName());
    EXPECT_EQ(profile->m_RankingText->text,
              game::ProfilePopup::LevelText(kit::GameLocalization::Get("txt_level"), 1, 1));

    profile->_avatarImage->texture = std::make_shared<eng::Texture2D>(2, 2);
    kit::QuibRoot::GetInstance<game::MapAvatarUpdatedSignal>()->Dispatch();
    EXPECT_EQ(profile->_avatarImage->texture, nullptr) << "reloaded: no snapshot saved yet";

    Click(kit::QuibUIButtonID::Popup_Close);
    // 0.3 s is part of the way back: the popup still exists, and its panel is already nearer to
    // the button than at rest.
    engine->RunSeconds(0.3f);
    ASSERT_NE(Find<game::ProfilePopup>(), nullptr);
    EXPECT_LT(std::abs(panel.Position().x - origin.x), std::abs(laidOut.x - origin.x));
    ASSERT_TRUE(engine->RunUntil([] { return !Find<game::ProfilePopup>(); }, 30));
}

TEST_F(TitleFlow, TheRankButtonIsHiddenWhileTheFirstContestIsNotPlayed) {
    Boot();
    // Makes a new button on each call, with a frame to start in. The button decides whether to
    // hide when it starts, so an existing one would not show the effect of the step completed
    // below.
    auto makeButton = [this] {
        eng::SceneObject* object = eng::SceneObject::Create("RankButton");
        auto* button = object->AddComponent<game::MapRankButton>();
        engine->RunFrames(1);
        return button;
    };
    EXPECT_FALSE(makeButton()->Owner()->ActiveSelf());
    Steps().CompleteStep(GLDFTUEStepId::Contest);
    game::MapRankButton* button = makeButton();
    ASSERT_TRUE(button->Owner()->ActiveSelf());
    button->OnButtonClick();
    engine->RunFrames(1);
    EXPECT_TRUE(console.Contains("RankVideoPopup")) << "asked for by its template name";
}

TEST_F(TitleFlow, TheStartGivesTheGymnastHerSavedLook) {
    Boot();
    RoleRecord().SetCurRoleIndex(2);
    // Saved by hand, as the restart throws the running record away and reads the data folder
    // again.
    ASSERT_TRUE(RoleRecord().SaveState());
    Restart();
    role::QuibRoleBody* body = Gymnast()->Body();
    // Eye texture and blend shape belong to different parts of the look, so together they show
    // that the start applies more than one of them.
    EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::EyeBall)
                  ->GetMaterial()
                  ->GetTexture("_MainTex")
                  ->Name(),
              "eye_2");
    EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::Head)->GetBlendShapeWeight(7), 100);
}

TEST_F(TitleFlow, AShotWithoutAClipOfTheGymnastPassesAtOnce) {
    // The content has to be changed before the replay, which boots the game. The states end with
    // the second shot, so intro_03 has nothing to play on her.
    content.Write("Resources/intro_player_animator.ctrl.json",
                  R"({"defaultState": "empty", "states": [
                      {"name": "empty", "clip": {"asset": "intro/empty"}},
                      {"name": "intro_01", "clip": {"asset": "intro/intro_01"}},
                      {"name": "intro_02", "clip": {"asset": "intro/intro_02"}},
                      {"name": "intro_02_click", "clip": {"asset": "intro/intro_02_click"}}]})");
    ASSERT_NO_FATAL_FAILURE(ReplayToTheCinematic());
    // Shots 1 and 2 with the phone take 8 s; shot 3 has no clip of hers.
    engine->RunSeconds(7.5f);
    EXPECT_FALSE(console.Contains("EnterScene is Map"));
    // The 7.5 s and at most 30 frames more, about 1 s, cover the 8 s of the first two shots, with
    // little left for a third.
    ASSERT_TRUE(RunUntilMapEntered(30));
}

}  // namespace
