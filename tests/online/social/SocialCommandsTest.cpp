// The relay of the platform sign-in and the commands of the social signals, with a recorded
// social sync in place of the real one.
#include <gtest/gtest.h>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/App.h"
#include "kernel/services/null/NullSocialServices.h"
#include "online/social/HandleSocialServerVerificationCompleteCommand.h"
#include "online/social/SocialFixture.h"
#include "online/social/SocialServiceEvents.h"

namespace onlinetest {
namespace {

using online::SocialNetwork;

// A games service whose sign-in the test decides.
class StandInGamesService : public kernel::NullSocialProvider {
public:
    bool IsAuthenticated() const override { return signedIn; }
    // The id is the same whether or not the player is signed in, which is why a failed sign-in is
    // relayed as false together with "pg-1".
    std::string SocialId() const override { return "pg-1"; }
    // The flag is set before the event is raised, so a handler that asks IsAuthenticated during
    // the call sees the new result.
    void SignIn(bool success) {
        signedIn = success;
        onAuthenticateEvent.Raise(success);
    }
    bool signedIn = false;
};

// Keeps the data of each connect so that tests can count and inspect them. The other calls are
// accepted and leave no trace.
class RecordedSync : public online::ISocialSync {
public:
    void ConnectToNetwork(online::SocialConnectData data) override { connects.push_back(data); }
    void SwitchUser(const std::string&) override {}
    void RefreshRelationships() override {}
    void RefreshRelationsScores(const std::string&) override {}
    std::vector<online::SocialConnectData> connects;
};

class SocialCommandsTest : public SocialFixture {
protected:
    SocialCommandsTest() {
        auto& in = context->Injection();
        in.Bind<kernel::ISocialService>().ToValue(static_cast<kernel::ISocialService*>(&games));
        in.Bind<kernel::ISocialNetworkService>().ToValue(
            static_cast<kernel::ISocialNetworkService*>(&network));
        in.Bind<online::ISocialSync>().ToValue(static_cast<online::ISocialSync*>(&recorded));
    }
    // The platform name is global to the process. `platform_` took its value when the fixture was
    // made, before a test could change it, and it is put back here even if the test failed.
    ~SocialCommandsTest() override { eng::App::SetPlatform(platform_); }
    template <class S, class... A>
    void Send(A... payload) {
        // The signal is taken from the container, so the dispatch reaches the commands bound to
        // that same instance.
        context->Injection().GetInstance<S>()->Dispatch(payload...);
    }

