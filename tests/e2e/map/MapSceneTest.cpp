// The shipped map end to end: control after the sub-flows, the camera ratios and a drag to the
// limit, a styling station entered from its figure and left with a star flying to the bar, and
// the photo popup's back button.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "e2e/support/MapSceneFixture.h"
#include "engine/Input.h"
#include "engine/TapPoint.h"
#include "engine/World.h"
#include "engine/gfx/Camera.h"
#include "game/core/map/MapContestStarBar.h"
#include "game/core/map/MapEntranceControl.h"
#include "game/core/map/MapEntranceControlModule.h"
#include "game/core/map/MapSceneManager.h"
#include "game/core/map/MapSignals.h"
#include "game/core/rules/GLDStylingUnit.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "kit/ui/QuibTweenShowOrHide.h"

namespace game::test {
namespace {

TEST_F(MapScene, TheMapGivesControlAsItsSubFlowsEndAndRendersTheAvatar) {
    EnterMap();
    // Each sub-flow has its runner; with the first-time steps done the prompts end at once.
    EXPECT_FALSE(console.Contains("nothing runs the sub-flow"));
    // The pictures must already be on disk when control is given: no further frame runs between
    // EnterMap and this check.
    for (const char* picture : {"poster.png", "profile.png", "avatar.png"})
        EXPECT_TRUE(std::filesystem::exists(data.Path() / "snapshot" / picture)) << picture;
    // 60 degrees over 1920 pixels: a drag over the screen pans the width seen at distance 7.
    const eng::Camera* camera = Map()->CameraEntity()->OutputCamera();
    // Both expected ratios below divide by 1920, so another window width has to stop the test here
    // instead of failing them with puzzling numbers.
    ASSERT_EQ(camera->PixelWidth(), 1920);
    // Half the angle seen across is taken as aspect times 60 degrees, halved, in radians. At 16:9
    // that is 53.3 degrees, so t is about 1.343 and the pan ratio 1.343 * 14 / 1920, about 0.0098
    // per pixel. The zoom ratio leaves the tangent and the aspect out: 14 / 1920, about 0.0073.
    const float t = std::tan(camera->Aspect() * 60 * 0.017453292f / 2);
    EXPECT_NEAR(Map()->CameraMoveRatio(), t * 7 * 2 / 1920, 1e-6);
    EXPECT_NEAR(Map()->CameraZoomRatio(), 7.0f * 2 / 1920, 1e-6);
}

TEST_F(MapScene, ADragPansTheRigToItsLimit) {
    EnterMap();
    const eng::Transform& rig = Map()->CameraMovement()->GetTransform();
    const float start = rig.Position().x;
    // One drag of 1500 pixels has to be enough to reach the limit, because the second, identical
    // drag may shift the rig by 0.05 at most.
    ASSERT_TRUE(engine->Drag("Entrances/Clinic/NPC", {-1500, 0}, 8));
    engine->RunSeconds(1.5f);
    const float panned = rig.Position().x;
    EXPECT_GT(panned, start + 0.1f) << "dragging left moves the view right";
    ASSERT_TRUE(engine->Drag("Entrances/Clinic/NPC", {-1500, 0}, 8));
    engine->RunSeconds(1.5f);
    EXPECT_NEAR(rig.Position().x, panned, 0.05f) << "held at its limit";
}

TEST_F(MapScene, TheDressupFigureOpensItsStationAndTheMapComesBackWithAFlyingStar) {
    EnterMap();
    ASSERT_TRUE(engine->TapObject("Entrances/Dressup/NPC"));
    EXPECT_TRUE(Playing("button_click_02"));
    EXPECT_FALSE(Map()->IsCameraMoveEnabled());
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("StylingScene"); }, 200));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map") && Map() && Entrances(); }, 400));
    engine->RunFrames(1);
    MapEntranceControl* entrances = Entrances();
    MapEntranceBase* dressup = entrances->GetEntrance(MapEntranceId::Dressup);
    ASSERT_NE(dressup, nullptr);
    // The entrance stays current across the scene change, and its own virtual camera is the active
    // one. It is cleared by the time the star flies, which the check after the flight relies on.
    EXPECT_EQ(entrances->CurrEntrance(), dressup) << "the map opens on the figure";
    EXPECT_EQ(Map()->CameraEntity()->ActiveVirtualCamera(), dressup->CameraPoint());
    auto* bar = eng::World::Current().FindObjectOfType<MapContestStarBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(engine->RunUntil([bar] { return bar->StylingStarGo(); }, 200))
        << "the star flies once the camera is home";
    EXPECT_EQ(entrances->CurrEntrance(), nullptr);
    ASSERT_TRUE(RunUntilControl());
    ASSERT_TRUE(engine->RunUntil([bar] { return !bar->IsAddingStars(); }, 60));
    // The styling types waiting for a star have been used up once the bar has finished adding.
    EXPECT_TRUE(Rules().StylingUnit().WillAddStylingTypes().empty());
    // The map entered again binds its new entrance control.
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

