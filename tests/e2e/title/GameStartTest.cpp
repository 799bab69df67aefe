// The game's start from build index 0 over the shipped content: the start module's bindings and
// scene table, the main character, and the game's scene base and back view in the title scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Game.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "foundation/test/LogCapture.h"
#include "game/core/GameAudioData.h"
#include "game/core/GameBackView.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameStartModule.h"
#include "game/core/rules/GLDControl.h"
#include "kernel/app/GameApplication.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleEntity.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"

namespace {

using kit::QuibSceneID;

// The title scene's manager: the game's base with the button calls open to the test.
class TitleScene : public game::GameGenericSceneBase {
public:
    int nextScenes = 0;
    // Passes null for the button, so the scene is driven by the id alone and no button object is
    // needed.
    void Click(kit::QuibUIButtonID id) { OnButtonClickWithButtonId(nullptr, id); }

protected:
    // Counts the request and does not call the base, so completing the scene leaves the title
    // where it is.
    void EnterNextScene() override { ++nextScenes; }
};

class BackLayer : public game::GameBackView {
public:
    int clicks = 0;

protected:
    void OnBackButtonClick() override { ++clicks; }
};

// The test scene names these types in its JSON, so they have to be known before an engine loads
// it. The fixture repeats the call for each test.
void RegisterTypes() {
    meta::Registry& r = meta::Registry::Global();
    r.Type<TitleScene>("test::TitleScene")
        .Base<game::GameGenericSceneBase>()
        .Implements<kernel::IBackButtonListener>();
    r.Type<BackLayer>("test::BackLayer")
        .Base<game::GameBackView>()
        .Implements<kernel::IBackButtonListener>();
}

// The shipped content whose title scene holds the test manager (back to the title itself) and a
// back layer above it; with or without a "nailRoot" template.
class GameStart : public ::testing::Test {
protected:
    // Leaves the engine unmade on purpose of order: a test can still add content or set up the
    // device before the game starts. The title scene is written after the mirror, so that it
    // replaces the shipped one.
    GameStart() {
        RegisterTypes();
        kernel::GameApplication::ResetStatics();
        content.Mirror(GLIMMER_CONTENT_DIR);
        content.Write("Scenes/CoverPage.scene.json", R"({"objects": [
            {"name": "Manager", "components": [{"type": "test::TitleScene",
                                                "fields": {"BackSceneID": 1}}]},
            {"name": "Layer", "components": [{"type": "test::BackLayer"}]}]})");
    }
    ~GameStart() override { kernel::GameApplication::ResetStatics(); }

    void StartEngine(const char* platform) {
        eng::EngineOptions options;
        options.contentPath = content.Path();
        // The data folder belongs to the fixture and not to the engine, so a second engine made in
        // the same test finds what the first one saved.
        options.dataPath = data.Path();
        options.platform = platform;
        engine = std::make_unique<eng::test::TestEngine>(options);
    }
    // Boots from index 0 until the title has finished loading.
    void Boot() {
        StartEngine("LinuxPlayer");
        app::StartGame();
        RunToTitle();
    }
    // A fatal assertion leaves only the function it stands in. If the title is not reached, this
    // helper returns with a failure recorded and the calling test carries on.
    void RunToTitle() {
        ASSERT_TRUE(engine->RunUntil(
            [this] {
                // The order matters: Title gives null until the scene's manager exists, and its
                // roles may be read only after that. Touch is required as well, because it is off
                // during a scene switch.
                return Title() && kit::QuibMainController::TouchEnable() && Title()->Roles.size();
            },
            400));
        engine->RunFrames(2);
    }
    TitleScene* Title() const { return eng::World::Current().FindObjectOfType<TitleScene>(); }
    BackLayer* Layer() const { return eng::World::Current().FindObjectOfType<BackLayer>(); }
    // Dereferences the cast without a check, so it may be used only after a boot that has set the
    // start module.
    game::GameStartModule& Start() const {
        return *dynamic_cast<game::GameStartModule*>(
            kit::QuibMainController::Instance()->StartModule.Get());
    }
    role::QuibRoleControl& Roles() const {
        return *kit::QuibRoot::GetInstance<role::QuibRoleControl>();
    }

    foundation::test::LoggerSandbox sandbox;
    eng::test::ConsoleCapture console;
    eng::test::TestContent content;
    eng::test::TempFolder data;
    // Declared last, so it is destroyed first, while the content and data folders and the captures
    // that it may still use exist.
    std::unique_ptr<eng::test::TestEngine> engine;
};

