// The plug-in manager on Android with a permission-bridge double: the request paths, the saved
// refusal mask, the alerts and their keys, a request that never gets an answer, and the camera
// mirroring factors; the language loaded when the manager registers.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/App.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "kit/KitFixture.h"
#include "kit/core/QuibRoot.h"
#include "kit/localisation/LocalizationFixture.h"
#include "kit/main/QuibMainController.h"
#include "kit/plugins/IAndroidPermissionsBridge.h"
#include "kit/plugins/QuibPluginManager.h"
#include "kit/screens/PermissionPopupControl.h"
#include "kit/ui/QuibUINormalButton.h"
#include "presentation/widgets/GameUIAlertViewContentAdjuster.h"

namespace kit::test {
namespace {

// Runs the plug-in manager's permission routines frame by frame against a double of the Android
// bridge. Request starts a routine whose callback fills `result`, Click answers an open alert by
// its button's key, and the tests then compare the result, the requests that reached the bridge
// and the saved refusal mask. Platform, preferences, bridge and device model are static, so they
// are set before Boot and put back afterwards. Further tests cover web pages, camera mirroring and
// the language loaded during boot.
class BridgeDouble : public IAndroidPermissionsBridge {
public:
    bool CheckSelfPermission(const std::string& p) override { return granted.count(p) > 0; }
    bool ShouldShowRequestPermissionRationale(const std::string&) override { return rationale; }
    void RequestPermissions(const std::vector<std::string>& permissions) override {
        requests.push_back(permissions);
        requestFrames.push_back(eng::Time::FrameCount());
        // The answer arrives inside the call itself, so a caller has to listen before it asks.
        // Every permission in the request gets the same answer.
        if (answer) event.Dispatch(permissions, std::vector<bool>(permissions.size(), *answer));
    }
    ResultEvent& OnRequestPermissionsResultEvent() override { return event; }

    std::set<std::string> granted;
    bool rationale = false;
    // Refusal is the default; a test that wants a grant sets true.
    std::optional<bool> answer = false;  // none: never answers
    std::vector<std::vector<std::string>> requests;
    std::vector<int> requestFrames;
    ResultEvent event;
};

class PluginManager : public KitFixture {
protected:
    PluginManager() {
        eng::App::SetPlatform("Android");
        eng::Prefs::DeleteAll();
        // Platform and bridge are in place before Boot, so the manager starts as it would on an
        // Android device.
        IAndroidPermissionsBridge::SetInstance(&bridge);
        Boot();
    }
    ~PluginManager() override {
        // Runs before the member `bridge` is destroyed, so the static pointer does not outlive it.
        IAndroidPermissionsBridge::SetInstance(nullptr);
        eng::App::SetPlatform("LinuxPlayer");
        QuibPluginManager::DeviceModel.clear();
    }
    QuibPluginManager& Plugins() { return *QuibMainController::PluginManager(); }
    void Request(const char* permission) {
        // Clears the last answer, so an empty `result` means that this request is still running.
        result.reset();
        Plugins().StartRoutine(
            Plugins().RequestPermission(permission, "why", [this](bool g) { result = g; }));
    }
    // The open alert's layout, or null.
    presentation::GameUIAlertViewContentAdjuster* Alert() {
        for (auto* layout : eng::World::Current()
                                .FindObjectsOfType<presentation::GameUIAlertViewContentAdjuster>())
            return layout;
        return nullptr;
    }
    void Click(const std::string& key) {
        // Presses every button with that key and does nothing when there is none, so tests first
        // check that the alert is open where it matters.
        for (auto* button : eng::World::Current().FindObjectsOfType<QuibUINormalButton>())
            if (button->ButtonKey() == key) button->OnPointerClick({});
    }
    // One bit for each kind of refusal: 1 for the camera, 2 for storage, 0 when none is
    // remembered.
    static int Mask() { return eng::Prefs::GetInt(QuibPluginManager::PermissionRequestFlag); }

