/*
 * Gives the harness two cases with known outcomes; each writes a log line and then calls back
 * before returning, so no service can affect the result.
 */
#include "devtools/suites/RequestsTestSuite.h"

namespace devtools {

void RequestsTestSuite::Init() {
    // Description and details are empty, and no preconditions are passed, so neither row is ever
    // held back.
    AddTest([this](TestResultCallback cb) { TestSendRequest(cb); }, "", "");
    AddTest([this](TestResultCallback cb) { TestFailingRequest(cb); }, "", "");
}

void RequestsTestSuite::TestSendRequest(const TestResultCallback& callback) {
    Log("Dummy test");
    callback(TestCaseResult::Create(TestCaseResultCode::Success, "Success!"));
}

void RequestsTestSuite::TestFailingRequest(const TestResultCallback& callback) {
    Log("Dummy failing test");
    callback(TestCaseResult::Create(TestCaseResultCode::Failure, "Failed"));
}

}  // namespace devtools
