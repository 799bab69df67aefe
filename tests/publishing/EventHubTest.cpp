// The event hub, the analytics answers and the back key against the stand-in native side, with
// the SDK set up directly.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "kernel/interfaces/IBackButtonService.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "presentation/backkey/BackButtonService.h"
#include "publishing/qxp/QxPAnalytics.h"
#include "publishing/yoxa/OnSceneUnloadCrashTools.h"
#include "publishing/yoxa/YOXAMgr.h"
#include "publishing/yoxa/YoxaCrashToolService.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace publishing {
namespace {

// The platform has to be known when the engine is constructed, so it is passed in through the
// options instead of being set afterwards.
eng::EngineOptions AndroidOptions() {
    eng::EngineOptions options;
    options.contentPath = GLIMMER_CONTENT_DIR;
    options.platform = "Android";
    return options;
}

class EventHub : public ::testing::Test {
protected:
    EventHub() : engine(AndroidOptions()) {
        // Setup needs the running engine, and the hub is fetched only after two frames have
        // followed it.
        YOXAMgr::Instance().Setup({}, {});
        engine.RunFrames(2);
        hub = YoxaEventSystem::Instance();
    }

    native::StandInNativeSide& Native() { return native::Runtime::Current().StandIn(); }
    // The message is acted on during a frame, not inside the call, so one frame is run before
    // returning and callers can check the effect at once.
    void Send(const std::string& method, const std::string& text) {
        native::Runtime::Current().CallProxy(native::kSyncDelegateInterface, "sendSyncMessage",
                                             native::Args{method, text});
        engine.RunFrames(1);
    }
    // A question is answered within the call itself, so no frame is run. The result is
    // dereferenced, so the proxy has to return a value even when there is no answer; that case is
    // a std::monostate.
    native::Value Ask(const std::string& method) {
        return *native::Runtime::Current()
                    .FindProxy(native::kSyncDelegateInterface)
                    ->Invoke("sendSyncMessageWithReturn", native::Args{method, std::string()});
    }

    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
    YoxaEventSystem* hub = nullptr;
};

TEST_F(EventHub, APublisherViewBlocksTouchesOnEveryCameraAndCanvasUntilItCloses) {
    auto* camera = eng::SceneObject::Create("Camera")->AddComponent<eng::Camera>();
    // A mask that can be recognised later, so the check after closing proves that the old value
    // came back and not some default.
    camera->eventMask = 5;
    eng::SceneObject* bare = eng::SceneObject::Create("BareCanvas");
    bare->AddComponent<eng::Canvas>();
    eng::SceneObject* grouped = eng::SceneObject::Create("GroupedCanvas");
    grouped->AddComponent<eng::Canvas>();
    auto* group = grouped->AddComponent<eng::CanvasGroup>();
    eng::SceneObject* off = eng::SceneObject::Create("OffCanvas");
    off->AddComponent<eng::Canvas>();
    auto* offGroup = off->AddComponent<eng::CanvasGroup>();
    // Already off before the view opens; closing must not turn it on.
    offGroup->interactable = false;
    std::vector<bool> blocks;
    hub->OnBlockTouchesEvent.Subscribe([&](bool b) { blocks.push_back(b); });

    Send("OnShown", R"({"location":"sessionStart","attributes":3})");
    EXPECT_TRUE(hub->TouchesBlocked());
    EXPECT_EQ(camera->eventMask, 0);
    // This canvas had no group, so one was added to block it. The assertion stops the test before
    // the pointer is used.
    ASSERT_NE(bare->GetComponent<eng::CanvasGroup>(), nullptr);
    EXPECT_FALSE(bare->GetComponent<eng::CanvasGroup>()->interactable);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    // A camera that appears under the view is covered on the next frame.
    auto* late = eng::SceneObject::Create("LateCamera")->AddComponent<eng::Camera>();
    engine.RunFrames(1);
    EXPECT_EQ(late->eventMask, 0);

    Send("OnClosed", R"({"location":"sessionStart","attributes":3})");
    engine.RunFrames(1);
    EXPECT_FALSE(hub->TouchesBlocked());
    EXPECT_EQ(camera->eventMask, 5);
    // No mask was set on this camera here, so -1 is the value it had before it was covered,
    // remembered separately from the 5 of the first camera.
    EXPECT_EQ(late->eventMask, -1);
    // The added group is removed again, while the canvas that had its own group keeps it with its
    // values restored.
    EXPECT_EQ(bare->GetComponent<eng::CanvasGroup>(), nullptr);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_FALSE(offGroup->interactable);  // it was off before the view
    // Only the first and last values are checked, so repeated raises in between are allowed.
    EXPECT_EQ(blocks.front(), true);
    EXPECT_EQ(blocks.back(), false);
}

TEST_F(EventHub, EntryPointsReadTheirMessagesAndDropWhatDoesNotParse) {
    std::vector<std::string> seen;
    // Records the number of keys rather than their text: "a;b" must arrive as two keys.
    hub->OnCDPStoreChangeEvent.Subscribe([&](int reason, std::vector<std::string> keys) {
        seen.push_back("store " + std::to_string(reason) + " " + std::to_string(keys.size()));
    });
    hub->OnCDPUpdateEvent.Subscribe(
        [&](std::vector<std::string> keys) { seen.push_back("update " + keys.back()); });
    hub->OnRequestEngagementCompleteEvent.Subscribe(
        [&](std::string point, std::optional<nlohmann::json> parameters) {
            // Missing parameters arrive as an empty optional and add nothing to the text, which
            // keeps them apart from an empty object.
            seen.push_back("engagement " + point + (parameters ? " " + parameters->dump() : ""));
        });
    hub->onBannerHiddenEvent.Subscribe([&] { seen.push_back("banner hidden"); });
    struct Case {
        const char* what;
        const char* method;
        const char* text;
        const char* expected;  // nullptr: nothing is raised
    };
    // A null expectation covers three kinds of refusal: text that does not parse, JSON that lacks
    // a needed field or has the wrong shape, and a method name that is not open to messages. The
    // banner case is the reverse, as its text is not read at all and "x" does no harm.
    const Case cases[] = {
        {"store change", "OnCDPStoreChange", R"({"keysChanged":"a;b","reason":1})", "store 1 2"},
        {"store change without a reason", "OnCDPStoreChange", R"({"keysChanged":"a"})", nullptr},
        {"update", "OnCDPUpdate", R"({"keysChanged":"level;coins"})", "update coins"},
        {"update that is no JSON", "OnCDPUpdate", "level;coins", nullptr},
        {"engagement", "OnRequestEngagementComplete",
         R"({"parameters":{"offer":2},"decisionPoint":"shop"})", R"(engagement shop {"offer":2})"},
        {"engagement without parameters", "OnRequestEngagementComplete",
         R"({"decisionPoint":"shop"})", "engagement shop"},
        {"engagement that is no object", "OnRequestEngagementComplete", "[]", nullptr},
        {"banner hidden, text ignored", "onBannerHidden", "x", "banner hidden"},
        {"a hub method that is no entry point", "BlockTouches", "", nullptr},
    };
    for (const Case& c : cases) {
        seen.clear();
        Send(c.method, c.text);
        if (c.expected) {
            // Compares the whole list, so an event raised twice would fail as well as one with the
            // wrong content.
            EXPECT_EQ(seen, std::vector<std::string>{c.expected}) << c.what;
        } else {
            EXPECT_TRUE(seen.empty()) << c.what;
        }
    }
    // BlockTouches exists on the hub, so besides raising no event the message must not have run
    // it.
    EXPECT_FALSE(hub->TouchesBlocked());
}

TEST_F(EventHub, AHostileMessageIsRefusedAndTheFramesLaterMessagesStillArrive) {
    std::vector<bool> rewards;
    hub->onRewardedAdDidClosedWithResultEvent.Subscribe([&](bool r) { rewards.push_back(r); });
    int engagements = 0;  // a listener makes the hub read engagement answers at all
    hub->OnRequestEngagementCompleteEvent.Subscribe(
        [&](std::string, std::optional<nlohmann::json>) { ++engagements; });
    std::string nested;
    // Puts 30,000 openings before the number 1 and as many closing braces after it, so the text is
    // well formed and only its depth is unusual.
    for (int i = 0; i < 30000; ++i) nested += R"({"a":)";
    nested += "1" + std::string(30000, '}');
    std::string longPath = eng::App::PersistentDataPath().string();
    while (longPath.size() < 5000) longPath += "/folder";
    struct Case {
        const char* what;
        const char* method;
        std::string text;
        const char* logged;
    };
    // The first two paths begin in the application's own data folder, so it is their length that
    // sets them apart: one has a single name of 300 characters, the other at least 5,000
    // characters in all. The third is short but lies elsewhere.
    const Case cases[] = {
        {"a clip name beyond the name limit", "onPlaySound",
         (eng::App::PersistentDataPath() / std::string(300, 'x') / "clip").string(),
         "not a clip of the application"},
        {"a clip path beyond the path limit", "onPlaySound", longPath + "/clip",
         "not a clip of the application"},
        {"a clip outside the application", "onPlaySound", "/etc/hostname",
         "not a clip of the application"},
        {"30,000 nested objects", "OnRequestEngagementComplete",
         R"({"decisionPoint":"shop","parameters":)" + nested + "}",
         "Didn't manage to convert from json string"},
    };
    for (const Case& c : cases) {
        rewards.clear();
        console.Clear();
        // The hostile message and a rewarded-video ending arrive in the same frame.
        auto& runtime = native::Runtime::Current();
        // The close is sent before the reward, yet a single result of true is expected, so the
        // outcome cannot be settled on the close alone.
        for (const auto& [method, text] : {std::pair<std::string, std::string>{c.method, c.text},
                                           {"OnRewardedAdDidClose", ""},
                                           {"OnRewardedAdShouldReward", ""}}) {
            // Calls the proxy directly because Send would run a frame after each message, and the
            // three have to share one.
            runtime.CallProxy(native::kSyncDelegateInterface, "sendSyncMessage",
                              native::Args{method, text});
        }
        engine.RunFrames(1);
        EXPECT_EQ(rewards, std::vector<bool>{true}) << c.what;
        EXPECT_TRUE(console.Contains(c.logged)) << c.what;
        // The refusal has to be an ordinary log entry; an exception that reached the console would
        // fail here even if the reward still arrived.
        EXPECT_EQ(console.Count(eng::LogKind::Exception), 0) << c.what;
    }
    EXPECT_EQ(engagements, 0);
}

TEST_F(EventHub, OnlyTheSceneNameQueryAnswersWithText) {
    // With no callback set there is nothing to ask, and the answer is empty rather than an empty
    // string.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Ask("OnGetSceneName")));
    hub->onGetSceneName = [] { return std::string("Map"); };
    EXPECT_EQ(native::ValueAs<std::string>(Ask("OnGetSceneName")), "Map");
    // A name that is no query gets the same empty answer, plus a log line; an empty method name is
    // tolerated too.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Ask("OnLocationLoaded")));
    EXPECT_TRUE(
        console.Contains("EngineSyncDelegate::sendSyncMessageWithReturn - method info is null."));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Ask("")));
}

