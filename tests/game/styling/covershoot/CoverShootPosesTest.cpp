// The cover shoot's pose sequences by stage, and where the preview's hearts start counting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameGlobalData.h"
#include "game/styling/covershoot/CSPreviewPanel.h"
#include "game/styling/covershoot/CoverShootAnimData.h"

namespace game::test {
namespace {

// Steps the pose data for one stage and collects the animation names, writing "none" where no pose
// comes back, so that whole sequences can be compared as lists. The global record is a local wired
// in by hand, which lets these tests run without a fixture or an injected scene. Each pose that
// does come back must also play once rather than loop. The vote test stands apart and calls a
// static function of the preview panel.
std::vector<std::string> Poses(CoverShootType type, int count) {
    GameGlobalData global;
    global.CurShootType = type;
    CoverShootAnimData poses;
    poses._globalData = &global;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        const auto next = poses.GetNextAnimData();
        names.push_back(next ? next->AnimName : "none");
        if (next) {
            EXPECT_EQ(next->mWrapMode, eng::WrapMode::Once);
        }
    }
    return names;
}

TEST(CoverShootPoses, EachStageLoopsItsOwnPoses) {
    // The cycle has four entries, so eight calls cover two full rounds and show the wrap from
    // standby back to the first pose.
    EXPECT_EQ(Poses(CoverShootType::Fans, 8),
              (std::vector<std::string>{"contest_selfie_01", "contest_selfie_02",
                                        "contest_selfie_03", "contest_selfie_standby",
                                        "contest_selfie_01", "contest_selfie_02",
                                        "contest_selfie_03", "contest_selfie_standby"}));
    // A standby follows each pose, giving a cycle of six; the seventh call is the first to wrap.
    EXPECT_EQ(Poses(CoverShootType::Judges, 7),
              (std::vector<std::string>{"photo_pose001", "photo_standby", "photo_pose002",
                                        "photo_standby", "photo_pose003", "photo_standby",
                                        "photo_pose001"}));
    // A stage without poses gives null on each call, which callers must be ready for.
    EXPECT_EQ(Poses(CoverShootType::Training, 2), (std::vector<std::string>{"none", "none"}));
}

TEST(CoverShootPoses, TheHeartsStartAtTheCeilingOfFourFifthsOfTheVotes) {
    struct Case {
        int votes;
        int start;
    };
    // 7 votes give 5.6 and so 6, and 121 give 96.8 and so 97. For 10 the product is exactly 8 and
    // must not be pushed up to 9 by rounding error.
    for (const Case& c : {Case{10, 8}, Case{7, 6}, Case{1, 1}, Case{0, 0}, Case{121, 97}})
        EXPECT_EQ(CSPreviewPanel::StartHearts(c.votes), c.start) << c.votes;
}

}  // namespace
}  // namespace game::test
