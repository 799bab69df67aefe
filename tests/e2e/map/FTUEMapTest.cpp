// The map's first-time prompts on the shipped map: which entrance each state of the first-time
// steps prompts, the camera's sideways glide, taps on the prompted and on another figure, and a
// prompted entrance the map lacks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "e2e/support/MapSceneFixture.h"
#include "engine/World.h"
#include "engine/gfx/Camera.h"
#include "game/core/map/MapEntranceNPCBubble.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/title/FTUEMapControl.h"

namespace game::test {
namespace {

class FTUEMap : public MapScene {
protected:
    // Boots with only the given first-time steps done and enters the map.
    void EnterMapAfter(const std::vector<GLDFTUEStepId>& done) {
        Boot(false);
        for (GLDFTUEStepId step : done) Rules().FTUEUnit().CompleteStep(step);
        Enter(kit::QuibSceneID::Map);
    }
    static FTUEMapControl* Ftue() {
        return eng::World::Current().FindObjectOfType<FTUEMapControl>();
    }
    static MapEntranceBase* Entrance(MapEntranceId id) {
        return Entrances() ? Entrances()->GetEntrance(id) : nullptr;
    }
    // Runs until the entrance is prompted: hint shown, invitation pose, bubble.
    bool RunUntilPrompted(MapEntranceId id) {
        return engine->RunUntil(
            [id] {
                FTUEMapControl* ftue = Ftue();
                auto* bubble = eng::World::Current().FindObjectOfType<MapEntranceNPCBubble>();
                return ftue && Entrance(id) && ftue->PromptedEntrance() == Entrance(id) &&
                       ftue->Guide() && ftue->Guide()->IsShowing() &&
                       Entrance(id)->NPC()->IsInvitationPlaying() && bubble &&
                       bubble->IsSpecialShowing();
            },
            200);
    }
    static eng::Vector3 RigPosition() { return Map()->CameraMovement()->GetTransform().Position(); }
};

TEST_F(FTUEMap, ANewPlayerIsLedToTheDressupFigureAndOnlyItsTapEnters) {
    EnterMapAfter({});
    const eng::Vector3 home{0, 3, -10};  // the rig's place in the scene
    ASSERT_TRUE(RunUntilPrompted(MapEntranceId::Dressup));
    // The figure lies just outside the view's middle: the rig has panned left, and only sideways.
    const eng::Vector3 glided = RigPosition();
    EXPECT_LT(glided.x, home.x - 0.05f);
    EXPECT_FLOAT_EQ(glided.y, home.y);
    EXPECT_FLOAT_EQ(glided.z, home.z);
    EXPECT_FALSE(Map()->IsCameraMoveEnabled()) << "the prompt keeps the camera";

    ASSERT_TRUE(engine->TapObject("Entrances/Contest/NPC"));
    engine->RunSeconds(1);
    EXPECT_TRUE(InScene("Map"));
    EXPECT_EQ(Entrances()->CurrEntrance(), nullptr);
    EXPECT_EQ(Ftue()->PromptedEntrance(), Entrance(MapEntranceId::Dressup));

    ASSERT_TRUE(engine->TapObject("Entrances/Dressup/NPC"));
    EXPECT_EQ(Ftue()->PromptedEntrance(), nullptr);
    EXPECT_FALSE(Ftue()->Guide()->IsShowing());
    EXPECT_EQ(Entrances()->CurrEntrance(), Entrance(MapEntranceId::Dressup));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("StylingScene"); }, 200));
    // The station records its first-time step; back on the map the contest is prompted.
    Rules().FTUEUnit().CompleteStep(GLDFTUEStepId::Dressup);
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map") && Ftue(); }, 400));
    ASSERT_TRUE(RunUntilPrompted(MapEntranceId::Contest));
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0) << "the map entered again binds anew";
}

// The hint and the bubble land on the prompted figure as the player sees it: the hint on its
// canvas' plane in its camera's view, the bubble (on the overlay map canvas) above the figure.
TEST_F(FTUEMap, TheTapHintAndTheBubbleShowOnThePromptedFigure) {
    EnterMapAfter({});
    ASSERT_TRUE(RunUntilPrompted(MapEntranceId::Dressup));
    engine->RunSeconds(1);
    eng::Camera* main = Ftue()->MainCamera();
    eng::Camera* ui = Ftue()->UICamera();
    ASSERT_TRUE(main && ui);
    const eng::Vector3 figure =
        main->WorldToScreenPoint(Entrance(MapEntranceId::Dressup)->NPC()->CenterPos());

    const eng::SceneObject* hand =
        eng::World::Current().FindByName("FTUECanvas/GuideParent/simple_click_guide/Hand");
    ASSERT_NE(hand, nullptr);
    const eng::Vector3 seen = ui->WorldToViewportPoint(hand->GetTransform().Position());
    EXPECT_GT(seen.z, ui->nearClipPlane);
    EXPECT_LT(seen.z, ui->farClipPlane);
    const eng::Vector3 handOnScreen = ui->WorldToScreenPoint(hand->GetTransform().Position());
    EXPECT_NEAR(handOnScreen.x, figure.x, 2);
    EXPECT_NEAR(handOnScreen.y, figure.y, 2);

    const eng::SceneObject* bubble = eng::World::Current().FindByName("MapCanvas/NPCBubble");
    ASSERT_NE(bubble, nullptr);
    const eng::Vector3 at = bubble->GetTransform().Position();
    EXPECT_NEAR(at.x, figure.x, 40) << "over the figure, a little to its side";
    EXPECT_GT(at.y, figure.y) << "above its middle";
}