TEST_F(EventHub, DirectNativeMessagesGoToTheirCallbacksElseToTheEntryPoint) {
    std::vector<std::string> texts;
    // The id is needed later to remove this one callback.
    const int id = hub->RegisterNativeCallback("OnCDPUpdate",
                                               [&](const std::string& t) { texts.push_back(t); });
    int updates = 0;
    hub->OnCDPUpdateEvent.Subscribe([&](std::vector<std::string>) { ++updates; });
    // While a callback is registered it takes the raw text and the entry point is skipped, so
    // `updates` stays 0. After it is removed, the same message goes to the entry point and raises
    // the event once. Both happen within the call, as no frame is run here.
    hub->YoxaEventCallbackFromNative("OnCDPUpdate", R"({"keysChanged":"a"})");
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(updates, 0);
    hub->UnregisterNativeCallback("OnCDPUpdate", id);
    hub->YoxaEventCallbackFromNative("OnCDPUpdate", R"({"keysChanged":"a"})");
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(updates, 1);
    // The method is not found for a direct question, so the result is an empty optional and the
    // name appears in the log.
    EXPECT_EQ(hub->YoxaEventCallbackFromNativeWithReturn("Destroy", ""), std::nullopt);
    EXPECT_TRUE(console.Contains("YoxaEventCallbackFromNativeWithReturn::Destroy - not found."));
}

