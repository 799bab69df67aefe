// The games service behind the age gate: the age popup once, the sign-in and the reports only for
// an age above 12, the leaderboard ids by store, and the leaderboard button.
#include <gtest/gtest.h>

#include <map>

#include "economy/models/AchievementsButtonView.h"
#include "engine/App.h"
#include "kernel/tasks/RoutineFactory.h"
#include "online/gamesservice/LeaderboardButtonView.h"
#include "online/gamesservice/QuibGcGpgsService.h"
#include "online/network/NetworkCheck.h"
#include "online/social/SocialFixture.h"
#include "presentation/modals/AppModalHandle.h"

namespace onlinetest {
namespace {

// Keeps the game's records in memory. GetInt gives 0 for a missing key just as for a stored 0, so
// only HasKey can tell "no age yet" from "age 0".
class Record : public kernel::IGameRecordStore {
public:
    bool HasKey(const std::string& key) const override { return values.contains(key); }
    int32_t GetInt(const std::string& key) const override {
        const auto it = values.find(key);
        return it == values.end() ? 0 : it->second;
    }
    void SetData(const std::string& key, int32_t value) override { values[key] = value; }
    std::map<std::string, int32_t> values;
};

// A popup handle of which only the close-complete handlers work. Close calls them at once, which
// lets a test decide when the popup has gone.
class Handle : public kernel::IModalHandle {
public:
    int AddCloseCompleteHandler(CloseCompleteHandler handler) override {
        // Ids start at 1, so a real registration differs from the 0 that the other Add methods
        // return.
        handlers[++next] = std::move(handler);
        return next;
    }
    void RemoveCloseCompleteHandler(int id) override { handlers.erase(id); }
    int AddOpenHandler(Handler) override { return 0; }
    void RemoveOpenHandler(int) override {}
    int AddCloseHandler(Handler) override { return 0; }
    void RemoveCloseHandler(int) override {}
    kernel::IModalMaskType MaskType() const override { return kernel::IModalMaskType::NonMasked; }
    void SetMaskType(kernel::IModalMaskType) override {}
    eng::Ref<eng::SceneObject> Parent() const override { return {}; }
    void SetParent(eng::Ref<eng::SceneObject>) override {}
    std::string Name() const override { return "GameAgeGatePopup"; }
    void Open() override {}
    void Close() override {
        // Iterates over a copy, because a handler may remove itself through
        // RemoveCloseCompleteHandler, and erasing from the map during the loop would invalidate
        // the iterator. Handlers stay registered unless removed, so a second Close calls them
        // again.
        auto copy = handlers;
        for (auto& [id, handler] : copy) handler(*this);
    }
    void MoveToBackground() override {}
    void RetunToForeground() override {}
    void Destroy() override {}
    std::map<int, CloseCompleteHandler> handlers;
    int next = 0;
};

// Opens nothing. Add notes what was asked for and gives back a fresh Handle, so the service
// attaches its close handler to an object the test can close.
class Modals : public kernel::IModalityManager {
public:
    std::shared_ptr<kernel::IModalHandle> Add(std::shared_ptr<kernel::IModalHandle> handle,
                                              bool isOverriding, bool isStacking) override {
        const auto* app = dynamic_cast<presentation::AppModalHandleBase*>(handle.get());
        // One text holds the template path and both flags, such as "GameAgeGatePopup overriding".
        // A handle of another type, or one without a path, shows as "?".
        added.push_back((app && app->templatePath ? *app->templatePath : "?") +
                        (isOverriding ? " overriding" : "") + (isStacking ? " stacking" : ""));
        // Taken from the handle that was passed in. The one given back answers NonMasked in any
        // case and would prove nothing.
        mask = handle->MaskType();
        shown = std::make_shared<Handle>();
        return shown;
    }
    bool IsModalPresent() const override { return false; }
    std::string ModalName() const override { return {}; }
    void CloseAllModals() override {}
    std::shared_ptr<kernel::ITask<>> GetInitializer(kernel::IServiceResolver&) override {
        return nullptr;
    }
    std::vector<std::string> added;
    // Starts as Masked, so finding NonMasked later shows that the popup asked for it.
    kernel::IModalMaskType mask = kernel::IModalMaskType::Masked;
    std::shared_ptr<Handle> shown;
};

// Writes the calls that matter to these tests down as texts in their order. Authenticate does not
// change signedIn, which the tests set themselves.
class GamesPlatform : public kernel::ISocialService {
public:
    int AddAuthenticateHandler(AuthenticateHandler) override { return 1; }
    void RemoveAuthenticateHandler(int) override {}
    int AddSignOutHandler(SignOutHandler) override { return 1; }
    void RemoveSignOutHandler(int) override {}
    void Init() override { calls.push_back("Init"); }
    void Authenticate() override { calls.push_back("Authenticate"); }
    void SignOut() override {}
    void ReportProgress(const std::string& id, double progress) override {
        // The progress is cut to a whole number, so 100.0 is written as 100.
        calls.push_back("ReportProgress " + id + " " + std::to_string(static_cast<int>(progress)));
    }
    void ResetAllAchievements() override {}
    void SetPlayerScore(const std::string& id, int64_t score) override {
        calls.push_back("SetPlayerScore " + id + " " + std::to_string(score));
    }
    void ShowLeaderboard() override { calls.push_back("ShowLeaderboard"); }
    void ShowAchievements() override { calls.push_back("ShowAchievements"); }
    bool IsAuthenticated() const override { return signedIn; }
    std::string SocialId() const override { return {}; }
    bool signedIn = false;
    std::vector<std::string> calls;
};

class GamesServiceTest : public SocialFixture {
protected:
    GamesServiceTest() {
        auto& in = context->Injection();
        in.Bind<online::LeaderboardConfigModel>().ToSingleton().CrossContext();
        in.Bind<economy::AchievementsConfigModel>().ToSingleton().CrossContext();
        // The service is one object for the whole program and outlives each test. Its
        // collaborators are therefore replaced here every time, so that no age or call from an
        // earlier test remains.
        service = online::QuibGcGpgsService::Instance();
        service->recordStateModel = record;
        service->modalityManager = modals;
        service->socialService = platform;
        service->leaderboardConfigModel = in.GetShared<online::LeaderboardConfigModel>();
        service->achieveConfigModel = in.GetShared<economy::AchievementsConfigModel>();
    }
    // The platform name is global as well, and some of these tests change it, so it is put back
    // for the tests that follow.
    ~GamesServiceTest() override { eng::App::SetPlatform("LinuxPlayer"); }
    // The default table: id A for the Google store and id B for all stores, both under the name
    // "score".
    void SetUp() override { Rows({{"score", "A", "google"}, {"score", "B", "all"}}); }
    // The rows in table order (the ids r1, r2, .. keep their places when written again).
    struct Row {
        const char* name;
        const char* leaderboardId;
        const char* store;
    };
    // Writes row i under the id r1, r2 and so on, replacing what stood there. Rows beyond the new
    // count are not removed, so a shorter table would leave old ones behind. The tables used here
    // all have two rows.
    void Rows(const std::vector<Row>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            const std::string id = "r" + std::to_string(i + 1);
            // The JSON is put together without escaping, so the texts in a Row must not contain
            // quotes or backslashes.
            ASSERT_TRUE(db->SaveConfig("leaderboard_config", id,
                                       R"({"id":")" + id + R"(","name":")" + r.name +
                                           R"(","leaderboardId":")" + r.leaderboardId +
                                           R"(","store":")" + r.store + "\"}"));
        }
        // Saving to the database alone is not enough: this signal tells the listeners that the
        // table has changed.
        sync.syncConfigsSignal->Dispatch(data::SyncNames{"leaderboard_config"});
    }

