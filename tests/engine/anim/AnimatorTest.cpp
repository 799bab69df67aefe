/*
 * Runs animators frame by frame against small controllers written as JSON and checks which states
 * they enter and leave, when clip events fire and what CurrentState reports. State behaviours and
 * the event receiver append lines such as "enter:idle@1" to a shared journal, with the frame
 * number after the @, so one comparison covers both order and timing. At 30 frames a second, a
 * state is entered at its start time and advances from the next frame on, which is why a clip of
 * 15 frames entered at frame 3 ends at frame 18.
 */
#include <cmath>
#include <limits>

#include "AnimFixture.h"
#include "engine/anim/AnimClip.h"
#include "engine/anim/OverrideController.h"
#include "engine/test/ConsoleCapture.h"

namespace animtest {
namespace {

using eng::Animator;

class AnimatorTest : public AnimFixture {
protected:
    // The files are written before Start, and each test then loads the controllers by their path
    // below Resources, without the extension.
    AnimatorTest() {
        content.Write("Resources/Anim/idle.clip.json", R"({"length": 1, "loop": true})");
        content.Write("Resources/Anim/open.clip.json",
                      R"({"length": 0.5, "events": [{"time": 0.5, "function": "AtEnd"}]})");
        content.Write("Resources/Anim/long.clip.json",
                      R"({"length": 2, "events": [{"time": 2, "function": "AtEnd"}]})");
        content.Write("Resources/Anim/special.clip.json", R"({"length": 1})");
        content.Write("Resources/Anim/wave.clip.json",
                      R"({"length": 2.5, "events": [{"time": 0, "function": "AtStart"}]})");
        // The states idle and a share one clip, which the override test relies on. Only idle and
        // open carry a recorder, so entering b, special or a leaves no line in the journal.
        content.Write("Resources/Anim/Panel.ctrl.json", R"({
            "defaultState": "idle",
            "parameters": [{"name": "open", "type": "trigger"}, {"name": "pose", "type": "bool"}],
            "states": [{"name": "idle", "clip": {"asset": "Anim/idle"}, "behaviours": ["animtest::StateRecorder"]},
                       {"name": "open", "clip": {"asset": "Anim/open"}, "behaviours": ["animtest::StateRecorder"]},
                       {"name": "b", "clip": {"asset": "Anim/long"}},
                       {"name": "special", "clip": {"asset": "Anim/special"}},
                       {"name": "a", "clip": {"asset": "Anim/idle"}}],
            "transitions": [{"from": "idle", "to": "open", "conditions": [{"parameter": "open"}]}]})");
        // No default state is named here or in Cycle; the animator then begins in the first state
        // of the list.
        content.Write("Resources/Anim/Loop.ctrl.json", R"({
            "states": [{"name": "idle", "clip": {"asset": "Anim/idle"}, "behaviours": ["animtest::StateRecorder"]}],
            "transitions": [{"from": "idle", "to": "idle", "exitTime": 1}]})");
        content.Write("Resources/Anim/Cycle.ctrl.json", R"({
            "states": [{"name": "a", "behaviours": ["animtest::StateRecorder"]},
                       {"name": "b", "behaviours": ["animtest::StateRecorder"]}],
            "transitions": [{"from": "a", "to": "b", "exitTime": 0}, {"from": "b", "to": "a", "exitTime": 0}]})");
        Start();
    }
};

// The hook sets the trigger during frame 3 and the animator takes the transition in that same
// frame. Entry uses no clip time, so the 0.5 s clip needs 15 further frames: 3 + 15 = 18.
TEST_F(AnimatorTest, ATriggerOpensTheStateWhoseEndEventArrivesFifteenFramesLater) {
    Animator* animator = MakeAnimated("Anim/Panel");
    int setIn = -1;
    auto* hook = animator->Owner()->AddComponent<TickHook>();
    hook->onTick = [&] {
        if (eng::Time::FrameCount() != 3) return;
        animator->SetTrigger("open");
        setIn = eng::Time::FrameCount();
    };
    // Two frames more than the clip needs: the time of a clip that does not loop stays at 1, and
    // the end event does not fire again.
    engine->RunFrames(20);
    ASSERT_EQ(setIn, 3);
    const std::vector<std::string> expected = {"enter:idle@1", "exit:idle@3", "enter:open@3",
                                               "AtEnd@18"};
    EXPECT_EQ(journal, expected);  // frame F + 15 at 30 frames a second, not F + 14
    EXPECT_TRUE(animator->CurrentState().IsName("open"));
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 1);
}

