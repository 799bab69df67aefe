// Friend requests over the shipped database: sending without duplicating open requests, the
// notification texts, ids and dates, expiry, and the arrival of new requests after a sync.
#include <gtest/gtest.h>

#include <set>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "kernel/tasks/RoutineFactory.h"
#include "online/SocialBindings.h"
#include "online/requests/RequestStateModel.h"
#include "online/requests/RequestViews.h"
#include "online/requests/RequestsManager.h"
#include "online/social/SocialFixture.h"
#include "online/sync/ServerTime.h"

namespace onlinetest {
namespace {

using online::RequestStatus;
using online::RequestType;
using namespace std::chrono_literals;

// A clock that stands still until a test assigns `now`, so ids and dates derived from it can be
// predicted to the second. ParseTime uses the same ServerTime conversion as the fixture itself.
// ToServerString gives empty text and GetDateStart hands its argument back, so a test that needs
// real formatting or day truncation has to extend this struct first.
struct FixedClock : kernel::IGameClock {
    kernel::LocalDateTime GetLocalTime() const override { return now; }
    std::optional<kernel::LocalDateTime> ParseTime(const std::string& text) const override {
        return online::ServerTime::ToLocal(text);
    }
    std::string ToServerString(kernel::LocalDateTime) const override { return {}; }
    kernel::LocalDateTime GetDateStart(kernel::LocalDateTime value) const override { return value; }
    kernel::LocalDateTime now;
};

struct Notification {
    std::string message, title, data, recepients;
};

// Records what the request code asks of the social network. Login counts the call but leaves
// `loggedIn` as it was, so a test has to set the flag itself to continue as a logged-in player.
// The text getters return references and therefore hand out members; a temporary would be gone
// before the caller could read it.
class RecordingNetwork : public kernel::ISocialNetworkService {
public:
    bool IsInitialized() const override { return true; }
    bool IsLoggedIn() const override { return loggedIn; }
    const std::string& UserId() const override { return userId; }
    const std::string& AppId() const override { return empty; }
    const std::string& UserToken() const override { return empty; }
    const std::string& UserName() const override { return empty; }
    const std::string& Email() const override { return empty; }
    const std::string& PhotoUrl() const override { return empty; }
    void Init() override {}
    void Login() override { ++logins; }
    void Logout() override {}
    void GetFriendList() override {}
    void Publish() override {}
    void RequestPhoto(const std::string&, int, int) override {}
    void GetPermissions() override {}
    void InviteFriends() override { ++invites; }
    void FacebookNotificationRequest(const std::string& message, const std::string& title,
                                     const std::string& data,
                                     const std::string& recepient) override {
        notifications.push_back({message, title, data, recepient});
    }