TEST_F(MapScene, ADragMovesNothingWhileTheMapKeepsTheCamera) {
    EnterMap();
    // The same figure is dragged as in the pan test, where the rig does move, so an unchanged
    // position here comes from the switched-off movement. The wait after the drag would also
    // expose a late glide, hence the exact comparison.
    Map()->EnableCameraMovement(false);
    const eng::Transform& rig = Map()->CameraMovement()->GetTransform();
    const eng::Vector3 before = rig.Position();
    ASSERT_TRUE(engine->Drag("Entrances/Clinic/NPC", {-600, 0}, 8));
    engine->RunSeconds(1.5f);
    EXPECT_EQ(rig.Position(), before);
}

// Without the first-time prompts on the map their two sub-flows have no runner: each ends at once
// with a warning, so the player still gets control.
TEST_F(MapScene, ASubFlowNobodyRunsEndsAtOnceWithAWarning) {
    // The edit comes before Boot and Enter so that the map is loaded without the object that runs
    // sub-flows 1 and 3. Sub-flow 2 keeps its runner, which is why its warning must be absent.
    EditMapObjects([](nlohmann::json& objects) {
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& object : objects)
            if (object["name"] != "FTUEMapControl") kept.push_back(object);
        objects = kept;
    });
    Boot(false);
    Enter(kit::QuibSceneID::Map);
    ASSERT_TRUE(RunUntilControl());
    for (const char* flow : {"[1]", "[3]"})
        EXPECT_TRUE(console.Contains(std::string("nothing runs the sub-flow ") + flow)) << flow;
    EXPECT_FALSE(console.Contains("nothing runs the sub-flow [2]"));
}

// A figure on the layer that ignores ray casts is not hit by a tap.
TEST_F(MapScene, ATapPassesThroughAFigureOnTheIgnoredLayer) {
    EnterMap();
    std::string error;
    // The point is worked out while the figure can still be hit, and only then is the layer
    // changed. The tap is sent as raw touches at that point, with a frame between press and
    // release so that each is handled as an input of its own.
    const auto point = eng::FindTapPoint("Entrances/Dressup/NPC", error);
    ASSERT_TRUE(point) << error;
    eng::World::Current().FindByName("Entrances/Dressup/NPC")->SetLayer(2);
    engine->Touch(0, eng::TouchPhase::Began, *point);
    engine->RunFrames(1);
    engine->Touch(0, eng::TouchPhase::Ended, *point);
    engine->RunFrames(1);
    EXPECT_FALSE(Playing("button_click_02"));
    // An entrance that opened late would show up within this second, as a current entrance or as a
    // camera taken from the player.
    engine->RunSeconds(1);
    EXPECT_EQ(Entrances()->CurrEntrance(), nullptr);
    EXPECT_TRUE(Map()->IsCameraMoveEnabled());
}

