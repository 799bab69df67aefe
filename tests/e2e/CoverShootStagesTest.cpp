// The cover shoot's stages on the shipped map's gymnast: the fans stage's selfies with phone,
// rig and flash; the training stage's moves from the first saved show or the default Cyrwheel
// moves; what each undoes when it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoverShootFixture.h"
#include "engine/World.h"
#include "game/contest/moves/ContestStepConfigData.h"
#include "game/styling/covershoot/CSFansTypeControl.h"
#include "game/styling/covershoot/CSReplayControl.h"
#include "kit/core/QuibRoot.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleShadow.h"
#include "presentation/sound/SoundManager.h"

namespace game::test {
namespace {

// Each test puts a stage on the role the map already has, so it can check both what the stage
// makes her do and what state it leaves her in. Her animation is followed by request name: Current
// reads the one in force, and starts gathers new ones once RecordStarts is called.
class CoverShootStages : public CoverShootFixture {
protected:
    void SetUp() override {
        Boot();
        EnterMap();
        role = kit::QuibRoot::GetInstance<role::QuibRoleControl>()->CurRole();
        ASSERT_NE(role, nullptr);
    }
    template <class T>
    T* Make(const char* path) {
        return kit::QuibLoad::Instantiate<T>(path, nullptr, kit::QuibLoad::TransStayOption::Non);
    }
    // Records every animation the role starts, before the stage reacts to it.
    void RecordStarts() {
        kit::QBCharacterAnimation* animation = role->Animation();
        // The handler in place is copied into the wrapper and still called after the name is
        // recorded, so the stage keeps reacting. Call this once the stage exists: a handler
        // assigned later would replace the recorder. A null request is recorded as an empty name.
        auto inner = animation->m_OnPlayAnimation;
        animation->m_OnPlayAnimation = [this, inner](const kit::QBCharacterAnimation::Request& r) {
            starts.push_back(r ? r->AnimName : "");
            if (inner) inner(r);
        };
    }
    // False also when there is no sound manager, and just the Main layer is asked.
    static bool Playing(const char* sound) {
        auto* sounds = kit::QuibRoot::GetInstance<presentation::SoundManager>();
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
    // Recording begins with the standby already running, so starts[0] is the first selfie and not
    // the standby.
    RecordStarts();
    ASSERT_TRUE(engine->RunUntil([this] { return starts.size() == 1; }, 200));
    EXPECT_EQ(starts[0], "contest_selfie_01");
    EXPECT_TRUE(fans->_phoneAnimation->IsPlaying("contest_selfie_01"));
    EXPECT_TRUE(fans->_cameraFollow->m_InPLay);
    // The flash is checked on both sides of its half-second mark: not yet playing as the selfie
    // starts, then playing 0.6 s later.
    EXPECT_FALSE(Playing("contest/camera_flash"));
    engine->RunSeconds(0.6f);
    EXPECT_TRUE(Playing("contest/camera_flash")) << "half a second into the selfie";
    // Five starts make one full round, three selfies and the standby, plus the first selfie again,
    // which shows that the loop closes.
    ASSERT_TRUE(engine->RunUntil([this] { return starts.size() == 5; }, 600));
    const std::vector<std::string> expected = {"contest_selfie_01", "contest_selfie_02",
                                               "contest_selfie_03", "contest_selfie_standby",
                                               "contest_selfie_01"};
    EXPECT_EQ(starts, expected);

    // Both handles are taken while fans can still be read. They turn false once their objects are
    // gone, which shows that the phone in her hand and the camera rig went with the stage.
    const eng::Ref<eng::SceneObject> phone = fans->_photoObj;
    const eng::Ref<eng::SceneObject> rig = fans->_cameraFollow->Owner();
    eng::SceneObject::Destroy(fans->Owner());
    engine->RunFrames(2);
    EXPECT_TRUE(role->Shadow()->Owner()->ActiveSelf());
    // The callback has to be empty, not merely put back: the recorder wrapped around it must be
    // gone too.
    EXPECT_FALSE(role->Animation()->m_OnPlayAnimation);
    EXPECT_FALSE(phone);
    EXPECT_FALSE(rig);
}

TEST_F(CoverShootStages, WithoutASavedShowTheTrainingStageLoopsCyrwheelMovesOneToFour) {
    // With no saved show in the list the stage has to fall back on its default moves.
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
            // A name is added when it differs from the last one, so a move seen on many checks
            // counts once. Five entries mean four moves and the return to the first.
            if (Current() != moves.back()) moves.push_back(Current());
            return moves.size() == 5;
        },
        3000));
    const std::vector<std::string> expected = {"cyrwheel_dance01", "cyrwheel_dance02",
                                               "cyrwheel_dance03", "cyrwheel_dance04",
                                               "cyrwheel_dance01"};
    EXPECT_EQ(moves, expected);
    EXPECT_TRUE(console.Contains("index = 3"));
}

TEST_F(CoverShootStages, TheTrainingStageReplaysTheFirstSavedShowAndClearsTwiceHarmlessly) {
    const ContestStepConfigData config;
    ContestReplayItemData first;
    first.type = ContestType::Flexibility;
    // Move 5 comes before move 2, so seeing jujutsu_dance05 and then jujutsu_dance02 shows that
    // the saved order is followed. The second show has another type, so picking the wrong one
    // would fail the type check.
    first.stepDataList = {*config.GetStepData(ContestType::Flexibility, 5),
                          *config.GetStepData(ContestType::Flexibility, 2)};
    ContestReplayItemData second;
    second.type = ContestType::Trapze;
    second.stepDataList = {*config.GetStepData(ContestType::Trapze, 1)};
    RoleModule().ReplayData().replayData = {first, second};
    CSReplayControl* training = Make<CSReplayControl>("CSReplayControl");
    engine->RunFrames(2);
    EXPECT_EQ(training->m_ReplayData.type, ContestType::Flexibility);
    EXPECT_EQ(Current(), "jujutsu_dance05");
    ASSERT_TRUE(engine->RunUntil([this] { return Current() == "jujutsu_dance02"; }, 2000));

    // Emptying the console here makes the final count cover two clears: the direct call to Clear,
    // and the one that runs when the already cleared stage is destroyed.
    console.Clear();
    training->Clear();
    EXPECT_FALSE(role->Owner()->ActiveSelf());
    EXPECT_FALSE(training->Owner()->ActiveSelf());
    EXPECT_FALSE(role->Animation()->m_OnFinishAnimation);
    eng::SceneObject::Destroy(training->Owner());
    engine->RunFrames(2);
    EXPECT_EQ(console.Count("---------- CSReplay clear finished!"), 2);
}

}  // namespace
}  // namespace game::test
