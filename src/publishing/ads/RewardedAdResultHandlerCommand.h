#pragma once
// Grants the framework's reward of a rewarded video: a watched Currency or Item reward of positive
// value raises that currency or item once per result. State rewards are the kit's unlocks and
// grant nothing here; a zero or negative value would take from the player and grants nothing.
#include <memory>

#include "economy/models/CurrencyStateModel.h"
#include "economy/models/InventoryStateModel.h"
#include "platform/ioc/Command.h"
#include "publishing/ads/AdSignals.h"

namespace publishing {

class RewardedAdResultHandlerCommand : public ioc::Command {
public:
    bool watched = false;             // the signal's payload
    economy::GameElementData reward;  // the signal's payload
    std::shared_ptr<economy::CurrencyStateModel> currencyStateModel;
    std::shared_ptr<economy::InventoryStateModel> inventoryStateModel;

    template <class I>
    void Inject(I& in) {
        in(watched);
        in(reward);
        in(currencyStateModel);
        in(inventoryStateModel);
    }

    void Execute() override;
};

}  // namespace publishing
