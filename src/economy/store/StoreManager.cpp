/*
 * Sells single items, packs and upgrades, with payment and grants saved as one unit. The public
 * purchases pass a step to Sell, which allows one sale at a time, runs the step inside a save
 * batch and turns its result code into a settled promise. The steps end in BuyByCostArray, which
 * makes its checks before it takes the price and sends the grant through the signal. Code inside a
 * step can therefore give up at any point by returning a code other than Success, and Sell drops
 * what was changed.
 */
#include "economy/store/StoreManager.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <map>
#include <utility>

#include "data/models/SaveBatch.h"
#include "economy/elements/GameElementListExtensions.h"

namespace economy {

namespace {
constexpr const char* kTag = "StoreManager";
}

std::string BuyItemResultCodeName(BuyItemResultCode code) {
    switch (code) {
        case BuyItemResultCode::Success:
            return "Success";
        case BuyItemResultCode::RestrictionsNotMet:
            return "RestrictionsNotMet";
        case BuyItemResultCode::InsufficientCurrency:
            return "InsufficientCurrency";
        case BuyItemResultCode::Error:
            return "Error";
    }
    // A value outside the enum is shown as its number, so the log still tells what came back.
    return std::to_string(static_cast<int32_t>(code));
}

const std::vector<GameElementData>& PayingCosts(const ItemConfigData& item) {
    // The alternative costs count only when there are no regular ones; the two lists are never
    // added together. Both may be empty, which callers rule out with HasAnyCosts.
    return item.costs.empty() ? item.alternativeCosts : item.costs;
}

void StoreManager::Log(const std::string& message, eng::LogKind kind) const {
    logger_->Log(kTag, message, kind);
}

// Runs the step to its end before returning, which is why the callers' lambdas may capture their
// arguments by reference. A std::exception from the step becomes an Error result and does not
// reach the caller.
template <class Step>
ioc::Promise<BuyItemResult> StoreManager::Sell(Step step) {
    ioc::Promise<BuyItemResult> promise;
    if (selling_) {
        // A listener of a running sale would pay against a balance the sale has not lowered yet.
        Log("A sale was asked for while another sale runs; refused", eng::LogKind::Error);
        promise.Resolve({BuyItemResultCode::Error});
        return promise;
    }
    // Stays set while the batch is open and is released only after the inner block has ended and
    // the batch is gone.
    selling_ = true;
    BuyItemResultCode code = BuyItemResultCode::Error;
    {
        data::SaveBatch batch(*gameDB_);
        try {
            code = step();
        } catch (const std::exception& e) {
            Log(std::string("The sale failed: ") + e.what(), eng::LogKind::Error);
            code = BuyItemResultCode::Error;
        }
        // The cancel must come before Close, or a failed sale's changes would be written.
        if (code != BuyItemResultCode::Success) batch.Cancel();
        // Close stands first in the condition so that it runs for failed sales too. Its result
        // matters only for a step that succeeded, for instance when a grant cancelled the batch on
        // the way.
        if (!batch.Close() && code == BuyItemResultCode::Success) {
            Log("The sale could not be saved; nothing was bought", eng::LogKind::Error);
            code = BuyItemResultCode::Error;
        }
    }
    selling_ = false;
    promise.Resolve({code});
    return promise;
}

ioc::Promise<BuyItemResult> StoreManager::BuyItem(const std::string& itemId,
                                                  CurrencyType currencyType) {
    return Sell([&] { return Buy(itemId, currencyType); });
}

ioc::Promise<BuyItemResult> StoreManager::BuyItemGroup(const std::string& groupId) {
    return Sell([&] {
        const auto group = itemGroupConfigModel_->GetGroup(groupId);
        if (!group) {
            Log("Attempted to buy a non existing group with id " + groupId, eng::LogKind::Error);
            return BuyItemResultCode::Error;
        }
        // A group of any type other than Upgrades is sold as a pack.
        return group->type == ItemGroupConfigType::Upgrades ? BuyUpgrade(*group) : BuyPack(*group);
    });
}

// alsoGranted only takes part in the check that the grants can be held. Those elements are not
// granted here; the caller sends them after a Success.
BuyItemResultCode StoreManager::Buy(const std::string& itemId, CurrencyType currencyType,
                                    const std::vector<GameElementData>& alsoGranted) {
    const auto item = itemConfigModel_->GetItem(itemId);
    if (!item) {
        Log("Attempted to buy a non existing item with id " + itemId, eng::LogKind::Warning);
        return BuyItemResultCode::Error;
    }
    // The currency type decides only whether missing costs are logged; the purchase is refused
    // either way.
    if (currencyType == CurrencyType::AutoDetect && !ItemConfigModel::HasAnyCosts(*item)) {
        eng::Console::LogError("Attempted to purchase an item with no defined costs");
        return BuyItemResultCode::Error;
    }
    if (!ItemConfigModel::HasAnyCosts(*item)) return BuyItemResultCode::Error;
    return BuyByCostArray(*item, PayingCosts(*item), alsoGranted);
}

BuyItemResultCode StoreManager::BuyByCostArray(const ItemConfigData& item,
                                               const std::vector<GameElementData>& costs,
                                               const std::vector<GameElementData>& alsoGranted) {
    // The checks run from here to GrantsFit, and nothing is changed until they have passed.
    if (!restrictionVerifier_->VerifyRestrictions(item.restrictions)) {
        Log("StoreManager.BuyItemByCostArray - Restrictions not met for item - " + item.id);
        return BuyItemResultCode::RestrictionsNotMet;
    }
    // Rows of the same currency are added up first: with 100 held, two rows of 60 could each be
    // paid, but their sum of 120 cannot.
    const std::vector<GameElementData> price = GameElementListExtensions::SumPerKey(costs);
    if (!currencyStateModel_->SufficientCurrency(price)) {
        Log("StoreManager.BuyItemByCostArray - Insufficient currency for item - " + item.id);
        return BuyItemResultCode::InsufficientCurrency;
    }
    std::vector<GameElementData> grants = alsoGranted;
    grants.push_back(ItemConfigModel::ToGameElement(item));
    if (!GrantsFit(grants, price)) {
        Log("StoreManager.BuyItemByCostArray - The grant cannot be held whole for item - " +
                item.id,
            eng::LogKind::Warning);
        return BuyItemResultCode::Error;
    }
    (void)currencyStateModel_->DecreaseCurrency(price);
    // Paid before it is granted, because GrantsFit has counted the price as already gone. The
    // other order could pass the limit for a moment when price and grant share a currency.
    Grant(item);
    // Sent while the sale is still open, so a listener that asks for another sale is refused by
    // Sell.
    if (item.itemType == ItemType::Reward) rewardItemBoughtSignal_->Dispatch(item);
    return BuyItemResultCode::Success;
}

// Works out the final amount of what is granted and compares it with the int32_t limit. With
// 2147483000 held, a grant of 1000 would be too much alone, but a price of 500 in the same
// currency brings it to 2147483500, which fits.
bool StoreManager::GrantsFit(const std::vector<GameElementData>& grants,
                             const std::vector<GameElementData>& price) const {
    // What each granted currency or item comes to, in 64 bits.
    std::map<std::pair<GameElementType, std::string>, int64_t> after;
    for (const GameElementData& grant : grants) {
        // The held amount is read only when a key first appears; further grants of the same key
        // add to it.
        auto [held, added] = after.try_emplace({grant.type, grant.key}, 0);
        if (added) {
            held->second = grant.type == GameElementType::Currency
                               ? currencyStateModel_->GetCurrencyAmount(grant.key)
                               : inventoryStateModel_->GetQuantity(grant.key);
        }
        held->second += grant.value;
    }
    for (const GameElementData& cost : price) {
        // A cost in a currency that is not granted is left out, as paying cannot push an amount
        // over the limit.
        if (const auto paid = after.find({cost.type, cost.key}); paid != after.end())
            paid->second -= cost.value;
    }
    return std::all_of(after.begin(), after.end(), [](const auto& entry) {
        return entry.second <= std::numeric_limits<int32_t>::max();
    });
}

void StoreManager::Grant(const ItemConfigData& item) {
    collectGameElementsSignal_->Dispatch({ItemConfigModel::ToGameElement(item)});
}

BuyItemResultCode StoreManager::BuyPack(const ItemGroupConfigData& group) {
    if (group.items.empty()) {
        Log("BuyItemPack - Group contains no items", eng::LogKind::Error);
        return BuyItemResultCode::Error;
    }
    std::vector<ItemConfigData> members;
    for (const std::string& id : group.items) {
        auto member = itemConfigModel_->GetItem(id);
        if (!member) {
            // Checked before anything is paid: a pack is sold whole or not at all.
            Log("BuyItemPack - Pack " + group.id + " holds the unknown item " + id,
                eng::LogKind::Warning);
            return BuyItemResultCode::Error;
        }
        members.push_back(std::move(*member));
    }
    BuyItemResultCode code;
    if (members.size() == 1) {
        // The member's own purchase grants it; a second grant would give it twice.
        code = Buy(members.front().id, CurrencyType::AutoDetect);
    } else {
        // A pack of several members is paid through its pack cost item. Only that item's costs and
        // restrictions count, not those of the members.
        const auto packCost = itemGroupConfigModel_->GetPackCost(group.id);
        if (!packCost) {
            Log("Cannot find Pack cost - item groups with more than one item require a pack cost "
                "item",
                eng::LogKind::Error);
            return BuyItemResultCode::Error;
        }
        std::vector<GameElementData> memberGrants;
        for (const ItemConfigData& member : members) {
            // The pack cost item may be listed among the members; Buy grants it already, so it is
            // left out here.
            if (member.itemType != ItemType::PackCost)
                memberGrants.push_back(ItemConfigModel::ToGameElement(member));
        }
        // The member grants go along so that the room for the whole pack is checked before the
        // price is taken.
        code = Buy(packCost->id, CurrencyType::AutoDetect, memberGrants);
        // Still inside the batch of Sell: a member that cannot be granted cancels it, and the
        // payment is dropped as well.
        if (code == BuyItemResultCode::Success) {
            for (const GameElementData& grant : memberGrants)
                collectGameElementsSignal_->Dispatch({grant});
        }
    }
    if (code != BuyItemResultCode::Success) {
        Log("BuyItemPack - Will not collect game elements since buy attempt failed. Result code: " +
            BuyItemResultCodeName(code));
    }
    return code;
}

// With no item of the group in use, the first one is bought; otherwise the one that follows the
// item in use. On success the mark of use moves to the new item within the same sale.
BuyItemResultCode StoreManager::BuyUpgrade(const ItemGroupConfigData& group) {
    const std::string inUse = itemGroupConfigModel_->GetUsedItemId(group);
    std::string next;
    if (inUse.empty()) {
        if (group.items.empty()) {
            Log("BuyUpgrade - Group contains no items", eng::LogKind::Error);
            return BuyItemResultCode::Error;
        }
        next = group.items.front();
    } else {
        next = itemGroupConfigModel_->GetNextUpgradeItemId(inUse, group.id);
        // An empty id means the item in use has no successor in the group.
        if (next.empty()) {
            Log("Cannot upgrade item since - no upgrade available for item in group " + group.id,
                eng::LogKind::Error);
            return BuyItemResultCode::Error;
        }
    }
    BuyItemResultCode code = Buy(next, CurrencyType::AutoDetect);
    if (code == BuyItemResultCode::Success) {
        // Done only after a successful purchase, so a refused upgrade leaves the old item in use.
        if (!inUse.empty()) (void)inventoryStateModel_->SetItemUnUsed(inUse);
        // The grant has put the item into the inventory; an item that is not kept there (a
        // currency item) cannot be the one in use, and the sale does not stand.
        if (!inventoryStateModel_->SetItemInUse(next)) {
            Log("BuyUpgrade - " + next + " is not in the inventory after its purchase",
                eng::LogKind::Error);
            // The Error makes Sell cancel the batch, which drops the payment and the change to the
            // old item too.
            code = BuyItemResultCode::Error;
        }
    }
    if (code != BuyItemResultCode::Success) {
        Log("BuyUpgrade - Will not collect item since buy attempt failed. Result code: " +
            BuyItemResultCodeName(code));
    }
    return code;
}

// Looks at ownership and payment alone; an item whose restrictions are not met can still make the
// answer true.
bool StoreManager::AnyItemAvailableToBuy(CurrencyType /*currencyType*/) {
    // Every cost is an in-game currency (rows with other costs are left out of the catalogue),
    // so both currency types offer the same items.
    std::vector<ItemConfigData> candidates = itemConfigModel_->GetAllItems();
    for (const ItemData& held : inventoryStateModel_->GetState().items) {
        const auto it =
            std::find_if(candidates.begin(), candidates.end(),
                         [&](const ItemConfigData& c) { return c.id == held.itemConfigId; });
        if (it != candidates.end()) candidates.erase(it);
    }
    for (const ItemConfigData& candidate : candidates) {
        // Buy refuses an item without costs, so it must not count as available.
        if (!ItemConfigModel::HasAnyCosts(candidate)) continue;
        if (currencyStateModel_->SufficientCurrency(PayingCosts(candidate))) return true;
    }
    return false;
}

}  // namespace economy