// The first half proves that the trigger works on this animator, so that the second half fails for
// one reason only: the deactivation came between SetTrigger and the update that would have used
// it.
TEST_F(AnimatorTest, ATriggerIsLostWhenTheAnimatorIsDeactivatedBeforeItsUpdate) {
    Animator* animator = MakeAnimated("Anim/Panel");
    eng::SceneObject* panel = animator->Owner();
    engine->RunFrames(2);
    animator->SetTrigger("open");
    engine->RunFrames(20);  // opened and played to its end
    ASSERT_TRUE(animator->CurrentState().IsName("open"));

    auto* hook = panel->AddComponent<TickHook>();
    // Both calls happen within one tick, ahead of the animator's update in that frame.
    hook->onTick = [&] {
        animator->SetTrigger("open");
        panel->SetActive(false);
    };
    engine->RunFrames(1);
    // Without this the hook would switch the panel off again in the first frame after
    // reactivation.
    hook->onTick = nullptr;
    panel->SetActive(true);
    journal.clear();
    engine->RunFrames(30);
    EXPECT_TRUE(
        animator->CurrentState().IsName("idle"));  // reactivation restarts in the default state
    // The first of the 30 frames just run has the number FrameCount() - 29.
    const std::vector<std::string> expected = {"enter:idle@" +
                                               std::to_string(eng::Time::FrameCount() - 29)};
    EXPECT_EQ(journal, expected);  // and the trigger did not open it again
}

// Counterpart of the test above: a trigger set before deactivation is dropped, but one set during
// reactivation has to survive the animator's own restart.
TEST_F(AnimatorTest, ATriggerSetWhileThePanelIsReactivatedHolds) {
    eng::SceneObject* panel = eng::SceneObject::Create("Panel");
    auto* hook = panel->AddComponent<TickHook>();  // before the animator, as a modal view is
    panel->AddComponent<EventReceiver>();
    auto* animator = panel->AddComponent<Animator>();
    animator->SetController(eng::Resources::Load<eng::RuntimeController>("Anim/Panel"));
    engine->RunFrames(2);
    panel->SetActive(false);
    // Installed only now, so the activation at creation sets no trigger.
    hook->onActivated = [&] { animator->SetTrigger("open"); };
    panel->SetActive(true);
    journal.clear();
    // Frame 3 is spent on entering the default state and frame 4 takes the transition, so the end
    // event comes at 4 + 15 = 19, the last of these 17 frames.
    engine->RunFrames(17);
    const std::vector<std::string> expected = {"enter:idle@3", "exit:idle@4", "enter:open@4",
                                               "AtEnd@19"};
    EXPECT_EQ(journal, expected);
}

// A transition from a state to itself is a real one: the behaviour sees an exit and an enter, and
// the state's time starts again, so the next exit comes 30 frames later and not in each frame
// after the first loop.
TEST_F(AnimatorTest, AnExitTimeSelfTransitionLeavesAndEntersOncePerLoop) {
    Animator* animator = MakeAnimated("Anim/Loop");
    engine->RunFrames(61);  // entered at frame 1, two loops of 30 frames
    const std::vector<std::string> expected = {"enter:idle@1", "exit:idle@31", "enter:idle@31",
                                               "exit:idle@61", "enter:idle@61"};
    EXPECT_EQ(journal, expected);
    // The full path is the layer name, a dot and the state name. The two hashes differ, while
    // IsName accepts the short and the full form.
    EXPECT_EQ(animator->CurrentState().fullPathHash, Animator::HashName("Base Layer.idle"));
    EXPECT_EQ(animator->CurrentState().nameHash, Animator::HashName("idle"));
    EXPECT_TRUE(animator->CurrentState().IsName("Base Layer.idle"));
}

// Both transitions are always due, so following them until none is left would never end. The limit
// of one per update turns the cycle into one step a frame.
TEST_F(AnimatorTest, ACycleOfZeroDurationTransitionsTakesOneTransitionPerUpdate) {
    Animator* animator = MakeAnimated("Anim/Cycle");
    engine->RunFrames(3);
    const std::vector<std::string> expected = {"enter:a@1", "exit:a@2", "enter:b@2", "exit:b@3",
                                               "enter:a@3"};
    EXPECT_EQ(journal, expected);
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 1);  // states without clips have ended
}

