/*
 * Holds an amount between two bounds and tells subclasses how much of a requested change took
 * effect. Increase and Decrease store the new value first and call the hook afterwards, so a hook
 * already reads the new amount. Clone gets an empty object from Create and fills it through
 * CloneContent; a subclass with data of its own has to override both.
 */
#include "kit/base/QuibNumericalData.h"

#include <algorithm>
#include <string>

#include "engine/Console.h"

namespace kit {

QuibNumericalData::QuibNumericalData(int32_t amount) {
    // Virtual calls do not reach a subclass during construction, so a subclass must run its own
    // Init from its own constructor.
    QuibNumericalData::Init(amount, 0, kInfinity);
}

void QuibNumericalData::SetIsInfinity(bool infinite) {
    if (infinite) value_ = kInfinity;
}

void QuibNumericalData::Init(int32_t amount, int32_t min, int32_t max) {
    min_ = min;
    max_ = max;
    if (min > max) {
        eng::Console::LogWarning("QuibNumericalData->Init: min [" + std::to_string(min) +
                                 "] is above max [" + std::to_string(max) + "]");
    }
    value_ = std::max(std::min(amount, max), min);
}

bool QuibNumericalData::IsSufficient(int32_t amount) const { return value_ >= amount; }

bool QuibNumericalData::Increase(int32_t amount) {
    if (amount <= 0) return false;
    if (IsInfinity()) {
        OnIncreased(amount);
        return true;
    }
    // With value 95, maximum 100 and amount 10, room is 5: the value becomes 100 and the hook gets
    // 5. When the maximum is kInfinity, reaching it makes the value infinite, and later decreases
    // no longer lower it.
    const int64_t room = int64_t{max_} - value_;
    if (room <= 0) return false;
    int32_t applied = amount;
    if (room < amount) {
        value_ = max_;
        applied = static_cast<int32_t>(room);
    } else {
        value_ = static_cast<int32_t>(int64_t{value_} + amount);
    }
    OnIncreased(applied);
    return true;
}

bool QuibNumericalData::Decrease(int32_t amount) {
    if (amount <= 0) return false;
    if (IsInfinity()) {
        OnDecreased(amount);
        return true;
    }
    const int64_t room = int64_t{value_} - min_;
    if (room <= 0) return false;
    int32_t applied = amount;
    if (room < amount) {
        value_ = min_;
        applied = static_cast<int32_t>(room);
    } else {
        value_ = static_cast<int32_t>(int64_t{value_} - amount);
    }
    OnDecreased(applied);
    return true;
}

std::unique_ptr<QuibNumericalData> QuibNumericalData::Clone() const {
    std::unique_ptr<QuibNumericalData> copy = Create();
    copy->CloneContent(*this);
    return copy;
}

void QuibNumericalData::CloneContent(const QuibNumericalData& source) {
    value_ = source.value_;
    min_ = source.min_;
    max_ = source.max_;
}

std::unique_ptr<QuibNumericalData> QuibNumericalData::Create() const {
    return std::make_unique<QuibNumericalData>();
}

}  // namespace kit
