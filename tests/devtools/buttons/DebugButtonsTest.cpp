/*
 * Drives the debug buttons, switches and demo views on a booted kit and checks what they leave
 * behind: label texts, console lines, rule units, materials and object activity. The fixture
 * writes three UI templates into the game's resources, boots, and waits for the opening scene
 * before a test body runs. Tests then build their objects by hand, mostly inactive, set the fields
 * and activate them, so that a component finds its references when it wakes. Clicks are made by
 * calling the handler or invoking the button's event, with no input simulated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/buttons/GameDebugObject.h"
#include "devtools/buttons/GameShowInterstitialButton.h"
#include "devtools/buttons/GameSkipFirstFlowButton.h"
#include "devtools/buttons/GreyTest.h"
#include "devtools/buttons/LevelTestControl.h"
#include "devtools/buttons/NativeCampaignDemoScene.h"
#include "devtools/buttons/SimpleSceneSwitcher.h"
#include "devtools/buttons/TestFillContestStarButton.h"
#include "devtools/buttons/TestMapContestButton.h"
#include "devtools/buttons/TestStage.h"
#include "devtools/buttons/ZarnDemo.h"
#include "devtools/panel/DevtoolsBoot.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/gfx/Material.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextInput.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "game/core/rules/GLDMapUnit.h"
#include "kernel/interfaces/IAdServices.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "kit/main/QuibStartModule.h"
#include "kit/records/QuibDebugSettingsData.h"
#include "publishing/ads/AdSignals.h"

namespace {

using kit::QuibSceneID;

// A scene table of the test's own, in place of the game's.
class TableModule : public kit::QuibStartModule {
protected:
    // Left empty so that the table starts with no rows; the ones a test wants are added afterwards
    // through AddSceneModuleData.
    void InitSceneModuleDatas() override {}
};

// Banners that only remember the last request.
struct RecordingBanners : kernel::IBannerAds {
    // The four signals are null pointers, so this fake suits a view that asks for banners but not
    // one that listens for their events.
    std::shared_ptr<kernel::BannerAdsShownSignal> bannerAdsShownSignal() override { return {}; }
    std::shared_ptr<kernel::BannerAdsHiddenSignal> bannerAdsHiddenSignal() override { return {}; }
    std::shared_ptr<kernel::BannerAdsWillDisplaySignal> bannerAdsWillDisplaySignal() override {
        return {};
    }
    std::shared_ptr<kernel::BannerAdsClosedSignal> bannerAdsClosedSignal() override { return {}; }
    // Derived from the last request, so both the initial "none" and a "Hide" count as not showing.
    bool IsShowing() override { return last == "Show"; }
    ioc::Promise<> Show() override { return Request("Show"); }
    ioc::Promise<> Hide() override { return Request("Hide"); }
    // Show and Hide both come through here. The name is stored before the promise is returned, so
    // a test can read `last` straight after the click.
    ioc::Promise<> Request(const char* what) {
        last = what;
        return {};  // never settles: the demo does not wait
    }
    bool IsAlignedToTop() override { return false; }
    float GetAdHeight() override { return 0; }
    float GetAdHeightInPercentage() override { return 0; }
    bool IsActive() override { return true; }

    std::string last = "none";
};

// The kit and the framework booted, with nothing of the game.
class DebugButtonsTest : public ::testing::Test {
protected:
    // The templates go in before the boot, and tests later load them by the path below Resources
    // without the ending: "Resources/Debug/StageUI.tmpl.json" becomes "Debug/StageUI". A fatal
    // assertion in here makes gtest skip the test body, so the tests can rely on the controller
    // and the opening scene without checking again.
    void SetUp() override {
        boot.game.Write("Resources/Debug/StageButton.tmpl.json", kStageButton);
        boot.game.Write("Resources/Debug/StageUI.tmpl.json", kStageUI);
        boot.game.Write("Resources/Debug/ZarnDemo.tmpl.json", kZarnDemo);
        boot.Boot();
        ASSERT_NE(kit::QuibMainController::Instance(), nullptr);
        // The objects of a test live in the opening scene, once it has replaced the boot's.
        ASSERT_TRUE(Engine().RunUntil(
            [] { return eng::SceneManager::GetActiveScene()->Name() == "CoverPage"; }, 300));
    }
    // In a reference the part before "#" is the id of an object in the same template and the part
    // after it a component type, so "bg#Image" is the Image of the child with the id "bg". The ids
    // are what the wiring depends on; the names "Bg" and "Name" are not used for it.
    static constexpr const char* kStageButton = R"({"name": "StageButton",
        "components": [{"type": "UiRect"}, {"type": "Image"},
          {"type": "devtools::TestStageButton", "fields": {"m_ImageBg": {"ref": "bg#Image"},
            "m_TargetName": {"ref": "name#Text"}}}],
        "children": [{"name": "Bg", "id": "bg", "components": [{"type": "UiRect"}, {"type": "Image"}]},
                     {"name": "Name", "id": "name", "components": [{"type": "UiRect"}, {"type": "Text"}]}]})";
    // Depends on the template above: "Debug/StageButton" is the asset the stage view makes its
    // buttons from, and "buttons" is the child meant to hold them.
    static constexpr const char* kStageUI = R"({"name": "StageUI",
        "components": [{"type": "UiRect"}, {"type": "devtools::TestStageUI", "fields": {
          "m_ButtonParent": {"ref": "buttons"}, "m_ButtonPrefabs": {"asset": "Debug/StageButton"}}}],
        "children": [{"name": "Buttons", "id": "buttons", "components": [{"type": "UiRect"}]}]})";
    // The demo view with one button per operation, wired as a scene would wire them.
    static constexpr const char* kZarnDemo = R"({"id": "demo", "name": "ZarnDemo",
        "components": [{"type": "UiRect"}, {"type": "devtools::ZarnDemo"}],
        "children": [
          {"name": "ShowBanners", "components": [{"type": "UiRect"}, {"type": "Image"},
            {"type": "Button", "fields": {"onClick": {"calls": [
              {"target": {"ref": "demo#devtools::ZarnDemo"}, "method": "ShowBanners"}]}}}]},
          {"name": "HideBanners", "components": [{"type": "UiRect"}, {"type": "Image"},
            {"type": "Button", "fields": {"onClick": {"calls": [
              {"target": {"ref": "demo#devtools::ZarnDemo"}, "method": "HideBanners"}]}}}]},
          {"name": "ShowInterstitial", "components": [{"type": "UiRect"}, {"type": "Image"},
            {"type": "Button", "fields": {"onClick": {"calls": [
              {"target": {"ref": "demo#devtools::ZarnDemo"}, "method": "ShowInterstitial"}]}}}]}]})";
    eng::test::TestEngine& Engine() { return *boot.game.engine; }
    // The controller's start module with rows for `ids`.
    void Table(const std::vector<QuibSceneID>& ids) {
        // A second call makes a new module and points the controller at it, so tables do not add
        // up: a test that loops over cases starts each one with just its own rows.
        auto* module = eng::SceneObject::Create("Table")->AddComponent<TableModule>();
        // The rows differ in their id alone and share the name "Scene". An option that reads
        // "Dressup" therefore has to come from the id, not from the name in the row.
        for (const QuibSceneID id : ids) module->AddSceneModuleData({id, "Scene", nullptr, ""});
        kit::QuibMainController::Instance()->StartModule = module;
    }
    // A switcher with a drop-down child holding "Kept".
    devtools::SimpleSceneSwitcher* Switcher() {
        // The object stays inactive until the drop-down child exists, because the switcher has to
        // find it when it comes to life. "Kept" marks the list: if it is still there afterwards,
        // the switcher left the options alone.
        eng::SceneObject* object = eng::SceneObject::Create("Switcher");
        object->SetActive(false);
        // Overwrites the fixture's pointer, so after several calls `dropdown` belongs to the
        // newest switcher.
        dropdown = eng::SceneObject::Create("Dropdown", object)->AddComponent<eng::Dropdown>();
        dropdown->AddOptions({"Kept"});
        auto* switcher = object->AddComponent<devtools::SimpleSceneSwitcher>();
        object->SetActive(true);
        // One frame lets the switcher start before the caller reads the options.
        Engine().RunFrames(1);
        return switcher;
    }

    // The rules engine the game's start module installed.
    game::GLDControl& Rules() {
        // Looked up on the first call and kept for the rest of the test. It needs the kit booted,
        // which SetUp has done by the time a test body runs.
        if (!rules) rules = kit::QuibRoot::GetInstance<game::GLDControl>();
        return *rules;
    }
    // A kit button of type T with a text child "Label", made inactive so that its fields can be
    // set before it registers; `activate` registers it.
    template <class T>
    T* Button(const char* name, eng::Text** label) {
        // Hands back a component whose owner is still inactive, and points `label` at the new
        // text. The text is a child and is not assigned to any field of T; a test that needs it in
        // a field such as `_buttonText` sets that itself before activating.
        eng::SceneObject* object = eng::SceneObject::Create(name);
        object->SetActive(false);
        *label = eng::SceneObject::Create("Label", object)->AddComponent<eng::Text>();
        return object->AddComponent<T>();
    }

    // Declared before the boot, so it is constructed first and destroyed last and is there for
    // whatever the boot logs at either end.
    eng::test::ConsoleCapture console;
    devtoolstest::DevtoolsBoot boot;
    eng::Dropdown* dropdown = nullptr;
    eng::Ref<game::GLDControl> rules;
};

// Four rows go in and two scenes come out, behind a leading "None". Option numbers therefore
// differ from row numbers: Hair is row 3 of the table but option 2, the value chosen below.
TEST_F(DebugButtonsTest, TheSceneSwitcherOffersTheScenesButTheCoverPageAndTheMap) {
    Table({QuibSceneID::CoverPage, QuibSceneID::Dressup, QuibSceneID::Map, QuibSceneID::Hair});
    Switcher();
    EXPECT_EQ(dropdown->Options(), (std::vector<std::string>{"None", "Dressup", "Hair"}));
    // Cleared so that the message found next can only come from this choice, not from the boot or
    // the set-up. The same is done before "None", where the absence of a message is the point.
    console.Clear();
    dropdown->SetValue(2);
    EXPECT_TRUE(console.Contains("EnterScene is Hair"));
    console.Clear();
    dropdown->SetValue(0);
    EXPECT_FALSE(console.Contains("EnterScene")) << "\"None\" enters nothing";
}

// When no row is left after the exclusions, the switcher does not even write "None", so the old
// option has to survive. A table with rows that are all excluded and a table with no rows must
// behave alike.
TEST_F(DebugButtonsTest, TheSceneSwitcherKeepsItsOptionsWithNothingToOffer) {
    struct Case {
        const char* what;
        std::vector<QuibSceneID> table;
    };
    const Case cases[] = {
        {"every scene excluded", {QuibSceneID::CoverPage, QuibSceneID::Map}},
        {"an empty table", {}},
    };
    for (const Case& c : cases) {
        Table(c.table);
        Switcher();
        EXPECT_EQ(dropdown->Options(), std::vector<std::string>{"Kept"}) << c.what;
    }
    // Clearing first limits the exception count to the switcher that has no drop-down below it.
    console.Clear();
    eng::SceneObject* bare = eng::SceneObject::Create("Bare");
    bare->AddComponent<devtools::SimpleSceneSwitcher>();
    Engine().RunFrames(1);
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0) << "no drop-down: nothing happens";
}

// Two outcomes are told apart: the debug object and the star button are destroyed, while the
// interstitial button, the skip button and the level test are just deactivated and can still be
// used through plain pointers.
TEST_F(DebugButtonsTest, GodModeObjectsAreGoneWhileGodModeIsOff) {
    // The precondition of the whole test: with god mode on, the expectations below would not
    // apply.
    ASSERT_FALSE(kit::QuibDebugSettingsData::Instance().IsGodModeEnabled());
    // Called for its effect, with the result dropped, so that the rules have been fetched before
    // the components that may need them wake up.
    Rules();
    // Held in a Ref because the object is expected to be destroyed: the Ref then tests false,
    // whereas a plain pointer would dangle.
    eng::Ref<eng::SceneObject> debugObject = eng::SceneObject::Create("DebugObject");
    debugObject->AddComponent<devtools::GameDebugObject>();
    eng::Text* label = nullptr;
    auto* button = Button<devtools::GameShowInterstitialButton>("ShowInterstitial", &label);
    eng::Text* skipLabel = nullptr;
    auto* skip = Button<devtools::GameSkipFirstFlowButton>("SkipFirstFlow", &skipLabel);
    eng::Text* starLabel = nullptr;
    auto* star = Button<devtools::TestFillContestStarButton>("FillStar", &starLabel);
    star->_starText = starLabel;
    // Taken while the button still exists. Once the frames have run, `star` must not be followed
    // any more, which is why it is missing from the loop over the hidden objects.
    eng::Ref<eng::SceneObject> starObject = star->Owner();
    eng::SceneObject* level = eng::SceneObject::Create("LevelTest");
    level->SetActive(false);
    level->AddComponent<devtools::LevelTestControl>();
    for (eng::SceneObject* o : {button->Owner(), skip->Owner(), star->Owner(), level})
        o->SetActive(true);
    // Gives the components time to start and the destruction they ask for time to take effect
    // before the Refs are tested.
    Engine().RunFrames(2);

    EXPECT_FALSE(debugObject) << "destroyed at start";
    EXPECT_FALSE(starObject) << "destroyed at start";
    for (eng::SceneObject* hidden : {button->Owner(), skip->Owner(), level})
        EXPECT_FALSE(hidden->ActiveSelf()) << hidden->Name() << " hidden";
    // The text is filled in although the button ends up hidden. It states the opposite of the
    // setting: skipping is off, so showing is "true".
    EXPECT_EQ(label->text, "Show Interstitial:true");
    // Called directly, so it runs even though the object is inactive. That exercises the handler's
    // own check of god mode and not merely the hiding.
    button->OnButtonClick();
    EXPECT_FALSE(kit::QuibDebugSettingsData::Instance().IsSkipInterstitialEnabled());
    EXPECT_EQ(label->text, "Show Interstitial:true") << "a click outside god mode changes nothing";
}

// No frame is run in this test, so every text is what activation or a direct call wrote at once.
TEST_F(DebugButtonsTest, TheSkipButtonSwitchesTheFirstTimeFlowAndNamesTheStepsDone) {
    eng::Text* label = nullptr;
    auto* skip = Button<devtools::GameSkipFirstFlowButton>("SkipFirstFlow", &label);
    auto* status = eng::SceneObject::Create("Status", skip->Owner())->AddComponent<eng::Text>();
    // Both texts are assigned while the button is inactive, since the first labels are expected
    // right after the activation below.
    skip->_buttonText = label;
    skip->_ftueStatusText = status;
    game::GLDFTUEUnit& ftue = Rules().FTUEUnit();
    skip->Owner()->SetActive(true);
    EXPECT_EQ(label->text, "Skip FTUE: False");
    EXPECT_EQ(status->text, "None");

    // The click is a toggle: the first turns skipping on, the second turns it off again, so the
    // steps below are completed with skipping off.
    skip->OnButtonClick();
    EXPECT_TRUE(ftue.IsSkiped());
    EXPECT_EQ(label->text, "Skip FTUE: True");
    skip->OnButtonClick();
    EXPECT_FALSE(ftue.IsSkiped());

    struct Case {
        game::GLDFTUEStepId step;
        const char* status;
    };
    // Completed steps add up from row to row, so the order matters: the second row expects both
    // names, joined by a comma, and after Map the list gives way to "All".
    const Case cases[] = {
        {game::GLDFTUEStepId::Dressup, "Dressup"},
        {game::GLDFTUEStepId::CoverPage, "Dressup, CoverPage"},
        {game::GLDFTUEStepId::Map, "All"},
    };
    for (const Case& c : cases) {
        ftue.CompleteStep(c.step);
        // The status is refreshed by hand after the step, so the check does not depend on the
        // button noticing the change by itself.
        skip->UpdateDebugStatus();
        EXPECT_EQ(status->text, c.status);
    }
}

// Typing a number and clicking moves the career, and input that cannot be used leaves it where it
// is.
TEST_F(DebugButtonsTest, TheLevelFieldMovesTheCareerWithinTheSeason) {
    game::GLDLevelUnit& level = Rules().LevelUnit();
    eng::Text* buttonLabel = nullptr;
    auto* levelButton = Button<kit::QuibUINormalButton>("LevelButton", &buttonLabel);
    // The button is made and activated apart from the control, which is then handed a button that
    // already works.
    levelButton->Owner()->SetActive(true);
    eng::SceneObject* object = eng::SceneObject::Create("LevelTest");
    object->SetActive(false);
    auto* field = eng::SceneObject::Create("Field", object)->AddComponent<eng::TextInput>();
    auto* control = object->AddComponent<devtools::LevelTestControl>();
    control->m_InputField = field;
    control->m_LevelButton = levelButton;
    // The control wakes with both references set; after one frame the field shows the current
    // level, 1, and the button has its first text.
    object->SetActive(true);
    Engine().RunFrames(1);
    EXPECT_EQ(field->GetText(), "1");
    EXPECT_EQ(buttonLabel->text, "level = 1") << "the button's first text";

    struct Case {
        const char* typed;
        const char* label;
        int level;
    };
    // The rows share one career, so each starts from the level before it. "40" takes it from 1 to
    // 15 with the label at 16; "0", "15" and "x" must then leave both values as they are; "3"
    // moves back down and sets both to 3. Reordering the rows changes what they should expect.
    const Case cases[] = {
        {"40", "level = 16", 15}, {"0", "level = 16", 15},
        {"15", "level = 16", 15},  // the current level
        {"x", "level = 16", 15},  {"3", "level = 3", 3},
    };
    for (const Case& c : cases) {
        field->SetText(c.typed);
        // Clicks the kit button rather than calling the control, so the test also covers the
        // control having hooked itself to that button.
        levelButton->OnButtonClick();
        EXPECT_EQ(buttonLabel->text, c.label) << c.typed;
        EXPECT_EQ(level.CurrLevel(), c.level) << c.typed;
    }
    EXPECT_TRUE(console.Contains("LevelTestControl - [x] is not a whole number"));
    // Loading the state again replaces what is in memory, so a level that still reads 3 must have
    // been stored by the last click.
    Rules().StateModel().Load();
    EXPECT_EQ(level.CurrLevel(), 3) << "saved";
}

// The two buttons share one test because filling the stars follows entering the contest.
TEST_F(DebugButtonsTest, TheContestButtonsEnterTheContestAndFillItsStars) {
    eng::Text* label = nullptr;
    auto* contest = Button<devtools::TestMapContestButton>("MapContest", &label);
    Rules();
    contest->Owner()->SetActive(true);
    // Drops what activation logged, so the scene message has to come from the click.
    console.Clear();
    contest->OnButtonClick();
    EXPECT_EQ(Rules().MapUnit().InProgressEntranceId(), game::MapEntranceId::Contest);
    EXPECT_TRUE(console.Contains("EnterScene is Contest"));

    // The helper points `label` at the new button's text. From here on the variable no longer
    // refers to the first button.
    auto* star = Button<devtools::TestFillContestStarButton>("FillStar", &label);
    star->_starText = label;
    star->Owner()->SetActive(true);
    star->OnButtonClick();  // before its start, which removes it outside god mode
    EXPECT_EQ(label->text, "stars : 1") << "the stars never run short, so filling adds none";
}

// One button is expected for each target that is not null, named after its target and coloured by
// whether the target is shown.
TEST_F(DebugButtonsTest, AStageButtonShowsAndHidesItsTarget) {
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas_UI");
    canvas->SetTag("Canvas_UI");
    // The canvas is registered before the stage wakes, because the buttons are then looked for
    // beneath it.
    kit::QuibMainController::SetCanvas_UI(canvas);
    eng::SceneObject* dancer = eng::SceneObject::Create("Dancer");
    eng::SceneObject* stage = eng::SceneObject::Create("Stage");
    stage->SetActive(false);
    auto* model = stage->AddComponent<devtools::TestStageModel>();
    // Two entries, one of them null, so exactly one button has to appear.
    model->m_ModelArray = {dancer, nullptr};
    model->m_StageUIPrefabs = eng::Resources::Load<eng::ObjectTemplate>("Debug/StageUI");
    ASSERT_NE(model->m_StageUIPrefabs, nullptr);
    stage->SetActive(true);
    Engine().RunFrames(2);

    const auto buttons = canvas->GetComponentsInChildren<devtools::TestStageButton>(true);
    ASSERT_EQ(buttons.size(), 1u) << "the empty entry is skipped";
    devtools::TestStageButton* button = buttons.front();
    EXPECT_EQ(button->m_TargetName->text, "Dancer");
    // The dancer starts out active, so the first click hides it and the second brings it back. The
    // colours are compared with the button's own constants, so changing a shade there does not
    // break the test.
    button->OnButtonClick();
    EXPECT_FALSE(dancer->ActiveSelf());
    EXPECT_EQ(button->m_ImageBg->color, devtools::TestStageButton::kHiddenBackground);
    button->OnButtonClick();
    EXPECT_TRUE(dancer->ActiveSelf());
    EXPECT_EQ(button->m_ImageBg->color, devtools::TestStageButton::kShownBackground);
}

TEST_F(DebugButtonsTest, TheDemoCubeTurnsByItsSpeedEachSecond) {
    eng::SceneObject* cube = eng::SceneObject::Create("Cube");
    auto* rotator = cube->AddComponent<devtools::NativeCampaignDemoSceneCubeRotator>();
    rotator->speed = 90;
    Engine().RunSeconds(1);
    // At 90 degrees a second, one second gives 90. The margin of 3.1 is a little more than the 3
    // degrees turned in a thirtieth of a second, so the run may be about one such frame out. The x
    // angle has to stay put, which ties the turn to the y axis.
    EXPECT_NEAR(cube->GetTransform().LocalEulerAngles().y, 90, 3.1f);
    EXPECT_NEAR(cube->GetTransform().LocalEulerAngles().x, 0, 0.01f);
}

// The clicks travel through the template's wiring to the view's methods, and from there to a
// banner fake and a signal listener.
TEST_F(DebugButtonsTest, TheAdDemoButtonsReachTheBannersAndTheInterstitial) {
    auto banners = std::make_shared<RecordingBanners>();
    auto& main = contextstest::BootedGame::Main();
    // The existing binding is taken away before the fake is bound. Both steps come before the view
    // is injected, or it would be given the other service.
    main.UnbindShared<kernel::IBannerAds>();
    main.Bind<kernel::IBannerAds>().ToValue(std::shared_ptr<kernel::IBannerAds>(banners));
    std::vector<const kernel::ApplicationLocation*> requested;
    auto* request = main.GetInstance<publishing::RequestInterstitialSignal>();
    // The lambda refers to the local vector, so the listener must not outlive this function.
    // Registering it under `this` is what lets the last line remove it again.
    request->AddListener([&](const kernel::ApplicationLocation* at) { requested.push_back(at); },
                         this);

    const auto demoTemplate = eng::Resources::Load<eng::ObjectTemplate>("Debug/ZarnDemo");
    ASSERT_NE(demoTemplate, nullptr);
    eng::SceneObject* demo = eng::Instantiate(*demoTemplate);
    // No game context in this boot: the view is given the main context's services directly.
    main.Inject(*demo->GetComponent<devtools::ZarnDemo>());
    // The indices used below follow the order of the children in the template: 0 shows, 1 hides, 2
    // asks for the interstitial.
    const auto buttons = demo->GetComponentsInChildren<eng::Button>(true);
    ASSERT_EQ(buttons.size(), 3u);

    struct Case {
        const char* what;
        int button;
        std::string banners;
        size_t interstitials;
    };
    // State carries over between rows. The last one still expects "Hide", because asking for an
    // interstitial must leave the banners alone, and the request count goes from 0 to 1 there.
    const Case cases[] = {
        {"show banners", 0, "Show", 0},
        {"hide banners", 1, "Hide", 0},
        {"an interstitial", 2, "Hide", 1},
    };
    for (const Case& c : cases) {
        buttons[c.button]->onClick.Invoke();
        EXPECT_EQ(banners->last, c.banners) << c.what;
        EXPECT_EQ(requested.size(), c.interstitials) << c.what;
    }
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_EQ(requested[0], nullptr) << "no location: the command takes the scene transitions'";
    request->RemoveListeners(this);
}

// The effect has to work on a material of its own, since one material can serve several images.
TEST_F(DebugButtonsTest, GreyTestTintsAndDesaturatesItsOwnCopyOfTheMaterial) {
    auto shared = std::make_shared<eng::Material>(nullptr);
    eng::SceneObject* other = eng::SceneObject::Create("Other");
    other->AddComponent<eng::Image>()->material = shared;
    eng::SceneObject* greyed = eng::SceneObject::Create("Greyed");
    greyed->SetActive(false);
    auto* image = greyed->AddComponent<eng::Image>();
    // Both images now point at the same material, the situation in which changing it in place
    // would grey the wrong image too.
    image->material = shared;
    auto* grey = greyed->AddComponent<devtools::GreyTest>();
    // The duration and target colour are set before activation, so the blend runs with them from
    // its start.
    grey->time = 1;
    grey->color = {0, 0.5f, 1, 1};
    greyed->SetActive(true);
    Engine().RunFrames(1);
    ASSERT_NE(grey->m_Mat, nullptr);
    // Two facts are needed together: the image uses the component's material, and that material is
    // not the shared one.
    ASSERT_EQ(image->material, grey->m_Mat);
    ASSERT_NE(grey->m_Mat, shared);

    struct Case {
        const char* what;
        float after;  // seconds more
        eng::Color tint;
        float saturation;
        float tolerance;
    };
    // The times add up: 0.5 s is half of the 1 s blend, and 0.6 s more makes 1.1 s, past its end.
    // From white towards {0, 0.5, 1}, half way is red 0.5 and green 0.75, while blue stays 1;
    // saturation goes from 0 to -1 and is at -0.5. The margin of 0.05 covers the frame already run
    // and the frame steps; at the end the values must be exact.
    const Case cases[] = {
        {"half way", 0.5f, {0.5f, 0.75f, 1, 1}, -0.5f, 0.05f},
        {"the end", 0.6f, {0, 0.5f, 1, 1}, -1, 0},
    };
    for (const Case& c : cases) {
        Engine().RunSeconds(c.after);
        const eng::Color tint = grey->m_Mat->GetColor("_Color");
        EXPECT_NEAR(tint.r, c.tint.r, c.tolerance) << c.what;
        EXPECT_NEAR(tint.g, c.tint.g, c.tolerance) << c.what;
        EXPECT_FLOAT_EQ(tint.b, c.tint.b) << c.what;
        EXPECT_NEAR(grey->m_Mat->GetFloat("_Saturation"), c.saturation, c.tolerance) << c.what;
    }
    // The shared material must have neither the tint nor a saturation property added to it.
    EXPECT_EQ(shared->GetColorValue(), eng::Color::White()) << "the other image keeps its look";
    EXPECT_FALSE(shared->HasProperty("_Saturation"));

    eng::SceneObject* plain = eng::SceneObject::Create("Plain");
    plain->AddComponent<eng::Image>();
    // With no material to copy, the component keeps a null one and reports the object by name.
    EXPECT_EQ(plain->AddComponent<devtools::GreyTest>()->m_Mat, nullptr);
    Engine().RunFrames(1);
    EXPECT_TRUE(console.Contains("GreyTest - Plain has no image material"));
}

}  // namespace
