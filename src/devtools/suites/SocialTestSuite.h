#pragma once
// The platform games service: connecting, the leaderboard and the achievements screens. Each
// only opens a native screen, so the person holding the device judges it. Whether the network was
// up is taken when the suite is built.
#include <memory>

#include "devtools/suites/TestSuite.h"
#include "kernel/interfaces/ISocialServices.h"
#include "online/network/NetworkCheck.h"

namespace devtools {

class SocialTestSuite : public TestSuite {
public:
    std::shared_ptr<kernel::ISocialService> socialService;
    std::shared_ptr<online::NetworkCheck> networkCheck;

    template <class I>
    void Inject(I& in) {
        TestSuite::Inject(in);
        in(socialService);
        in(networkCheck);
    }
    std::string Name() const override { return "SocialTestSuite"; }

    void TestConnectToSocial(const TestResultCallback& callback);
    void TestShowLeaderboard(const TestResultCallback& callback);
    void TestShowAchievements(const TestResultCallback& callback);

protected:
    void Init() override;
};

}  // namespace devtools
