#pragma once
// Two fixed cases that show the harness itself at work: one green, one red.
#include <memory>

#include "devtools/suites/TestSuite.h"
#include "online/requests/RequestsManager.h"

namespace devtools {

class RequestsTestSuite : public TestSuite {
public:
    std::shared_ptr<online::RequestsManager> requestsManager;  // no case uses it yet

    template <class I>
    void Inject(I& in) {
        TestSuite::Inject(in);
        in(requestsManager);
    }
    std::string Name() const override { return "RequestsTestSuite"; }

    void TestSendRequest(const TestResultCallback& callback);
    void TestFailingRequest(const TestResultCallback& callback);

protected:
    void Init() override;
};

}  // namespace devtools
