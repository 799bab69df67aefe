// The first contest entered as a player enters it, from the map after the dress-up: the map points
// at the floor manager, her tap opens the shipped contest scene, and the board, the type and the
// guided move choice lead to the dance, whose first prompt shows the shape the show asks for.
#include <gtest/gtest.h>

#include <string>

#include "e2e/support/ContestShowPlayer.h"
#include "e2e/support/MapSceneFixture.h"
#include "engine/TapPoint.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/contest/dance/DrawConfigData.h"
#include "game/contest/dance/DrawGesturesTip.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDStylingUnit.h"

namespace game::test {
namespace {

class ContestFromMap : public MapScene {
protected:
    ContestFromMap() {
        content.Write("build.json", R"({"scenes": ["Startup", "Bootstrap", "CoverPage", "Empty",
                                                  "StylingScene", "Map", "Contest"]})");
    }
    ~ContestFromMap() override { eng::Time::SetTimeScale(1); }

    static bool Active(const char* path) {
        const eng::SceneObject* object = eng::World::Current().FindByName(path);
        return object && object->ActiveInHierarchy();
    }
};

TEST_F(ContestFromMap, TheFloorManagerLeadsThroughTheChoiceToAPromptNamedAfterItsGesture) {
    Boot(false);
    Rules().FTUEUnit().CompleteStep(GLDFTUEStepId::CoverPage);
    Rules().StylingUnit().CompleteProgress(GLDStylingType::Dressup);
    Enter(kit::QuibSceneID::Map);
    ASSERT_TRUE(engine->RunUntil(
        [] { return Active("FTUECanvas/GuideParent/simple_click_guide/Hand"); }, 300))
        << "the map points at the floor manager";

    e2e::ContestShowPlayer player;
    ASSERT_TRUE(engine->TapObject("Entrances/Contest/NPC"));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Contest"); }, 300));
    ASSERT_TRUE(engine->RunUntil(e2e::ContestShowPlayer::AtTheBoard, 900));
    ASSERT_NO_FATAL_FAILURE(e2e::ContestShowPlayer::ChooseTheShow(*engine));
    ASSERT_TRUE(engine->RunUntil([&] { return !player.Prompts().empty(); }, 3000))
        << "the dance prompts";

    std::string why;
    const DrawConfigData config;
    const auto shapes = config.GestureShapes(player.Prompts().front(), why);
    ASSERT_TRUE(shapes && !shapes->empty()) << why;
    auto* tip = eng::World::Current().FindObjectOfType<DrawGesturesTip>();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->m_TipRoot_01.Get(), nullptr);
    const std::string root = eng::PathOf(*tip->m_TipRoot_01);
    EXPECT_TRUE(root.ends_with("/TipCamera/TipRoot_01")) << root;
    // The tip is the shape's model, the template "drawn/drawn_<shape>".
    const std::string model = root + "/drawn_" + config.GetGesturesName(shapes->front() - 1);
    EXPECT_TRUE(Active(model.c_str())) << model;
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

}  // namespace
}  // namespace game::test