    StandInGamesService games;
    kernel::NullSocialNetworkProvider network;
    RecordedSync recorded;

private:
    std::string platform_ = eng::App::Platform();
};

TEST_F(SocialCommandsTest, TheSignInResultIsRelayedOncePerRun) {
    std::vector<std::pair<bool, std::string>> relayed;
    auto signal = std::make_shared<online::SocialServiceAuthenticateSignal>();
    signal->AddListener([&](bool ok, const std::string& id) { relayed.emplace_back(ok, id); });
    struct Case {
        const char* what;
        bool signedInAtStart;
        std::vector<bool> laterSignIns;
        std::vector<std::pair<bool, std::string>> expected;
    };
    // Each pass makes a new SocialServiceEvents, which stands for one run. If the player is signed
    // in already, Init relays at once and the later sign-in is ignored. If not, the first result
    // counts even when it is a failure: {false, true} relays false and the success after it is
    // dropped.
    for (const Case& c :
         {Case{"signed in already: at once", true, {true}, {{true, "pg-1"}}},
          Case{"signed in later: the first result only", false, {true, true}, {{true, "pg-1"}}},
          Case{"a failed sign-in is the one result", false, {false, true}, {{false, "pg-1"}}}}) {
        relayed.clear();
        // Must be set before Init, which looks at the state to decide between relaying now and
        // waiting for the event.
        games.signedIn = c.signedInAtStart;
        online::SocialServiceEvents events;
        events.authenticateSignal = signal;
        // An aliasing shared_ptr with an empty owner: it points to `games` but will not delete it,
        // as the fixture owns that member.
        events.socialService =
            std::shared_ptr<kernel::ISocialService>(std::shared_ptr<void>(), &games);
        events.Init();
        for (bool result : c.laterSignIns) games.SignIn(result);
        EXPECT_EQ(relayed, c.expected) << c.what;
    }
}

TEST_F(SocialCommandsTest, APlatformSignInConnectsItsSocialIdAsThePlatformsNetwork) {
    struct Case {
        const char* what;
        const char* platform;
        bool signedIn;
        std::vector<SocialNetwork> expected;
    };
    // The signal says true in all three cases. In the last one the service itself is no longer
    // signed in, and nothing is connected, so the command goes by the service and not by the
    // payload alone. The first two differ in the platform name, which selects the network.
    for (const Case& c :
         {Case{"Android: Google Play", "Android", true, {SocialNetwork::PlayServices}},
          Case{"elsewhere: Game Center", "IPhonePlayer", true, {SocialNetwork::GameCenter}},
          Case{"not signed in when asked again: nothing", "Android", false, {}}}) {
        recorded.connects.clear();
        eng::App::SetPlatform(c.platform);
        games.signedIn = c.signedIn;
        Send<online::SocialServiceAuthenticateSignal>(true, std::string("pg-1"));
        std::vector<SocialNetwork> networks;
        for (const auto& data : recorded.connects) {
            networks.push_back(data.network);
            EXPECT_EQ(data.userId, "pg-1") << c.what;
            // A platform sign-in is not counted as the player's own action, unlike the social
            // network login in the next test.
            EXPECT_FALSE(data.initiatedByUser) << c.what;
        }
        EXPECT_EQ(networks, c.expected) << c.what;
    }
}

TEST_F(SocialCommandsTest, ASocialNetworkLoginClearsTheWaitAndConnectsOnlyWhenLoggedIn) {
    network.userId = "fb-9";
    network.userToken = "fb-token";
    network.email = "ann@example.org";
    network.userName = "Ann";
    network.photoUrl = "http://127.0.0.1/ann.png";
    struct Case {
        const char* what;
        bool loggedIn;
        std::size_t connects;
    };
    for (const Case& c : {Case{"not logged in", false, 0}, Case{"logged in", true, 1}}) {
        recorded.connects.clear();
        // The flag is raised anew for each case, because it must be cleared after a failed login
        // just as after a successful one; otherwise the wait would go on.
        online::SocialStateModel::SetWaitingForSocialLogin(true);
        Send<online::SocialNetworkLoginCompletedSignal>(c.loggedIn, std::string());
        EXPECT_FALSE(online::SocialStateModel::WaitingForSocialLogin()) << c.what;
        ASSERT_EQ(recorded.connects.size(), c.connects) << c.what;
    }
    // This reads the connect left by the last pass. The list is cleared at the start of each pass,
    // so the logged-in case has to stay last or there is no element 0.
    const auto& data = recorded.connects[0];
    EXPECT_EQ(data.network, SocialNetwork::Facebook);
    EXPECT_TRUE(data.initiatedByUser);
    EXPECT_EQ(data.userId, "fb-9");
    EXPECT_EQ(data.userToken, "fb-token");
    EXPECT_EQ(data.email, "ann@example.org");
    EXPECT_EQ(data.userName, "Ann");
    EXPECT_EQ(data.photoUrl, "http://127.0.0.1/ann.png");
}

TEST_F(SocialCommandsTest, TheEmailFromTheNetworkIsSavedButNeverLogged) {
    Send<online::SocialNetworkUserEmailReadySignal>(std::string("ann@example.org"));
    EXPECT_EQ(socialState->GetEmail(), "ann@example.org");
    // Reads the row straight from the database, since the getter above could be answered from
    // memory without anything having been saved.
    EXPECT_NE(
        Query("SELECT state_data FROM state WHERE state_id='socialState'").find("ann@example.org"),
        std::string::npos);
    // Loading again brings the stored address back through the model, so the check of the log
    // covers reading as well as saving.
    socialState->Load();
    EXPECT_FALSE(console.Contains("ann@example.org"));
}

TEST_F(SocialCommandsTest, ThePictureMustBeAnImageAndASyncedOneIsAnnounced) {
    std::vector<std::string> ready;
    context->Injection().GetInstance<online::SocialImageReadySignal>()->AddListener(
        [&](const std::string& url) { ready.push_back(url); });
    // The type is checked before anything is kept: a String asset is refused with a log line and
    // the profile still has no picture.
    EXPECT_FALSE(socialState->SetProfileImage({"", kernel::AssetType::String, "x"}));
    EXPECT_TRUE(console.Contains("ProfileImage needs to be of type Image."));
    EXPECT_FALSE(socialState->HasProfileImage());
    EXPECT_TRUE(socialState->SetProfileImage({"", kernel::AssetType::Image, "http://127.0.0.1/a"}));
    EXPECT_TRUE(ready.empty());  // a local change is not a sync
    // This goes through the sync signal, unlike the local change above, and so it is the one that
    // announces its address.
    StoreSocialState(R"({"profileImage":{"id":"","assetType":0,"value":"http://127.0.0.1/b"}})");
    EXPECT_EQ(ready, std::vector<std::string>{"http://127.0.0.1/b"});
}

TEST_F(SocialCommandsTest, NetworkNamesForTheVerificationDialog) {
    struct Case {
        SocialNetwork network;
        const char* name;
    };
    // The names are compared exactly, including the lower-case "facebook". The value 9 has no name
    // of its own and gets the same text as NoNetwork, so the dialog has something to show for an
    // unknown network too.
    for (const Case& c :
         {Case{SocialNetwork::NoNetwork, "No Network"}, Case{SocialNetwork::Facebook, "facebook"},
          Case{SocialNetwork::GameCenter, "Game Center"},
          Case{SocialNetwork::PlayServices, "Google Play"},
          Case{static_cast<SocialNetwork>(9), "No Network"}}) {
        EXPECT_EQ(
            online::HandleSocialServerVerificationCompleteCommand::GetSocialNetworkName(c.network),
            c.name);
    }
}

}  // namespace
}  // namespace onlinetest
