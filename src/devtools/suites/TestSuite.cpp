/*
 * Builds the case list and supplies the helpers the suites share. The overloads of AddTest feed
 * one another: a flag becomes a precondition, the parts become a TestCase, and the finished case
 * is appended, so rows keep the order of the calls.
 */
#include "devtools/suites/TestSuite.h"

#include "platform/ioc/Promise.h"

namespace devtools {

void TestSuite::AddTest(TestAction action, std::string description, std::string details,
                        bool isPreconditionMet, std::string preconditionDescription) {
    // The lambda holds a copy of the flag, so a false given here stays false at every press.
    AddTest(std::move(action), std::move(description), std::move(details),
            {TestPrecondition::Create([isPreconditionMet] { return isPreconditionMet; },
                                      std::move(preconditionDescription))});
}

void TestSuite::AddTest(TestAction action, std::string description, std::string details,
                        std::vector<TestPrecondition> preconditions) {
    // Without an injector the case is made directly, so a suite can also be filled outside the
    // container.
    auto testCase = injector ? injector->GetShared<TestCase>() : std::make_shared<TestCase>();
    testCase->Test = std::move(action);
    testCase->Description = std::move(description);
    testCase->Details = std::move(details);
    testCase->preconditions = std::move(preconditions);
    AddTest(std::move(testCase));
}

void TestSuite::AddTest(std::shared_ptr<TestCase> testCase) {
    // A null case is dropped, so this path never puts an empty pointer in the list.
    if (testCase) tests.push_back(std::move(testCase));
}

void TestSuite::Log(const std::string& message) const {
    if (logger) {
        logger->Log(Name(), message);
    } else {
        eng::Console::Log(Name() + ": " + message);
    }
}

std::function<void(std::exception_ptr)> TestSuite::FailOnRejection(TestResultCallback callback) {
    // The handler owns its copy of the callback and uses nothing of the suite, so it can run after
    // the suite is gone.
    return [callback = std::move(callback)](std::exception_ptr error) {
        callback(TestCaseResult::Create(TestCaseResultCode::Failure, ioc::Describe(error)));
    };
}

}  // namespace devtools
