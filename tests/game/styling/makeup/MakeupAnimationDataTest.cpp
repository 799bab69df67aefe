// The make-up character's idle supplier: after the standby the view starts with, one more
// standby, a pose, then two standbys before each further pose; `back` answers standby only, and a
// reaction resets the count.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/styling/makeup/MakeupAnimationData.h"

namespace game::test {
namespace {

bool IsStandby(const MakeupAnimationData::Request& request) {
    return request && request->AnimName == "girl_face_standby";
}

TEST(MakeupAnimationData, OneStandbyThenAPoseAndTwoStandbysBeforeEachFurtherPose) {
    eng::Random::Seed(11);
    MakeupAnimationData data;
    std::string rhythm;
    std::set<std::string> poses;
    for (int i = 0; i < 30; ++i) {
        const MakeupAnimationData::Request next = data.GetNextAnimData();
        ASSERT_NE(next, nullptr);
        rhythm += IsStandby(next) ? 's' : 'P';
        if (!IsStandby(next)) poses.insert(next->AnimName);
    }
    EXPECT_EQ(rhythm, "sPssPssPssPssPssPssPssPssPssPs");
    EXPECT_GT(poses.size(), 1u) << "drawn at random";
    for (const std::string& pose : poses) EXPECT_EQ(pose.rfind("girl_face_", 0), 0u) << pose;

    // A reaction sets the count back to two standbys.
    data.PlaysNum = MakeupAnimationData::kStandbysBetweenPoses;
    data.back = true;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(IsStandby(data.GetNextAnimData()));
    data.back = false;
    EXPECT_TRUE(IsStandby(data.GetNextAnimData()));
    EXPECT_TRUE(IsStandby(data.GetNextAnimData()));
    EXPECT_FALSE(IsStandby(data.GetNextAnimData()));
}

TEST(MakeupAnimationData, ThePosesCarryTheirVoices) {
    MakeupAnimationData data;
    EXPECT_EQ(data.m_StandbyData->Audio, "");
    ASSERT_EQ(data.m_PoseData.size(), 7u);
    EXPECT_EQ(data.m_PoseData[0]->AnimName, "girl_face_happylook");
    EXPECT_EQ(data.m_PoseData[5]->AnimName, "girl_face_see");
    EXPECT_EQ(data.m_PoseData[5]->Audio, "voice/player@face_look") << "see speaks the look line";
    EXPECT_EQ(data.m_PoseData[6]->Audio, "voice/player@face_sing");
}

}  // namespace
}  // namespace game::test
