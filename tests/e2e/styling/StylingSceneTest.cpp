// The styling scene over stand-in stations: each scene id finds its record (poses, field of
// view, the common panel's right edge), an id without a record or a missing station template is
// reported and still leads back to the map, the complete button answers its own station only and
// leads to one switch; and the star progress: batches, positions, the lone star, the drag and
// the one completion.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "e2e/support/StylingFixture.h"
#include "engine/TapPoint.h"
#include "engine/World.h"
#include "engine/gfx/Camera.h"
#include "game/core/StylingProgressSignals.h"
#include "game/core/map/MapStylingModuleBase.h"
#include "game/styling/scene/StylingProgressControl.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game::test {
namespace {

using kit::QuibSceneID;

// A station that shows its panel at once and leaves at once.
class StationStandIn : public MapStylingModuleBase {
public:
    // The tests look the station up again after each entry, so a count of 1 means one Play call in
    // that visit.
    int plays = 0;
    std::vector<bool> ends;
    // The end action runs inside this call, before Play returns, so no animation has to be waited
    // for between entering and the panel being shown.
    void Play(EndAction endAction) override {
        ++plays;
        endAction();
    }
    void End(bool complete, EndAction endAction) override {
        ends.push_back(complete);
        endAction();
    }
};

// The type string must match the name registered in the fixture's constructor. The 480 is what the
// first test expects to be taken off the common panel's right side.
constexpr const char* kStation = R"({"name": "station", "components": [
    {"type": "test::StationStandIn", "fields": {"_uiEdgeRightWidth": 480}}]})";

// Builds one scene record as a bare JSON object; callers put the commas between records. One z
// places both anchors: z = 2 puts the role at (1, 0, 2) and the camera at (0, 2, 5), so a wrongly
// chosen record shows up in both poses. The module path is inserted unescaped and must hold no
// quotes or backslashes.
std::string Record(int sceneId, int type, const char* module, float z, float fov) {
    return R"({"ModuleAssetPath": ")" + std::string(module) + R"(", "SceneId": )" +
           std::to_string(sceneId) + R"(, "StylingType": )" + std::to_string(type) +
           R"(, "RoleTransInfo": {"Position": [1, 0, )" + std::to_string(z) +
           R"(], "IsLocal": false}, "CameraTransInfo": {"Position": [0, 2, )" +
           std::to_string(z + 3) + R"(], "EulerAngles": [0, 180, 0], "IsLocal": false},
           "CameraFOV": )" +
           std::to_string(fov) + "}";
}

class StylingScene : public StylingFixture {
protected:
    // Runs for each test before its body, so the files are in place before Boot. A test that needs
    // other records or stars writes them ahead of its own Boot call.
    StylingScene() {
        meta::Registry& registry = meta::Registry::Global();
        // The registry is global and outlives the fixture, which is built anew for each test; the
        // lookup keeps a later test from registering the type a second time.
        if (!registry.FindByName("test::StationStandIn"))
            registry.Type<StationStandIn>("test::StationStandIn").Base<MapStylingModuleBase>();
        content.Write("Resources/test/station.tmpl.json", kStation);
        // Id 5 is listed twice on purpose. The first entry is the valid Makeup one; the last has
        // type 3 and a template that does not exist, so a lookup that took the last match would
        // give the wrong type and no station.
        WriteRecords(Record(4, 1, "test/station", 1, 31) + "," +
                     Record(5, 2, "test/station", 2, 32) + "," +
                     Record(7, 3, "test/station", 3, 33) + "," +
                     Record(10, 4, "test/station", 4, 34) + "," + Record(5, 3, "nowhere", 9, 60));
    }
    // Replaces the whole file, so the constructor's five records are gone after a call. An empty
    // string leaves a valid file whose SceneDatas array is empty.
    void WriteRecords(const std::string& records) {
        content.Write("Resources/styling_scene/styling_scene_config.asset.json",
                      R"({"type": "game::StylingSceneConfigData", "fields": {"SceneDatas": [)" +
                          records + "]}}");
    }
    // The styling configuration with one entry for Dressup.
    void WriteStars(int full, int count, int total) {
        // The total is what a whole batch is worth, not one star: (100, 4, 30) makes each step
        // drop four stars worth 30 points together against a bar of 100.
        content.Write("Resources/gld/styling_config.json",
                      R"({"FinalStarMaxCount": 3, "StepConfigDatas": [{"StylingType": 1,
                          "FullProgress": )" +
                          std::to_string(full) + R"(, "StarConfigData": {"StarCount": )" +
                          std::to_string(count) + R"(, "TotalProgress": )" + std::to_string(total) +
                          "}}]}");
    }
    StationStandIn* Station() const {
        return eng::World::Current().FindObjectOfType<StationStandIn>();
    }
    StylingProgressControl* Progress() const {
        return eng::World::Current().FindObjectOfType<StylingProgressControl>();
    }
    // Null without a progress control, which the tests of broken records rely on; Points() does
    // not check for it and needs a working station.
    StylingStepUnit* Steps() const { return Progress() ? Progress()->stepUnit.Get() : nullptr; }
    // Sends the step signal directly, so the star tests need no item to put on. With false, one
    // step is worth one batch.
    void AddStep() { kit::QuibRoot::GetInstance<StylingProgressAddStepSignal>()->Dispatch(false); }
    // Announces a completion without filling the bar, so the complete button can be tested alone
    // and with another station's type.
    void Complete(GLDStylingType type) {
        kit::QuibRoot::GetInstance<StylingProgresssCompletedSignal>()->Dispatch(type);
    }
    // Lists the stars that still exist, in the order of the unit's list; the newest batch is at
    // the end.
    std::vector<int> Points() const {
        std::vector<int> points;
        for (const auto& star : Steps()->stars) points.push_back(star->progress);
        return points;
    }
};

