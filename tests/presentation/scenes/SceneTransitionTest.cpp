/*
 * Checks the phases of the fade, crossfade and shader transitions and what each puts on the
 * screen. A test makes a transition from its template, which also records its four events with
 * their frame numbers, then runs the exit routine on the kernel and steps frames through the out
 * phase into limbo. Loading a scene directly through the engine starts the in phase, after which
 * the transition's object is destroyed. Times are checked as frame counts at 1/30 s a frame, so an
 * out phase of 0.5 s is about 15 frames and an in phase of 1 s about 30.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Overlay.h"
#include "engine/gfx/Screen.h"
#include "presentation/scenes/SceneCrossfade.h"
#include "presentation/scenes/SceneFadeOutIn.h"
#include "presentation/scenes/ShaderSceneTransition.h"
#include "presentation/widgets/ShaderProcessor.h"

namespace presentation::test {
namespace {

using Stage = SceneTransition::Stage;

class SceneTransitionTest : public SceneFixture {
protected:
    SceneTransitionTest() : SceneFixture(false) { Enter("Plain"); }

    // A copy of the template at the top of the scene, its events noted with their frames.
    template <class T>
    T* Make(const char* path) {
        const auto made = eng::Resources::Load<eng::ObjectTemplate>(path);
        auto* transition = eng::Instantiate(*made)->GetComponent<T>();
        // Builds one handler per event. It keeps the bare text pointer, which is enough for string
        // literals, as they live as long as the program.
        const auto note = [this](const char* what) {
            return [this, what](SceneTransition&) {
                events.push_back(what);
                frames.push_back(eng::Time::FrameCount());
            };
        };
        transition->StartTransitionOut.Subscribe(note("out started"));
        transition->EndTransitionOut.Subscribe(note("out ended"));
        transition->StartTransitionIn.Subscribe(note("in started"));
        transition->EndTransitionIn.Subscribe(note("in ended"));
        return transition;
    }
    // As the old scene's controller does: the exit routine runs on the kernel.
    eng::RoutineHandle Activate(SceneTransition& transition) {
        // Taken before the routine starts, because its first step runs inside StartRoutine and may
        // already raise events; those count as frame 0.
        activatedAt = eng::Time::FrameCount();
        return kernel->StartRoutine(transition.ExitSequence());
    }
    // Gives the frame of the first event with this text, counted from the latest Activate, or -1
    // if it was not raised. A test that activates several transitions has to clear both lists in
    // between, or an older event is measured against the new start.
    int FrameOf(const std::string& what) const {
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i] == what) return frames[i] - activatedAt;
        }
        return -1;
    }

    std::vector<std::string> events;
    // Filled together with the event texts, so the same index in both lists means the same event;
    // clear them together.
    std::vector<int> frames;
    int activatedAt = 0;
};

TEST_F(SceneTransitionTest, AZeroOutPhaseEndsInItsFirstStepAndTheExitIsDoneAFrameLater) {
    auto* fade = Make<SceneFadeOutIn>("Transitions/Fade");
    fade->transitionOutMinimalDuration = 0;
    EXPECT_EQ(fade->transitionName, "SceneFadeOutIn");
    eng::RoutineHandle exit = Activate(*fade);
    // No frame has been stepped since Activate, so both events came from the routine's first step.
    EXPECT_EQ(events, (std::vector<std::string>{"out started", "out ended"}));
    EXPECT_EQ(fade->CurrentStage(), Stage::Limbo);
    EXPECT_EQ(fade->Progress(), 0.0f);
    EXPECT_TRUE(log.Contains("breaking from transition out - timeout..."));
    EXPECT_TRUE(fade->Owner()->SurvivesLoads());
    // The done flag follows a frame later; the exit routine sees it in its next check.
    engine.RunFrames(2);
    EXPECT_TRUE(exit.IsDone());
}

TEST_F(SceneTransitionTest, PhasesRunFrameByFrameInGameTimeAndTheObjectGoesAFrameAfterTheInPhase) {
    auto* fade = Make<SceneFadeOutIn>("Transitions/Fade");  // out 0.5 s, in 1 s
    // Turns false once the object is destroyed, whereas the raw pointer would dangle and must not
    // be read after that.
    const eng::Ref<SceneFadeOutIn> alive(fade);
    eng::RoutineHandle exit = Activate(*fade);
    EXPECT_EQ(fade->CurrentStage(), Stage::Out);
    // Lies below the range of the progress, so the first comparison passes; the in phase, where
    // progress falls, starts from 2 for the same reason.
    float last = -1;
    while (fade->CurrentStage() == Stage::Out) {
        EXPECT_GT(fade->Progress(), last);
        last = fade->Progress();
        engine.RunFrames(1);
    }
    // 0.5 s are 15 frames of 1/30 s, give or take one for the float sum.
    EXPECT_NEAR(FrameOf("out ended"), 15, 1);
    // The last value seen in the out phase is about 14/15 = 0.933, which is why the tolerance is
    // 0.07.
    EXPECT_NEAR(last, 1.0f, 0.07f);
    EXPECT_EQ(fade->CurrentStage(), Stage::Limbo);
    engine.RunFrames(5);
    EXPECT_TRUE(exit.IsDone());
    EXPECT_EQ(fade->CurrentStage(), Stage::Limbo);  // until a scene is loaded

    eng::SceneManager::LoadScene("Boot");
    // The transition enters its in phase in the frame after the load call, not within the call.
    engine.RunFrames(1);
    ASSERT_EQ(fade->CurrentStage(), Stage::In);
    const int inStart = eng::Time::FrameCount();
    last = 2;
    while (fade->CurrentStage() == Stage::In) {
        EXPECT_LT(fade->Progress(), last);
        last = fade->Progress();
        engine.RunFrames(1);
    }
    EXPECT_NEAR(eng::Time::FrameCount() - inStart, 30, 1);
    EXPECT_EQ(fade->CurrentStage(), Stage::Done);
    EXPECT_EQ(events,
              (std::vector<std::string>{"out started", "out ended", "in started", "in ended"}));
    // The object outlives its in phase by one frame, which is what makes reading its stage and
    // progress above valid.
    ASSERT_TRUE(alive);
    engine.RunFrames(1);
    EXPECT_FALSE(alive);
}

TEST_F(SceneTransitionTest, ALoadDuringTheOutPhaseCutsItShortWithoutItsEndEvents) {
    auto* fade = Make<SceneFadeOutIn>("Transitions/Fade");
    eng::RoutineHandle exit = Activate(*fade);
    // Three of about 15 frames, so the load arrives well inside the out phase.
    engine.RunFrames(3);
    eng::SceneManager::LoadScene("Boot");
    engine.RunFrames(1);
    EXPECT_EQ(fade->CurrentStage(), Stage::In);
    EXPECT_EQ(events, (std::vector<std::string>{"out started", "in started"}));
    // Together with the frame above this is 26 of the 30 frames of the in phase, so the transition
    // still exists. The 15 frames that follow go past both its end and its removal.
    engine.RunFrames(25);
    EXPECT_FALSE(exit.IsDone());  // the exit's done flag is never set...
    engine.RunFrames(15);
    EXPECT_EQ(events.back(), "in ended");
    EXPECT_TRUE(exit.IsDone());  // ...its routine ends when the transition is gone
}

TEST_F(SceneTransitionTest, TheTimeScaleStretchesThePhasesAndZeroHoldsTheInPhase) {
    struct Case {
        const char* what;
        float scale;
        int outFrames;
    };
    // At half speed a frame adds 1/60 s of game time, so 0.5 s takes 30 frames. The 40 frames run
    // below cover both cases.
    const Case cases[] = {{"normal", 1, 15}, {"half speed", 0.5f, 30}};
    for (const Case& c : cases) {
        events.clear();
        frames.clear();
        eng::Time::SetTimeScale(c.scale);
        auto* fade = Make<SceneFadeOutIn>("Transitions/Fade");
        Activate(*fade);
        engine.RunFrames(40);
        EXPECT_NEAR(FrameOf("out ended"), c.outFrames, 1) << c.what;
        // With no load the transition would stay in limbo, and as it survives loads it would
        // answer the one further down.
        eng::SceneObject::Destroy(fade->Owner());
    }
    eng::Time::SetTimeScale(1);
    auto* fade = Make<SceneFadeOutIn>("Transitions/Fade");
    // A zero out phase ends within Activate, so the transition is already in limbo when the time
    // scale drops to zero and stops game time.
    fade->transitionOutMinimalDuration = 0;
    Activate(*fade);
    eng::Time::SetTimeScale(0);
    eng::SceneManager::LoadScene("Boot");
    engine.RunFrames(200);
    EXPECT_EQ(fade->CurrentStage(), Stage::In);
    // Progress runs from 1 down to 0 in the in phase, so 1 means it has not moved, although 200
    // frames would be more than six whole phases at normal speed.
    EXPECT_EQ(fade->Progress(), 1.0f);
    eng::Time::SetTimeScale(1);
}

TEST_F(SceneTransitionTest, TheFadeCoversTheScreenByStageAndItsSwitches) {
    struct Case {
        const char* what;
        bool fadeOut, fadeIn;
        // The alpha expected at four moments: before activation, halfway out, in limbo and halfway
        // in. With its fade switched off a phase covers the screen fully, hence the 1 in its
        // middle.
        float inactive, outMiddle, limbo, inMiddle;
    };
    const Case cases[] = {
        // Limbo keeps the out-phase's last value, 14 of its 15 frames.
        {"both fades", true, true, 0, 0.5f, 14.0f / 15, 0.5f},
        {"no fade out", false, true, 0, 1, 14.0f / 15, 0.5f},
        {"no fade in", true, false, 0, 0.5f, 14.0f / 15, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* fade = Make<SceneFadeOutIn>("Transitions/Fade");
        fade->fadeOut = c.fadeOut;
        fade->fadeIn = c.fadeIn;
        engine.RunFrames(1);
        // Alpha of the last overlay draw, or -1 if there was none. The inactive case expects 0, so
        // the fade draws even then, fully transparent.
        const auto drawn = [] {
            const auto& draws = eng::Overlay::Drawn();
            return draws.empty() ? -1.0f : draws.back().color.a;
        };
        EXPECT_FLOAT_EQ(drawn(), c.inactive);
        Activate(*fade);
        engine.RunFrames(7);  // 7 of 15 frames, then the draw of the 8th step's value
        EXPECT_NEAR(drawn(), c.outMiddle, 0.05f);
        // That makes 19 frames since Activate, beyond the 15 of the out phase.
        engine.RunFrames(12);
        EXPECT_NEAR(drawn(), c.limbo, 0.07f);
        eng::SceneManager::LoadScene("Plain");
        // The first frame enters the in phase and the other 15 are half of its 30, so progress is
        // 1 - 15/30 = 0.5.
        engine.RunFrames(16);
        EXPECT_NEAR(drawn(), c.inMiddle, 0.05f);
        const eng::OverlayDraw& draw = eng::Overlay::Drawn().back();
        EXPECT_EQ(draw.depth, 0);
        EXPECT_FLOAT_EQ(draw.color.b, 0.6f);
        EXPECT_EQ(draw.rect, (eng::Rect{0, 0, static_cast<float>(eng::Screen::Width()),
                                        static_cast<float>(eng::Screen::Height())}));
        EXPECT_EQ(eng::Overlay::GetColor(), eng::Color::White());  // put back
        eng::SceneObject::Destroy(fade->Owner());
        engine.RunFrames(1);
    }
}

TEST_F(SceneTransitionTest, TheCrossfadeShowsTheOldPictureOnlyWhileItRuns) {
    auto* main = eng::SceneObject::Create("Main");
    main->SetTag("MainCamera");
    auto* camera = main->AddComponent<eng::Camera>();
    auto* crossfade = Make<SceneCrossfade>("Transitions/Crossfade");
    engine.RunFrames(2);
    EXPECT_TRUE(eng::Overlay::Drawn().empty());
    Activate(*crossfade);
    // Activation redirects the old scene's camera into the transition's texture, before a frame is
    // stepped. The overlay then draws that texture.
    EXPECT_EQ(camera->TargetTexture(), crossfade->TargetTexture());
    ASSERT_NE(crossfade->TargetTexture(), nullptr);
    EXPECT_EQ(crossfade->TargetTexture()->Width(), eng::Screen::Width());
    engine.RunFrames(1);
    ASSERT_EQ(eng::Overlay::Drawn().size(), 1u);
    // The old picture stays opaque for the whole out phase; its alpha starts to fall once the new
    // scene is loaded.
    EXPECT_EQ(eng::Overlay::Drawn()[0].color.a, 1.0f);
    EXPECT_EQ(eng::Overlay::Drawn()[0].texture, crossfade->TargetTexture());
    engine.RunFrames(20);
    eng::SceneManager::LoadScene("Boot");
    engine.RunFrames(16);
    ASSERT_EQ(eng::Overlay::Drawn().size(), 1u);
    EXPECT_NEAR(eng::Overlay::Drawn()[0].color.a, 0.5f, 0.05f);
    while (crossfade->CurrentStage() != Stage::Done) engine.RunFrames(1);
    EXPECT_TRUE(eng::Overlay::Drawn().empty());
}

// Cameras that survive the load stand in for the new scene's.
eng::Camera* LastingCamera(const char* name, const char* tag = "Untagged") {
    auto* object = eng::SceneObject::Create(name);
    object->SetTag(tag);
    object->DontDestroyOnLoad();
    return object->AddComponent<eng::Camera>();
}

TEST_F(SceneTransitionTest, TheShaderTransitionHandsTheOldPictureToTheTargetCamerasMaterial) {
    struct Case {
        const char* what;
        // Matched as a part of the camera's name: "UI" picks "UICamera", while the default finds
        // the camera tagged as main.
        const char* targetCameraName;
        const char* expectedCamera;
    };
    const Case cases[] = {
        {"the default name finds the main camera", "<unknown>", "Main"},
        {"a name part picks that camera", "UI", "UICamera"},
    };
    eng::Camera* main = LastingCamera("Main", "MainCamera");
    eng::Camera* ui = LastingCamera("UICamera");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* shader = Make<ShaderSceneTransition>("Transitions/Shader");
        shader->targetCameraName = c.targetCameraName;
        Activate(*shader);
        eng::SceneObject* clone = eng::World::Current().FindByName("Main_clone");
        ASSERT_NE(clone, nullptr);
        EXPECT_TRUE(clone->SurvivesLoads());
        // Both cameras are cloned in either case, as the target's name matters later, when the
        // material is handed over.
        EXPECT_NE(eng::World::Current().FindByName("UICamera_clone"), nullptr);
        // Kept in a local because it is asked for its release at the end of the pass, after the in
        // phase has ended.
        const auto picture = shader->OldSceneTexture();
        EXPECT_EQ(clone->GetComponent<eng::Camera>()->TargetTexture(), picture);
        engine.RunFrames(20);

        eng::SceneManager::LoadScene("Boot");
        engine.RunFrames(1);
        eng::Camera* target = std::string(c.expectedCamera) == "Main" ? main : ui;
        auto* processor = target->Owner()->GetComponent<ShaderProcessor>();
        ASSERT_NE(processor, nullptr);
        ASSERT_NE(processor->material, nullptr);
        EXPECT_NE(processor->material, shader->material);  // a copy
        // The target camera's processor gets the old picture and a time range of 0 to 1, with the
        // current time still at the start in the first frame.
        EXPECT_EQ(processor->material->GetTexture("_tex1"), picture);
        EXPECT_EQ(processor->material->GetFloat("_startTime"), 0.0f);
        EXPECT_EQ(processor->material->GetFloat("_endTime"), 1.0f);
        EXPECT_EQ(processor->material->GetFloat("_now"), 0.0f);
        EXPECT_FLOAT_EQ(processor->material->GetFloat("_edge"), 0.1f);
        engine.RunFrames(1);
        EXPECT_EQ(eng::World::Current().FindByName("Main_clone"), nullptr);
        // With the frame above, 15 frames have passed since the start of the phase: 15/30 = 0.5.
        engine.RunFrames(14);
        EXPECT_NEAR(processor->material->GetFloat("_now"), 0.5f, 0.04f);
        const eng::Ref<ShaderProcessor> alive(processor);
        // That is 35 frames in all, past the 30 of the in phase, so the processor has left the
        // camera and the picture has been released.
        engine.RunFrames(20);
        EXPECT_FALSE(alive);
        EXPECT_TRUE(picture->IsReleased());
    }
}

TEST_F(SceneTransitionTest,
       AShaderTransitionWithoutACameraWarnsAndWithoutAMaterialOnlyRunsItsPhases) {
    auto* shader = Make<ShaderSceneTransition>("Transitions/Shader");
    Activate(*shader);
    engine.RunFrames(20);
    eng::SceneManager::LoadScene("Boot");
    engine.RunFrames(2);
    EXPECT_TRUE(log.Contains("Shader found no camera for its shader"));
    EXPECT_TRUE(eng::World::Current().FindObjectsOfType<ShaderProcessor>().empty());

    // With a main camera present, the missing processor below comes from the missing material and
    // not from a missing camera.
    LastingCamera("Main", "MainCamera");
    auto* plain = Make<ShaderSceneTransition>("Transitions/Shader");
    plain->material = nullptr;
    Activate(*plain);
    // Without a material the out phase takes no picture and clones no camera.
    EXPECT_EQ(plain->OldSceneTexture(), nullptr);
    EXPECT_EQ(eng::World::Current().FindByName("Main_clone"), nullptr);
    engine.RunFrames(20);
    eng::SceneManager::LoadScene("Plain");
    engine.RunFrames(40);
    EXPECT_TRUE(eng::World::Current().FindObjectsOfType<ShaderProcessor>().empty());
    EXPECT_EQ(events.back(), "in ended");
}

}  // namespace
}  // namespace presentation::test
