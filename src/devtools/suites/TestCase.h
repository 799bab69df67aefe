#pragma once
// One on-device check of the harness: the text of its row's button, its details, the
// preconditions checked at each press and the action, which reports through a callback at once,
// later, more than once or never.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace devtools {

enum class TestCaseResultCode : int32_t {
    Success = 0,
    Failure = 1,
    CannotArrange = 2,
    Inconclusive = 3,
};

struct TestCaseResult {
    TestCaseResultCode Result = TestCaseResultCode::Inconclusive;
    std::string Details;  // may be empty: then the row keeps its text

    [[nodiscard]] static TestCaseResult Create(TestCaseResultCode code, std::string details) {
        return {code, std::move(details)};
    }
    [[nodiscard]] static TestCaseResult CreateFromCondition(bool success,
                                                            std::string successDetails,
                                                            std::string failureDetails) {
        return success ? Create(TestCaseResultCode::Success, std::move(successDetails))
                       : Create(TestCaseResultCode::Failure, std::move(failureDetails));
    }
};

using TestResultCallback = std::function<void(const TestCaseResult&)>;
using TestAction = std::function<void(TestResultCallback)>;

struct TestPrecondition {
    std::function<bool()> preCondition;  // true: met
    std::string notMetDetails;

    [[nodiscard]] static TestPrecondition Create(std::function<bool()> function, std::string text) {
        return {std::move(function), std::move(text)};
    }
};

class TestCase {
public:
    TestAction Test;
    std::string Description;
    std::string Details;
    std::vector<TestPrecondition> preconditions;
};

}  // namespace devtools
