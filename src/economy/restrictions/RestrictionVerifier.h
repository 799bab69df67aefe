#pragma once
// Tests lists of restrictions (minimums the player must hold) against the player's states and
// announces those not met. Every restriction is tested. A kind it cannot test fails closed, with
// a warning: progress ("State") restrictions until a progress model is bound, and unknown kinds.
#include <memory>
#include <vector>

#include "economy/EconomySignals.h"
#include "economy/models/CurrencyStateModel.h"
#include "economy/models/InventoryStateModel.h"

namespace economy {

class RestrictionVerifier {
public:
    template <class I>
    void Inject(I& in) {
        in(currencyStateModel_);
        in(inventoryStateModel_);
        in(restrictionsNotMetSignal_);
    }

    // True when every restriction is met (an empty list is); otherwise sends
    // RestrictionsNotMetSignal with the failed ones, in order, and answers false.
    bool VerifyRestrictions(const std::vector<GameElementData>& restrictions);

private:
    bool Verify(const GameElementData& restriction) const;

    std::shared_ptr<CurrencyStateModel> currencyStateModel_;
    std::shared_ptr<InventoryStateModel> inventoryStateModel_;
    std::shared_ptr<RestrictionsNotMetSignal> restrictionsNotMetSignal_;
};

}  // namespace economy
