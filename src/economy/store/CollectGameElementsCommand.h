#pragma once
// Grants each element of CollectGameElementsSignal's list, in order, to the model of its kind:
// currencies to the currency model, items to the inventory (a catalogue item of type Currency as
// its currency), progress values to the progress model. A grant that cannot be made is logged
// and, inside a save batch (a sale), cancels the batch, so nothing of the sale is kept.
#include <memory>
#include <vector>

#include "data/db/IGameDB.h"
#include "economy/models/CurrencyStateModel.h"
#include "economy/models/InventoryStateModel.h"
#include "economy/models/ItemConfigModel.h"
#include "economy/models/ProgressStateModel.h"
#include "engine/Logger.h"
#include "platform/ioc/Command.h"

namespace economy {

class CollectGameElementsCommand : public ioc::Command {
public:
    std::vector<GameElementData> gameElements;

    template <class I>
    void Inject(I& in) {
        in(gameElements);
        in(currencyStateModel_);
        in(inventoryStateModel_);
        in(itemConfigModel_);
        in(progressStateModel_);
        in(logger_);
        in(gameDB_);
    }

    void Execute() override;

private:
    // Whether the element was granted.
    bool Collect(const GameElementData& element);

    std::shared_ptr<CurrencyStateModel> currencyStateModel_;
    std::shared_ptr<InventoryStateModel> inventoryStateModel_;
    std::shared_ptr<ItemConfigModel> itemConfigModel_;
    std::shared_ptr<ProgressStateModel> progressStateModel_;
    std::shared_ptr<eng::Logger> logger_;
    // The main context's database, kept for the whole run; injected.
    data::IGameDB* gameDB_ = nullptr;
};

}  // namespace economy
