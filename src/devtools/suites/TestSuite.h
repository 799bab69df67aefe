#pragma once
// Base of the on-device suites: a named list of cases, filled by the suite's Init right after the
// injection container has given it its services. Cases come from the injector, a new one for
// every request.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/suites/TestCase.h"
#include "engine/Logger.h"
#include "platform/ioc/InjectionBinder.h"

namespace devtools {

class TestSuite {
public:
    virtual ~TestSuite() = default;

    ioc::InjectionBinder* injector = nullptr;
    std::shared_ptr<eng::Logger> logger;
    std::vector<std::shared_ptr<TestCase>> tests;

    template <class I>
    void Inject(I& in) {
        in(injector);
        in(logger);
    }
    void PostConstruct() { Init(); }

    // One precondition whose answer is the flag as it is now: it does not change for the life
    // of the suite.
    void AddTest(TestAction action, std::string description, std::string details,
                 bool isPreconditionMet, std::string preconditionDescription);
    void AddTest(TestAction action, std::string description, std::string details,
                 std::vector<TestPrecondition> preconditions = {});
    void AddTest(std::shared_ptr<TestCase> testCase);

    // For log lines.
    [[nodiscard]] virtual std::string Name() const { return "TestSuite"; }

protected:
    // Adds the suite's cases.
    virtual void Init() {}
    void Log(const std::string& message) const;
    // The rejection handler of a service's promise: a Failure with the error's text.
    [[nodiscard]] static std::function<void(std::exception_ptr)> FailOnRejection(
        TestResultCallback callback);
};

}  // namespace devtools
