#pragma once
// Tests lists of restrictions (minimums the player must hold) against the player's states and
// announces those not met. Every restriction is tested; one of an unknown kind fails closed, with
// a warning.
#include <memory>
#include <vector>

#include "economy/EconomySignals.h"
#include "economy/models/CurrencyStateModel.h"
#include "economy/models/InventoryStateModel.h"
#include "economy/models/ProgressStateModel.h"

namespace economy {

class RestrictionVerifier {
public:
    template <class I>
    void Inject(I& in) {
        in(currencyStateModel_);
        in(inventoryStateModel_);
        in(progressStateModel_);
        in(restrictionsNotMetSignal_);
    }

    // True when every restriction is met (an empty list is); otherwise sends
    // RestrictionsNotMetSignal with the failed ones, in order, and answers false.
    bool VerifyRestrictions(const std::vector<GameElementData>& restrictions);

private:
    bool Verify(const GameElementData& restriction) const;

    std::shared_ptr<CurrencyStateModel> currencyStateModel_;
    std::shared_ptr<InventoryStateModel> inventoryStateModel_;
    std::shared_ptr<ProgressStateModel> progressStateModel_;
    std::shared_ptr<RestrictionsNotMetSignal> restrictionsNotMetSignal_;
};

}  // namespace economy
