/*
 * Sends a restriction to the currency, inventory or progress model according to its type, and
 * gathers the refused ones into a single signal.
 */
#include "economy/restrictions/RestrictionVerifier.h"

namespace economy {

bool RestrictionVerifier::VerifyRestrictions(const std::vector<GameElementData>& restrictions) {
    std::vector<GameElementData> failures;
    // There is no early exit: if the first and third of three restrictions fail, one signal
    // carries both, in that order.
    for (const GameElementData& restriction : restrictions) {
        if (!Verify(restriction)) failures.push_back(restriction);
    }
    if (failures.empty()) return true;
    restrictionsNotMetSignal_->Dispatch(failures);
    return false;
}

bool RestrictionVerifier::Verify(const GameElementData& restriction) const {
    switch (restriction.type) {
        case GameElementType::Currency:
            return currencyStateModel_->VerifyRestriction(restriction);
        case GameElementType::Item:
            return inventoryStateModel_->VerifyRestriction(restriction);
        case GameElementType::State:
            return progressStateModel_->VerifyRestriction(restriction);
    }
    // A type this verifier has no test for restricts nothing.
    return true;
}

}  // namespace economy
