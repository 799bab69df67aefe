#pragma once
// The currencies the player holds: the state record "currencyState".
#include <memory>
#include <string>
#include <vector>

#include "data/db/IStateData.h"
#include "economy/elements/GameElementData.h"

namespace economy {

struct CurrencyStateData : data::IStateData {
    std::vector<GameElementData> currencies;  // one Currency entry per currency held

    template <class V>
    void Fields(V& v) {
        v("currencies", currencies);
    }

    std::string GetStateName() const override { return "currencyState"; }
    // "CurrencyStateData: Currencies:{...}"
    std::string ToLogString() const override;
    // No currency is held below zero.
    std::string RefusalReason() const override;
    std::unique_ptr<data::IStateData> Clone() const override {
        return std::make_unique<CurrencyStateData>(*this);
    }
};

// The text of a list of elements for log lines: "{e1, e2}".
std::string ElementsText(const std::vector<GameElementData>& elements);

}  // namespace economy