    bool loggedIn = false;
    int logins = 0;
    int invites = 0;
    std::string userId = "fb-me";
    std::string empty;
    std::vector<Notification> notifications;
};

class RequestsTest : public SocialFixture {
protected:
    RequestsTest() {
        // The zone must be fixed before the next line converts a time. With an offset of 0 the
        // local time equals the text's own: 15:04:05Z stays 15:04:05, which the id test later
        // expects as 150405 on any machine.
        online::ServerTime::SetFixedZone(0min);
        clock->now = *online::ServerTime::ToLocal("2024-01-31T15:04:05Z");
        // The tests tell directions apart by this id: a row with "me" as sender is outgoing, one
        // with "me" as receiver is incoming.
        data::QxPlayerPrefs::SetValue("playerId", std::string("me"));
        auto& in = context->Injection();
        in.Bind<kernel::IGameClock>().ToValue(clock).CrossContext();
        in.Bind<kernel::ISocialNetworkService>().ToValue(network).CrossContext();
        in.Bind<online::PlayerInfoService>().ToSingleton().CrossContext();
        online::BindRequests(*context);
        // Each dispatch adds one entry, so the size of `arrivals` counts signals and the size of
        // an entry counts the request ids in that signal.
        in.GetInstance<kernel::RequestReceivedSignal>()->AddListener(
            [this](const std::vector<std::string>& ids) { arrivals.push_back(ids); });
    }
    // The zone is static state of ServerTime and outlives the fixture, so it is given back here
    // for the tests that follow in the same process.
    ~RequestsTest() override { online::ServerTime::SetFixedZone(std::nullopt); }
    void SetUp() override {
        (void)db->RegisterAndInitSharedState("relationship_state");
        (void)db->RegisterAndInitSharedState("request_state");
    }
    // A stored request, as a sync would leave it.
    void Stored(const std::string& id, const std::string& sender, const std::string& receiver,
                RequestType type, RequestStatus status, const std::string& date = "") {
        // The JSON is joined without escaping, so the arguments must not contain quotes or
        // backslashes. Type and status go in as their integer values. Storing an id again replaces
        // its row, which several tests use to move a request to its next status. A failed
        // assertion leaves this helper but not the calling test.
        ASSERT_TRUE(db->SaveSharedState(
            "request_state", id,
            R"({"id":")" + id + R"(","sender":")" + sender + R"(","receiver":")" + receiver +
                R"(","type":)" + std::to_string(static_cast<int>(type)) + R"(,"status":)" +
                std::to_string(static_cast<int>(status)) + R"(,"createDate":")" + date + "\"}"));
    }
    // Stored() writes to the database and tells nobody. This signal is what makes a model that
    // already exists read the table again; tests that store their rows before first touching the
    // model or the manager can do without it.
    void Synced() { sync.syncSharedStateSignal->Dispatch(data::SyncNames{"request_state"}); }
    void SetParameter(const std::string& id, const std::string& type, const std::string& value) {
        ASSERT_TRUE(db->SaveConfig(
            "general_parameter_config", id,
            R"({"id":")" + id + R"(","type":")" + type + R"(","value":")" + value + "\"}"));
        // Writing the row is not enough for a parameter already loaded, so the config signal
        // follows the save, never the other way round.
        sync.syncConfigsSignal->Dispatch(data::SyncNames{"general_parameter_config"});
    }
    // The model is made when it is first asked for and listens from then on. A test that expects
    // an arrival signal from a sync must therefore call this before the sync.
    online::RequestStateModel& Model() {
        return *context->Injection().GetInstance<online::RequestStateModel>();
    }
    online::RequestsManager& Manager() {
        return *context->Injection().GetInstance<online::RequestsManager>();
    }
    // Collects the player's open requests of one type; claimed, received or expired rows do not
    // count. The rows are copies, so the result stays valid when the model reloads.
    std::vector<online::RequestStateData> Sent(RequestType type) {
        std::vector<online::RequestStateData> rows;
        for (const auto& row : Model().GetAllSharedState()) {
            if (row.sender == "me" && row.type == type && row.status == RequestStatus::Sent) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    // Both are created by their initialisers before the constructor body runs, which is why the
    // body can already set the clock and bind the two objects.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    std::shared_ptr<RecordingNetwork> network = std::make_shared<RecordingNetwork>();
    std::vector<std::vector<std::string>> arrivals;  // request ids
};

TEST_F(RequestsTest, AGiftGoesOnlyToFriendsWithoutAnOpenGiftFromThePlayer) {
    // A still has an open gift from the player and is left out. B's gift is claimed, and B's open
    // request is an invite, which is a different type, so neither stops a new gift. Of the two
    // receivers one remains, hence the return value 1.
    Stored("g-a", "me", "A", RequestType::gift, RequestStatus::Sent);
    Stored("g-b", "me", "B", RequestType::gift, RequestStatus::Claimed);
    Stored("i-b", "me", "B", RequestType::invite, RequestStatus::Sent);
    // Gives B a network account. The notification is addressed to that account's id, "fb-b", and
    // not to the player id "B".
    ASSERT_TRUE(db->SaveSharedState(
        "relationship_state", "B",
        R"({"id":"B","socialNetworks":[{"id":"fb-b","network":1}],"name":"Bea"})"));

    EXPECT_EQ(Manager().SendRequest({"A", "B"}, RequestType::gift), 1);
    const auto gifts = Sent(RequestType::gift);
    ASSERT_EQ(gifts.size(), 2u);
    // Two gifts are open now, the stored one and the new one. The order of the rows is not
    // assumed, so the new one is found as the one that is not "g-a".
    const auto& made = gifts[0].id == "g-a" ? gifts[1] : gifts[0];
    EXPECT_EQ(made.receiver, "B");
    EXPECT_EQ(made.requestNetworkId, "fb-me");
    // The id starts with the clock's date and time and the name of the type. What follows is left
    // open here; the next test requires that it keeps ids of the same second apart.
    EXPECT_TRUE(made.id.starts_with("20240131_150405_gift_")) << made.id;
    EXPECT_EQ(made.createDate, "2024-01-31T15:04:05Z");
    EXPECT_EQ(SharedSync("request_state", made.id), 1) << "marked for upload";
    ASSERT_EQ(network->notifications.size(), 1u);
    EXPECT_EQ(network->notifications[0].message, "Send gift to friends!");
    EXPECT_EQ(network->notifications[0].title, "Send gift");
    EXPECT_EQ(network->notifications[0].recepients, "fb-b");
    EXPECT_FALSE(console.Contains("sent from: me")) << "player ids stay out of the log";
    EXPECT_TRUE(Manager().HasOpenRequest("B", RequestType::gift));

    EXPECT_EQ(Manager().SendRequest({}, RequestType::gift), 0);
    EXPECT_EQ(network->notifications.size(), 1u) << "an empty list notifies nobody";
}

TEST_F(RequestsTest, RequestIdsMadeInOneSecondAreAllDistinct) {
    std::vector<std::string> receivers;
    for (int i = 0; i < 1000; ++i) receivers.push_back("f" + std::to_string(i));
    // The clock does not move during this call, so all 1000 ids share the same time and type.
    // Whatever makes them distinct has to come from the rest of the id.
    ASSERT_TRUE(Model().CreateAppRequest(receivers, RequestType::invite));
    std::set<std::string> ids;
    // The set swallows duplicates, so a single repeated id would bring the count below 1000.
    for (const auto& row : Model().GetAllSharedState()) ids.insert(row.id);
    EXPECT_EQ(ids.size(), 1000u);
    EXPECT_EQ(Sent(RequestType::invite).size(), 1000u);
}

TEST_F(RequestsTest, ARequestExpiresOnlyOnceOlderThanTheLimit) {
    struct Case {
        const char* what;
        // The cases share one database, and a parameter set by one case stays set for those after
        // it. The case without a limit must therefore come first.
        const char* limit;  // nullptr: no parameter
        std::chrono::minutes age;
        bool expired;
    };
    int n = 0;
    // The limit is counted in hours: with "48", a request 47 h 30 min old is still Sent and one 48
    // h 30 min old is Expired. A limit of "0" acts like no limit at all, so even 1000 hours do not
    // expire a request.
    for (const Case& c :
         {Case{"no limit set", nullptr, 1000h, false}, Case{"a limit of 0", "0", 1000h, false},
          Case{"47.5 h of 48", "48", 47h + 30min, false},
          Case{"48.5 h of 48", "48", 48h + 30min, true}}) {
        if (c.limit) SetParameter("RequestExpirationTime", "int", c.limit);
        const std::string id = "r" + std::to_string(n++);
        const auto created = clock->now - c.age;
        // The age is subtracted in the clock's local time, while stored dates are UTC text, hence
        // the conversion before formatting.
        Stored(id, "F", "me", RequestType::gift, RequestStatus::Sent,
               online::ServerTime::ToIsoText(online::ServerTime::ToUtc(created)));
        Synced();
        EXPECT_EQ(Model().HasRequestExpired(id), c.expired) << c.what;
        EXPECT_EQ(Model().GetStatus(id), c.expired ? RequestStatus::Expired : RequestStatus::Sent)
            << c.what;
        // Without this, r0 and r1 would still be open and 1000 hours old when the later cases set
        // the limit to 48.
        Stored(id, "F", "me", RequestType::gift, RequestStatus::Claimed);  // out of the way
        Synced();
    }
}

TEST_F(RequestsTest, ASyncBringingRequestsToThePlayerAnnouncesThemOnce) {
    (void)Model();
    // Two of the four rows count as new: "in-1" and "in-2" are addressed to the player and still
    // Sent. "out-1" is the player's own request and "seen" has already been received. Both new ids
    // arrive in one signal.
    Stored("in-1", "F", "me", RequestType::gift, RequestStatus::Sent);
    Stored("in-2", "G", "me", RequestType::askFor, RequestStatus::Sent);
    Stored("out-1", "me", "F", RequestType::gift, RequestStatus::Sent);
    Stored("seen", "H", "me", RequestType::gift, RequestStatus::Received);
    Synced();
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].size(), 2u);
    EXPECT_EQ(Model().NewRequestsCount(), 2);
    EXPECT_TRUE(Model().HasNewRequests());

    // The log is emptied so that the line expected below can only come from the second sync.
    console.Clear();
    Stored("in-1", "F", "me", RequestType::gift, RequestStatus::Claimed);
    Stored("in-2", "G", "me", RequestType::askFor, RequestStatus::Received);
    Synced();
    EXPECT_EQ(arrivals.size(), 1u) << "no new request, no signal";
    // This line is logged although the listener heard nothing, so `arrivals`, and not the log,
    // tells whether a signal went out.
    EXPECT_TRUE(console.Contains("RequestStateModel: Dispatched RequestReceivedSignal"));
    // Of the Received rows, the askFor request from G appears in the first list and the gift from
    // H in the second. "in-1" is Claimed by now, so its sender F is in neither.
    EXPECT_EQ(Manager().RequestsReceivedMessages(), std::vector<std::string>{"G"});
    EXPECT_EQ(Manager().RequestClaimMessages(), std::vector<std::string>{"H"});
}

