// The idle and pose rhythm of a waiting character, its override controller, its special clips,
// and the same rhythm as a supplier of animation requests.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/anim/AnimClip.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "game/core/common/AnimatorIdlePoseSwitcher.h"
#include "game/core/common/AnimatorStateEventDispatcher.h"
#include "game/core/common/RoleSceneAnimationData.h"

namespace game::test {
namespace {

using Switch = std::pair<int, bool>;  // style, isPose

// Sets up a figure whose idle and pose states follow each other at the end of clips of 1 s, and
// records the switches the switcher reports. Most tests raise the state exits by hand through
// Exit, which makes the number of ends exact; RealStateEndsDriveTheSwitches lets the clips run
// instead.
class IdlePose : public ::testing::Test {
protected:
    IdlePose() {
        content.Write("Resources/Anim/idle.clip.json", R"({"length": 1})");
        content.Write("Resources/Anim/pose.clip.json", R"({"length": 1})");
        content.Write("Resources/Anim/special.clip.json", R"({"length": 0.5})");
        content.Write("Resources/Anim/Specials/wave.clip.json", R"({"length": 2.5})");
        // No transition leads into special, so it is reached only when it is played directly, and
        // it returns to idle at its end. Each state carries a dispatcher, which is how state exits
        // are heard outside the animator.
        content.Write("Resources/Anim/Figure.ctrl.json", R"({"defaultState": "idle",
          "parameters": [{"name": "style", "type": "int"}, {"name": "pose", "type": "bool"}],
          "states": [
            {"name": "idle", "clip": {"asset": "Anim/idle"},
             "behaviours": ["game::AnimatorStateEventDispatcher"]},
            {"name": "pose", "clip": {"asset": "Anim/pose"},
             "behaviours": ["game::AnimatorStateEventDispatcher"]},
            {"name": "special", "clip": {"asset": "Anim/special"},
             "behaviours": ["game::AnimatorStateEventDispatcher"]}],
          "transitions": [
            {"from": "idle", "to": "pose", "exitTime": 1},
            {"from": "pose", "to": "idle", "exitTime": 1},
            {"from": "special", "to": "idle", "exitTime": 1}]})");
        // The optional holds the engine back until the content is written, and the controller can
        // be loaded only once the engine runs.
        engine.emplace(content.Path());
        controller = eng::Resources::Load<eng::RuntimeController>("Anim/Figure");
    }
    // A figure whose animator is found by the switcher among its children.
    AnimatorIdlePoseSwitcher* Make(int min = 2, int max = 5) {
        eng::SceneObject* root = eng::SceneObject::Create("Figure");
        animator = eng::SceneObject::Create("Model", root)->AddComponent<eng::Animator>();
        // The animator has its controller before the switcher is added, so the switcher finds
        // something to listen to.
        animator->SetController(controller);
        auto* switcher = root->AddComponent<AnimatorIdlePoseSwitcher>();
        // Range and callback are in place before the frame below is run, so the switcher starts
        // with them.
        switcher->SetIdleRepeatCountMin(min);
        switcher->SetIdleRepeatCountMax(max);
        switcher->OnAnimStateSwitched = [this](int style, bool pose) {
            switches.emplace_back(style, pose);
        };
        engine->RunFrames(1);
        return switcher;
    }
    // Raises a state exit as the animator's dispatchers do.
    void Exit(const char* state, eng::Animator* from = nullptr) {
        // The first dispatcher can speak for whichever state ends, since the state is told by the
        // hash sent along and not by the dispatcher. A failed ASSERT here leaves Exit only, not
        // the calling test.
        const auto dispatchers = animator->Behaviours<AnimatorStateEventDispatcher>();
        ASSERT_FALSE(dispatchers.empty());
        dispatchers.front()->OnAnimatorStateExit.Dispatch(from ? from : animator,
                                                          eng::Animator::HashName(state));
    }

