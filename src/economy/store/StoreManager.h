#pragma once
// The in-game-currency store: single items, packs and upgrade chains. A sale is one step: its
// payment, grants and in-use swap are saved in one data::SaveBatch, so the player's rows hold
// either all of it or none of it. Nothing is taken unless the sale can succeed: the item, every
// pack member and what is granted must be in the catalogue, restrictions are tested first, then
// the whole price (a currency named twice costs both amounts), then whether what is granted can
// be held whole (a balance or quantity past the 32-bit bound would lose part of what was paid
// for). A sale asked for while another
// runs (from a listener of its signals) is refused, and so is a sale whose save fails; both
// answer Error and change nothing. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "data/db/IGameDB.h"
#include "economy/EconomySignals.h"
#include "economy/models/CurrencyStateModel.h"
#include "economy/models/InventoryStateModel.h"
#include "economy/models/ItemConfigModel.h"
#include "economy/models/ItemGroupConfigModel.h"
#include "economy/restrictions/RestrictionVerifier.h"
#include "economy/store/IStoreManager.h"
#include "engine/Logger.h"

namespace economy {

class StoreManager : public IStoreManager {
public:
    template <class I>
    void Inject(I& in) {
        in(itemConfigModel_);
        in(itemGroupConfigModel_);
        in(inventoryStateModel_);
        in(currencyStateModel_);
        in(restrictionVerifier_);
        in(collectGameElementsSignal_);
        in(rewardItemBoughtSignal_);
        in(logger_);
        in(gameDB_);
    }

    ioc::Promise<BuyItemResult> BuyItem(const std::string& itemId,
                                        CurrencyType currencyType) override;
    ioc::Promise<BuyItemResult> BuyItemGroup(const std::string& groupId) override;
    bool AnyItemAvailableToBuy(CurrencyType currencyType) override;

private:
    template <class Step>
    ioc::Promise<BuyItemResult> Sell(Step step);
    // `alsoGranted`: what the sale grants beside the item itself (a pack's members), checked
    // with it before anything is paid.
    BuyItemResultCode Buy(const std::string& itemId, CurrencyType currencyType,
                          const std::vector<GameElementData>& alsoGranted = {});
    BuyItemResultCode BuyByCostArray(const ItemConfigData& item,
                                     const std::vector<GameElementData>& costs,
                                     const std::vector<GameElementData>& alsoGranted);
    // Whether the player can hold every grant whole once the price is paid: no balance or
    // quantity would pass the 32-bit bound.
    bool GrantsFit(const std::vector<GameElementData>& grants,
                   const std::vector<GameElementData>& price) const;
    BuyItemResultCode BuyPack(const ItemGroupConfigData& group);
    BuyItemResultCode BuyUpgrade(const ItemGroupConfigData& group);
    void Grant(const ItemConfigData& item);
    void Log(const std::string& message, eng::LogKind kind = eng::LogKind::Log) const;

    std::shared_ptr<ItemConfigModel> itemConfigModel_;
    std::shared_ptr<ItemGroupConfigModel> itemGroupConfigModel_;
    std::shared_ptr<InventoryStateModel> inventoryStateModel_;
    std::shared_ptr<CurrencyStateModel> currencyStateModel_;
    std::shared_ptr<RestrictionVerifier> restrictionVerifier_;
    std::shared_ptr<CollectGameElementsSignal> collectGameElementsSignal_;
    std::shared_ptr<RewardItemBoughtSignal> rewardItemBoughtSignal_;
    std::shared_ptr<eng::Logger> logger_;
    // The main context's database, kept for the whole run; injected.
    data::IGameDB* gameDB_ = nullptr;
    bool selling_ = false;
};

// The costs a sale pays: costs when there are any, else the alternative costs.
const std::vector<GameElementData>& PayingCosts(const ItemConfigData& item);

}  // namespace economy