    std::shared_ptr<Record> record = std::make_shared<Record>();
    std::shared_ptr<Modals> modals = std::make_shared<Modals>();
    std::shared_ptr<GamesPlatform> platform = std::make_shared<GamesPlatform>();
    online::QuibGcGpgsService* service = nullptr;
};

TEST_F(GamesServiceTest, TheServiceIsOneInstanceAndTheInstalledGate) {
    EXPECT_EQ(online::QuibGcGpgsService::Instance(), service);
    // Code that knows only the interface must reach the very same object.
    EXPECT_EQ(&kernel::IGcGpgsService::Current(), service);
    EXPECT_EQ(service->Owner()->Name(), "QuibGcGpgsService");
}

TEST_F(GamesServiceTest, TheAgeGateOpensOnceAndSignsInOnlyAbove12) {
    struct Case {
        const char* what;
        // Empty means the key is not stored at all, which is the one case that opens the popup. A
        // stored 0 counts as an answer: no popup and no sign-in.
        std::optional<int32_t> stored;
        bool popup;
        bool signsIn;
    };
    for (const Case& c :
         {Case{"no age yet", std::nullopt, true, false}, Case{"age 0", 0, false, false},
          Case{"age 12", 12, false, false}, Case{"age 13", 13, false, true}}) {
        record->values.clear();
        if (c.stored) record->values[online::QuibGcGpgsService::ageGateAgeKey] = *c.stored;
        modals->added.clear();
        platform->calls.clear();
        service->ShowAgeGatePopup();
        // The second call must not add a second popup while the first is open. For an allowed age
        // nothing is held back, so Init is expected twice.
        service->ShowAgeGatePopup();  // the title scene started twice
        EXPECT_EQ(modals->added.size(), c.popup ? 1u : 0u) << c.what;
        const std::vector<std::string> signIns =
            c.signsIn ? std::vector<std::string>{"Init", "Init"} : std::vector<std::string>{};
        EXPECT_EQ(platform->calls, signIns) << c.what;
        if (c.popup) {
            EXPECT_EQ(modals->added[0], "GameAgeGatePopup overriding") << c.what;
            EXPECT_EQ(modals->mask, kernel::IModalMaskType::NonMasked) << c.what;
            // With no age stored, closing must not sign in. It must also clear processingAgeGate,
            // which would otherwise still mark the gate as busy.
            modals->shown->Close();  // closed without an age
            EXPECT_TRUE(platform->calls.empty()) << c.what;
            EXPECT_FALSE(service->processingAgeGate) << c.what;
        }
    }
}

