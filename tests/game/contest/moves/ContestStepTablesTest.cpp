// The move table, the names a type and a move give, and the key-frame events placed on the
// role's dance clips.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimClip.h"
#include "engine/test/ConsoleCapture.h"
#include "game/contest/moves/ContestStepConfigData.h"
#include "game/contest/show/ContestStepDict.h"
#include "game/core/ContestTypeExtension.h"

namespace game::test {
namespace {

// A move table, the strings made from a type and a move, and the dictionary that places events on
// clips are checked in that order. The dictionary tests take their moves from the table and match
// them to clips by animation name, so a changed frame figure or name pattern shows up there too.
// Callers number moves from 1, while the stored list behind the table starts at 0.
TEST(ContestStepConfigDataTest, EachTypeHasSixMovesNumberedFromOne) {
    const ContestStepConfigData table;
    for (ContestType type :
         {ContestType::Flexibility, ContestType::Cyrwheel, ContestType::Trapze}) {
        // 0 and 7 lie just outside the range 1 to 6 and must give null, not the nearest move.
        EXPECT_EQ(table.GetStepData(type, 0), nullptr);
        EXPECT_EQ(table.GetStepData(type, 7), nullptr);
        for (int index = 1; index <= 6; ++index) {
            const ContestStepData* step = table.GetStepData(type, index);
            ASSERT_NE(step, nullptr);
            EXPECT_EQ(step->type, type);
            EXPECT_EQ(step->index, index);
        }
    }
    // Dereferencing without a check is fine here, as the loop above has stopped the test if one of
    // the eighteen moves was null.
    const ContestStepData& first = *table.GetStepData(ContestType::Flexibility, 1);
    EXPECT_EQ(first.keyFrames, (std::vector<int32_t>{15, 45}));
    EXPECT_EQ(first.totalFrame, 120);
    const ContestStepData& last = *table.GetStepData(ContestType::Trapze, 6);
    EXPECT_EQ(last.keyFrames, (std::vector<int32_t>{59, 98}));
    EXPECT_EQ(last.totalFrame, 146);
    EXPECT_EQ(table.GetStepData(static_cast<ContestType>(3), 1), nullptr);
}

TEST(ContestStepConfigDataTest, EveryTableHasItsOwnMoves) {
    ContestStepConfigData changed;
    // Element 0 is move 1. If tables shared their data, the fresh one below would read 30, 82, 99.
    changed.m_ConfigData[ContestType::Cyrwheel][0].keyFrames.push_back(99);
    const ContestStepConfigData fresh;
    EXPECT_EQ(fresh.GetStepData(ContestType::Cyrwheel, 1)->keyFrames,
              (std::vector<int32_t>{30, 82}));
}

TEST(ContestStepDataTest, NamesNumberMovesWithTwoDigitsAndItemIdsWithThree) {
    // The names use their own word for a type, here "swing" for Trapze. The index 6 is padded to
    // "06" in the animation and texture names but to "006" in the item id.
    const ContestStepData swing{ContestType::Trapze, 6, {59, 98}, 146};
    EXPECT_EQ(swing.GetAnimationName(), "swing_dance06");
    EXPECT_EQ(swing.TexturePath(), "dancestep/swing_06");
    EXPECT_EQ(swing.GetItemID(), "swing_006");
    EXPECT_EQ(ContestStepData::GetTexturePath(ContestType::Cyrwheel, 3), "dancestep/cyrwheel_03");
    EXPECT_EQ(ContestTypeExtension::GetPropName(ContestType::Flexibility), "draw_jujutsu_prop");
    EXPECT_EQ(ContestTypeExtension::GetCameraName(ContestType::Cyrwheel), "draw_cyrwheel_camera");
    EXPECT_EQ(ContestTypeExtension::GetRoleAnimatorName(ContestType::Trapze), "draw_swing_player");
    EXPECT_EQ(ContestTypeExtension::GetLoseName(ContestType::Flexibility, 1), "jujutsu_lose01");
    // A value outside the three types adds an empty word, so the two underscores meet: "draw_" +
    // "" + "_prop".
    EXPECT_EQ(ContestTypeExtension::GetPropName(static_cast<ContestType>(5)), "draw__prop");
}

class ContestStepDictTest : public ::testing::Test {
protected:
    // The clips last 3 seconds, which is the factor in the expected event times below.
    static std::shared_ptr<eng::AnimClip> Clip(const char* name) {
        return std::make_shared<eng::AnimClip>(name, 3.0f, false);
    }
    // Times come back in the order the clip stores its events, so comparing the vectors checks
    // that order as well.
    static std::vector<float> Times(const eng::AnimClip& clip) {
        std::vector<float> times;
        for (const eng::AnimEvent& e : clip.Events()) {
            EXPECT_EQ(e.function, "AnimationPlay");
            times.push_back(e.time);
        }
        return times;
    }

