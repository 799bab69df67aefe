// The scene road: start-up on the title scene, then switches through "Empty" with the module,
// the wait, the interstitial and the touch switch, and the switch's guards.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Time.h"
#include "engine/gfx/Camera.h"
#include "kit/KitFixture.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibSceneSwitchControl.h"
#include "kit/ui/QuibUIDragButton.h"

namespace kit::test {
namespace {

using Mode = AdGate::Mode;

class SceneSwitch : public KitFixture {
protected:
    // The position of a journal line, or -1.
    static int IndexOf(const Journal& lines, const std::string& line) {
        const auto it = std::find(lines.begin(), lines.end(), line);
        return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
    }
    QuibSceneModuleBase* BoundSceneModule() { return QuibRoot::GetInstance<QuibSceneModuleBase>(); }
    // Enters the scene and steps until touch goes off; the frame it did.
    void Enter(QuibSceneID id) {
        QuibMainController::EnterScene(id);
        engine.RunFrames(1);
    }
};

TEST_F(SceneSwitch, StartUpAttachesTheTitleModuleWithoutALoadAndFinishesAFrameAfterTheStart) {
    Boot();
    EXPECT_TRUE(
        console.Contains("---- START FIRST SCENE: [CoverPage<CoverPage>] "
                         "--------------------------"));
    ASSERT_NE(Start().CurrSceneModule(), nullptr);
    EXPECT_EQ(Start().CurrSceneModule()->Data()->sceneId, QuibSceneID::CoverPage);
    EXPECT_EQ(BoundSceneModule(), Start().CurrSceneModule());
    EXPECT_EQ(ActiveScene(), "CoverPage");  // the framework's load only, none of the kit's
    RecordingScene* manager = SceneManager();
    ASSERT_NE(manager, nullptr);
    // Waiting a frame is waiting for the end of the frame: the title finishes its loading at the
    // end of its first frame, after everything that started with it.
    EXPECT_EQ(manager->finishedFrame, manager->startedFrame);
    const Journal lines = Take();
    EXPECT_LT(IndexOf(lines, "CoverPage: initScene"),
              IndexOf(lines, "CoverPage: loading finished"));
    EXPECT_EQ(Start().CurrSceneModule()->SceneManager(), manager);
    EXPECT_EQ(Start().globalData->CurSceneID(), QuibSceneID::CoverPage);
    EXPECT_EQ(Start().globalData->FrontSceneID(), QuibSceneID::None);
    EXPECT_TRUE(QuibMainController::TouchEnable());
    // The kit's signals and the global modules are in place.
    EXPECT_NE(Controller().GetModule<QuibStartModule>(), nullptr);
    EXPECT_NE(QuibRoot::GetInstance<QuibSceneLoadingStartSignal>(), nullptr);
    EXPECT_NE(QuibRoot::GetInstance<QuibUIButtonClickSignal>(), nullptr);
}

TEST_F(SceneSwitch, LeavingTheTitleGoesThroughEmptyAndTheWaitWithTouchOffAndNoAd) {
    AdGate::mode = Mode::ShowThenClose;
    Boot();
    QuibSceneModuleBase* oldModule = Start().CurrSceneModule();
    const eng::Ref<eng::SceneObject> oldModuleObject = oldModule->Owner();
    Take();

    Enter(QuibSceneID::Map);
    EXPECT_FALSE(QuibMainController::TouchEnable());
    // Through "Empty": the old scene and module go before the wait.
    ASSERT_TRUE(engine.RunUntil([this] { return ActiveScene() == "Empty"; }, 30));
    EXPECT_EQ(Start().CurrSceneModule(), nullptr);
    EXPECT_FALSE(oldModuleObject);
    const float emptyAt = eng::Time::GameTime();
    ASSERT_TRUE(engine.RunUntil([this] { return ActiveScene() == "Map"; }, 60));
    EXPECT_GE(eng::Time::GameTime() - emptyAt, 0.5f);
    EXPECT_FALSE(QuibMainController::TouchEnable());
    ASSERT_TRUE(RunSwitch());
    EXPECT_TRUE(QuibMainController::TouchEnable());

    const Journal lines = Take();
    const std::vector<std::string> order = {"CoverPage: loading start Map",
                                            "transition in",
                                            "transition in ended",
                                            "CoverPage: Clear",
                                            "CoverPage: PlayEnd",
                                            "CoverPage: cleanUI",
                                            "CoverPage: cleanCharacter",
                                            "CoverPage: cleanScene",
                                            "Module_TestSceneModule: Clean",
                                            "Module_TestSceneModule: Init",
                                            "Map: register, module of Map",
                                            "Map: initScene",
                                            "Map: loading finished",
                                            "Map: PlayStart"};
    int last = -1;
    for (const std::string& line : order) {
        const int at = IndexOf(lines, line);
        EXPECT_GT(at, last) << line;
        last = at;
    }
    // The new scene wakes while the transition uncovers; it starts playing after it.
    EXPECT_LT(IndexOf(lines, "Module_TestSceneModule: Init"), IndexOf(lines, "transition out"));
    EXPECT_LT(IndexOf(lines, "transition out ended"), IndexOf(lines, "Map: loading finished"));
    EXPECT_FALSE(Has(lines, "ad offered"));  // never after the title scene
    EXPECT_EQ(Start().globalData->CurSceneID(), QuibSceneID::Map);
    EXPECT_EQ(Start().globalData->FrontSceneID(), QuibSceneID::CoverPage);
    // The old module is gone (above), so the live one bound now is the new scene's; its address
    // may be the old one's, reused by the allocator.
    EXPECT_NE(BoundSceneModule(), nullptr);
    EXPECT_EQ(BoundSceneModule(), Start().CurrSceneModule());
    // The switch has destroyed itself; the next request is accepted.
    engine.RunFrames(2);
    EXPECT_EQ(eng::World::Current().FindObjectOfType<QuibSceneSwitchControl>(), nullptr);
}

TEST_F(SceneSwitch, AnInterstitialHoldsTheUncoverHalfASecondAndTouchUntilItCloses) {
    AdGate::mode = Mode::ShowThenClose;
    AdGate::closeAfter = 1;
    Boot();
    Enter(QuibSceneID::Map);
    ASSERT_TRUE(RunSwitch());
    Take();

    Enter(QuibSceneID::Dressup);
    RecordingScene::sendInitFinishAtStart = true;
    ASSERT_TRUE(engine.RunUntil([this] { return Has(journal, "ad shown"); }, 200));
    const float shownAt = eng::Time::GameTime();
    ASSERT_TRUE(engine.RunUntil([this] { return Has(journal, "transition out"); }, 60));
    EXPECT_GE(eng::Time::GameTime() - shownAt, 0.5f);
    EXPECT_LT(eng::Time::GameTime() - shownAt, 0.6f);
    ASSERT_TRUE(engine.RunUntil([this] { return Has(journal, "ad closed"); }, 60));
    ASSERT_TRUE(RunSwitch(5));
    EXPECT_TRUE(QuibMainController::TouchEnable());
    const Journal lines = Take();
    EXPECT_LT(IndexOf(lines, "ad closed"), IndexOf(lines, "StylingScene: loading finished"));
    EXPECT_EQ(Start().globalData->FrontSceneID(), QuibSceneID::Map);
}

TEST_F(SceneSwitch, AnInitFinishSentInTheScenesFirstFrameReleasesTheSwitch) {
    Boot();
    RecordingScene::sendInitFinishAtStart = true;
    Enter(QuibSceneID::Dressup);
    ASSERT_TRUE(RunSwitch(120));  // well before the wait's limit
    EXPECT_TRUE(QuibMainController::TouchEnable());
    EXPECT_FALSE(console.Contains("did not end within"));
    EXPECT_EQ(ActiveScene(), "StylingScene");
}

TEST_F(SceneSwitch, WaitsThatNeverEndGiveUpAfterTheirLimitWithAWarningNamingTheScene) {
    struct Case {
        const char* what;
        bool sceneReports;
        Mode ad;
        const char* warning;
    };
    const Case cases[] = {
        {"a scene that never finishes its set-up", false, Mode::Refuse,
         "the set-up of scene [Dressup] did not end within 2 s"},
        {"an interstitial that never closes", true, Mode::ShowNeverClose,
         "the interstitial of scene [Dressup] did not end within 2 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!QuibMainController::Instance()) Boot();
        Enter(QuibSceneID::Map);  // so that the next switch offers an ad
        ASSERT_TRUE(RunSwitch());
        console.Clear();
        RecordingScene::sendInitFinishAtStart = c.sceneReports;
        AdGate::mode = c.ad;
        Enter(QuibSceneID::Dressup);
        ASSERT_TRUE(RunSwitch(200));
        EXPECT_TRUE(console.Contains(c.warning));
        EXPECT_TRUE(QuibMainController::TouchEnable());
        RecordingScene::sendInitFinishAtStart = false;
        AdGate::mode = Mode::Refuse;
    }
}

TEST_F(SceneSwitch, EnterSceneDuringASwitchIsRefusedAndLogged) {
    Boot();
    EXPECT_TRUE(QuibMainController::EnterScene(QuibSceneID::Map));
    const eng::Ref<QuibSceneSwitchControl> first = QuibMainController::sceneSwitchControl;
    EXPECT_FALSE(QuibMainController::EnterScene(QuibSceneID::Dressup));
    EXPECT_EQ(QuibMainController::sceneSwitchControl, first);
    EXPECT_EQ(console.Count("EnterScene is Dressup"), 1);
    EXPECT_TRUE(console.Contains(
        "QuibMainController->EnterScene: a scene switch is running, scene [Dressup] is not "
        "entered!"));
    ASSERT_TRUE(RunSwitch());
    EXPECT_EQ(ActiveScene(), "Map");
    // Once it has ended, a new one starts.
    EXPECT_TRUE(QuibMainController::EnterScene(QuibSceneID::CoverPage));
    EXPECT_TRUE(QuibMainController::sceneSwitchControl);
}

TEST_F(SceneSwitch, AnIdWithoutARowOrAnUnbuiltSceneIsRefusedBeforeAnythingChanges) {
    struct Case {
        const char* what;
        QuibSceneID id;
        const char* error;
    };
    const Case cases[] = {
        {"no row", QuibSceneID::Clinic,
         "TestStartModule->AddSceneModule: can NOT found scene module for scene [Clinic]!"},
        {"scene not in the build", QuibSceneID::Hair,
         "QuibMainController->EnterScene: its engine scene [HairScene] is not in the build, scene "
         "[Hair] is not entered!"},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(QuibMainController::EnterScene(c.id));
        EXPECT_FALSE(QuibMainController::sceneSwitchControl);
        EXPECT_TRUE(console.Contains(c.error));
        engine.RunFrames(20);
        EXPECT_TRUE(QuibMainController::TouchEnable());
        EXPECT_EQ(ActiveScene(), "CoverPage");
        EXPECT_EQ(Start().CurrSceneModule()->Data()->sceneId, QuibSceneID::CoverPage);
    }
}

TEST_F(SceneSwitch, EverySwitchUnpausesTheGame) {
    Boot();
    Controller().PauseGame();
    Controller().PauseGame();
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    Enter(QuibSceneID::Map);
    ASSERT_TRUE(RunSwitch());
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    // The pause mark went with the pause: the next pause pauses.
    EXPECT_FALSE(Controller().IsGamePaused());
    Controller().PauseGame();
    EXPECT_EQ(eng::Time::TimeScale(), 0);
}

TEST_F(SceneSwitch, ADragButtonTornDownByTheSwitchLeavesTouchOffUntilTheUncover) {
    Boot();
    eng::SceneObject* object = eng::SceneObject::Create("DragButton");
    auto* button = object->AddComponent<QuibUIDragButton>();
    button->m_EnableBackAnimation = true;
    engine.RunFrames(1);
    // Dropped far from where it was picked up: its move back holds touch off for seconds.
    button->OnQBDragStart({});
    object->GetTransform().SetPosition({300, 0, 0});
    button->StopDrag({});
    EXPECT_FALSE(QuibMainController::TouchEnable());
    Enter(QuibSceneID::Map);
    ASSERT_TRUE(engine.RunUntil([this] { return ActiveScene() == "Empty"; }, 30));
    engine.RunFrames(1);
    EXPECT_FALSE(QuibMainController::TouchEnable());
    ASSERT_TRUE(RunSwitch());
    EXPECT_TRUE(QuibMainController::TouchEnable());
}

TEST_F(SceneSwitch, EnteringTheCurrentSceneRunsTheWholeRoad) {
    Boot();
    Enter(QuibSceneID::Map);
    ASSERT_TRUE(RunSwitch());
    Take();
    Enter(QuibSceneID::Map);
    ASSERT_TRUE(RunSwitch());
    const Journal lines = Take();
    EXPECT_TRUE(Has(lines, "Map: Clear"));
    EXPECT_TRUE(Has(lines, "Module_TestSceneModule: Clean"));
    EXPECT_TRUE(Has(lines, "Map: register, module of Map"));
    EXPECT_EQ(Start().globalData->FrontSceneID(), QuibSceneID::Map);
}

TEST_F(SceneSwitch, TheControllersLookupsReadEmptyOnceTheirObjectsGo) {
    Boot();
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->SetTag("Canvas_UI");
    eng::SceneObject* camera = eng::SceneObject::Create("UICamera");
    camera->SetTag("UICamera");
    auto* lens = camera->AddComponent<eng::Camera>();
    EXPECT_EQ(QuibMainController::Canvas_UI(), canvas);
    EXPECT_EQ(QuibMainController::UICamera(), lens);
    // Both belong to the title scene: after the switch the map (which has none) is asked.
    QuibMainController::EnterScene(QuibSceneID::Map);
    ASSERT_TRUE(RunSwitch());
    EXPECT_EQ(QuibMainController::Canvas_UI(), nullptr);
    EXPECT_EQ(QuibMainController::UICamera(), nullptr);

    eng::SceneObject::Destroy(Controller().Owner());
    engine.RunFrames(1);
    EXPECT_EQ(QuibMainController::Instance(), nullptr);
    EXPECT_FALSE(QuibMainController::TouchEnable());
    EXPECT_FALSE(QuibMainController::isPopupShowing());
    QuibMainController::EnterScene(QuibSceneID::Map);  // refused, logged
    EXPECT_FALSE(QuibMainController::sceneSwitchControl);
}

}  // namespace
}  // namespace kit::test