TEST_F(StylingScene, EachIdFindsItsRecordPosesTheAnchorsAndNarrowsTheCommonPanel) {
    Boot();
    struct Case {
        QuibSceneID id;
        GLDStylingType type;
        float z, fov;
    };
    // The z and fov values repeat those given to Record in the constructor; change both together.
    const Case cases[] = {{QuibSceneID::Dressup, GLDStylingType::Dressup, 1, 31},
                          {QuibSceneID::Makeup, GLDStylingType::Makeup, 2, 32},
                          {QuibSceneID::Hair, GLDStylingType::Hair, 3, 33},
                          {QuibSceneID::Clinic, GLDStylingType::Clinic, 4, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kit::QuibSceneIDName(c.id));
        Enter(c.id);
        StylingSceneManager* manager = Manager();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->sceneData, nullptr);
        EXPECT_EQ(manager->sceneData->StylingType, c.type);  // the first record of an id wins
        EXPECT_EQ(kit::QuibRoot::GetInstance<StylingSceneData>()->SceneId, c.id);
        EXPECT_EQ(manager->rolePoint->GetTransform().Position(), (eng::Vector3{1, 0, c.z}));
        EXPECT_EQ(manager->cameraPoint->GetTransform().Position(), (eng::Vector3{0, 2, c.z + 3}));
        EXPECT_EQ(manager->cameraPoint->GetComponent<eng::Camera>()->fieldOfView, c.fov);
        ASSERT_NE(Station(), nullptr);
        EXPECT_EQ(Station()->plays, 1);
        EXPECT_EQ(Station()->RolePoint(), manager->rolePoint.Get());
        EXPECT_EQ(Progress()->currStylingType, c.type);
        const eng::UiRect* canvas = eng::UiRect::Of(*eng::World::Current().FindByName("UICanvas"));
        const eng::UiRect* panel = eng::UiRect::Of(*manager->commonPanel->Owner());
        // The anchor is a fraction of the canvas width: on a canvas 1920 wide, 480 would leave 1 -
        // 0.25 = 0.75.
        EXPECT_FLOAT_EQ(panel->AnchorMax().x, 1 - 480 / canvas->GetRect().width);
        EXPECT_TRUE(manager->commonPanel->m_Status != kit::QuibTweenShowOrHide::Status::Hided);
        ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CommonPanel/BackButton")));
        ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
        // Leaving must drop the binding, or the next pass of the loop could still see this visit's
        // scene id.
        EXPECT_EQ(kit::QuibRoot::Context()->Injection().GetBinding<StylingSceneData>(), nullptr);
    }
    EXPECT_FALSE(console.Contains("can NOT"));
}