// A fade of no length must not leave a transition open for a frame: both ways enter open at frame
// 3 and stand at the same time afterwards.
TEST_F(AnimatorTest, PlayAndCrossFadeOfDurationZeroAgree) {
    Animator* played = MakeAnimated("Anim/Panel", "Played");
    Animator* faded = MakeAnimated("Anim/Panel", "Faded");
    engine->RunFrames(2);
    played->Play("open");
    faded->CrossFade("open", 0);
    engine->RunFrames(1);
    EXPECT_FALSE(faded->IsInTransition());
    engine->RunFrames(7);
    EXPECT_EQ(faded->CurrentState().fullPathHash, played->CurrentState().fullPathHash);
    EXPECT_FLOAT_EQ(faded->CurrentState().normalizedTime, played->CurrentState().normalizedTime);
    // The frame of entry adds nothing, so 7 of the clip's 15 frames have passed.
    EXPECT_NEAR(played->CurrentState().normalizedTime, 7 / 15.0f, 1e-5);
    // Each left idle and entered open in the same frame.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "exit:idle@3"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enter:open@3"), 2);
}

// The fade length is a fraction of the source state's length, not seconds. The target plays during
// the fade, so open, itself 15 frames long, reaches its end in the frame the fade does.
TEST_F(AnimatorTest, ACrossFadeEntersAtOnceAndLeavesTheSourceWhenItEnds) {
    Animator* animator = MakeAnimated("Anim/Panel");
    engine->RunFrames(2);
    animator->CrossFade("open", 0.5f);  // half of idle's 1 s: 15 frames
    engine->RunFrames(1);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_TRUE(animator->CurrentState().IsName("idle"));  // the source, until the end
    engine->RunFrames(15);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->CurrentState().IsName("open"));
    // Within frame 18 the clip's event comes before the exit of the source.
    const std::vector<std::string> expected = {"enter:idle@1", "enter:open@3", "AtEnd@18",
                                               "exit:idle@18"};
    EXPECT_EQ(journal, expected);
}

// Play only records a request, which the next update carries out. Its third argument is a start
// time as a fraction of the clip.
TEST_F(AnimatorTest, UpdateZeroAppliesAPlayAtOnce) {
    Animator* animator = MakeAnimated("Anim/Panel");
    engine->RunFrames(1);
    animator->Play("special", 0, 0.5f);
    EXPECT_TRUE(animator->CurrentState().IsName("idle"));  // not before the next update
    // An update of 0 seconds carries out the request without moving the clip, so the time is still
    // exactly the one asked for.
    animator->Update(0);
    EXPECT_TRUE(animator->CurrentState().IsName("special"));
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.5f);
    animator->Play(Animator::HashName("Base Layer.a"), 0, 0.25f);
    animator->Update(0);
    EXPECT_TRUE(animator->CurrentState().IsName("a"));
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.25f);
}

// The clip of b lasts 2 s, so 30 frames play 1 s * 2 = 2 s at speed 2, the whole clip, and half of
// it at speed 1.
TEST_F(AnimatorTest, SpeedScalesPlayAndANonFiniteSpeedStopsIt) {
    struct Case {
        const char* what;
        float speed;
        int frames;
        std::vector<std::string> expected;
        float normalizedTime;
    };
    // A speed that is not finite would spoil the state's time for good once multiplied in; as 0 it
    // leaves the time at 0 and fires nothing.
    const Case cases[] = {
        {"a 2 s clip at speed 2 ends after 1 s", 2, 30, {"AtEnd@30"}, 1},
        {"at speed 1 it has played half", 1, 30, {}, 0.5f},
        {"NaN counts as 0", std::numeric_limits<float>::quiet_NaN(), 30, {}, 0},
        {"infinity counts as 0", std::numeric_limits<float>::infinity(), 30, {}, 0},
    };
    for (const auto& c : cases) {
        journal.clear();
        Animator* animator = MakeAnimated("Anim/Panel");
        animator->SetSpeed(c.speed);
        animator->Play("b");
        engine->RunFrames(1);  // the frame it enters
        // The engine runs on from case to case, so frames are counted from the entry of this
        // case's animator.
        const int start = eng::Time::FrameCount();
        engine->RunFrames(c.frames);
        std::vector<std::string> fired;
        for (const auto& line : journal) {
            // The journal also holds enter and exit lines. The number starts after the six
            // characters of "AtEnd@".
            if (line.starts_with("AtEnd"))
                fired.push_back("AtEnd@" + std::to_string(std::stoi(line.substr(6)) - start));
        }
        EXPECT_EQ(fired, c.expected) << c.what;
        EXPECT_NEAR(animator->CurrentState().normalizedTime, c.normalizedTime, 1e-5) << c.what;
        // The animator has to be gone before the next case, or its events would land in the same
        // journal.
        eng::SceneObject::Destroy(animator->Owner());
        engine->RunFrames(1);
    }
}

