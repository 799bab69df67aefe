// The show's working data: a fresh record bound for each visit of the contest scene, its load
// path and recorded effects.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "game/contest/scene/ContestSceneModule.h"
#include "game/contest/show/ContestData.h"
#include "game/core/RecordFixture.h"
#include "kit/core/QuibRoot.h"

namespace game::test {
namespace {

class ContestSceneModuleTest : public RecordFixture {};

// Each visit is one Init and Clean pair on the same module. The first visit fills the bound record
// with a move, an effect and the elimination flag, so a record carried over into the second visit
// would show in at least one of the checks below.
TEST_F(ContestSceneModuleTest, EveryVisitStartsFromAnEmptyShow) {
    auto* module = eng::SceneObject::Create("Module")->AddComponent<ContestSceneModule>();
    module->Init({});
    ContestData* first = kit::QuibRoot::GetInstance<ContestData>();
    ASSERT_NE(first, nullptr);
    first->stepDataList.push_back({ContestType::Cyrwheel, 2, {15, 61}, 120});
    first->AddEffectData(1, 3, 0.25f);
    first->SetEliminationMode(true);
    ASSERT_EQ(first->effectData.size(), 1u);
    EXPECT_EQ(first->effectData[0].aniIndex, 1);
    EXPECT_EQ(first->effectData[0].effect_index, 3);
    EXPECT_FLOAT_EQ(first->effectData[0].normalizedTime, 0.25f);
    EXPECT_EQ(first->GetStepDict().Count(), 1);
    // The first record is not touched after this call. The second visit looks its record up again
    // through QuibRoot, because the binding made by Init is what the scene's other code would
    // find.
    module->Clean();

    module->Init({});
    const ContestData* second = kit::QuibRoot::GetInstance<ContestData>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->stepDataList.empty());
    EXPECT_TRUE(second->effectData.empty());
    EXPECT_FALSE(second->IsEliminationMode());
    EXPECT_FALSE(second->JudgeResult);
    module->Clean();
}

// The path is the bare file name put under the persistent data folder's contest folder.
TEST_F(ContestSceneModuleTest, ScreenshotsLoadFromTheDataFoldersContestFolder) {
    EXPECT_EQ(ContestData::GetLoadPath("638000000000000000.jpg"),
              eng::App::PersistentDataPath() / "contest" / "638000000000000000.jpg");
}

}  // namespace
}  // namespace game::test