TEST_F(GameStart, TheStartModuleFillsTheTableBindsTheGameAndMakesTheGymnast) {
    Boot();
    EXPECT_TRUE(console.Contains(
        "---- START FIRST SCENE: [CoverPage<CoverPage>] --------------------------"));
    EXPECT_FALSE(console.Contains("can NOT add the start module"));

    // Nine rows in their order; no row for Draw; the four styling ids share one engine scene.
    struct Row {
        QuibSceneID id;
        const char* scene;
        const char* module;
    };
    const Row rows[] = {
        {QuibSceneID::CoverPage, "CoverPage", "game::CoverPageSceneModule"},
        {QuibSceneID::Map, "Map", "game::MapSceneModule"},
        {QuibSceneID::ContestReplay, "ContestReplay", "game::ContestSceneModule"},
        {QuibSceneID::Contest, "Contest", "game::ContestSceneModule"},
        {QuibSceneID::CoverShoot, "CoverShoot", "game::QuibCoverShootModule"},
        {QuibSceneID::Dressup, "StylingScene", "game::StylingSceneModule"},
        {QuibSceneID::Makeup, "StylingScene", "game::StylingSceneModule"},
        {QuibSceneID::Hair, "StylingScene", "game::StylingSceneModule"},
        {QuibSceneID::Clinic, "StylingScene", "game::StylingSceneModule"},
    };
    const auto& table = Start().SceneConfigDataDic();
    // Fatal, because the loop below uses the table's index for the rows too; a longer table would
    // read past their end.
    ASSERT_EQ(table.size(), std::size(rows));
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(rows[i].module);
        EXPECT_EQ(table[i].sceneId, rows[i].id);
        EXPECT_EQ(table[i].sceneName, rows[i].scene);
        // Null when the type is not built in, and the table must then hold null as well, so the
        // test fits builds with and without the module.
        const meta::TypeInfo* registered = meta::Registry::Global().FindByName(rows[i].module);
        EXPECT_EQ(table[i].moduleType, registered);
        // A module not built in is warned once per row.
        const std::string warning = std::string(
                                        "GameStartModule->InitSceneModuleDatas: scene "
                                        "module [") +
                                    rows[i].module + "] of scene [" +
                                    kit::QuibSceneIDName(rows[i].id) + "] is not available";
        // The warning names both the module and the scene, so rows that share a module are counted
        // apart. If the styling module were not built in, its four rows would give four different
        // warnings, each found once.
        EXPECT_EQ(console.Count(warning), registered ? 0 : 1);
    }
    EXPECT_EQ(Start().GetSceneModuleData(QuibSceneID::Draw), nullptr);
    ASSERT_NE(Start().CurrSceneModule(), nullptr);
    EXPECT_EQ(Start().CurrSceneModule()->Data()->sceneId, QuibSceneID::CoverPage);

    // One global-data object under both keys; the game's audio data.
    auto* global = kit::QuibRoot::GetInstance<kit::QuibGlobalData>();
    ASSERT_NE(global, nullptr);
    // Asking by the kit's type and by the game's type must give the same object; two objects would
    // let their states drift apart.
    EXPECT_EQ(global, kit::QuibRoot::GetInstance<game::GameGlobalData>());
    EXPECT_EQ(global, Start().GlobalData().get());
    EXPECT_NE(dynamic_cast<game::GameAudioData*>(kit::QuibRoot::GetInstance<kit::IQuibAudioData>()),
              nullptr);

    EXPECT_FALSE(eng::Input::MultiTouchEnabled());
    // The gymnast "quib" is current, in her basic items, with the shipped nail root; the make-up
    // control is warned only when it is not built in.
    role::QuibRoleEntity* gymnast = Roles().CurRole();
    ASSERT_NE(gymnast, nullptr);
    EXPECT_EQ(gymnast->DressRecrodKey(), role::QuibRoleControl::GetRoleKey("quib", "Quib"));
    ASSERT_NE(gymnast->Dress(), nullptr);
    EXPECT_FALSE(gymnast->Dress()->GetAllDressIds().empty());
    EXPECT_FALSE(console.Contains("GameStartModule->InitRole: the object template [nailRoot]"));
    EXPECT_EQ(console.Count("GameStartModule->InitRole: the make-up control "
                            "[game::MakeupRoleControl] is not available"),
              meta::Registry::Global().FindByName("game::MakeupRoleControl") ? 0 : 1);
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

TEST_F(GameStart, ASecondRunDressesTheGymnastFromHerSavedDressState) {
    Boot();
    role::QuibRoleDress* dress = Roles().CurRole()->Dress();
    // The outfit is not complete as soon as the role exists, so the test waits before it asks what
    // she wears.
    ASSERT_TRUE(engine->RunUntil([dress] { return dress->IsReady(); }, 100));
    // A leotard she does not wear yet goes on and is recorded at once.
    const char* leotard =
        dress->ItemIsDressed("leotards_002_001") ? "leotards_003_002" : "leotards_002_001";
    bool dressed = false;
    dress->AddDressItem(std::string(leotard),
                        [&dressed](role::QuibDressItemModelSet*) { dressed = true; });
    ASSERT_TRUE(engine->RunUntil([&dressed] { return dressed; }, 100));
    ASSERT_TRUE(dress->ItemIsDressed(leotard));
    // Kept as a sorted copy that outlives the first engine. Both lists are sorted because the
    // comparison is about which items are worn, not about their order.
    auto worn = dress->GetAllDressIds();
    std::sort(worn.begin(), worn.end());

    // The first engine must be gone before the statics are reset and the game boots again.
    // Pointers taken from it, such as dress, are not to be used from here on, which is why the
    // outfit is fetched anew below.
    engine.reset();
    kernel::GameApplication::ResetStatics();
    Boot();
    role::QuibRoleDress* again = Roles().CurRole()->Dress();
    ASSERT_TRUE(engine->RunUntil([again] { return again->IsReady(); }, 100));
    EXPECT_TRUE(again->ItemIsDressed(leotard));
    auto wornAgain = again->GetAllDressIds();
    std::sort(wornAgain.begin(), wornAgain.end());
    EXPECT_EQ(wornAgain, worn);
}