TEST_F(GamesServiceTest, AnAgeChosenInThePopupSignsInWhenItCloses) {
    service->ShowAgeGatePopup();
    // Choosing an age does not sign in by itself. The call list stays empty until the popup's
    // close handlers run, and only then does Init follow.
    kernel::IGcGpgsService::Current().SetAgeGateAge(13, false);
    EXPECT_TRUE(platform->calls.empty());
    modals->shown->Close();
    EXPECT_EQ(platform->calls, std::vector<std::string>{"Init"});
    EXPECT_TRUE(service->IsGcGpgsAllowed());
}

TEST_F(GamesServiceTest, ReportsAndScreensGoOutOnlyForAnAllowedAge) {
    (void)db->SaveConfig("achievement_config", "x",
                         R"({"id":"x","name":"ach","achievementId":"gf_ach","store":"all"})");
    // Makes the achievement row saved just above known to the models that listen for this table.
    sync.syncConfigsSignal->Dispatch(data::SyncNames{"achievement_config"});
    // On Android the google row comes first, so the score is expected under id A.
    eng::App::SetPlatform("Android");
    // Clears the list and makes the same five calls each time, so the two ages can be compared
    // directly. The last name has no row in the table.
    const auto report = [&] {
        platform->calls.clear();
        service->SetLeaderboardScoreByName("score", 7);
        service->SetAchievementProgressByName("ach", 100);
        service->ShowLeaderboard();
        service->ShowAchievements();
        service->SetLeaderboardScoreByName("unknown", 1);
        return platform->calls;
    };
    // 12 is the highest age that is still refused and 13 the first that is allowed, so the two
    // runs sit on either side of the limit.
    record->values[online::QuibGcGpgsService::ageGateAgeKey] = 12;
    EXPECT_TRUE(report().empty());
    record->values[online::QuibGcGpgsService::ageGateAgeKey] = 13;
    // Four entries for five calls: the unknown name leads to a log line and not to a report with
    // an empty id.
    EXPECT_EQ(report(), (std::vector<std::string>{"SetPlayerScore A 7", "ReportProgress gf_ach 100",
                                                  "ShowLeaderboard", "ShowAchievements"}));
    EXPECT_TRUE(console.Contains("no leaderboard row for unknown, score not sent"));
}