TEST_F(StylingScene, AnIdWithoutARecordOrAStationIsReportedAndStillLeadsToTheMap) {
    // One boot covers two failures: Hair has no record at all, while Makeup has a record whose
    // template cannot be loaded. Each has its own message.
    WriteRecords(Record(5, 2, "nowhere", 2, 32));
    Boot();
    Enter(QuibSceneID::Hair);
    EXPECT_EQ(console.Count("StylingSceneManager->InitData: can NOT found scene data for styling "
                            "scene [Hair]"),
              1);
    EXPECT_EQ(Steps(), nullptr);
    engine->PressBack();
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));

    Enter(QuibSceneID::Makeup);
    EXPECT_EQ(console.Count("StylingSceneManager->InitModule: can NOT load the station module "
                            "[nowhere] of styling scene [Makeup]"),
              1);
    ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CommonPanel/BackButton")));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
}

TEST_F(StylingScene, AnEmptyStationListIsAnErrorNamingItsKeyAndStillLeadsToTheMap) {
    WriteRecords("");
    Boot();
    Enter(QuibSceneID::Hair);
    // At least one report is asked for, as the number of times the configuration is loaded is not
    // what is tested here.
    EXPECT_GE(console.Count("StylingSceneConfigData->Load: [styling_scene/styling_scene_config] "
                            "lacks [SceneDatas] or holds it empty"),
              1);
    EXPECT_EQ(Steps(), nullptr);
    engine->PressBack();
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
}

TEST_F(StylingScene, TheCompleteButtonAnswersItsOwnStationAndLeadsToOneSwitch) {
    Boot();
    Enter(QuibSceneID::Dressup);
    MapStylingCompleteButton* button = Manager()->completeButton.Get();
    Complete(GLDStylingType::Makeup);
    // Gives the button time to react to the wrong type; checked at once, it would be hidden either
    // way.
    engine->RunFrames(15);
    EXPECT_TRUE(button->_entity->IsHided());
    Complete(GLDStylingType::Dressup);
    ASSERT_TRUE(engine->RunUntil([button] { return button->_entity->IsShowed(); }, 30));

    ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CompleteButton/Entity/Button")));
    ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CompleteButton/Entity/Button")));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
    // The switch holds touch off: the second tap asks for nothing.
    EXPECT_EQ(console.Count("EnterScene is Map"), 1);
}

TEST_F(StylingScene, FirstUsesDropBatchesUntilStarsWorthTheFullBarExist) {
    Boot();
    Enter(QuibSceneID::Dressup);
    // The fifth use comes when the total is already 100 and must add nothing: 25, 50, 75, 100,
    // 100.
    for (int use = 1; use <= 5; ++use) {
        AddStep();
        engine->RunSeconds(2.5f);
        SCOPED_TRACE(use);
        EXPECT_EQ(Steps()->starTotalProgress, std::min(use, 4) * 25);
    }
    // Four batches of 6, 6, 6, 7 (the first has long flown by itself by now, so count the last).
    std::vector<int> points = Points();
    // Guards the iterator arithmetic below. The fourth batch is about 5 s old here (dropped at 7.5
    // s of 12.5 s), short of the roughly 6.2 s a star left alone takes in the one-star test.
    ASSERT_GE(points.size(), 4u);
    // 25 does not divide by 4, so three stars carry 6 and the last takes the rest, 7; the batch
    // still adds up to 25.
    EXPECT_EQ(std::vector<int>(points.end() - 4, points.end()), (std::vector<int>{6, 6, 6, 7}));
}

TEST_F(StylingScene, AnOvershootingLastBatchShowsTheFullValueOnly) {
    WriteStars(100, 4, 30);
    Boot();
    Enter(QuibSceneID::Dressup);
    // After three batches the total is 90, still under 100, so the fourth is let in whole and
    // takes it to 120.
    for (int use = 0; use < 4; ++use) AddStep();
    EXPECT_EQ(Steps()->starTotalProgress, 120);
    ASSERT_TRUE(engine->RunUntil([this] { return Steps()->stars.size() == 16; }, 100));
    Steps()->PickAllStars();
    ASSERT_TRUE(engine->RunUntil([this] { return Steps()->bar->isFull; }, 60));
    // Lets stars still in flight land: barProgress has to reach the full 120, while the text stops
    // at 100.
    engine->RunSeconds(0.5f);
    EXPECT_EQ(Steps()->barProgress, 120);
    EXPECT_EQ(Steps()->bar->valueText->text, "100/100");
}