TEST_F(RequestsTest, ARowWithAnUnknownTypeOrStatusIsSkippedWithAWarning) {
    // Each bad row has one unknown value and lacks the other field: "odd" has type 7, "odd2" has
    // status 9. Either value alone is enough to drop a row. The good row stored between them shows
    // that one bad row does not end the load.
    ASSERT_TRUE(db->SaveSharedState("request_state", "odd",
                                    R"({"id":"odd","sender":"F","receiver":"me","type":7})"));
    Stored("fine", "F", "me", RequestType::gift, RequestStatus::Sent);
    ASSERT_TRUE(db->SaveSharedState("request_state", "odd2",
                                    R"({"id":"odd2","sender":"F","receiver":"me","status":9})"));
    Synced();
    EXPECT_EQ(Model().GetAllSharedState().size(), 1u);
    EXPECT_EQ(Model().NewRequestsCount(), 1);
    EXPECT_EQ(console.Count("with an unknown type or status"), 2);
}

TEST_F(RequestsTest, LookupsOfAMissingIdLogAndGiveTheirDefaults) {
    // Each lookup has its own default, and they cannot be derived from one another: a missing id
    // reads as Expired, yet the check against Sent answers true. All five calls log the same line,
    // which gives the count of 5.
    EXPECT_EQ(Model().GetStatus("nope"), RequestStatus::Expired);
    EXPECT_TRUE(Model().CheckRequestStatus("nope", RequestStatus::Sent));
    EXPECT_FALSE(Model().UpdateAppRequestStatus("nope", RequestStatus::Claimed));
    EXPECT_FALSE(Model().GetSender("nope").has_value());
    EXPECT_EQ(Model().GetRequestType("nope"), RequestType::failed);
    EXPECT_EQ(console.Count("RequestStateModel: RequestStateData for ID: nope is does not exist!"),
              5);
}