// Pairs lists each original clip once, in the order the states first use them, while Clips has one
// entry for each state with the overrides applied. An override is looked up by the original's
// name, and an unknown name is refused with false.
TEST_F(AnimatorTest, AnOverrideReplacesAClipByItsOriginalName) {
    auto controller = eng::Resources::Load<eng::AnimController>("Anim/Panel");
    auto override = std::make_shared<eng::OverrideController>(controller);
    std::vector<std::string> originals;
    for (const auto& [original, replacement] : override->Pairs())
        originals.push_back(original->Name());
    EXPECT_EQ(originals,
              (std::vector<std::string>{"idle", "open", "long", "special"}));  // "idle" once

    EXPECT_TRUE(override->SetOverride("special", eng::Resources::Load<eng::AnimClip>("Anim/wave")));
    EXPECT_FALSE(override->SetOverride("absent", nullptr));
    std::vector<std::string> effective;
    for (const auto& clip : override->Clips()) effective.push_back(clip->Name());
    EXPECT_EQ(effective, (std::vector<std::string>{"idle", "open", "long", "wave", "idle"}));

    eng::SceneObject* object = eng::SceneObject::Create("Figure");
    object->AddComponent<EventReceiver>();
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(override);
    engine->RunFrames(1);
    animator->Play("special");
    // The first frame enters the state and the second is the first to advance it, which fires the
    // event at time 0.
    engine->RunFrames(2);
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 2.5f);
    EXPECT_EQ(journal.back(), "AtStart@" + std::to_string(eng::Time::FrameCount()));

    // A private copy keeps its own overrides.
    auto copy = std::static_pointer_cast<eng::OverrideController>(override->Instantiate());
    // A null replacement removes the override, so state 3 of the copy is back to its original clip
    // while the source still plays wave.
    copy->SetOverride("special", nullptr);
    EXPECT_EQ(override->Override("special")->Name(), "wave");
    EXPECT_EQ(copy->ClipOf(3)->Name(), "special");
}

// Animators that share a controller must not share its behaviours, or what one object's behaviour
// remembers would leak into another's. They are there before any frame has run.
TEST_F(AnimatorTest, BehavioursAreOnePerAnimatorAndState) {
    Animator* first = MakeAnimated("Anim/Panel");
    Animator* second = MakeAnimated("Anim/Panel");
    const auto behaviours = first->Behaviours<StateRecorder>();
    ASSERT_EQ(behaviours.size(), 2u);  // idle and open carry one each
    EXPECT_NE(behaviours[0], behaviours[1]);
    EXPECT_NE(second->Behaviours<StateRecorder>()[0], behaviours[0]);
}

// A wrong state, parameter type or layer is reported with the object's name, and the animator
// stays in idle.
TEST_F(AnimatorTest, UnknownNamesWarnAndChangeNothing) {
    Animator* animator = MakeAnimated("Anim/Panel");
    engine->RunFrames(1);
    eng::test::ConsoleCapture console;
    animator->Play("absent");
    animator->SetTrigger("pose");  // a bool, not a trigger
    animator->Play("open", 2);
    engine->RunFrames(1);
    EXPECT_TRUE(animator->CurrentState().IsName("idle"));
    EXPECT_TRUE(console.Contains("Figure: the animator has no state 'absent'"));
    EXPECT_TRUE(console.Contains("Figure: the animator has no trigger parameter 'pose'"));
    EXPECT_TRUE(console.Contains("Figure: the animator has no layer 2"));
}

}  // namespace
}  // namespace animtest