    BridgeDouble bridge;
    std::optional<bool> result;
};

TEST_F(PluginManager, AGrantedPermissionEndsAtOnceWithoutAskingOrAnAlert) {
    bridge.granted = {QuibPluginManager::PERMISSION_CAMERA};
    Request(QuibPluginManager::PERMISSION_CAMERA);
    engine.RunFrames(1);
    EXPECT_EQ(result, true);
    EXPECT_TRUE(bridge.requests.empty());
    EXPECT_EQ(Alert(), nullptr);
    EXPECT_EQ(Mask(), 0);
}

TEST_F(PluginManager, ARefusalIsRememberedAndTheNextStorageRequestOffersTheSettingsPage) {
    Request(QuibPluginManager::PERMISSION_WRITE_EXTERNAL_STORAGE);
    engine.RunFrames(2);
    EXPECT_EQ(result, false);
    // Writing was refused, yet the read request below meets the alert, so both storage permissions
    // share bit 2.
    EXPECT_EQ(Mask(), 2);
    ASSERT_EQ(bridge.requests.size(), 1u);

    struct Case {
        const char* what;
        const char* key;
        bool requestsAgain;
    };
    const Case cases[] = {{"cancel", "ShowAlertViewTwo", false},
                          {"open settings", "ShowAlertViewOne", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mask stays set from case to case, which brings the alert up each time. Only the
        // bridge's records are emptied.
        bridge.requests.clear();
        bridge.requestFrames.clear();
        Request(QuibPluginManager::PERMISSION_READ_EXTERNAL_STORAGE);
        engine.RunFrames(2);
        auto* alert = Alert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->buttonOne->text, "txt_permission_open_settings");
        EXPECT_EQ(alert->buttonTwo->text, "txt_prompt_button_cancel");
        EXPECT_TRUE(bridge.requests.empty());
        // Drops older lines, so the settings message found below can only come from this click.
        console.Clear();
        Click(c.key);
        engine.RunSeconds(1);
        // False in both cases for different reasons: after a cancel nothing is asked, and after
        // the settings page the bridge refuses again.
        EXPECT_EQ(result, false);
        EXPECT_EQ(bridge.requests.size(), c.requestsAgain ? 1u : 0u);
        EXPECT_EQ(console.Contains("RequestPermission: OpenAppSettings start"), c.requestsAgain);
        EXPECT_EQ(Alert(), nullptr);
    }
}

TEST_F(PluginManager, TheRequestRunsTwoFramesAfterTheSettingsPageOpened) {
    // Stands for an earlier camera refusal, so the settings alert comes up before any request.
    eng::Prefs::SetInt(QuibPluginManager::PermissionRequestFlag, 1);
    bridge.answer = true;
    Request(QuibPluginManager::PERMISSION_CAMERA);
    engine.RunFrames(2);
    Click("ShowAlertViewOne");
    int openedAt = -1;
    // Single steps catch the frame of the settings page and the frame of the request separately.
    // The limit of 60 ends the loop if no request comes.
    for (int i = 0; i < 60 && bridge.requests.empty(); ++i) {
        engine.RunFrames(1);
        if (openedAt < 0 && console.Contains("OpenAppSettings start"))
            openedAt = eng::Time::FrameCount();
    }
    ASSERT_EQ(bridge.requestFrames.size(), 1u);
    EXPECT_EQ(bridge.requestFrames[0] - openedAt, 1);  // the frame after, at its end: two ends
    engine.RunFrames(2);
    EXPECT_EQ(result, true);
}

TEST_F(PluginManager, ARationaleAlertHasOneButtonAndTheRequestFollowsWhateverWasClicked) {
    // The mask is empty here, so the alert is due to the rationale alone.
    bridge.rationale = true;
    bridge.answer = true;
    Request(QuibPluginManager::PERMISSION_CAMERA);
    engine.RunFrames(2);
    auto* alert = Alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->buttonOne->text, "txt_prompt_button_ok");
    // The alert was given no second text, and the unused button's object is switched off.
    EXPECT_FALSE(alert->buttonTwo->Owner()->ActiveInHierarchy());
    Click("ShowAlertViewOne");
    engine.RunSeconds(1);
    EXPECT_EQ(result, true);
    EXPECT_EQ(bridge.requests.size(), 1u);
}

TEST_F(PluginManager, AnUnknownPermissionEndsAtOnceNotGranted) {
    Request("android.permission.RECORD_AUDIO");
    // Checked before any frame runs: the routine already ends inside StartRoutine and leaves no
    // mark in the mask.
    EXPECT_EQ(result, false);
    EXPECT_TRUE(bridge.requests.empty());
    EXPECT_EQ(Mask(), 0);
}

TEST_F(PluginManager, ARequestWithoutAnAnswerEndsAfterTenSecondsNotGranted) {
    struct Case {
        const char* what;
        bool withBridge;
    };
    const Case cases[] = {{"bridge never answers", true}, {"no bridge", false}};
    // With no answer set, the bridge records the request but sends no event.
    bridge.answer.reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves the camera bit set. Without this the second would stop at the
        // settings alert instead of waiting for an answer.
        eng::Prefs::DeleteAll();
        IAndroidPermissionsBridge::SetInstance(c.withBridge ? &bridge : nullptr);
        Request(QuibPluginManager::PERMISSION_CAMERA);
        // Stops at 9.5 seconds, just short of the limit. The next second passes it at 10.5.
        engine.RunSeconds(9.5f);
        EXPECT_FALSE(result.has_value());
        engine.RunSeconds(1);
        EXPECT_EQ(result, false);
        EXPECT_TRUE(console.Contains("no answer for [android.permission.CAMERA]"));
        // The listener goes even when no answer came, so a late one cannot reach a finished
        // request.
        EXPECT_EQ(bridge.event.ListenerCount(), 0u);
        // Running out of time is remembered like a refusal, as the camera bit.
        EXPECT_EQ(Mask(), 1);
    }
}

