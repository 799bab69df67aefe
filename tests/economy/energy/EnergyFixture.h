#pragma once
// Energy on a fixed clock over the economy fixture: the player's energy and last charge, and the
// two parameters, set before the service is first asked for; its signals written down.
#include <optional>
#include <string>

#include "data/prefs/QxPlayerPrefs.h"
#include "economy/EconomyFixture.h"
#include "economy/FixedClock.h"
#include "economy/bindings/EconomyBindings.h"
#include "economy/energy/EnergySystemService.h"

namespace economytest {

class Energy : public EconomyFixture {
protected:
    Energy() {
        economy::BindEnergySystem(Injection());
        Injection().Bind<kernel::IGameClock>().ToValue(clock).CrossContext();
        clock->now = *clock->ParseTime("2024-03-10T10:00:00Z");
        data::QxPlayerPrefs::SetValue(economy::EnergySystemService::kFirstTimerPref, 1);
    }
    ~Energy() override {
        data::QxPlayerPrefs::DeleteKey(economy::EnergySystemService::kFirstTimerPref);
    }

    // The player's energy (none: never used) and the last charge, as stored rows.
    void HoldEnergy(std::optional<int> energy, LocalDateTime lastCharge) {
        Hold(energy ? "energy=" + std::to_string(*energy) : "soft=0");
        HoldLastCharge(R"({"lastChargeTime":")" + clock->ToTimeText(lastCharge) + R"("})");
    }
    void HoldLastCharge(const std::string& json) {
        Sql("UPDATE state SET state_sync = 0, state_data = '" + json +
            "' WHERE state_id = 'energyState'");
    }
    // A general parameter row of that type and value text.
    void Parameter(const std::string& id, const std::string& type, const std::string& value) {
        Sql("DELETE FROM general_parameter_config WHERE general_parameter_config_id = '" + id +
            "'");
        AddConfig("general_parameter_config", id,
                  R"({"id":")" + id + R"(","type":")" + type + R"(","value":")" + value + R"("})");
    }
    // Counts the two signals from now on.
    void CountSignals() {
        Injection().GetInstance<economy::EnergyChargeCompleteSignal>()->AddListener(
            [this] { ++charged; }, this);
        Injection().GetInstance<economy::EnergyConsumedCompleteSignal>()->AddListener(
            [this] { ++consumed; }, this);
    }

    economy::EnergySystemService& Service() { return Model<economy::EnergySystemService>(); }
    int Held() { return Currency().GetCurrencyAmount("energy"); }
    // The stored last charge text.
    std::string StoredStamp() {
        const auto state = db->LoadState<economy::EnergyStateData>();
        return state ? state->lastChargeTime : "?";
    }

    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    int charged = 0;
    int consumed = 0;
};

}  // namespace economytest
