// The cover shoot's stages on the shipped map's gymnast: the fans stage's selfies with phone,
// rig and flash; the judges stage's poses with the referees' reactions; the training stage's
// moves from the first saved show or the default Cyrwheel moves; what each undoes when it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/support/CoverShootFixture.h"
#include "engine/World.h"
#include "game/contest/moves/ContestStepConfigData.h"
#include "game/core/common/CameraFollow.h"
#include "game/styling/covershoot/CSFansTypeControl.h"
#include "game/styling/covershoot/CSJudgeControl.h"
#include "game/styling/covershoot/CSReplayControl.h"
#include "kit/core/QuibRoot.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleShadow.h"
#include "presentation/sound/SoundManager.h"

namespace game::test {
namespace {

// Boots the game into the map, makes one stage or camera rig from its template, runs the engine
// and compares what plays with a fixed sequence. The tests share the gymnast in role, found in
// SetUp, and the starts list that RecordStarts fills. Most of them let two frames pass after
// making a stage before reading its state. Loops are followed either through recorded animation
// starts or by polling Current(). Where a test destroys its stage, it then checks that handlers,
// props or console lines are left as expected.
class CoverShootStages : public CoverShootFixture {
protected:
    void SetUp() override {
        Boot();
        EnterMap();
        role = kit::QuibRoot::GetInstance<role::QuibRoleControl>()->CurRole();
        // A fatal failure here keeps the test body from running, so the tests use role without
        // checking it again.
        ASSERT_NE(role, nullptr);
    }
    template <class T>
    T* Make(const char* path) {
        return kit::QuibLoad::Instantiate<T>(path, nullptr, kit::QuibLoad::TransStayOption::Non);
    }
    // Records every animation the role starts, before the stage reacts to it.
    void RecordStarts() {
        kit::QBCharacterAnimation* animation = role->Animation();
        // The handler already installed is kept and called after the recording, so the stage goes
        // on reacting. Call this once the stage has set its handler; wrapping an empty one is
        // allowed too. A start without a request is recorded as an empty string, so it still
        // counts towards the size that the tests wait for.
        auto inner = animation->m_OnPlayAnimation;
        animation->m_OnPlayAnimation = [this, inner](const kit::QBCharacterAnimation::Request& r) {
            starts.push_back(r ? r->AnimName : "");
            if (inner) inner(r);
        };
    }
    static bool Playing(const char* sound) {
        auto* sounds = kit::QuibRoot::GetInstance<presentation::SoundManager>();
        // Without a sound manager the answer is false, so an expectation of silence alone would
        // also pass then.
        return sounds && sounds->IsClipPlaying(std::string("Sounds/") + sound,
                                               presentation::SoundLayer::Main);
    }
    std::string Current() const {
        const auto& request = role->Animation()->CurrAnimData();
        return request ? request->AnimName : "";
    }

