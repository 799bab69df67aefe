// A clinic visit end to end: the player drags each offered tool onto its spots through the UI,
// holds the wiping tools on their wounds until they clear, and solves the x-ray's bone puzzle;
// every treatment fills the bar by one step, the full bar counts "key_mediccare" once and the
// complete button leads back to the map.
#include <gtest/gtest.h>

#include <cstdint>

#include "e2e/support/ClinicFixture.h"
#include "engine/TapPoint.h"
#include "engine/World.h"
#include "game/styling/clinic/ClinicData.h"
#include "game/styling/scene/StylingProgressControl.h"
#include "kit/core/QuibRoot.h"

namespace game::test {
namespace {

class StylingClinic : public ClinicFixture, public ::testing::WithParamInterface<uint32_t> {
protected:
    StylingStepUnit* Steps() const {
        auto* progress = eng::World::Current().FindObjectOfType<StylingProgressControl>();
        return progress ? progress->stepUnit.Get() : nullptr;
    }
};

TEST_P(StylingClinic, TreatingEveryOfferedToolFillsTheBarCountsMediccareOnceAndLeadsToTheMap) {
    Visit(GetParam());
    const int mediccareBefore = MediccareCount();
    const std::vector<clinic::ClinicItemView*> tools = Tools();
    ASSERT_EQ(tools.size(), 4u);
    ASSERT_NE(Steps(), nullptr);
    auto data = kit::QuibRoot::GetInstance<clinic::ClinicData>();
    ASSERT_NE(data, nullptr);

    int treated = 0;
    for (clinic::ClinicItemView* tool : tools) {
        SCOPED_TRACE(static_cast<int>(tool->itemID));
        Treat(*tool);
        ++treated;
        EXPECT_TRUE(data->GetClinicItemState(tool->itemID));
        EXPECT_EQ(Steps()->starTotalProgress, 25 * treated);
    }
    EXPECT_EQ(data->completeCount, 4);
    EXPECT_FALSE(data->isAllComplete);  // four of eight: no win clip

    // The player collects the stars: a drag across them sends them to the bar.
    for (int round = 0; round < 8 && !Steps()->bar->isFull; ++round) {
        ASSERT_TRUE(engine->RunUntil(
            [this] { return !Steps()->stars.empty() || Steps()->bar->isFull; }, 150));
        if (Steps()->stars.empty()) break;
        Steps()->stars.back()->Owner()->SetName("collected");
        ASSERT_TRUE(engine->Drag(eng::PathOf(*Steps()->stars.back()->Owner()), {120, 0}));
        engine->RunSeconds(1);
    }
    ASSERT_TRUE(engine->RunUntil([this] { return Steps()->bar->isFull; }, 120));
    // The full bar's final star flies in, then the complete button shows.
    ASSERT_TRUE(
        engine->RunUntil([this] { return Manager()->completeButton->_entity->IsShowed(); }, 200));
    EXPECT_EQ(MediccareCount(), mediccareBefore + 1);
    ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CompleteButton/Entity/Button")));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
    EXPECT_EQ(MediccareCount(), mediccareBefore + 1);
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
    EXPECT_FALSE(console.Contains("can NOT"));
    EXPECT_FALSE(console.Contains("ClinicControl->"));
    EXPECT_FALSE(console.Contains("ClinicItemView->"));
}

// Visits whose draws between them offer all eight tools, the spray and the x-ray twice.
INSTANTIATE_TEST_SUITE_P(Draws, StylingClinic, ::testing::Values(15u, 17u, 13u));

}  // namespace
}  // namespace game::test