TEST_F(MapScene, ABarWithoutStarsFliesNothing) {
    EditMapObjects([](nlohmann::json& objects) {
        for (auto& object : objects)
            if (object["name"] == "ContestStarBar")
                for (const char* field : {"_lightStars", "_drakStars"})
                    object["components"][0]["fields"].erase(field);
    });
    EnterMap();
    ASSERT_TRUE(engine->TapObject("Entrances/Dressup/NPC"));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("StylingScene"); }, 200));
    // Latched, because the flight may begin and end before control returns: a single look at the
    // end could miss it. The condition tolerates a missing bar or map, as both can be absent while
    // the scenes change.
    bool flew = false;
    ASSERT_TRUE(engine->RunUntil(
        [&flew] {
            auto* bar = eng::World::Current().FindObjectOfType<MapContestStarBar>();
            flew = flew || (bar && bar->StylingStarGo());
            return Map() && Map()->IsCameraMoveEnabled();
        },
        600));
    EXPECT_FALSE(flew);
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

// The replay reloads the map without the scene switch: the camera pose recorded before the
// season results popup comes back, with the base panels and the player's control.
TEST_F(MapScene, AReturnFromAReplayRestoresTheCameraAndThePanels) {
    EnterMap();
    ObjectViewportMovement* rig = Map()->CameraMovement();
    // Moves the rig off its starting place first, so that a mere reset to the scene's own pose
    // would not pass for a restored one. The second that follows lets the movement settle before
    // the pose is recorded.
    rig->MoveX(0.15f);
    engine->RunSeconds(1);
    const eng::Vector3 recorded = rig->GetTransform().Position();
    kit::QuibRoot::GetInstance<MapRecordCameraInfoSignal>()->Dispatch();
    // As the reload leaves the map: the rig elsewhere, control and panels off.
    Map()->EnableCameraMovement(false);
    Map()->HideBasePanel();
    // The shift of 0.3 is far above the tolerance of 1e-4 used below, so the position check can
    // pass only if the rig is really put back.
    rig->GetTransform().SetPosition(recorded + eng::Vector3{-0.3f, 0, 0});
    auto* panel = eng::World::Current().FindByName("MapCanvas/TopPanel");
    ASSERT_NE(panel, nullptr);
    auto* panelEntity = panel->GetComponent<kit::QuibTweenShowOrHide>();
    // The panel must be fully hidden before the signal is sent; otherwise its being shown
    // afterwards would prove nothing.
    ASSERT_TRUE(engine->RunUntil([panelEntity] { return panelEntity->IsHided(); }, 30));

    kit::QuibRoot::GetInstance<MapSceneReturnedFromReplaySignal>()->Dispatch();
    // No frame runs between the signal and this check, so the pose and the control are restored
    // inside the dispatch itself. Only the panel needs time, for its tween.
    EXPECT_NEAR(rig->GetTransform().Position().x, recorded.x, 1e-4);
    EXPECT_TRUE(Map()->IsCameraMoveEnabled());
    ASSERT_TRUE(engine->RunUntil([panelEntity] { return panelEntity->IsShowed(); }, 30));
    engine->RunSeconds(1);
    EXPECT_NEAR(rig->GetTransform().Position().x, recorded.x, 1e-3) << "the rig stays there";
}

TEST_F(MapScene, ThePhotoPopupsBackButtonBlendsHome) {
    EnterMap();
    ASSERT_TRUE(engine->TapObject("Entrances/Photo/NPC"));
    ASSERT_TRUE(engine->RunUntil(
        [] { return eng::World::Current().FindObjectOfType<StandInStagePopup>(); }, 100));
    EXPECT_TRUE(eng::World::Current().FindObjectOfType<StandInStagePopup>()->shown);
    // Stands in for the popup's back button: the exit signal with None, as no styling was done.
    // Control must come back and the popup must be gone.
    kit::QuibRoot::GetInstance<MapStylingModuleExitedSignal>()->Dispatch(GLDStylingType::None);
    ASSERT_TRUE(RunUntilControl());
    EXPECT_EQ(eng::World::Current().FindObjectOfType<StandInStagePopup>(), nullptr);
}