TEST_F(EventHub, RemoteValueAnswersGoToTheRequestsInTheOrderAsked) {
    Native().SetRemoteValue("difficulty", "hard");
    Native().SetRemoteValue("theme", "winter");
    std::vector<std::string> answers;
    // Asked in the opposite order to the one in which the values were set, so the answers can only
    // match if they follow the requests.
    QxPAnalytics::GetRemoteValue("theme", 3, [&](std::optional<std::string> v) {
        answers.push_back("theme=" + v.value_or("?"));
    });
    QxPAnalytics::GetRemoteValue("difficulty", 3, [&](std::optional<std::string> v) {
        answers.push_back("difficulty=" + v.value_or("?"));
    });
    QxPAnalytics::GetRemoteDictionaryForKeys(
        {"theme", "difficulty"}, 3,
        [&](std::optional<nlohmann::json> v) { answers.push_back(v ? v->dump() : "?"); });
    // One frame is enough for all three answers, the dictionary included.
    engine.RunFrames(1);
    // The dictionary lists "difficulty" first although "theme" was asked first, because
    // nlohmann::json keeps object keys sorted by default.
    EXPECT_EQ(answers, (std::vector<std::string>{"theme=winter", "difficulty=hard",
                                                 R"({"difficulty":"hard","theme":"winter"})"}));
    EXPECT_EQ(QxPAnalytics::GetStringValue("theme"), "winter");

    std::vector<std::string> responses;
    QxPAnalytics::CallDecisionPoint(
        "shop", nlohmann::json{{"slot", 1}},
        [&](std::string point, nlohmann::json params) {
            responses.push_back(point + " " + params.dump());
        },
        4);
    EXPECT_TRUE(responses.empty());  // at the end of the frame
    engine.RunFrames(1);
    EXPECT_EQ(responses, std::vector<std::string>{R"(shop {"slot":1})"});
}