TEST_F(GamesServiceTest, TheFirstRowOfTheRunningStoreOrAllGivesTheLeaderboardId) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        const char* platformName;
        const char* id;
    };
    // The rows are searched in table order, and the first one with the name and either the running
    // store or "all" wins. On an Apple device the google row is passed over and B is found. With
    // "all" in front, Android gets B too, although its own row follows. No match gives an empty
    // id.
    for (const Case& c :
         {Case{"google first, Android",
               {{"score", "A", "google"}, {"score", "B", "all"}},
               "Android",
               "A"},
          Case{"google first, Apple",
               {{"score", "A", "google"}, {"score", "B", "all"}},
               "IPhonePlayer",
               "B"},
          Case{"all first, Android",
               {{"score", "B", "all"}, {"score", "A", "google"}},
               "Android",
               "B"},
          Case{"no such name", {{"other", "A", "all"}, {"other", "B", "all"}}, "Android", ""}}) {
        // Each case overwrites r1 and r2 and announces the change, so the model must answer from
        // the new rows.
        Rows(c.rows);
        eng::App::SetPlatform(c.platformName);
        EXPECT_EQ(service->leaderboardConfigModel->GetLeaderboardId("score"), c.id) << c.what;
    }
}

TEST_F(GamesServiceTest, TheScreenButtonsOpenSignInOrSayThereIsNoConnection) {
    auto network = std::make_shared<online::NetworkCheck>();
    network->Init(kernel::RoutineFactory::Instance());
    // The check runs in the background, so the test waits for it to report a connection before the
    // first click.
    ASSERT_TRUE(RunUntil([&] { return network->HasInternetConnection(); }));
    int opened = 0;
    online::LeaderboardButtonView leaderboard;
    // The views are built by hand here, so their signals and services have to be set before
    // OnClick.
    leaderboard.requestShowLeaderboardSignal =
        std::make_shared<online::RequestShowLeaderboardSignal>();
    leaderboard.requestShowLeaderboardSignal->AddListener([&] { ++opened; });
    economy::AchievementsButtonView achievements;
    achievements.requestShowAchievementsSignal =
        std::make_shared<kernel::RequestShowAchievementsSignal>();
    achievements.requestShowAchievementsSignal->AddListener([&] { ++opened; });

    // Pairs the shared base of a button, through which the services are set, with a click on the
    // concrete view, so both buttons go through the same cases.
    struct Button {
        const char* name;
        presentation::GamesServiceButtonView& view;
        std::function<void()> click;
    };
    for (const Button& b :
         {Button{"leaderboard", leaderboard, [&] { leaderboard.OnClick(); }},
          Button{"achievements", achievements, [&] { achievements.OnClick(); }}}) {
        b.view.socialService = platform;
        b.view.networkCheck = network;
        b.view.gamesService = service;
        struct Case {
            const char* what;
            bool signedIn;
            int32_t age;
            int opened;
            std::vector<std::string> calls;
        };
        // Signed in, the click sends the signal and leaves the platform alone. Signed out at 13,
        // it starts a sign-in and opens nothing yet. At 8 it does neither.
        for (const Case& c : {Case{"signed in", true, 13, 1, {}},
                              Case{"signed out", false, 13, 0, {"Authenticate"}},
                              Case{"a child", false, 8, 0, {}}}) {
            // Counter and call list start afresh for each case, since both buttons share them.
            opened = 0;
            platform->calls.clear();
            platform->signedIn = c.signedIn;
            record->values[online::QuibGcGpgsService::ageGateAgeKey] = c.age;
            b.click();
            EXPECT_EQ(opened, c.opened) << b.name << ", " << c.what;
            EXPECT_EQ(platform->calls, c.calls) << b.name << ", " << c.what;
        }
    }
    EXPECT_TRUE(console.Contains("AchievementsButton.OnClick"));

    PingDown();
    // The loss of the connection is noticed only at a later check, so the clicks have to wait for
    // it.
    ASSERT_TRUE(RunUntil([&] { return !network->HasInternetConnection(); }));
    platform->calls.clear();
    platform->signedIn = true;
    opened = 0;
    leaderboard.OnClick();
    achievements.OnClick();
    EXPECT_EQ(opened, 0) << "offline: nothing opens";
    EXPECT_TRUE(platform->calls.empty());
}

}  // namespace
}  // namespace onlinetest
