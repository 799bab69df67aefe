// Interstitial requests: the location opened without waiting, the two signals once each, and the
// requests that end at once without a handle (not ready, the null manager, no age yet).
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/Time.h"
#include "kernel/services/null/NullAdServices.h"
#include "publishing/ads/AdSignals.h"

namespace adstest {
namespace {

using kernel::ApplicationLocation;

class Interstitial : public AdsFixture {
protected:
    void Request(const ApplicationLocation* location) {
        Get<publishing::RequestInterstitialSignal>()->Dispatch(location);
    }
};

TEST_F(Interstitial, AReadyLocationOpensWithoutWaitingAndSignalsShownThenDoneOnItsClose) {
    locations->ready[ApplicationLocation::SceneTransitions] = true;
    Request(nullptr);  // the scene transitions' location
    ASSERT_EQ(locations->handles.size(), 1u);
    ScriptedHandle& handle = *locations->handles[0];
    EXPECT_EQ(handle.Location(), ApplicationLocation::SceneTransitions);
    EXPECT_TRUE(handle.opened);
    EXPECT_EQ(handle.openTimeout, -1);
    handle.Answer(true);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].success);
    EXPECT_TRUE(done.empty());
    handle.Close();
    handle.Close();  // a repeated close reaches nobody
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0].success);
    EXPECT_TRUE(Logged("OnLocationResult:True"));
}

TEST_F(Interstitial, ARequestThatCannotShowEndsAtOnceFailedWithBothSignalsAndNoHandle) {
    struct Case {
        const char* what;
        bool nullManager;
        int age;
        const char* logged;
    };
    const Case cases[] = {
        {"location not ready", false, 14, "OnLocationResult:False"},
        {"no age chosen yet", false, -1, "no ad before an age is chosen"},
        // Its handles would never answer, holding the request (and a scene switch) for ever.
        {"no location provider bound", true, 14, "OnLocationResult:False"},
    };
    for (const Case& c : cases) {
        shown.clear();
        done.clear();
        locations->handles.clear();
        locations->ready[ApplicationLocation::SceneTransitions] = c.age == -1;
        audience->age = c.age;
        if (c.nullManager) {
            (void)Injection().Unbind<kernel::ILocationManager>();
            Injection().Bind<kernel::ILocationManager>().To<kernel::NullLocations>().ToSingleton();
        }
        const int frame = eng::Time::FrameCount();
        Request(ApplicationLocation::SceneTransitions);
        EXPECT_EQ(eng::Time::FrameCount(), frame) << c.what;
        ASSERT_EQ(shown.size(), 1u) << c.what;
        ASSERT_EQ(done.size(), 1u) << c.what;
        EXPECT_FALSE(shown[0].success) << c.what;
        EXPECT_FALSE(done[0].success) << c.what;
        EXPECT_EQ(done[0].location, ApplicationLocation::SceneTransitions) << c.what;
        EXPECT_TRUE(locations->handles.empty()) << c.what;
        EXPECT_TRUE(Logged(c.logged)) << c.what;
    }
}

}  // namespace
}  // namespace adstest