TEST_F(EventHub, ASceneThatClosesLeavesABreadcrumbWithItsName) {
    eng::SceneObject* object = eng::SceneObject::Create("OnSceneUnloadCrashToolsImpl");
    auto* view = object->AddComponent<OnSceneUnloadCrashTools>();
    // Set by hand because the view is created without a context to inject it, and it must be there
    // before the object is destroyed.
    view->crashTools = std::make_shared<YOxaCrashTools>();
    eng::SceneObject::Destroy(object);
    // Destroy is followed by a frame so that the removal, and with it the breadcrumb, has taken
    // place.
    engine.RunFrames(1);
    const auto* crumb = Native().LastCall("addBreadCrumb");
    ASSERT_NE(crumb, nullptr);
    // Searching backwards from position 0 can only match at the start, so this is a prefix check;
    // the scene name after it is not compared.
    EXPECT_EQ(native::ValueAs<std::string>(crumb->args.at(0)).rfind("On scene closing: ", 0), 0u);
}

// Counts presses and reports each as handled. The subscribe methods do nothing because the test
// adds its listeners to the service itself.
class Listener : public eng::Behaviour, public kernel::IBackButtonListener {
public:
    void SubscribeToBackButtonEvent() override {}
    void UnSubscribeFromBackButtonEvent() override {}
    bool HandleBackButtonPress() override {
        ++presses;
        return true;
    }
    int presses = 0;
};

TEST_F(EventHub, TheBackKeyReachesTheNewestListenerOnlyWhenTheNativeSideLeavesIt) {
    eng::SceneObject* object = eng::SceneObject::Create("BackButtonService");
    auto* service = object->AddComponent<presentation::BackButtonService>();
    service->yoxaCoreServices = std::make_shared<YOxaCoreServices>();
    auto* older = object->AddComponent<Listener>();
    auto* newer = object->AddComponent<Listener>();
    service->AddListener(older);
    // Added last, so it is the one expected to get the press.
    service->AddListener(newer);
    struct Case {
        const char* what;
        bool consumed;
        int newerPresses;
    };
    const Case cases[] = {{"consumed natively", true, 0}, {"left to the game", false, 1}};
    for (const Case& c : cases) {
        Native().SetConsumesBackKey(c.consumed);
        // The older listener's count is not reset, since it has to stay at 0 through both cases.
        newer->presses = 0;
        // The key is only queued here and is delivered in the frame that follows.
        eng::Input::QueueBackKey();
        engine.RunFrames(1);
        EXPECT_EQ(newer->presses, c.newerPresses) << c.what;
        EXPECT_EQ(older->presses, 0) << c.what;
    }
    // The native side is asked once for each press, including the one it leaves to the game.
    EXPECT_EQ(Native().CallCount("onBackPressed"), 2);
}

}  // namespace
}  // namespace publishing