TEST_F(PluginManager, AnAlertClosedWithoutAClickEndsTheRequestAsRefused) {
    struct Case {
        const char* what;
        std::function<void(PluginManager&)> close;
    };
    const Case cases[] = {
        {"the remove-popup signal",
         [](PluginManager&) { QuibRoot::GetInstance<QuibRemovePopupSignal>()->Dispatch(); }},
        {"the panel destroyed",
         [](PluginManager&) {
             // Destroys the popup without any signal, so the waiting routine has to notice by
             // itself that its alert is gone.
             for (auto* popup : eng::World::Current().FindObjectsOfType<PermissionPopupControl>())
                 eng::SceneObject::Destroy(popup->Owner());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The remembered refusal makes the request stop at an alert first, which each case then
        // closes in its own way.
        eng::Prefs::SetInt(QuibPluginManager::PermissionRequestFlag, 1);
        bridge.requests.clear();
        Request(QuibPluginManager::PERMISSION_CAMERA);
        engine.RunFrames(2);
        ASSERT_NE(Alert(), nullptr);
        c.close(*this);
        engine.RunSeconds(2);
        EXPECT_EQ(result, false);
        EXPECT_TRUE(bridge.requests.empty());
        EXPECT_EQ(Alert(), nullptr);
        // The next alert still waits for its own click.
        std::optional<bool> first;
        // A closing remembered from the alert before would end this one at once. Its callback
        // stays empty until its own button is clicked.
        Plugins().StartRoutine(
            Plugins().ShowAlert("t", "m", "a", "", [&first](bool f) { first = f; }));
        engine.RunSeconds(1);
        EXPECT_FALSE(first.has_value());
        Click("ShowAlertViewOne");
        engine.RunSeconds(1);
        EXPECT_EQ(first, true);
    }
}

TEST_F(PluginManager, AnotherKeyedClickLeavesTheAlertWaiting) {
    std::optional<bool> first;
    Plugins().StartRoutine(Plugins().ShowAlert("t", "m", "a", "", [&first](bool f) { first = f; }));
    engine.RunFrames(1);
    // This button is outside the alert but is clicked the same way, so only its key can tell the
    // two apart.
    auto* other = eng::SceneObject::Create("Other")->AddComponent<QuibUINormalButton>();
    other->SetButtonKey("SomethingElse");
    other->OnPointerClick({});
    engine.RunSeconds(1);
    EXPECT_FALSE(first.has_value());
    Click("ShowAlertViewOne");
    engine.RunSeconds(1);
    EXPECT_EQ(first, true);
}

TEST_F(PluginManager, PagesOpenThroughThePlatformOffAndroidAndTheSettingsPageOnlyOnIt) {
    struct Case {
        const char* what;
        const char* platform;
        bool opensHere;  // else the native web view shows it
    };
    const Case cases[] = {
        {"desktop", "LinuxPlayer", true},
        {"iPhone", "IPhonePlayer", true},
        {"Android", "Android", false},
    };
    const std::string page = Plugins().m_TermsOfUseURL;
    ASSERT_FALSE(page.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The platform changes after Boot, so the manager must ask for it at each call and not
        // keep the one it started with.
        eng::App::SetPlatform(c.platform);
        // The list of opened pages grows over the cases, so each compares with its own starting
        // count.
        const std::size_t before = eng::App::OpenedUrls().size();
        Plugins().showTermsOfUse();
        ASSERT_EQ(eng::App::OpenedUrls().size(), before + (c.opensHere ? 1 : 0));
        if (!c.opensHere) continue;
        EXPECT_EQ(eng::App::OpenedUrls().back(), page);
        Plugins().OpenAppSettings();  // no settings page to open: nothing happens
        // Still one more than before: the terms page alone was opened.
        EXPECT_EQ(eng::App::OpenedUrls().size(), before + 1);
    }
}

TEST_F(PluginManager, TheMirroringFactorsFollowTheModelAndThePlatform) {
    struct Case {
        const char* what;
        const char* platform;
        const char* model;
        float frontX, frontY, backX, backY;
    };
    // The signs multiply. The unlisted model on Android gives the platform's share, -1, 1, 1, -1,
    // and the Amazon on desktop gives the model's, -1 four times. Their product, 1, -1, -1, 1, is
    // the Amazon on Android row. An unlisted model on desktop leaves all four at 1.
    const Case cases[] = {
        {"Amazon on Android", "Android", "Amazon KFMUWI", 1, -1, -1, 1},
        {"Amazon on desktop", "LinuxPlayer", "Amazon KFMUWI", -1, -1, -1, -1},
        {"Nexus 5X on Android", "Android", "Nexus 5X", -1, 1, -1, 1},
        {"unlisted on Android", "Android", "Pixel 7", -1, 1, 1, -1},
        {"unlisted on desktop", "LinuxPlayer", "Pixel 7", 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::App::SetPlatform(c.platform);
        // The fixture's destructor empties this static, so the model name does not reach later
        // tests.
        QuibPluginManager::DeviceModel = c.model;
        EXPECT_EQ(Plugins().FrontCamScaleXReverse(), c.frontX);
        EXPECT_EQ(Plugins().FrontCamScaleYReverse(), c.frontY);
        EXPECT_EQ(Plugins().BackCamScaleXReverse(), c.backX);
        EXPECT_EQ(Plugins().BackCamScaleYReverse(), c.backY);
    }
}

struct LanguageCase {
    const char* what;
    const char* saved;  // null: a first run
    QuibLanguage language;
    const char* hi;
};
// GoogleTest finds this by its name and prints the case's description in place of the struct's raw
// bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.what; }

// The main controller boots on an Android device reporting "zh_HK", with string tables to load.
class LanguageAtStart : public KitFixture, public ::testing::WithParamInterface<LanguageCase> {
protected:
    LanguageAtStart() {
        strings.resources["GameLocalization"] =
            "KEY,language_en,language_zh_hant,language_fr\ntxt_hi,Hi,你好,Salut\n";
        eng::App::SetPlatform("Android");
        eng::Prefs::DeleteAll();
        // `strings` is built before this body runs and sets the device text to "en-US", so the
        // override has to come here, after it.
        QuibLanguageSetting::androidLanguageText = [] { return std::string("zh_HK"); };
    }
    ~LanguageAtStart() override {
        // The body runs before `strings` is destroyed, which then clears the table and the
        // language setting.
        eng::App::SetPlatform("LinuxPlayer");
        eng::Prefs::DeleteAll();
    }
    LocalizationResources strings;
};

TEST_P(LanguageAtStart, TheManagersRegistrationLoadsTheSavedChoiceElseTheDeviceLanguage) {
    const LanguageCase& c = GetParam();
    const std::string key(QuibLanguageSetting::SAVEKEY);
    // Boot loads the language, so the saved choice has to be stored first. That is why the fixture
    // leaves the Boot call to the test.
    if (c.saved) eng::Prefs::SetString(key, c.saved);
    Boot();
    EXPECT_EQ(QuibLanguageSetting::Language(), c.language);
    EXPECT_EQ(QuibLocalization::Get("txt_hi"), c.hi);
    // Loading at boot writes nothing: the key exists afterwards only if the case saved it.
    EXPECT_EQ(eng::Prefs::HasKey(key), c.saved != nullptr);
}

// The device reports "zh_HK" in both runs, so French in the second can come only from the saved
// name.
INSTANTIATE_TEST_SUITE_P(Runs, LanguageAtStart,
                         ::testing::Values(LanguageCase{"first run: the device's", nullptr,
                                                        QuibLanguage::ChineseTraditional, "你好"},
                                           LanguageCase{"after a restart: the saved choice",
                                                        "French", QuibLanguage::French, "Salut"}));

}  // namespace
}  // namespace kit::test