TEST_F(MapScene, APhotoPopupThatCannotBeMadeIsAnErrorAndTheCameraComesBack) {
    // Removed before the map is entered, so the tap finds no template to build the popup from.
    std::filesystem::remove(content.Path() / "Resources/coverShoot/SelectStagePopup.tmpl.json");
    EnterMap();
    ASSERT_TRUE(engine->TapObject("Entrances/Photo/NPC"));
    // Waits until the tap has taken the camera away. Control is still on right after EnterMap, so
    // without this step RunUntilControl could succeed before the entrance had done anything.
    ASSERT_TRUE(engine->RunUntil([this] { return !Map()->IsCameraMoveEnabled(); }, 5));
    ASSERT_TRUE(RunUntilControl());
    EXPECT_TRUE(console.Contains("MapStylingPhotoEntrance->Enter"));
    EXPECT_EQ(Entrances()->CurrEntrance(), nullptr);
}

// The map's camera as the scene would set it wrongly: the camera never moves, and nothing divides
// by zero.
struct CameraCase {
    const char* what;
    const char* shipped;  // the scene's text, replaced by `broken`
    const char* broken;
};

// googletest finds this by argument-dependent lookup and names a failing case by its text instead
// of dumping the struct's bytes.
void PrintTo(const CameraCase& c, std::ostream* out) { *out << c.what; }

class MapSceneCamera : public MapScene, public testing::WithParamInterface<CameraCase> {};

TEST_P(MapSceneCamera, AnUnusableCameraLeavesTheMovementOffWithAnError) {
    const std::filesystem::path scene = content.Path() / "Scenes/Map.scene.json";
    std::ifstream in(scene);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string shipped = GetParam().shipped;
    // Guards the replacement: if the scene's text no longer holds the fragment, the case stops
    // here, since replacing at npos would throw.
    ASSERT_NE(text.find(shipped), std::string::npos);
    text.replace(text.find(shipped), shipped.size(), GetParam().broken);
    content.Write("Scenes/Map.scene.json", text);
    Boot();
    Enter(kit::QuibSceneID::Map);
    // A fixed time instead of RunUntilControl, because control is not expected to come in these
    // cases.
    engine->RunSeconds(3);
    ASSERT_NE(Map(), nullptr);
    EXPECT_TRUE(console.Contains("MapSceneManager->InitCameraMovement"));
    EXPECT_FALSE(Map()->IsCameraMoveEnabled());
    // 0.025 is the ratio that stands when none can be computed from the camera; the formula would
    // give 0 for a field of view of 0 and divide by zero for a width of 0.
    EXPECT_FLOAT_EQ(Map()->CameraMoveRatio(), 0.025f);
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

// Must match the scene file character for character, trailing comma included. Each replacement
// keeps that comma, or removes the whole member with it, so the edited scene is still valid JSON.
constexpr const char* kFieldOfView = R"("fieldOfView": 60,)";

INSTANTIATE_TEST_SUITE_P(
    Cases, MapSceneCamera,
    testing::Values(CameraCase{"field of view 0", kFieldOfView, R"("fieldOfView": 0,)"},
                    CameraCase{"field of view 180", kFieldOfView, R"("fieldOfView": 180,)"},
                    CameraCase{
                        "zero pixel width", kFieldOfView,
                        R"("fieldOfView": 60, "rect": {"x": 0, "y": 0, "width": 0, "height": 1},)"},
                    CameraCase{"no brain", R"("_cameraEntity": {
       "ref": "brain#vcam::Brain"
      },)",
                               ""}));

}  // namespace
}  // namespace game::test