TEST_F(RequestsTest, RequestsArriveWithTheServersDataAndAGiftLeavesWithTheNextUpload) {
    (void)Model();  // listening before the first sync
    // After this login the player is "1", not the fixture's "me". Rows a and b are addressed to
    // "1" and count as new; c was sent by "1" and does not, so the one signal carries two ids.
    server.Script(
        "GET", "/players/1",
        testsupport::Answer(
            200,
            R"({"lastStateUpdate":"2024-01-31T15:00:00Z","sharedData":{"request_state":[)"
            R"({"id":"a","sender":"F","receiver":"1","type":1,"status":0},)"
            R"({"id":"b","sender":"G","receiver":"1","type":2,"status":0},)"
            R"({"id":"c","sender":"1","receiver":"F","type":1,"status":0}]},"playerData":{}})"));
    // A long connect wait: the loaded machine may take a while to answer.
    Connect(R"("syncType": "OnDemand", "syncLoopLength": 60)", 5);
    ASSERT_TRUE(RunUntil([&] { return resolved; }));
    ASSERT_EQ(sync.State(), online::SyncLoopState::Connected);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].size(), 2u);
    EXPECT_EQ(Model().NewRequestsCount(), 2);

    // G's own request to the player, row b, does not stop a gift in the other direction.
    EXPECT_EQ(Manager().SendRequest({"G"}, RequestType::gift), 1);
    sync.SyncData();
    // The upload happens in the background, so the server's log is polled. "_gift_" is part of the
    // new request's id, while the scripted rows are called a, b and c, so a match means the new
    // gift was sent.
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& request : server.Requests()) {
            if (request.method == "POST" && request.path == "/players/1" &&
                request.body.find("_gift_") != std::string::npos) {
                return true;
            }
        }
        return false;
    }));
}

