#pragma once
// The currencies the player holds (state "currencyState"); the only writer of that state. Every
// change saves the whole record and answers whether the row was written. A negative amount is
// refused before any signal ("Value cannot be negative"), so no currency is ever lowered by a
// raise or raised by a lowering. A synced record that does not read or holds a negative amount
// is refused and the held one stays.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/models/StateModel.h"
#include "economy/EconomySignals.h"
#include "economy/records/CurrencyStateData.h"

namespace economy {

class CurrencyStateModel : public data::StateModel<CurrencyStateData> {
public:
    CurrencyStateModel() : StateModel("CurrencyStateModel") {}

    template <class I>
    void Inject(I& in) {
        StateModel::Inject(in);
        in(increasingSignal_);
        in(decreasingSignal_);
        in(updateSignal_);
        in(insufficientSignal_);
    }

    std::optional<GameElementData> GetCurrency(CurrenciesType currency) const;
    int32_t GetCurrencyAmount(CurrenciesType currency) const;
    // The amount held under the key; 0 when it is not held.
    int32_t GetCurrencyAmount(const std::string& key) const;
    // The first entry with the key (type ignored), or -1.
    int GetIndex(const std::string& key) const;

    // Raises the entry of the amount's key and type, or adds it; the signals go before and after.
    bool IncreaseCurrency(const GameElementData& amount);
    bool IncreaseCurrency(CurrenciesType currency, int32_t value);
    // Each amount with its signals and save, then one more save.
    bool IncreaseCurrency(const std::vector<GameElementData>& amounts);

    // Lowers when sufficient; saves in every case but a refused negative amount.
    bool DecreaseCurrency(const GameElementData& amount);
    bool DecreaseCurrency(CurrenciesType currency, int32_t value);
    // Each amount tested and lowered on its own, then one more save: test the list first when it
    // must be taken whole.
    bool DecreaseCurrency(const std::vector<GameElementData>& amounts);

    // Whether the amount is held; a key not held at all sends InsufficientCurrencySignal.
    bool SufficientCurrency(const GameElementData& amount);
    bool SufficientCurrency(CurrenciesType currency, int32_t value);
    // The amounts summed per key (a key named twice must be held twice), tested in order up to
    // the first that is not held.
    bool SufficientCurrency(const std::vector<GameElementData>& amounts);

    // Whether the amount held under the restriction's key reaches its value.
    bool VerifyRestriction(const GameElementData& restriction) const;

protected:
    bool ValidateInit() override;
    std::string RefuseLoaded(const CurrencyStateData* loaded) const override;

private:
    std::shared_ptr<CurrencyIncreasingSignal> increasingSignal_;
    std::shared_ptr<CurrencyDecreasingSignal> decreasingSignal_;
    std::shared_ptr<UpdateCurrencySignal> updateSignal_;
    std::shared_ptr<InsufficientCurrencySignal> insufficientSignal_;
    bool initialised_ = false;
};

// Logs the refusal of a negative amount; true when the value is negative.
bool RefuseNegative(int32_t value);

}  // namespace economy