    eng::test::ConsoleCapture console;
    const ContestStepConfigData table;
};

TEST_F(ContestStepDictTest, KeyFramesBecomeEventsOnTheMovesClipsAndAddUpWhenPlacedAgain) {
    // Move 3 is handed in twice on purpose: it must count once and, further down, put two events
    // on its clip, not four.
    const ContestStepDict dict({*table.GetStepData(ContestType::Cyrwheel, 1),
                                *table.GetStepData(ContestType::Cyrwheel, 3),
                                *table.GetStepData(ContestType::Cyrwheel, 3)});
    EXPECT_EQ(dict.Count(), 2);
    // Only the first two clips belong to moves in the dictionary. Move 2 has a proper name but was
    // not handed in, the standby clip is no move, and the last one has letters where the number
    // should be.
    const std::vector<std::shared_ptr<eng::AnimClip>> clips = {
        Clip("cyrwheel_dance01"), Clip("cyrwheel_dance03"), Clip("cyrwheel_dance02"),
        Clip("cyrwheel_standby"), Clip("cyrwheel_danceXY")};
    dict.AddClipEnvent(clips);
    // A key frame becomes a time by its share of the total: 3 × 30 / 162 is about 0.556 s and 3 ×
    // 82 / 162 about 1.519 s. The vectors compare floats exactly, so the division has to stay
    // grouped as it is; another order may differ in the last bit.
    EXPECT_EQ(Times(*clips[0]), (std::vector<float>{3.0f * (30.0f / 162), 3.0f * (82.0f / 162)}));
    EXPECT_EQ(Times(*clips[1]), (std::vector<float>{3.0f * (10.0f / 137), 3.0f * (40.0f / 137)}));
    EXPECT_TRUE(clips[2]->Events().empty());
    EXPECT_TRUE(clips[3]->Events().empty());
    EXPECT_TRUE(clips[4]->Events().empty());
    EXPECT_TRUE(console.Contains("clip [cyrwheel_danceXY] does not end in a move number"));
    // Three clips got no events, yet none is reported, because none of them belongs to a move in
    // the dictionary.
    EXPECT_FALSE(console.Contains("no event!"));

    dict.AddClipEnvent(clips);
    // Placing does not replace what is there: 2 + 2 = 4 events, so a caller that places twice on
    // the same clips gets doubled events.
    EXPECT_EQ(clips[0]->Events().size(), 4u);
    EXPECT_EQ(clips[1]->Events().size(), 4u);
}

TEST_F(ContestStepDictTest, AMovesClipLeftWithoutEventsIsReported) {
    ContestStepData bare = *table.GetStepData(ContestType::Trapze, 2);
    // The move stays in the dictionary and its clip is found, but there is nothing to place. That
    // is the case the report is for, unlike a clip with no matching move.
    bare.keyFrames.clear();
    const ContestStepDict dict({bare});
    dict.AddClipEnvent({Clip("swing_dance02")});
    EXPECT_TRUE(console.Contains("swing_dance02 no event!!!!"));
}

}  // namespace
}  // namespace game::test