// A games service that answers with whatever `signedIn` says. Handlers get an id but are not kept,
// so no sign-in event can reach a view; it has to ask IsAuthenticated itself.
class SignedIn : public kernel::ISocialService {
public:
    int AddAuthenticateHandler(AuthenticateHandler) override { return 1; }
    void RemoveAuthenticateHandler(int) override {}
    int AddSignOutHandler(SignOutHandler) override { return 1; }
    void RemoveSignOutHandler(int) override {}
    void Init() override {}
    void Authenticate() override {}
    void SignOut() override {}
    void ReportProgress(const std::string&, double) override {}
    void ResetAllAchievements() override {}
    void SetPlayerScore(const std::string&, int64_t) override {}
    void ShowLeaderboard() override {}
    void ShowAchievements() override {}
    bool IsAuthenticated() const override { return signedIn; }
    std::string SocialId() const override { return {}; }
    bool signedIn = true;
};

// The using-declaration makes OnRegister public here, so the test can run the registration step
// directly and more than once.
struct SendRequestButton : online::SendRequestView {
    using SendRequestView::OnRegister;
};

TEST_F(RequestsTest, TheSendButtonShowsAndKeepsTheOpenRequestRule) {
    // This local hides the fixture's `network`, which stays bound in the container as the social
    // network. The connection is found asynchronously, so the test waits for it before any view is
    // registered.
    auto network = std::make_shared<online::NetworkCheck>();
    network->Init(kernel::RoutineFactory::Instance());
    ASSERT_TRUE(RunUntil([&] { return network->HasInternetConnection(); }));
    auto social = std::make_shared<SignedIn>();
    const auto sent = std::make_shared<eng::Sprite>();
    const auto available = std::make_shared<eng::Sprite>();
    Stored("old", "me", "A", RequestType::gift, RequestStatus::Claimed);

    struct Case {
        const char* what;
        bool signedIn;
        std::vector<std::string> friends;
        bool active;
    };
    // Only the last case gets as far as clicking; the inactive ones leave the loop body early.
    // That is why exactly one open gift is expected after the clicks.
    for (const Case& c :
         {Case{"not signed in", false, {"A"}, false},
          Case{"the player's own id", true, {"me"}, false}, Case{"a friend", true, {"A"}, true}}) {
        social->signedIn = c.signedIn;
        eng::SceneObject* object = eng::SceneObject::Create(c.what);
        auto* image = object->AddComponent<eng::Image>();
        auto* button = object->AddComponent<eng::Button>();
        auto* view = object->AddComponent<SendRequestButton>();
        // The view is wired by hand here, and everything must be set before OnRegister, which
        // decides from these fields whether and how the button shows.
        view->requestManager = context->Injection().GetShared<online::RequestsManager>();
        view->networkCheck = network;
        view->socialService = social;
        view->sendRequestButton = button;
        view->requestSent = sent;
        view->requestAvailable = available;
        view->requestType = RequestType::gift;
        view->friendID = c.friends;
        view->OnRegister();
        EXPECT_EQ(object->ActiveSelf(), c.active) << c.what;
        if (!c.active) continue;
        EXPECT_TRUE(button->interactable) << "a claimed gift does not stop a new one";
        EXPECT_EQ(image->sprite, available);
        view->OnClick();
        EXPECT_FALSE(button->interactable);
        EXPECT_EQ(image->sprite, sent);
        view->OnClick();
        EXPECT_EQ(Sent(RequestType::gift).size(), 1u) << "a second click sends nothing";
        // Registering again works the state out afresh from the stored requests. The gift from the
        // first click is still open, so the button stays disabled.
        view->OnRegister();
        EXPECT_FALSE(button->interactable) << "the open gift shows as sent";
    }
}

TEST_F(RequestsTest, TheInviteButtonLogsInFirstWhenThePlayerIsNotLoggedIn) {
    online::InviteFriendsButtonView view;
    view.socialNetwork = network;
    view.OnClick();
    EXPECT_EQ(network->logins, 1);
    EXPECT_EQ(network->invites, 0);
    EXPECT_TRUE(console.Contains("InviteFriendsButtonView - User not authenticated"));
    // The recorded login changed nothing, so the flag is set by hand. The next click then invites
    // at once, with no second login.
    network->loggedIn = true;
    view.OnClick();
    EXPECT_EQ(network->invites, 1);
}

}  // namespace
}  // namespace onlinetest
