/*
 * Keeps the income and spending totals beside the base amount: changes arrive through OnIncreased
 * and OnDecreased, and both go through one saturating add.
 */
#include "kit/records/QuibCurrencyData.h"

#include <algorithm>
#include <limits>

namespace kit {
namespace {

int32_t SaturatingAdd(int32_t total, int32_t amount) {
    // One operand is widened first, so the sum itself is 64-bit: 2147483000 + 1000 gives
    // 2147484000, which is then clamped to 2147483647.
    const int64_t sum = int64_t{total} + amount;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

void QuibCurrencyData::Init(int32_t amount, int32_t min, int32_t max) {
    QuibNumericalData::Init(amount, min, max);
    TotalIncome = 0;
    TotalSpending = 0;
}

void QuibCurrencyData::CloneContent(const QuibNumericalData& source) {
    QuibNumericalData::CloneContent(source);
    // A source of another numerical type copies only the base part and leaves these totals as they
    // were.
    if (const auto* currency = dynamic_cast<const QuibCurrencyData*>(&source)) {
        TotalIncome = currency->TotalIncome;
        TotalSpending = currency->TotalSpending;
    }
}

std::unique_ptr<QuibNumericalData> QuibCurrencyData::Create() const {
    return std::make_unique<QuibCurrencyData>();
}

void QuibCurrencyData::OnIncreased(int32_t amount) {
    TotalIncome = SaturatingAdd(TotalIncome, amount);
}

void QuibCurrencyData::OnDecreased(int32_t amount) {
    TotalSpending = SaturatingAdd(TotalSpending, amount);
}

}  // namespace kit