    eng::test::TestContent content;
    std::optional<eng::test::TestEngine> engine;
    std::shared_ptr<eng::RuntimeController> controller;
    eng::Animator* animator = nullptr;
    std::vector<Switch> switches;
};

TEST_F(IdlePose, ExactlyTheDrawnIdleEndsComeBetweenPosesAndPosesDoNotRepeatInAPass) {
    AnimatorIdlePoseSwitcher* switcher = Make(2, 3);
    EXPECT_EQ(switcher->IdleRepeatCount(), 2) << "a draw between 2 and 3 is always 2";
    std::vector<int> poses;
    // Each pass starts with a count of 2: the first idle end leaves 1, the second leaves 0 and
    // brings a pose, and the end of the pose draws a new count.
    for (int pass = 0; pass < 3; ++pass) {
        switches.clear();
        Exit("Base Layer.idle");
        Exit("Base Layer.idle");
        ASSERT_EQ(switches.size(), 2u);
        EXPECT_FALSE(switches[0].second) << "one idle end left: idle on";
        EXPECT_TRUE(switches[1].second) << "none left: a pose";
        // The callback and the animator's parameters have to tell the same style.
        EXPECT_EQ(animator->GetInteger("style"), switches[1].first);
        EXPECT_TRUE(animator->GetBool("pose"));
        poses.push_back(switches[1].first);
        Exit("Base Layer.pose");
        ASSERT_EQ(switches.size(), 3u);
        EXPECT_FALSE(switches[2].second) << "after a pose: idling again";
        EXPECT_FALSE(animator->GetBool("pose"));
        EXPECT_EQ(switcher->IdleRepeatCount(), 2);
    }
    // Three poses cover the styles 0, 1 and 2, so none came twice before the others had their
    // turn. Their order is left open, as it is drawn.
    EXPECT_EQ(std::set<int>(poses.begin(), poses.end()), (std::set<int>{0, 1, 2}));
}

TEST_F(IdlePose, ARepeatRangeSetTheWrongWayRoundIsSwapped) {
    // The range 6 to 4 is taken as 4 to 6 with the upper end left out, so a draw gives 4 or 5.
    // Twenty figures are made because one draw could fall inside the range by chance.
    for (int run = 0; run < 20; ++run) {
        AnimatorIdlePoseSwitcher* switcher = Make(6, 4);
        EXPECT_GE(switcher->IdleRepeatCount(), 4);
        EXPECT_LT(switcher->IdleRepeatCount(), 6);
    }
}

TEST_F(IdlePose, WithoutPosesTheCharacterKeepsIdling) {
    struct Case {
        const char* what;
        bool enabled;
        int poseCount;
    };
    const Case cases[] = {{"poses switched off", false, 3}, {"no pose styles", true, 0}};
    for (const Case& c : cases) {
        switches.clear();
        AnimatorIdlePoseSwitcher* switcher = Make(2, 3);
        // Changed after the first count was drawn but before any idle end, so both cases start
        // from 2.
        switcher->SetIsPoseEnabled(c.enabled);
        switcher->SetPoseStateCount(c.poseCount);
        for (int i = 0; i < 6; ++i) Exit("Base Layer.idle");
        ASSERT_EQ(switches.size(), 6u) << c.what;
        for (const Switch& s : switches) {
            EXPECT_FALSE(s.second) << c.what;
            // Idle styles run from 0 to 2 even in the case with a pose count of 0; the two numbers
            // are independent.
            EXPECT_GE(s.first, 0) << c.what;
            EXPECT_LT(s.first, 3) << c.what;
        }
        // Each idle end takes one off, and no pose comes to draw a new count: 2 - 6 = -4.
        EXPECT_EQ(switcher->IdleRepeatCount(), -4) << c.what << ": the count goes negative";
        // The next round makes a new figure, and Make points animator at that one.
        eng::SceneObject::Destroy(switcher->Owner());
    }
}

TEST_F(IdlePose, OtherStatesAndOtherAnimatorsChangeNothing) {
    AnimatorIdlePoseSwitcher* switcher = Make(2, 3);
    auto* other = eng::SceneObject::Create("Other")->AddComponent<eng::Animator>();
    // Two filters are tried in turn: the right animator with another state, then the idle state
    // from another animator. Neither may use up an idle end, so the count stays at 2.
    Exit("Base Layer.special");
    Exit("Base Layer.idle", other);
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(switcher->IdleRepeatCount(), 2);
}

TEST_F(IdlePose, TheAnimatorRunsAnOverrideWhileTheSwitcherListens) {
    AnimatorIdlePoseSwitcher* switcher = Make();
    // The switcher puts an override around the figure's controller, and special clips are replaced
    // in that override.
    ASSERT_NE(switcher->ListeningController(), nullptr);
    EXPECT_EQ(animator->Controller().get(), switcher->ListeningController());
    switcher->SetTargetAnimator(nullptr);
    EXPECT_EQ(animator->Controller(), controller) << "its own controller is back";
    EXPECT_EQ(switcher->ListeningController(), nullptr);

    // An animator that already runs an override keeps it, before and after.
    auto own = std::make_shared<eng::OverrideController>(
        std::dynamic_pointer_cast<eng::AnimController>(controller));
    animator->SetController(own);
    switcher->SetTargetAnimator(animator);
    EXPECT_EQ(switcher->ListeningController(), own.get());
    switcher->CleanAnimator();
    EXPECT_EQ(animator->Controller(), own);
    EXPECT_EQ(switcher->TargetAnimator(), nullptr);
}

TEST_F(IdlePose, RealStateEndsDriveTheSwitches) {
    Make(1, 2);  // every idle end brings a pose
    // States last 1 s each, so about six ends fall within 6.5 s; asking for five leaves room for
    // one that comes late. Idle and pose alternate, which makes about three of them poses.
    engine->RunSeconds(6.5f);
    ASSERT_GE(switches.size(), 5u) << "an end every second";
    int poses = 0;
    for (const Switch& s : switches) poses += s.second ? 1 : 0;
    EXPECT_GE(poses, 1);
}

TEST_F(IdlePose, ASpecialClipReplacesTheSpecialStatesClipAndPlays) {
    AnimatorIdlePoseSwitcher* switcher = Make();
    // A clip that is not found gives the length 0, and no earlier clip is there to keep.
    EXPECT_EQ(switcher->PlaySpecialClip({"missing", "Anim/Specials"}), 0);
    EXPECT_EQ(switcher->CurrSpecialClipLength(), 0);

    // The result is the length of the new clip, not the 0.5 of the clip the state has in the
    // controller.
    EXPECT_FLOAT_EQ(switcher->PlaySpecialClip({"wave", "Anim/Specials"}), 2.5f);
    ASSERT_NE(switcher->ListeningController()->Override("special"), nullptr);
    EXPECT_EQ(switcher->ListeningController()->Override("special")->Name(), "wave");
    // The played state shows as the current one after the animator has been updated.
    engine->RunFrames(1);
    EXPECT_TRUE(animator->CurrentState().IsName("special"));
    EXPECT_FALSE(switcher->LoadSpecialClip({"missing", "Anim/Specials"}));
    EXPECT_FLOAT_EQ(switcher->CurrSpecialClipLength(), 2.5f) << "kept when no clip matches";

    // Reactivation makes the override afresh: the special clip is gone.
    switcher->Owner()->SetActive(false);
    switcher->Owner()->SetActive(true);
    // Null means that nothing replaces the clip, so the state is back to the one from its
    // controller.
    EXPECT_EQ(switcher->ListeningController()->Override("special"), nullptr);

    switcher->CleanAnimator();
    // The same clip loaded before; now there is no override to put it into.
    EXPECT_FALSE(switcher->LoadSpecialClip({"wave", "Anim/Specials"})) << "nothing listens";
}

TEST(RoleSceneAnimationDataTest, IdlesTheDrawnNumberOfTimesThenPoses) {
    eng::test::TestEngine engine;
    RoleSceneAnimationData data;
    EXPECT_EQ(data.GetNextAnimData(), nullptr) << "no requests at all";
    auto idle = std::make_shared<kit::QBAnimationData>();
    idle->AnimName = "idle";
    auto pose = std::make_shared<kit::QBAnimationData>();
    pose->AnimName = "pose";
    data.AddIdleAnimData(idle);
    data.AddPoseAnimData(pose);
    data.SetIdleAnimRepeatCountRange(3, 4);
    // Draws the count again, so that the first pass already follows the new range. As the upper
    // end is left out, 3 to 4 gives 3.
    data.ResetIdleAnimRepeatCount();
    // The second pass shows that a pose starts a new count and that the requests are used again.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(data.GetNextAnimData(), idle) << pass << "/" << i;
        EXPECT_EQ(data.GetNextAnimData(), pose) << pass;
    }

    auto clap = std::make_shared<kit::QBAnimationData>();
    data.AddSpecialAnimData(DIYAnimID::DIY_Clap, clap);
    data.AddSpecialAnimData(DIYAnimID::DIY_Clap, idle);
    EXPECT_EQ(data.GetSpecialAnimData(DIYAnimID::DIY_Clap), clap) << "the first stays";
    // An id that was never added gives null, not some other request.
    EXPECT_EQ(data.GetSpecialAnimData(DIYAnimID::DIY_Praise), nullptr);
}

}  // namespace
}  // namespace game::test
