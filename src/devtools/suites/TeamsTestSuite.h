#pragma once
// Teams: the player's country as the game server places it, and the teams whose names begin
// with "I" (written to the log; the row is left as it is).
#include <memory>

#include "devtools/suites/TestSuite.h"
#include "online/teams/ITeamSyncService.h"
#include "online/teams/RegionalService.h"

namespace devtools {

class TeamsTestSuite : public TestSuite {
public:
    std::shared_ptr<online::RegionalService> regionalService;
    std::shared_ptr<online::ITeamSyncService> teamSyncService;

    template <class I>
    void Inject(I& in) {
        TestSuite::Inject(in);
        in(regionalService);
        in(teamSyncService);
    }
    std::string Name() const override { return "TeamsTestSuite"; }

    void TestGetCountryName(const TestResultCallback& callback);
    void TestGetTeamsByName(const TestResultCallback& callback);

protected:
    void Init() override;
};

}  // namespace devtools