TEST_F(StylingScene, OneStarCarriesTheWholeBatchAndZeroStarsCountNothing) {
    WriteStars(100, 1, 25);
    Boot();
    Enter(QuibSceneID::Dressup);
    AddStep();
    engine->RunFrames(1);
    ASSERT_EQ(Points(), std::vector<int>{25});
    EXPECT_EQ(Steps()->stars.front()->GetTransform().LocalScale().x, 1);  // never mirrored
    // Left alone it reaches the bar after fall, idle and flight: about 6.2 s.
    engine->RunSeconds(6.0f);
    EXPECT_EQ(Steps()->barProgress, 0);
    engine->RunSeconds(0.4f);
    EXPECT_EQ(Steps()->barProgress, 25);

    // With no stars there is nothing to split the 25 points over. The total must stay at the first
    // batch's 25 and not become 50, or the bar would wait for points that no star brings.
    Steps()->GenerateStars(0, 25);
    EXPECT_EQ(Steps()->starTotalProgress, 25);
}

TEST_F(StylingScene, StarPositionsStayWithinTheirRangeAndRowsAndColumnsNeverRepeat) {
    Boot();
    Enter(QuibSceneID::Dressup);
    StylingStepUnit* unit = Steps();
    unit->starPosMin = {-200, -100};
    unit->starPosMax = {200, 100};
    // Positions are random, so each count from 1 to 6 is tried 20 times, 120 layouts in all.
    for (int round = 0; round < 20; ++round) {
        for (int n = 1; n <= 6; ++n) {
            const auto positions = unit->GenerateStarRandomPositions(n);
            ASSERT_EQ(positions.size(), static_cast<size_t>(n));
            int mirrored = 0;
            for (const auto& star : positions) {
                EXPECT_GE(star.position.x, -200) << n;
                EXPECT_LE(star.position.x, 200) << n;
                EXPECT_GE(star.position.y, -100) << n;
                EXPECT_LE(star.position.y, 100) << n;
                mirrored += star.mirrored;
            }
            // Integer division: five stars have two mirrored, a single star none.
            EXPECT_EQ(mirrored, n / 2) << n;
        }
    }
}

TEST_F(StylingScene, ADragOverOneStarCollectsEveryBatchAndTheBarCompletesOnce) {
    Boot();
    Enter(QuibSceneID::Dressup);
    int completions = 0;
    kit::QuibRoot::GetInstance<StylingProgresssCompletedSignal>()->AddListener(
        [&completions](const GLDStylingType&) { ++completions; });
    // Taken after entering, so saves made while booting or switching scenes are not counted.
    const int saves = RulesSaves();
    // The four steps are sent with no frame run between them; none may be lost or merged, hence 4
    // x 4 = 16 stars.
    for (int use = 0; use < 4; ++use) AddStep();
    ASSERT_TRUE(engine->RunUntil([this] { return Steps()->stars.size() == 16; }, 100));
    engine->RunSeconds(1);  // every star has landed on the screen
    // Every star of the visit has a path of its own; the last lies on top of the others.
    std::set<std::string> paths;
    // A set drops duplicates, so two stars sharing a path would make it smaller than the list, and
    // a drag by path could then start on the wrong star.
    for (const auto& star : Steps()->stars) paths.insert(eng::PathOf(*star->Owner()));
    EXPECT_EQ(paths.size(), Steps()->stars.size());
    ASSERT_TRUE(engine->Drag(eng::PathOf(*Steps()->stars.back()->Owner()), {150, 0}));
    // Checked straight after the drag: stars of all four batches must be flying, not just those
    // under the pointer.
    for (const auto& star : Steps()->stars) EXPECT_EQ(star->status, StylingStepStar::Status::Fly);
    ASSERT_TRUE(engine->RunUntil([&completions] { return completions > 0; }, 200));
    // Time for a wrong second completion or save to turn up; checking right after the first would
    // miss it.
    engine->RunSeconds(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(RulesSaves() - saves, 1);
}

}  // namespace
}  // namespace game::test