    role::QuibRoleEntity* role = nullptr;
    std::vector<std::string> starts;
};

TEST_F(CoverShootStages, TheFansStageLoopsTheSelfiesWithPhoneRigAndFlash) {
    CSFansTypeControl* fans = Make<CSFansTypeControl>("CSFansTypeControl");
    ASSERT_NE(fans, nullptr);
    engine->RunFrames(2);
    EXPECT_EQ(Current(), "contest_selfie_standby");
    EXPECT_FALSE(role->Shadow()->Owner()->ActiveSelf()) << "the shadow hides while the fans film";
    ASSERT_NE(fans->_photoObj.Get(), nullptr);
    EXPECT_EQ(fans->_photoObj->Parent(), role->Owner()) << "the phone is in her hand";
    ASSERT_NE(fans->_cameraFollow.Get(), nullptr);
    // Recording begins after the standby has started, so the first entry is the selfie that
    // follows it.
    RecordStarts();
    ASSERT_TRUE(engine->RunUntil([this] { return starts.size() == 1; }, 200));
    EXPECT_EQ(starts[0], "contest_selfie_01");
    EXPECT_TRUE(fans->_phoneAnimation->IsPlaying("contest_selfie_01"));
    EXPECT_TRUE(fans->_cameraFollow->m_InPLay);
    // Silent at the selfie's start and heard 0.6 seconds later: the two checks together place the
    // flash inside that span.
    EXPECT_FALSE(Playing("contest/camera_flash"));
    engine->RunSeconds(0.6f);
    EXPECT_TRUE(Playing("contest/camera_flash")) << "half a second into the selfie";
    // The loop has four animations, three selfies and the standby, so the fifth start shows that
    // it wraps round to the first selfie.
    ASSERT_TRUE(engine->RunUntil([this] { return starts.size() == 5; }, 600));
    const std::vector<std::string> expected = {"contest_selfie_01", "contest_selfie_02",
                                               "contest_selfie_03", "contest_selfie_standby",
                                               "contest_selfie_01"};
    EXPECT_EQ(starts, expected);

    // The references are taken while the stage lives, because fans must not be read once it is
    // destroyed. A Ref tests false when its object is gone, which is how the phone and the rig are
    // checked below.
    const eng::Ref<eng::SceneObject> phone = fans->_photoObj;
    const eng::Ref<eng::SceneObject> rig = fans->_cameraFollow->Owner();
    eng::SceneObject::Destroy(fans->Owner());
    engine->RunFrames(2);
    EXPECT_TRUE(role->Shadow()->Owner()->ActiveSelf());
    // The handler in place by now is the wrapper from RecordStarts, so the stage has to empty the
    // slot whatever it holds.
    EXPECT_FALSE(role->Animation()->m_OnPlayAnimation);
    EXPECT_FALSE(phone);
    EXPECT_FALSE(rig);
}

TEST_F(CoverShootStages, TheJudgesStageLoopsThePosesWithTheRefereesReactionsRigAndVoices) {
    kit::QuibRoot::GetInstance<GameGlobalData>()->CurShootType = CoverShootType::Judges;
    CSJudgeControl* judges = Make<CSJudgeControl>("CSJudgeControl");
    ASSERT_NE(judges, nullptr) << "the stage's template";
    engine->RunFrames(2);
    EXPECT_EQ(Current(), "photo_standby");
    EXPECT_TRUE(role->Shadow()->Owner()->ActiveSelf()) << "the judges leave the shadow alone";
    // The referees are held as Refs because they are tested again after the stage is destroyed;
    // the raw clip pointers are used just while it lives.
    const std::vector<eng::Ref<eng::SceneObject>> referees = {
        judges->_refereeObj01, judges->_refereeObj02, judges->_refereeObj03, judges->_refereeObj04};
    const std::vector<eng::ClipPlayer*> clips = {
        judges->_npcAnimation01.Get(), judges->_npcAnimation02.Get(), judges->_npcAnimation03.Get(),
        judges->_npcAnimation04.Get()};
    for (size_t i = 0; i < referees.size(); ++i) {
        ASSERT_TRUE(referees[i]) << i;
        EXPECT_EQ(referees[i]->Parent(), judges->Owner()) << i;
        ASSERT_NE(clips[i], nullptr) << i;
    }
    ASSERT_NE(judges->_cameraFollow.Get(), nullptr);

    // Each pose: the four referees' clip, the rig's state and the pose's voice, from its start.
    struct Row {
        const char* pose;
        const char* refereeClip;
        const char* voice;  // null for none
    };
    const Row rows[] = {
        {"photo_pose001", "photo_pose01", "voice/photo_npc_01"},
        {"photo_standby", "photo_standby", nullptr},
        {"photo_pose002", "photo_pose02", "voice/photo_npc_02"},
        {"photo_standby", "photo_standby", nullptr},
        {"photo_pose003", "photo_pose03", "voice/photo_npc_03"},
        {"photo_standby", "photo_standby", nullptr},
    };
    RecordStarts();
    for (size_t n = 0; n < std::size(rows); ++n) {
        const Row& row = rows[n];
        // Waits for an exact count, so the checks below run while pose n is the latest start: for
        // photo_pose002, n is 2 and the list must hold three entries. If two starts came between
        // two polls, the count would be skipped and the wait would fail.
        ASSERT_TRUE(engine->RunUntil([&] { return starts.size() == n + 1; }, 600)) << row.pose;
        EXPECT_EQ(starts[n], row.pose);
        for (eng::ClipPlayer* clip : clips) {
            EXPECT_TRUE(clip->IsPlaying(row.refereeClip)) << row.pose;
        }
        // The rig has to be in play during the standbys as well as the poses.
        EXPECT_TRUE(judges->_cameraFollow->m_InPLay) << row.pose;
        if (row.voice) {
            EXPECT_TRUE(Playing(row.voice)) << row.pose;
        }
    }

    const eng::Ref<eng::SceneObject> rig = judges->_cameraFollow->Owner();
    eng::SceneObject::Destroy(judges->Owner());
    engine->RunFrames(2);
    EXPECT_FALSE(role->Animation()->m_OnPlayAnimation);
    EXPECT_FALSE(rig);
    for (const auto& referee : referees) EXPECT_FALSE(referee);
}

// Each camera move of the fans' and the judges' rigs starts where the rig's camera and its target
// rest, so the stage's framing is the one its template places.
TEST_F(CoverShootStages, EachRigMoveStartsAtTheRigsRestingCamera) {
    struct Rig {
        const char* path;
        std::vector<const char*> states;
    };
    const Rig rigs[] = {
        {"covershoot/cam@contest_selfie_01",
         {"contest_selfie_standby", "contest_selfie_01", "contest_selfie_02", "contest_selfie_03"}},
        {"covershoot/cam@photo_pose002",
         {"photo_standby", "photo_pose001", "photo_pose002", "photo_pose003"}},
    };
    for (const Rig& rig : rigs) {
        CameraFollow* follow = Make<CameraFollow>(rig.path);
        ASSERT_NE(follow, nullptr) << rig.path;
        // No frame runs in this test, so the rig is initialised by hand before its camera and
        // target are read.
        follow->Init();
        ASSERT_TRUE(follow->camMove && follow->camFocus) << rig.path;
        // Both resting positions are copied before the first Sample, which moves the camera and
        // the target.
        const eng::Vector3 camera = follow->camMove->GetTransform().LocalPosition();
        const eng::Vector3 target = follow->camFocus->GetTransform().LocalPosition();
        for (const char* state : rig.states) {
            follow->Sample(0, state, true);
            // The tolerance is on the length of the offset, not on each axis: (0.0006, 0.0006, 0)
            // is about 0.00085 long and passes, while 0.001 on all three axes is about 0.0017 and
            // fails.
            EXPECT_LT((follow->camMove->GetTransform().LocalPosition() - camera).Magnitude(), 1e-3f)
                << rig.path << " " << state;
            EXPECT_LT((follow->camFocus->GetTransform().LocalPosition() - target).Magnitude(),
                      1e-3f)
                << rig.path << " " << state;
        }
        eng::SceneObject::Destroy(follow->Owner());
    }
}

TEST_F(CoverShootStages, TheJudgesStageHandsTheSecondRefereeToTheShootCameraAsItsCentre) {
    auto* camera = eng::SceneObject::Create("ShootCamera")->AddComponent<CoverShootCameraControl>();
    CSJudgeControl* judges = Make<CSJudgeControl>("CSJudgeControl");
    ASSERT_NE(judges, nullptr);
    // The camera is handed over before any frame runs, so the stage already has it when it starts.
    judges->CameraControl = camera;
    engine->RunFrames(2);
    EXPECT_EQ(camera->_centerTransform.Get(), judges->_refereeObj02.Get());
}

TEST_F(CoverShootStages, WithoutASavedShowTheTrainingStageLoopsCyrwheelMovesOneToFour) {
    // The saved shows are emptied before the stage is made, which leaves it nothing to replay but
    // its default.
    RoleModule().ReplayData().replayData.clear();
    CSReplayControl* training = Make<CSReplayControl>("CSReplayControl");
    ASSERT_NE(training, nullptr);
    engine->RunFrames(2);
    EXPECT_EQ(training->m_ReplayData.type, ContestType::Cyrwheel);
    ASSERT_EQ(training->m_StepData.size(), 4u);
    EXPECT_EQ(Current(), "cyrwheel_dance01");
    EXPECT_TRUE(role->Owner()->ActiveSelf());
    std::vector<std::string> moves = {Current()};
    ASSERT_TRUE(engine->RunUntil(
        [&] {
            // A move is added only when the name differs from the last one, so a move repeated
            // back to back would count once. Five entries are the four moves and the return to the
            // first.
            if (Current() != moves.back()) moves.push_back(Current());
            return moves.size() == 5;
        },
        3000));
    const std::vector<std::string> expected = {"cyrwheel_dance01", "cyrwheel_dance02",
                                               "cyrwheel_dance03", "cyrwheel_dance04",
                                               "cyrwheel_dance01"};
    EXPECT_EQ(moves, expected);
    // Four steps are loaded, so 3 is the index of the last one.
    EXPECT_TRUE(console.Contains("index = 3"));
}

TEST_F(CoverShootStages, TheTrainingStageReplaysTheFirstSavedShowAndClearsTwiceHarmlessly) {
    const ContestStepConfigData config;
    ContestReplayItemData first;
    first.type = ContestType::Flexibility;
    // Step 5 is saved before step 2, so the replay must follow the saved order and not the step
    // numbers: jujutsu_dance05 plays first, then jujutsu_dance02.
    first.stepDataList = {*config.GetStepData(ContestType::Flexibility, 5),
                          *config.GetStepData(ContestType::Flexibility, 2)};
    // The second show is of another type, so playing it instead of the first would show in both
    // the type and the move.
    ContestReplayItemData second;
    second.type = ContestType::Trapze;
    second.stepDataList = {*config.GetStepData(ContestType::Trapze, 1)};
    RoleModule().ReplayData().replayData = {first, second};
    CSReplayControl* training = Make<CSReplayControl>("CSReplayControl");
    engine->RunFrames(2);
    EXPECT_EQ(training->m_ReplayData.type, ContestType::Flexibility);
    EXPECT_EQ(Current(), "jujutsu_dance05");
    ASSERT_TRUE(engine->RunUntil([this] { return Current() == "jujutsu_dance02"; }, 2000));

    // Emptied here so that the count at the end covers just the explicit Clear and the
    // destruction.
    console.Clear();
    training->Clear();
    EXPECT_FALSE(role->Owner()->ActiveSelf());
    EXPECT_FALSE(training->Owner()->ActiveSelf());
    EXPECT_FALSE(role->Animation()->m_OnFinishAnimation);
    // Destroying a stage that was already cleared clears it once more, which gives the second
    // console line.
    eng::SceneObject::Destroy(training->Owner());
    engine->RunFrames(2);
    EXPECT_EQ(console.Count("---------- CSReplay clear finished!"), 2);
}

}  // namespace
}  // namespace game::test
