// The start-up handshake module against the stand-in server, with a dialog service that records.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "kernel/services/IServiceResolver.h"
#include "kernel/services/null/NullPresentationServices.h"
#include "kernel/tasks/TaskFactory.h"
#include "online/OnlineFixture.h"
#include "online/handshake/GameConnector.h"

namespace onlinetest {
namespace {

using State = online::GameConnector::HandshakeLoopState;

// Stands in for the dialog service: each Show call is recorded, nothing is displayed, and no
// handle or initialiser is returned. Tests read what was asked in `shown` and answer as the player
// would through Press.
class RecordingDialogs : public kernel::IGeneralDialogService {
public:
    std::shared_ptr<kernel::IModalHandle> Show(const kernel::GeneralDialogData& data, bool, bool,
                                               bool) override {
        // Stores a copy, so the title, message and buttons can still be read after the call has
        // returned.
        shown.push_back(data);
        return nullptr;
    }
    std::shared_ptr<kernel::ITask<>> GetInitializer(kernel::IServiceResolver&) override {
        return nullptr;
    }
    // Dispatches the button of the newest dialog whose caption matches exactly. At least one
    // dialog must have been recorded, because back() on an empty vector is undefined, so the tests
    // wait for `shown` to fill first. A caption that matches nothing does nothing, and the wait
    // that follows then fails.
    void Press(const std::string& caption) {
        for (const auto& button : shown.back().buttons)
            if (button->caption == caption) button->Dispatch();
    }
    std::vector<kernel::GeneralDialogData> shown;
};

// Serves the dialog service, nothing else.
class DialogResolver : public kernel::IServiceResolver {
public:
    explicit DialogResolver(std::shared_ptr<kernel::IService> dialogs)
        : dialogs_(std::move(dialogs)) {}
    kernel::ServiceRef<kernel::IService> Get(const kernel::ServiceType& type) override {
        // A null `dialogs_` makes this branch answer null as well, which is how a test models a
        // kernel without a dialog service.
        if (type == kernel::ServiceType::Of<kernel::IGeneralDialogService>()) return dialogs_;
        return nullptr;
    }
    // Calls the handler before returning, and reports Done even when the service found is null, so
    // the receiver has to look at the reference and not just the ending.
    void Get(const kernel::ServiceType& type, Handler handler) override {
        handler(kernel::TaskEnding::Done, Get(type));
    }
    std::vector<kernel::ServiceRef<kernel::IService>> ActiveProviders() const override {
        return {};
    }
    std::vector<kernel::ServiceRef<kernel::IService>> Providers() const override { return {}; }
    kernel::ITaskFactory& TaskFactory() override { return kernel::TaskFactory::Application(); }

private:
    std::shared_ptr<kernel::IService> dialogs_;
};

// Gives the initialiser its service resolver and task factory but no modules: the direct lookup
// returns null, and the lookup with a handler never calls it, so code waiting for a module here
// would wait forever.
class Container : public kernel::IModuleContainer {
public:
    explicit Container(kernel::IServiceResolver& resolver) : resolver_(resolver) {}
    kernel::IModule* Get(std::type_index) override { return nullptr; }
    void Get(std::type_index, Handler) override {}
    kernel::IServiceResolver& ServiceResolver() override { return resolver_; }
    kernel::ITaskFactory& TaskFactory() override { return kernel::TaskFactory::Application(); }

private:
    // Held by reference and not owned, so the resolver must outlive the container.
    kernel::IServiceResolver& resolver_;
};

class GameConnectorTest : public OnlineFixture {
protected:
    GameConnectorTest() {
        connector = eng::SceneObject::Create("Kernel")->AddComponent<online::GameConnector>();
    }
    // Starts the initialiser; `ended` is set when it is done.
    void Start() { Start(container); }
    // The task is kept in a member so that it lives on after this returns. The short timeout and
    // retry wait are set once the task has been started, and keep the failing cases quick.
    void Start(kernel::IModuleContainer& from) {
        task = connector->GetInitializer(from);
        task->Start([this](kernel::TaskEnding) { ended = true; }, -1);
        connector->Handler()->RequestTimeout = 0.5f;
        connector->Handler()->RequestFailWaitTime = 0.2f;
    }
    // The order of these three members matters: members are initialised in declaration order, the
    // resolver copies the `dialogs` pointer, and the container binds to the resolver.
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    DialogResolver resolver{dialogs};
    Container container{resolver};
    online::GameConnector* connector = nullptr;
    std::shared_ptr<kernel::ITask<>> task;
    // Stays true once set, so a test that starts the handshake more than once must reset it before
    // each start, or its next wait would succeed at once.
    bool ended = false;
};

TEST_F(GameConnectorTest, AnOkAnswerEndsTheHandshakeWithoutADialog) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return ended; }));
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(server.Requests().at(0).path, "/version");
    EXPECT_EQ(console.Count("Handshake Start ------------"), 1);
    EXPECT_EQ(console.Count("HandleGetVersionResponse - no update required"), 1);
    EXPECT_EQ(console.Count("Handshake end ------------"), 1);
}

