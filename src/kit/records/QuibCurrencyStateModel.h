#pragma once
// The currencies' model (state "quibCurrencyState") with the income and spending totals.
#include <string>

#include "kit/base/QuibNumericalStateModel.h"
#include "kit/records/QuibCurrencyStateData.h"

namespace kit {

class QuibCurrencyStateModel
    : public QuibNumericalStateModel<QuibCurrencyStateData, QuibCurrencyData> {
public:
    QuibCurrencyStateModel() : QuibNumericalStateModel("QuibCurrencyStateModel") {}

    [[nodiscard]] int GetTotalIncome(const std::string& key) { return GetData(key).TotalIncome; }
    [[nodiscard]] int GetTotalSpending(const std::string& key) {
        return GetData(key).TotalSpending;
    }
};

}  // namespace kit
