/*
 * Ties the shared numerical state to QuibCurrencyData records; Create returns a fresh,
 * default-built state through the base type, so generic code need not name this class.
 */
#pragma once
// The saved currencies, the player state "quibCurrencyState".
#include <memory>
#include <string>

#include "kit/base/QuibNumericalStateData.h"
#include "kit/records/QuibCurrencyData.h"

namespace kit {

class QuibCurrencyStateData : public QuibNumericalStateData<QuibCurrencyData> {
public:
    std::string GetStateName() const override { return "quibCurrencyState"; }
    std::unique_ptr<QuibNumericalStateData<QuibCurrencyData>> Create() const override {
        return std::make_unique<QuibCurrencyStateData>();
    }
};

}  // namespace kit