TEST_F(GameConnectorTest, FailedOutcomesShowTheBlockingDialog) {
    struct Case {
        const char* what;
        testsupport::ServerAnswer answer;
        const char* title;
        const char* message;
    };
    // The first answer puts its own title on the dialog and its message in the url: "X" becomes
    // "(url=X)". The second gets a fixed title and text, so the server's word "down" is not shown.
    // A 404 still brings up the dialog, with both texts empty.
    const Case cases[] = {
        {"update demanded (code 17)",
         testsupport::Answer(200, R"({"error":{"message":"X","code":17,"title":"Update!"}})"),
         "Update!", "You must update your game - update initiated (url=X)."},
        {"another server error",
         testsupport::Answer(200, R"({"error":{"message":"down","code":3}})"),
         "Server under maintenance", "Server is under maintenance. Please try again in 1 hour."},
        {"404", testsupport::Answer(404, "{}"), "", ""},
    };
    for (const auto& c : cases) {
        server.Script("GET", "/version", c.answer);
        // One connector and one recorder serve all the cases, so the last case's dialog and end
        // flag are cleared before the next start; otherwise the waits below would pass on old
        // results.
        dialogs->shown.clear();
        ended = false;
        Start();
        ASSERT_TRUE(RunUntil([&] { return !dialogs->shown.empty(); })) << c.what;
        const auto& dialog = dialogs->shown.back();
        EXPECT_EQ(dialog.title, c.title) << c.what;
        EXPECT_EQ(dialog.message, c.message) << c.what;
        EXPECT_FALSE(dialog.hasCloseButton) << c.what;
        ASSERT_EQ(dialog.buttons.size(), 2u) << c.what;
        EXPECT_EQ(dialog.buttons[0]->caption, "Retry") << c.what;
        EXPECT_EQ(dialog.buttons[1]->caption, "Continue without handshake") << c.what;
        dialogs->Press("Continue without handshake");
        // Leaving without a handshake also has to end the task, and soon, hence the tighter limit
        // than in the wait for the dialog.
        ASSERT_TRUE(RunUntil([&] { return ended; }, 40)) << c.what << ": within a second";
    }
}

TEST_F(GameConnectorTest, ARefusedServerOffersRetryWhichAsksAgain) {
    // Points the connection at a port that refuses, so the request fails without any HTTP answer.
    WriteConnection(
        "http://127.0.0.1:" + std::to_string(testsupport::StandInGameServer::RefusedPort()) + "/");
    Start();
    ASSERT_TRUE(RunUntil([&] { return !dialogs->shown.empty(); }));
    EXPECT_EQ(dialogs->shown.back().title, "Server under maintenance");
    EXPECT_EQ(connector->State(), State::DisconnectedOnHold);
    // Time passes with no button pressed, to show that the hold does not run out by itself.
    Frames(60);
    EXPECT_FALSE(ended) << "the handshake waits for the player";
    dialogs->Press("Retry");
    // A second dialog can only come from a new round of requests that failed as well. The log line
    // counted next is written once per round of three tries, so two rounds give 2.
    ASSERT_TRUE(RunUntil([&] { return dialogs->shown.size() == 2; }));
    EXPECT_EQ(console.Count("Failed to perform request 3 times. Canceling request."), 2);
    EXPECT_FALSE(ended);
}

TEST_F(GameConnectorTest, WithNoServerConfiguredItEndsAtOnceWithoutRequestOrDialog) {
    struct Case {
        const char* what;
        const char* extraKeys;
    };
    const Case cases[] = {
        {"no server key", ""},
        {"an empty server", "\"server\": \"\""},
    };
    for (const Case& c : cases) {
        WriteConnection("", c.extraKeys);
        ended = false;
        Start();
        // The small limit is what checks "at once": a handshake that went through request timeouts
        // or retry waits would not end within it.
        ASSERT_TRUE(RunUntil([&] { return ended; }, 10)) << c.what;
        EXPECT_TRUE(dialogs->shown.empty()) << c.what;
        EXPECT_TRUE(server.Requests().empty()) << c.what;
        EXPECT_EQ(connector->State(), State::CanContinue) << c.what;
    }
    // The count covers both rounds of the loop, one end line for each case.
    EXPECT_EQ(console.Count("Handshake end ------------"), 2);
}

TEST_F(GameConnectorTest, WithNoDialogToAskAFailedHandshakeGoesOnOffline) {
    struct Case {
        const char* what;
        std::shared_ptr<kernel::IService> dialogs;
    };
    const Case cases[] = {
        {"no dialog service", nullptr},
        {"the kernel's do-nothing one", std::make_shared<kernel::NullGeneralDialogService>()},
    };
    server.Script("GET", "/version", testsupport::Answer(404, "{}"));
    for (const Case& c : cases) {
        // Both live only for this round of the loop. The task started from them has to end before
        // they are destroyed, which the wait for `ended` ensures.
        DialogResolver none(c.dialogs);
        Container without(none);
        ended = false;
        Start(without);
        ASSERT_TRUE(RunUntil([&] { return ended; }, 300)) << c.what;
        EXPECT_EQ(connector->State(), State::CanContinue) << c.what;
    }
    // Written once per case, so a missing service and one that does nothing are handled alike:
    // neither can bring back an answer from the player.
    EXPECT_EQ(console.Count("no dialog service can ask the player - continuing without handshake"),
              2);
    EXPECT_EQ(console.Count("Handshake end ------------"), 2);
}

}  // namespace
}  // namespace onlinetest
