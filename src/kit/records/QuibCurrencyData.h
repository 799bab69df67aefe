#pragma once
// One in-game currency: a bounded amount that also counts what was really added and taken. The
// totals count the amounts applied after clamping (an infinite amount counts the whole request);
// they add in 64 bits and stop at the int range instead of wrapping. Saved with "TotalSpending",
// "TotalIncome", "Value", "Min", "Max" and "IsInfinity" (true read back makes it infinite).
#include <cstdint>
#include <memory>

#include "kit/base/QuibNumericalData.h"

namespace kit {

class QuibCurrencyData : public QuibNumericalData {
public:
    int32_t TotalIncome = 0;
    int32_t TotalSpending = 0;

    template <class V>
    void Fields(V& v) {
        v("TotalSpending", TotalSpending);
        v("TotalIncome", TotalIncome);
        QuibNumericalData::Fields(v);
        bool infinite = IsInfinity();
        v("IsInfinity", infinite);
        SetIsInfinity(infinite);
    }

    void Init(int32_t amount, int32_t min, int32_t max) override;
    void CloneContent(const QuibNumericalData& source) override;
    std::unique_ptr<QuibNumericalData> Create() const override;

protected:
    void OnIncreased(int32_t amount) override;
    void OnDecreased(int32_t amount) override;
};

}  // namespace kit
