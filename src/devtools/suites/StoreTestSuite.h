/*
 * Declares a suite with a single case and the one service it needs, which injection must supply
 * before the case is run.
 */
#pragma once
// The in-game-currency store: whether anything can be bought now.
#include <memory>

#include "devtools/suites/TestSuite.h"
#include "economy/store/IStoreManager.h"

namespace devtools {

class StoreTestSuite : public TestSuite {
public:
    std::shared_ptr<economy::IStoreManager> storeManager;

    template <class I>
    void Inject(I& in) {
        // The base takes its injector and logger here; without this call, AddTest and Log would
        // use their fallbacks.
        TestSuite::Inject(in);
        in(storeManager);
    }
    std::string Name() const override { return "StoreTestSuite"; }

    void TestAnyItemAvailableToBuy(const TestResultCallback& callback);

protected:
    void Init() override;
};

}  // namespace devtools
