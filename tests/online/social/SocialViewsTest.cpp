// The social network's views: the login button's look after a login and its click, the map
// view without a photo display, the share button with and without a connection, and the
// not-connected panel's fit and close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Screen.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "kernel/services/null/NullSocialServices.h"
#include "online/social/FacebookLoginButtonView.h"
#include "online/social/IMapImagesDisplayer.h"
#include "online/social/ShareButtonView.h"
#include "online/social/SocialMapView.h"
#include "online/social/SocialNotConnectedCanvas.h"

namespace onlinetest {
namespace {

// Login is counted and changes nothing else, so the tests set isLoggedIn and userId themselves to
// play the state after a login.
class Network : public kernel::NullSocialNetworkProvider {
public:
    void Login() override { ++logins; }
    int logins = 0;
};

// The tests flip online to play a lost connection. The popup is counted rather than shown.
class Connection : public kernel::INetworkStatus {
public:
    bool HasInternetConnection() override { return online; }
    void ShowNoConnectionPopup() override { ++noConnectionPopups; }
    void ShowNoSocialServicePopup() override {}
    bool online = true;
    int noConnectionPopups = 0;
};

// Keeps each share as one string with bars between the four texts, so a single comparison covers
// all of them and their order. Four empty texts give "|||".
class Share : public kernel::IShareService {
public:
    void Init() override {}
    void ShareWithImage(const std::string& subject, const std::string& body,
                        const std::string& storeUrl, const std::string& headline) override {
        shared.push_back(subject + "|" + body + "|" + storeUrl + "|" + headline);
    }
    std::vector<std::string> shared;
};

// Makes OnRegister callable from a test, which can then set the view's fields first and choose the
// moment of registration.
struct LoginButton : online::FacebookLoginButtonView {
    using FacebookLoginButtonView::OnRegister;
};

// Opens the three lifecycle steps so that the test can run them in order and look at the log after
// each.
struct MapView : online::SocialMapView {
    using SocialMapView::AddListeners;
    using SocialMapView::OnRegister;
    using SocialMapView::RemoveListeners;
};

class Progress : public online::ISyncService {
public:
    void SyncData() override {}
    int32_t GetMaxProgress() override { return 3; }
    void ReportMaxProgress(int32_t) override {}
    void GetServerTime() override {}
};

// A component and a photo display in one class, because the map view looks for the display among
// the behaviours on its own scene object.
class Photos : public eng::Behaviour, public online::IMapImagesDisplayer {
public:
    void DisplayImageForLevel(int32_t level, std::shared_ptr<eng::Texture2D>) override {
        levels.push_back(level);
    }
    std::vector<int32_t> levels;
};

// Members are built in this order and destroyed in reverse, so the console capture is in place
// before the engine starts and outlives it.
class SocialViews : public ::testing::Test {
protected:
    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
    std::shared_ptr<Network> network = std::make_shared<Network>();
};

// Hiding wins over disabling. With both flags set the object becomes inactive, but its button
// stays interactable; the button is switched off only when hiding is not asked for.
TEST_F(SocialViews, AfterALoginTheButtonHidesOrElseStopsAnsweringWhenAsked) {
    struct Case {
        const char* what;
        bool hide;
        bool disable;
        bool active;
        bool interactable;
    };
    const Case cases[] = {
        {"hide", true, true, false, true},
        {"disable", false, true, true, false},
        {"neither", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::SceneObject* object = eng::SceneObject::Create(c.what);
        auto* button = object->AddComponent<eng::Button>();
        auto* view = object->AddComponent<LoginButton>();
        view->HideAfterLogin = c.hide;
        view->DisableAfterLogin = c.disable;
        // The flags are set before this call, and registering alone must not touch the object. The
        // look changes with OnLogin.
        view->OnRegister();
        EXPECT_TRUE(object->ActiveSelf()) << "before a login it stays as it is";
        view->OnLogin(online::SocialNetwork::Facebook);
        EXPECT_EQ(object->ActiveSelf(), c.active);
        EXPECT_EQ(button->interactable, c.interactable);
    }
}

// Three clicks, with 1, 2 and 2 logins counted after them. Being logged in is not enough to skip a
// login: the network's user id must also be the one in the social state.
TEST_F(SocialViews, TheLoginButtonLogsInUnlessTheStoredAccountIsTheNetworks) {
    LoginButton view;
    view.socialNetwork = network;
    view.socialStateModel = std::make_shared<online::SocialStateModel>();
    view.Login();  // not logged in
    EXPECT_EQ(network->logins, 1);
    network->isLoggedIn = true;
    network->userId = "fb-1";  // another account than the stored one (none)
    view.Login();
    EXPECT_EQ(network->logins, 2);
    network->userId.clear();  // the stored one
    view.Login();
    EXPECT_EQ(network->logins, 2);
    EXPECT_TRUE(console.Contains("already logged in"));
    EXPECT_TRUE(console.Contains("socialNetwork.IsLoggedIn? True, user id: "));
}

// A missing display is reported but does not stop the view. In both cases it lists the friends and
// goes on listening for updates.
TEST_F(SocialViews, TheMapViewNeedsAPhotoDisplayOnItsObjectAndFollowsFriendsUpdates) {
    struct Case {
        const char* what;
        bool display;
    };
    for (const Case& c : {Case{"without a display", false}, Case{"with one", true}}) {
        SCOPED_TRACE(c.what);
        // The counts below are exact, so the lines of the previous case have to go first.
        console.Clear();
        eng::SceneObject* object = eng::SceneObject::Create("Map");
        // The display has to be on the object before OnRegister runs, or the view would report it
        // missing.
        if (c.display) object->AddComponent<Photos>();
        auto* view = object->AddComponent<MapView>();
        // The services, models and signals are filled in by hand before the lifecycle calls that
        // use them.
        view->syncService = std::make_shared<Progress>();
        view->socialStateModel = std::make_shared<online::SocialStateModel>();
        view->relationshipStateModel = std::make_shared<online::RelationshipStateModel>();
        view->relationshipsUpdateSignal = std::make_shared<online::RelationshipsUpdateSignal>();
        view->socialImageReadySignal = std::make_shared<online::SocialImageReadySignal>();
        view->OnRegister();
        view->AddListeners();
        EXPECT_EQ(console.Contains(
                      "Cannot find a behaviour implementing the map images displayer interface"),
                  !c.display);
        EXPECT_EQ(console.Count("MapPlayerView: Getting list of friends. Friend count 0"), 1);
        view->relationshipsUpdateSignal->Dispatch();
        EXPECT_TRUE(console.Contains("MapView.OnRelationshipsUpdated triggered"));
        // The first listing came with registration and the second with the update. After
        // RemoveListeners a further dispatch must leave the count at 2.
        EXPECT_EQ(console.Count("MapPlayerView: Getting list of friends."), 2);
        view->RemoveListeners();
        view->relationshipsUpdateSignal->Dispatch();
        EXPECT_EQ(console.Count("MapPlayerView: Getting list of friends."), 2);
    }
}

// The first click is offline: one popup and nothing shared. The second is online: one share, and
// the popup count stays at 1, so a click leads to one or the other.
TEST_F(SocialViews, TheShareButtonSharesOnlyWithAConnection) {
    online::ShareButtonView view;
    auto connection = std::make_shared<Connection>();
    auto share = std::make_shared<Share>();
    view.networkCheck = connection;
    view.shareService = share;
    view.generalParameterConfigModel = std::make_shared<data::GeneralParameterConfigModel>();
    connection->online = false;
    view.OnClick();
    EXPECT_EQ(connection->noConnectionPopups, 1);
    EXPECT_TRUE(share->shared.empty());
    connection->online = true;
    view.OnClick();
    EXPECT_EQ(connection->noConnectionPopups, 1);
    EXPECT_EQ(share->shared, std::vector<std::string>{"|||"});  // no texts set: empty ones
}

TEST_F(SocialViews, TheNotConnectedPanelFitsTheMiddleOfTheScreenAndClosesItself) {
    struct Case {
        const char* what;
        int width, height;
        eng::Vector2 min, max;
    };
    // The anchors are fractions of the screen. At 1920 x 1080 they leave a panel of 1152 x 648,
    // and at 1080 x 1920 one of 864 x 768.
    const Case cases[] = {
        {"landscape: the middle 60 %", 1920, 1080, {0.2f, 0.2f}, {0.8f, 0.8f}},
        {"portrait: 80 % wide, 40 % high", 1080, 1920, {0.1f, 0.3f}, {0.9f, 0.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The size is set before the view exists, so its first frame already sees the orientation
        // under test.
        eng::Screen::SetSize(c.width, c.height);
        eng::SceneObject* canvas = eng::SceneObject::Create("SocialNotConnectedCanvas");
        eng::SceneObject* panel = eng::SceneObject::Create("Panel", canvas);
        auto* rect = panel->AddComponent<eng::UiRect>();
        // A non-zero offset to start from, so the zero checked later proves that the view cleared
        // it. A leftover offset would shift the panel away from its anchors.
        rect->SetOffsetMin({5, 5});
        auto* view = canvas->AddComponent<online::SocialNotConnectedCanvas>();
        view->mainPanelRectTransform = rect;
        engine.RunFrames(1);
        EXPECT_EQ(rect->AnchorMin(), c.min);
        EXPECT_EQ(rect->AnchorMax(), c.max);
        EXPECT_EQ(rect->OffsetMin(), (eng::Vector2{0, 0}));
        // The raw pointer says nothing once the object is gone. This reference turns false when
        // the object is destroyed, which is how the close is observed.
        const eng::Ref<eng::SceneObject> held(canvas);
        view->OnClickClose();
        engine.RunFrames(1);
        EXPECT_FALSE(held);
    }
    // The screen size is global, so it is put back for the tests that follow.
    eng::Screen::SetSize(1920, 1080);
}

}  // namespace
}  // namespace onlinetest
