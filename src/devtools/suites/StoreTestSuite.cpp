/*
 * Asks the store one yes-or-no question and shows the answer as text, without judging it.
 */
#include "devtools/suites/StoreTestSuite.h"

namespace devtools {

void StoreTestSuite::Init() {
    AddTest([this](TestResultCallback cb) { TestAnyItemAvailableToBuy(cb); },
            "Any Item Available To Buy", "Returns True/False");
}

void StoreTestSuite::TestAnyItemAvailableToBuy(const TestResultCallback& callback) {
    const bool any = storeManager->AnyItemAvailableToBuy(economy::CurrencyType::AutoDetect);
    // Inconclusive either way, because both answers can be right, depending on the player's state.
    callback(TestCaseResult::Create(TestCaseResultCode::Inconclusive, any ? "True" : "False"));
}

}  // namespace devtools