TEST_F(GameStart, ANailRootTemplateGoesUnderTheGymnast) {
    // Has to be written before Boot, as the gymnast is made during the start.
    content.Write("Resources/nailRoot.tmpl.json", R"({"name": "nailRoot"})");
    Boot();
    role::QuibRoleEntity* gymnast = Roles().CurRole();
    ASSERT_NE(gymnast, nullptr);
    bool found = false;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // name with something appended to "nailRoot" counts too.
    for (const eng::Transform* child : gymnast->Owner()->GetTransform().Children())
        found = found || child->Owner()->Name().rfind("nailRoot", 0) == 0;
    EXPECT_TRUE(found);
    EXPECT_FALSE(console.Contains("[nailRoot] is missing"));
}

TEST_F(GameStart, TheSceneBaseHidesItsRolesAndLeadsBackOnTheBackKey) {
    Boot();
    TitleScene* title = Title();
    ASSERT_EQ(title->Roles.size(), 1u);
    EXPECT_EQ(title->CurRole.Get(), Roles().CurRole());
    EXPECT_FALSE(title->Roles[0]->Owner()->ActiveSelf());  // the scene shows her itself

    // The completing button reaches the counting override above, so the count rises and no scene
    // switch begins.
    title->Click(kit::QuibUIButtonID::Common_Complete);
    EXPECT_EQ(title->nextScenes, 1);
    EXPECT_FALSE(kit::QuibMainController::sceneSwitchControl);

    // The active back layer takes the key; an inactive one lets it pass to the scene, which
    // leads back; during the switch (touch off) the layer swallows it.
    BackLayer* layer = Layer();
    ASSERT_NE(layer, nullptr);
    // The presses are followed by single frames, so that each check sees the state directly after
    // its key, the last one in the middle of the switch.
    engine->PressBack();
    engine->RunFrames(1);
    EXPECT_EQ(layer->clicks, 1);
    EXPECT_FALSE(kit::QuibMainController::sceneSwitchControl);
    layer->Owner()->SetActive(false);
    engine->PressBack();
    engine->RunFrames(1);
    EXPECT_EQ(layer->clicks, 1);
    EXPECT_TRUE(kit::QuibMainController::sceneSwitchControl);
    EXPECT_TRUE(console.Contains("EnterScene is CoverPage"));
    layer->Owner()->SetActive(true);
    engine->PressBack();
    engine->RunFrames(1);
    EXPECT_EQ(layer->clicks, 1);
}

TEST_F(GameStart, OnSdk23ARefusedStorageIsAskedAgainThroughTheSettingsBeforeTheGameStarts) {
    StartEngine("Android");
    native::StandInNativeSide& device = native::Runtime::Current().StandIn();
    // The level is set before StartGame, because the permission is asked for during the start.
    device.SetSdkLevel(23);
    app::StartGame();
    // LastCall gives null until the alert has been asked for. The checks that follow show that the
    // game is held in the first scene until it is answered.
    ASSERT_TRUE(engine->RunUntil(
        [&device] { return device.LastCall("showAlertWithTwoButtons") != nullptr; }, 60));
    EXPECT_EQ(eng::Prefs::GetInt("PermissionRequestFlag"), 2);
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->Name(), "Startup");
    // Granted before the alert is clicked, so that the permission is already there when the game
    // looks again after the settings.
    device.SetGrantedPermissions({"android.permission.WRITE_EXTERNAL_STORAGE"});
    device.ClickAlert("Settings");
    RunToTitle();
    EXPECT_EQ(device.CallCount("startActivity"), 1);
    EXPECT_TRUE(console.Contains("---- START FIRST SCENE: [CoverPage<CoverPage>]"));
}

TEST_F(GameStart, CommonBackLeadsToTheBackScene) {
    Boot();
    Title()->Click(kit::QuibUIButtonID::Common_Back);
    EXPECT_TRUE(kit::QuibMainController::sceneSwitchControl);
    // The flag was just seen raised, so waiting for it to fall means waiting for this switch to
    // end and not for one that has yet to begin.
    ASSERT_TRUE(engine->RunUntil([] { return !kit::QuibMainController::sceneSwitchControl; }, 400));
    // The title again, with the same gymnast hidden by the new manager.
    engine->RunFrames(2);
    // The manager is looked up again, because the scene was loaded anew and the earlier one went
    // with it.
    ASSERT_NE(Title(), nullptr);
    ASSERT_EQ(Title()->Roles.size(), 1u);
    EXPECT_EQ(Title()->CurRole.Get(), Roles().CurRole());
    // Needed beside the comparison above, which would also hold if both were null.
    EXPECT_NE(Roles().CurRole(), nullptr);
}

}  // namespace
