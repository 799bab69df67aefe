// The first scene's start-up: the storage permission on the two Android versions that ask at run
// time, the expansion-file check and download with its texts, the hand-over to build scene 1, and
// the title's timed loading bar.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/App.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameStartLoadingEffect.h"
#include "game/core/GameStartup.h"
#include "game/core/OBBDownloadStateExcention.h"
#include "kit/base/QuibCommonAndroid.h"
#include "kit/localisation/QuibLanguageSetting.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"

namespace game::test {
namespace {

constexpr const char* kStorage = GameStartup::PERMISSION_WRITE_EXTERNAL_STORAGE;

// Both helpers are pure mappings, so they are checked without an engine or a native side.
TEST(GameStartupTexts, StateTextsAndFileSizes) {
    struct StateCase {
        int32_t state;
        const char* text;
    };
    // Codes outside the known range, here 20 and -3, fall back to the text of state 0. States 8
    // and 10 share one text, and so do 9 and 11, so a text alone does not identify its state.
    const StateCase states[] = {
        {0, "Starting..."},
        {1, "Waiting for download to start"},
        {2, "Looking for resources to download"},
        {3, "Connecting to the download server"},
        {4, "Downloading resources"},
        {5, "Download finished"},
        {6, "Download paused because no network is available"},
        {7, "Download paused"},
        {8, "Download paused because wifi is disabled"},
        {9, "Download paused because wifi is unavailable"},
        {10, "Download paused because wifi is disabled"},
        {11, "Download paused because wifi is unavailable"},
        {12, "Download paused because you are roaming"},
        {13, "Download paused. Test a website in browser"},
        {14, "Download paused because the external storage is unavailable"},
        {16, "Download failed because the resources could not be found"},
        {17, "Download failed because the external storage is full"},
        {18, "Download cancelled"},
        {19, "Download failed"},
        {20, "Starting..."},
        {-3, "Starting..."},
    };
    for (const StateCase& c : states)
        EXPECT_EQ(OBBDownloadStateExcention::GetOBBDownloadStateStr(c.state), c.text) << c.state;

    struct SizeCase {
        int64_t size;
        const char* text;
    };
    // Units step by 1000, not 1024, and halves round to the even number: 1.5 MB gives 2MB, 2.5 MB
    // also gives 2MB, and 3.5 MB gives 4MB. A negative size reads as 0B.
    const SizeCase sizes[] = {{0, "0B"},          {999, "999B"},         {1000, "1KB"},
                              {1'500'000, "2MB"}, {2'500'000, "2MB"},    {3'500'000, "4MB"},
                              {-1, "0B"},         {5'000'000'000, "5GB"}};
    for (const SizeCase& c : sizes)
        EXPECT_EQ(GameStartup::HumanReadableFilesize(c.size), c.text) << c.size;
}

TEST(GameStartupTexts, TheAndroidMajorVersionIsTheWholeLeadingNumber) {
    struct Case {
        const char* os;
        std::optional<int> major;
    };
    // The number may have more than one digit, so "10" must not read as 1, and it ends at the
    // first dot, so 4.4.2 gives 4. Text without the prefix, or with no digits after it, gives no
    // value rather than 0.
    const Case cases[] = {
        {"Android OS 10 / API-29 (QP1A)", 10}, {"Android OS 4.4.2 / API-19", 4},
        {"Android OS 3.2 / API-13", 3},        {"Linux", std::nullopt},
        {"Android OS ", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(GameStartup::AndroidMajorVersion(c.os), c.major) << c.os;
}

// A start-up scene on Android against the stand-in native side; build scene 1 is "Next".
class GameStartupTest : public ::testing::Test {
protected:
    GameStartupTest() {
        // The language is loaded once a run, over this run's native side.
        kit::QuibLanguageSetting::Reset();
        // Static state outlives a test, so it is cleared before the new engine is made.
        kit::QuibCommonAndroid::Reset();
        // The position in this list is the build index: First is 0 and Next is 1, the scene the
        // start-up hands over to.
        content.Write("build.json", R"({"scenes": ["First", "Next"]})");
        content.Write("Scenes/First.scene.json", R"({"objects": []})");
        content.Write("Scenes/Next.scene.json", R"({"objects": []})");
        eng::EngineOptions options;
        options.contentPath = content.Path();
        options.platform = "Android";
        engine = std::make_unique<eng::test::TestEngine>(options);
        eng::SceneManager::LoadScene("First");
        // One frame lets the requested scene come into place before a test adds objects to it.
        engine->RunFrames(1);
    }

    native::StandInNativeSide& Native() { return native::Runtime::Current().StandIn(); }

    // The component with its two labels and fill; it starts in the next frame.
    GameStartup& Make() {
        // Each call overwrites the startup pointer but leaves the earlier object alive, so a test
        // that calls this repeatedly has to destroy the previous one itself.
        eng::SceneObject* root = eng::SceneObject::Create("Startup");
        startup = root->AddComponent<GameStartup>();
        startup->m_ProcressText =
            eng::SceneObject::Create("Process", root)->AddComponent<eng::Text>();
        startup->m_SeverState = eng::SceneObject::Create("State", root)->AddComponent<eng::Text>();
        startup->m_Loading = eng::SceneObject::Create("Fill", root)->AddComponent<eng::Image>();
        startup->m_Icon = eng::SceneObject::Create("Icon", root);
        // Hidden at first, so that a test can see the start-up switch it on.
        startup->m_Icon->SetActive(false);
        return *startup;
    }
    std::string Process() const { return startup->m_ProcressText->text; }
    std::string State() const { return startup->m_SeverState->text; }
    bool NextLoaded() const { return eng::SceneManager::GetActiveScene()->Name() == "Next"; }
    // The count runs on for the whole test and is not reset between cases, so loops compare it
    // with a value taken beforehand.
    int Calls(const char* method) { return Native().CallCount(method); }

    // Members are destroyed in reverse order, so the engine goes first, while its content files
    // and the console capture still exist.
    eng::test::TestContent content;
    eng::test::ConsoleCapture console;
    std::unique_ptr<eng::test::TestEngine> engine;
    // Not owned: it belongs to its scene object and dangles once that object is destroyed.
    GameStartup* startup = nullptr;
};

TEST_F(GameStartupTest, WithTheFileInPlaceBuildSceneOneFollowsASecondAndTwoFrameEndsLater) {
    Make();
    engine->RunFrames(1);
    EXPECT_TRUE(startup->m_Icon->ActiveSelf());
    EXPECT_EQ(Process(), "Checking assets...");
    EXPECT_EQ(State(), "Starting...");
    EXPECT_TRUE(console.Contains("Checking assets..."));  // each text reaches the console too
    // Taken in the frame that showed the checking text, so the measured wait starts with the check
    // itself.
    const float checkedAt = eng::Time::GameTime();
    ASSERT_TRUE(engine->RunUntil([this] { return NextLoaded(); }, 60));
    const float waited = eng::Time::GameTime() - checkedAt;
    // The wait is one second plus two frame ends. The upper bound of about 1.13 seconds leaves
    // room for those frames and for the second running over within a frame.
    EXPECT_GE(waited, 1.0f);
    EXPECT_LT(waited, 1.0f + 4.0f / 30);
    EXPECT_FALSE(console.Contains("Downloading assets"));
    EXPECT_EQ(Calls("fetchOBB"), 0);
    // SDK 30: the permission step is skipped.
    EXPECT_EQ(Calls("checkSelfPermission"), 0);
}

TEST_F(GameStartupTest, AnAbsentFileIsDownloadedWithItsProgressAndResumedWhenWaitingForWifi) {
    // The native side is prepared before Make, so the component meets these answers from its first
    // frame on.
    Native().SetExpansionFilePresent(false);
    Native().SetDownloadProgress(2'000'000, 5'000'000);
    Native().SetDownloadStates({4});
    Make();
    engine->RunFrames(2);
    EXPECT_EQ(Calls("fetchOBB"), 1);
    // The label and the fill come from the same pair of numbers: 2,000,000 of 5,000,000 bytes
    // reads 2MB / 5MB and fills 0.4 of the bar.
    EXPECT_EQ(Process(), "Downloading assets : 2MB / 5MB");
    EXPECT_EQ(State(), "Downloading resources");
    EXPECT_FLOAT_EQ(startup->m_Loading->FillAmount(), 0.4f);
    EXPECT_EQ(Calls("resume"), 0);

    // Each pause for want of Wi-Fi is resumed at the next poll; another pause is only shown.
    struct Case {
        int32_t state;
        bool resumed;
    };
    // States 8 to 11 are the Wi-Fi pauses. State 7, a plain pause, and 12, roaming, must leave the
    // resume count unchanged.
    for (const Case c : {Case{8, true}, Case{9, true}, Case{10, true}, Case{11, true},
                         Case{7, false}, Case{12, false}}) {
        Native().SetDownloadStates({c.state});
        const int before = Calls("resume");
        // Long enough for at least one poll. More than one may fall into it, so the check below
        // asks whether the count grew and not by how much.
        engine->RunSeconds(0.25f);
        EXPECT_EQ(Calls("resume") > before, c.resumed) << c.state;
        EXPECT_EQ(State(), OBBDownloadStateExcention::GetOBBDownloadStateStr(c.state));
    }

    // The full-size progress text is shown only briefly before the extraction text replaces it in
    // the label, so it is looked for in the console instead.
    Native().FinishDownload();
    engine->RunSeconds(0.25f);
    EXPECT_EQ(Process(), "Extracting files...");
    EXPECT_FLOAT_EQ(startup->m_Loading->FillAmount(), 1.0f);
    EXPECT_TRUE(console.Contains("Downloading assets : 5MB / 5MB"));
    ASSERT_TRUE(engine->RunUntil([this] { return NextLoaded(); }, 60));
}

TEST_F(GameStartupTest, WithoutADownloaderTheStartUpStopsOnItsText) {
    Native().SetDownloaderMissing(true);
    Make();
    // Three seconds is well past the one-second wait before the hand-over, so a scene still
    // unchanged here means that the start-up really stopped.
    engine->RunSeconds(3);
    EXPECT_EQ(Process(), "Connecting server failed...");
    EXPECT_FALSE(NextLoaded());
}

TEST_F(GameStartupTest, OnlySdkLevels23And24AskForStorage) {
    struct Case {
        int32_t sdk;
        bool asks;
    };
    // The levels on both sides of the pair are included, so a range that is one too wide at either
    // end would fail.
    for (const Case c : {Case{22, false}, Case{23, true}, Case{24, true}, Case{25, false}}) {
        Native().SetSdkLevel(c.sdk);
        // With the permission already granted, the asking levels pass the check without a dialog,
        // and the four cases differ only in whether the check is made.
        Native().SetGrantedPermissions({kStorage});
        const int before = Calls("checkSelfPermission");
        Make();
        // Two frames stay well below the one-second wait, so the first scene is still active when
        // the next case begins.
        engine->RunFrames(2);
        EXPECT_EQ(Calls("checkSelfPermission") > before, c.asks) << c.sdk;
        // Granted or not asked: no dialog, no request, and the check runs at once.
        EXPECT_EQ(Process(), "Checking assets...") << c.sdk;
        EXPECT_EQ(Calls("showAlert") + Calls("showAlertWithTwoButtons"), 0) << c.sdk;
        EXPECT_EQ(Calls("requestPermissions"), 0) << c.sdk;
        // Removes this component and lets a frame pass, so that its waiting start-up cannot load
        // the next scene during a later case.
        eng::SceneObject::Destroy(startup->Owner());
        engine->RunFrames(1);
    }
}

TEST_F(GameStartupTest, ARefusalIsStoredThenTheSettingsAlertLeadsToTheSettingsAndAskAgain) {
    // Nothing is granted and no rationale is set, so the first request goes out without an alert
    // and comes back refused.
    Native().SetSdkLevel(23);
    Make();
    engine->RunFrames(3);
    // First attempt: asked and refused; the storage bit is stored; a second attempt follows.
    EXPECT_EQ(Calls("requestPermissions"), 1);
    // The flag is a set of bits, one for each known permission: storage is 2, and the camera, in a
    // later test, is 1.
    EXPECT_EQ(eng::Prefs::GetInt("PermissionRequestFlag"), 2);
    EXPECT_TRUE(console.Contains("RequestPremission: request end -> granted: False"));
    // The system wants no rationale and the refusal is marked: "Settings" and "Cancel".
    ASSERT_NE(Native().LastCall("showAlertWithTwoButtons"), nullptr);
    // The arguments are the title, the text, and then the two button labels in order.
    EXPECT_EQ(Native().LastCall("showAlertWithTwoButtons")->args,
              (native::Args{std::string("Message"), std::string(GameStartup::STORAGE_RATIONALE),
                            std::string("Settings"), std::string("Cancel")}));
    // The checking text must not appear while the permission is still open.
    EXPECT_EQ(Process(), "");

    // Granted before the click, so that the request made after the visit to the settings succeeds.
    Native().SetGrantedPermissions({kStorage});
    Native().ClickAlert("Settings");
    ASSERT_TRUE(engine->RunUntil([this] { return Process() == "Checking assets..."; }, 10));
    ASSERT_NE(Native().LastCall("startActivity"), nullptr);
    EXPECT_EQ(Native().LastCall("startActivity")->args,
              (native::Args{std::string("android.settings.APPLICATION_DETAILS_SETTINGS"),
                            std::string("package:" + eng::App::Identifier())}));
    // One request was refused and one was granted after the settings; the stored refusal does not
    // block the second.
    EXPECT_EQ(Calls("requestPermissions"), 2);
    EXPECT_FALSE(eng::App::QuitRequested());
}

TEST_F(GameStartupTest, WhenTheSystemWantsARationaleAnOkAlertPrecedesTheRequest) {
    Native().SetSdkLevel(24);
    Native().SetRationalePermissions({kStorage});
    Make();
    engine->RunFrames(2);
    ASSERT_NE(Native().LastCall("showAlert"), nullptr);
    // The third argument is the label of the only button, after the title and the text.
    EXPECT_EQ(Native().LastCall("showAlert")->args[2], native::Value(std::string("OK")));
    // The request has to wait until the alert is answered.
    EXPECT_EQ(Calls("requestPermissions"), 0);
    Native().SetGrantedPermissions({kStorage});
    Native().ClickAlert("OK");
    ASSERT_TRUE(engine->RunUntil([this] { return Process() == "Checking assets..."; }, 10));
    EXPECT_EQ(Calls("requestPermissions"), 1);
    // Only a refusal sets the bit, so a granted request leaves the flag at 0.
    EXPECT_EQ(eng::Prefs::GetInt("PermissionRequestFlag"), 0);
}

TEST_F(GameStartupTest, CancelOnTheSettingsAlertQuits) {
    Native().SetSdkLevel(23);
    // Stands for a refusal stored in an earlier run: with the bit set and no rationale wanted, the
    // start-up goes straight to the settings alert and requests nothing.
    eng::Prefs::SetInt("PermissionRequestFlag", 2);
    Make();
    engine->RunFrames(2);
    EXPECT_EQ(Calls("requestPermissions"), 0);
    Native().ClickAlert("Cancel");
    engine->RunFrames(2);
    EXPECT_TRUE(eng::App::QuitRequested());
    EXPECT_EQ(Calls("startActivity"), 0);
}

TEST_F(GameStartupTest, AnUnmappedPermissionIsRefusedAtOnceAndABadFlagReadsZero) {
    Native().SetDownloaderMissing(true);  // the scene stays
    // Granted on the native side, yet refused below: a permission without a bit of its own is
    // turned down before the system is asked.
    Native().SetGrantedPermissions({"android.permission.RECORD_AUDIO"});
    Make();
    engine->RunFrames(1);
    std::optional<bool> granted;
    startup->StartRoutine(startup->RequestPremission("android.permission.RECORD_AUDIO", "why",
                                                     [&granted](bool g) { granted = g; }));
    // No frame has run since StartRoutine, so the callback must have been called before the
    // routine's first wait.
    EXPECT_EQ(granted, false);
    EXPECT_EQ(Calls("checkSelfPermission"), 0);

    // A stored flag that is no integer reads 0 (warned): the camera is asked, not refused.
    eng::Prefs::SetString("PermissionRequestFlag", "lots");
    granted.reset();
    startup->StartRoutine(startup->RequestPremission(GameStartup::PERMISSION_CAMERA, "why",
                                                     [&granted](bool g) { granted = g; }));
    ASSERT_TRUE(engine->RunUntil([&granted] { return granted.has_value(); }, 10));
    // The camera is not among the granted permissions, so the request is made and refused.
    EXPECT_EQ(granted, false);
    EXPECT_TRUE(console.Contains("[PermissionRequestFlag] is no integer, read as 0"));
    EXPECT_EQ(Calls("showAlertWithTwoButtons"), 0);
    // Storing the refusal replaces the unreadable text with a proper integer: 0 with the camera
    // bit set gives 1.
    EXPECT_EQ(eng::Prefs::GetInt("PermissionRequestFlag"), 1);
}

TEST_F(GameStartupTest, TheLoadingBarFollowsItsValue) {
    eng::SceneObject* root = eng::SceneObject::Create("Loading");
    auto* bar = root->AddComponent<GameStartLoadingEffect>();
    bar->_fillImage = eng::SceneObject::Create("Fill", root)->AddComponent<eng::Image>();
    bar->_loadingValueText = eng::SceneObject::Create("Value", root)->AddComponent<eng::Text>();
    bar->_barImage = eng::SceneObject::Create("End", root)->AddComponent<eng::Image>();
    const auto labelX = [bar] {
        return bar->_loadingValueText->Owner()->GetTransform().LocalPosition().x;
    };
    const auto barX = [bar] { return bar->_barImage->Owner()->GetTransform().LocalPosition().x; };

    // At one half the end image sits at x 0 and the label 125 units to its left, so both positions
    // follow the value and not only the fill.
    bar->SetValue(0.5f);
    EXPECT_EQ(bar->_loadingValueText->text, "50%");
    EXPECT_FLOAT_EQ(labelX(), -125);
    EXPECT_FLOAT_EQ(barX(), 0);

    // The first label already uses the update's rule: a whole percent.
    bar->_loadingStartValue = 0.3f;
    std::optional<float> endedAt;
    // The routine runs up to its first wait inside StartRoutine, so the start value 0.3 is already
    // visible as 30% before another frame passes.
    bar->StartRoutine(bar->TransitionIn([&endedAt] { endedAt = eng::Time::GameTime(); }));
    EXPECT_EQ(bar->_loadingValueText->text, "30%");
    EXPECT_FLOAT_EQ(bar->_fillImage->FillAmount(), 0.3f);
    // A Ref turns false once its object is destroyed, whereas the plain root pointer would dangle
    // after the transition.
    const eng::Ref<eng::SceneObject> object = root;
    const float startedAt = eng::Time::GameTime();
    ASSERT_TRUE(engine->RunUntil([&endedAt] { return endedAt.has_value(); }, 60));
    EXPECT_GE(*endedAt - startedAt, 1.0f);  // the default time
    EXPECT_FALSE(object);                   // without auto loading the bar goes once it has run
}

}  // namespace
}  // namespace game::test