struct PromptCase {
    const char* what;
    std::vector<GLDFTUEStepId> done;
    MapEntranceId prompted;  // None: the player gets control
};

void PrintTo(const PromptCase& c, std::ostream* out) { *out << c.what; }

class FTUEMapPrompt : public FTUEMap, public testing::WithParamInterface<PromptCase> {};

TEST_P(FTUEMapPrompt, TheFirstTimeStepsDecideWhichEntranceIsPrompted) {
    const PromptCase& c = GetParam();
    EnterMapAfter(c.done);
    if (c.prompted == MapEntranceId::None) {
        ASSERT_TRUE(RunUntilControl());
        EXPECT_EQ(Ftue()->PromptedEntrance(), nullptr);
        return;
    }
    const eng::Vector3 before = RigPosition();
    ASSERT_TRUE(RunUntilPrompted(c.prompted));
    EXPECT_FALSE(Map()->IsCameraMoveEnabled());
    // The photo figure stands inside the view: no glide.
    if (c.prompted == MapEntranceId::Photo) {
        EXPECT_EQ(RigPosition(), before);
    }
}

using S = GLDFTUEStepId;
INSTANTIATE_TEST_SUITE_P(
    Cases, FTUEMapPrompt,
    testing::Values(PromptCase{"dress-up done: the contest", {S::Dressup}, MapEntranceId::Contest},
                    PromptCase{"dress-up and contest done: the after-show flow prompts the photo",
                               {S::Dressup, S::Contest},
                               MapEntranceId::Photo},
                    PromptCase{"all done: both flows end at once", {S::All}, MapEntranceId::None}));

TEST_F(FTUEMap, APromptedEntranceTheMapLacksEndsTheSubFlowWithAWarning) {
    EditMapObjects([](nlohmann::json& objects) {
        for (auto& object : objects) {
            if (object["name"] != "Entrances") continue;
            nlohmann::json kept = nlohmann::json::array();
            for (const auto& entrance : object["children"])
                if (entrance["name"] != "Contest") kept.push_back(entrance);
            object["children"] = kept;
        }
    });
    EnterMapAfter({GLDFTUEStepId::Dressup});
    // The contest cannot be prompted: its sub-flow ends and the after-show one prompts the photo.
    ASSERT_TRUE(RunUntilPrompted(MapEntranceId::Photo));
    EXPECT_TRUE(
        console.Contains("FTUEMapControl->ShowEntrancePrompt: the map has no entrance [6]"));
}

TEST_F(FTUEMap, TheGlidePansSidewaysWithinTheLimitsWithTheMoverOffMeanwhile) {
    EnterMap();
    ObjectViewportMovement* mover = Map()->CameraMovement();
    const eng::Vector3 home = RigPosition();
    int ended = 0;
    // In view (straight ahead, and the camera's own place): the action runs at once.
    for (const eng::Vector3 point : {home + eng::Vector3{0, 0, 10}, home}) {
        Ftue()->MoveCameraToLookPoint(point, [&ended] { ++ended; });
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(mover->Enabled());
        ended = 0;
    }
    // Far to the left: sideways only, held at the mover's limit, the mover off for 0.8 s.
    const eng::Vector3 far = home + eng::Vector3{-40, -2, 10};
    Ftue()->MoveCameraToLookPoint(far, [&ended] { ++ended; });
    EXPECT_FALSE(mover->Enabled());
    engine->RunSeconds(0.7f);
    EXPECT_FALSE(mover->Enabled());
    EXPECT_EQ(ended, 0);
    ASSERT_TRUE(engine->RunUntil([&ended] { return ended == 1; }, 10));
    EXPECT_TRUE(mover->Enabled());
    const eng::Vector3 limit = mover->ClampPosition(home + eng::Vector3{-40, 0, 0});
    EXPECT_NEAR(RigPosition().x, limit.x, 1e-4);
    EXPECT_LT(RigPosition().x, home.x);
    EXPECT_FLOAT_EQ(RigPosition().y, home.y);
    EXPECT_FLOAT_EQ(RigPosition().z, home.z);
    engine->RunSeconds(0.5f);
    EXPECT_NEAR(RigPosition().x, limit.x, 1e-3) << "the mover keeps the new place";
}

}  // namespace
}  // namespace game::test
