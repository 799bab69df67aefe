/*
 * Queries two online services whose answers arrive through promises. The country goes back to the
 * row through the callback, while the teams go to the log, so that case's row gets no result.
 */
#include "devtools/suites/TeamsTestSuite.h"

namespace devtools {

void TeamsTestSuite::Init() {
    AddTest([this](TestResultCallback cb) { TestGetCountryName(cb); }, "Get Country", "");
    AddTest([this](TestResultCallback cb) { TestGetTeamsByName(cb); }, "Get Teams by name", "");
}

// The handlers hold the callback and the logger, never the suite, which may be gone when the
// server answers.
void TeamsTestSuite::TestGetCountryName(const TestResultCallback& callback) {
    regionalService->GetCountryName(true).Done(
        [callback](const std::string& name) {
            callback(TestCaseResult::Create(TestCaseResultCode::Success, "Country name:" + name));
        },
        FailOnRejection(callback));
}

void TeamsTestSuite::TestGetTeamsByName(const TestResultCallback&) {
    // The logger and the suite's name are copied into locals so that the handlers can capture them
    // without this.
    const std::shared_ptr<eng::Logger> log = logger;
    const std::string tag = Name();
    teamSyncService->GetTeamsByName("I").Done(
        [log, tag](const std::vector<online::TeamData>& teams) {
            // One log line per team; an empty answer writes nothing.
            for (const online::TeamData& team : teams) {
                if (log) log->Log(tag, team.ToString());
            }
        },
        [log, tag](std::exception_ptr error) {
            // A rejection is logged as a warning and not reported to the row, unlike in the
            // country case.
            if (log)
                log->Log(tag, "Get Teams by name failed: " + ioc::Describe(error),
                         eng::LogKind::Warning);
        });
}

}  // namespace devtools
