#pragma once
// The data store's model fixture with the economy bound as the main context binds it, a small
// catalogue of its own in place of the shipped one, the player's holdings set before the models
// load, and the economy's signals written down as they come.
#include <string>
#include <vector>

#include "data/models/ModelFixture.h"
#include "economy/models/CurrencyStateModel.h"
#include "economy/models/InventoryStateModel.h"
#include "economy/models/ProgressStateModel.h"
#include "economy/store/StoreManager.h"

namespace economytest {

class EconomyFixture : public modeltest::ModelFixture {
protected:
    EconomyFixture();

    // The player's rows (Updated), before a model loads them: currencies as "soft=9 hard=5",
    // items as "a:1 up_b:1*" (a star: in use).
    void Hold(const std::string& currencies, const std::string& items = "");
    // The same read back from the models: "soft=9 hard=5", "a:1 up_b:1*".
    std::string Currencies();
    std::string Items();

    economy::CurrencyStateModel& Currency() { return Model<economy::CurrencyStateModel>(); }
    economy::InventoryStateModel& Inventory() { return Model<economy::InventoryStateModel>(); }
    economy::ProgressStateModel& Progress() { return Model<economy::ProgressStateModel>(); }
    // The player's progress row (Updated), before the model loads it.
    void HoldProgress(const std::string& json);
    economy::StoreManager& Store() { return Model<economy::StoreManager>(); }
    economy::BuyItemResultCode Buy(const std::string& itemId,
                                   economy::CurrencyType type = economy::CurrencyType::AutoDetect);
    economy::BuyItemResultCode BuyGroup(const std::string& groupId);
    // From now on every write of that state row fails, as on a full disk; AllowWrites ends it.
    void RefuseWrites(const std::string& stateName);
    void AllowWrites();

    // Writes down the economy's signals from now on: "collect item a 1", "reward r",
    // "restrictions 1", "insufficient", "decreasing soft 3", "first win 3", "rank up 2",
    // "top score 500", "social progress".
    void Record();
    void StopRecording();
    std::vector<std::string> events;
};

// "soft=9 hard=5" as currency JSON; "a:1 b:2*" as inventory JSON.
std::string CurrencyJson(const std::string& spec);
std::string InventoryJson(const std::string& spec);

}  // namespace economytest
