#pragma once
// Live events: the player's name for the leaderboards, registering to the running event, its
// top list and the player's neighbours, and a score. The preconditions are asked at each press,
// so an event's id is read only once one is known to be there.
#include <memory>

#include "devtools/suites/TestSuite.h"
#include "economy/events/EventSystemService.h"
#include "economy/events/EventTypes.h"
#include "online/network/NetworkCheck.h"
#include "online/social/SocialStateModel.h"

namespace devtools {

class EventsTestSuite : public TestSuite {
public:
    std::shared_ptr<economy::EventSystemService> eventSystemService;
    std::shared_ptr<online::SocialStateModel> socialStateModel;
    std::shared_ptr<online::NetworkCheck> networkCheck;

    template <class I>
    void Inject(I& in) {
        TestSuite::Inject(in);
        in(eventSystemService);
        in(socialStateModel);
        in(networkCheck);
    }
    std::string Name() const override { return "EventsTestSuite"; }

    void TestSetPlayerNameForEvent(const TestResultCallback& callback);
    void TestRegisterToEvent(const TestResultCallback& callback);
    void TestGetTopLeaderboard(const TestResultCallback& callback);
    void TestGetNeighborsLeaderboard(const TestResultCallback& callback);
    void TestUpdateEventScore(const TestResultCallback& callback);

    // "<title>\nPlayer Rank:<rank>\nLeaderboard data:[<entry>,<entry>]"
    [[nodiscard]] static std::string LeaderboardText(const std::string& title,
                                                     const economy::EventLeaderboardData& data);

protected:
    void Init() override;

private:
    std::string CurrentEventId();
    void ReportLeaderboard(ioc::Promise<economy::EventLeaderboardData> promise,
                           const std::string& title, const TestResultCallback& callback);
};

}  // namespace devtools
