#pragma once
// Sells catalogue items for in-game currency. The promises are settled before the calls return.
#include <string>

#include "economy/store/StoreTypes.h"
#include "platform/ioc/Promise.h"

namespace economy {

class IStoreManager {
public:
    virtual ~IStoreManager() = default;
    virtual ioc::Promise<BuyItemResult> BuyItem(const std::string& itemId,
                                                CurrencyType currencyType) = 0;
    virtual ioc::Promise<BuyItemResult> BuyItemGroup(const std::string& groupId) = 0;
    // Whether some item not yet owned can be paid now.
    virtual bool AnyItemAvailableToBuy(CurrencyType currencyType) = 0;
};

}  // namespace economy
