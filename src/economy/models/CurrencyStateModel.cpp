/*
 * Keeps the player's currency entries in _data and wraps each change in signals and a save. The
 * enum and list overloads for raising, lowering and testing end in the single-amount methods, so
 * the sign test and the signals sit in one place. Lowering asks SufficientCurrency first, and
 * lookups go by key through GetIndex. ValidateInit sets the flag by which RefuseLoaded tells a
 * later load from the first.
 */
#include "economy/models/CurrencyStateModel.h"

#include "economy/elements/GameElementListExtensions.h"

namespace economy {

bool RefuseNegative(int32_t value) {
    if (value >= 0) return false;
    eng::Console::LogError("Value cannot be negative");
    return true;
}

std::optional<GameElementData> CurrencyStateModel::GetCurrency(CurrenciesType currency) const {
    const int index = GetIndex(CurrencyKey(currency));
    if (index < 0) return std::nullopt;
    return _data.currencies[static_cast<std::size_t>(index)];
}

int32_t CurrencyStateModel::GetCurrencyAmount(CurrenciesType currency) const {
    return GetCurrencyAmount(CurrencyKey(currency));
}

int32_t CurrencyStateModel::GetCurrencyAmount(const std::string& key) const {
    const int index = GetIndex(key);
    return index < 0 ? 0 : _data.currencies[static_cast<std::size_t>(index)].value;
}

int CurrencyStateModel::GetIndex(const std::string& key) const {
    return GameElementListExtensions::GetIndex(_data.currencies, key);
}

bool CurrencyStateModel::IncreaseCurrency(const GameElementData& amount) {
    if (RefuseNegative(amount.value)) return false;
    // The first signal goes out while _data still holds the old amount, the second after the
    // raise, and the save comes last.
    increasingSignal_->Dispatch(amount);
    GameElementListExtensions::Increase(_data.currencies, amount);
    updateSignal_->Dispatch(_data);
    return Save();
}

bool CurrencyStateModel::IncreaseCurrency(CurrenciesType currency, int32_t value) {
    return IncreaseCurrency(GameElementData::CreateCurrency(currency, value));
}

bool CurrencyStateModel::IncreaseCurrency(const std::vector<GameElementData>& amounts) {
    // A negative amount is skipped while the others still count, and the answer tells only of the
    // last save.
    for (const GameElementData& amount : amounts) (void)IncreaseCurrency(amount);
    return Save();
}

bool CurrencyStateModel::DecreaseCurrency(const GameElementData& amount) {
    if (RefuseNegative(amount.value)) return false;
    // Too small a holding leaves the entry alone yet still saves, so true means the row was
    // written, not that the amount was taken.
    if (SufficientCurrency(amount)) {
        GameElementData& entry = _data.currencies[static_cast<std::size_t>(GetIndex(amount.key))];
        decreasingSignal_->Dispatch(amount);
        entry -= amount;
        updateSignal_->Dispatch(_data);
    }
    return Save();
}

bool CurrencyStateModel::DecreaseCurrency(CurrenciesType currency, int32_t value) {
    return DecreaseCurrency(GameElementData::CreateCurrency(currency, value));
}

bool CurrencyStateModel::DecreaseCurrency(const std::vector<GameElementData>& amounts) {
    // With 100 held, a list of 60 and 60 takes the first, leaving 40, and skips the second.
    for (const GameElementData& amount : amounts) (void)DecreaseCurrency(amount);
    return Save();
}

bool CurrencyStateModel::SufficientCurrency(const GameElementData& amount) {
    const int index = GetIndex(amount.key);
    if (index < 0) {
        // An entry that is merely too small answers false without this signal. For an absent key
        // even an amount of 0 fails.
        insufficientSignal_->Dispatch(_data);
        return false;
    }
    return _data.currencies[static_cast<std::size_t>(index)].value >= amount.value;
}

bool CurrencyStateModel::SufficientCurrency(CurrenciesType currency, int32_t value) {
    return SufficientCurrency(GameElementData::CreateCurrency(currency, value));
}

bool CurrencyStateModel::SufficientCurrency(const std::vector<GameElementData>& amounts) {
    // Summing matters for repeats: with 100 held, 60 and 60 would each pass alone, but 120 fails.
    for (const GameElementData& amount : GameElementListExtensions::SumPerKey(amounts)) {
        if (!SufficientCurrency(amount)) return false;
    }
    return true;
}

bool CurrencyStateModel::VerifyRestriction(const GameElementData& restriction) const {
    // An absent key counts as 0 here, so a minimum of 0 is met, and no signal goes out.
    return GetCurrencyAmount(restriction.key) >= restriction.value;
}

bool CurrencyStateModel::ValidateInit() {
    initialised_ = true;
    return true;
}

std::string CurrencyStateModel::RefuseLoaded(const CurrencyStateData* loaded) const {
    // At the first load an unreadable row gives the defaults, as for every state.
    if (!loaded) return initialised_ ? "the stored record does not read" : "";
    return StateModel::RefuseLoaded(loaded);
}

}  // namespace economy
