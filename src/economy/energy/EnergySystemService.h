#pragma once
// Energy: the currency "energy" refilled by one unit per recharge period since the last charge,
// up to a maximum, consumed on request. Recharging is lazy: the charge due is applied whenever the
// time left until the next unit is asked for. A charge stamps the time and adds the units in one
// save batch, so a crash never loses units nor adds them twice. "Now" comes only from the game
// clock; a clock that went back restamps the charge time and shows one full period.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/db/IGameDB.h"
#include "data/models/GeneralParameterConfigModel.h"
#include "economy/EconomySignals.h"
#include "economy/energy/EnergyStateModel.h"
#include "economy/models/CurrencyStateModel.h"
#include "kernel/interfaces/IGameClock.h"

namespace economy {

class EnergySystemService {
public:
    using Stringifier = std::function<std::string(int64_t seconds)>;

    static constexpr const char* Tag = "EnergySystemService";
    static constexpr const char* kMaxChargeParameter = "EnergySystemMaxCharge";
    static constexpr const char* kRechargeTimeParameter = "EnergySystemRechargeTime";
    static constexpr const char* kFirstTimerPref = "firstTimer";
    static constexpr int32_t kDefaultRechargeSeconds = 300;

    template <class I>
    void Inject(I& in) {
        in(energyStateModel_);
        in(currencyStateModel_);
        in(generalParameterConfigModel_);
        in(clock_);
        in(chargeCompleteSignal_);
        in(consumedCompleteSignal_);
        in(gameDB_);
    }
    void PostConstruct() { AdjustForShiftInServerTime(); }

    // "EnergySystemMaxCharge", read afresh: below 0 counts as 0 (with a warning).
    int32_t MaxEnergy() const;
    // "EnergySystemRechargeTime" in whole seconds, read afresh: a text that is no whole number or
    // below 1 counts as 300 (with an error).
    int32_t MaxCooldownTimer() const;

    // The energy held; a first use fills it to the maximum.
    int32_t EnergyAmount();
    bool IsEnergyEmpty() { return EnergyAmount() == 0; }
    bool IsEnergyFull() { return EnergyAmount() == MaxEnergy(); }
    bool IsEnergyPartial() {
        const int32_t amount = EnergyAmount();
        return amount != 0 && amount != MaxEnergy();
    }

    // Applies the charge due and gives the time left until the next unit.
    std::string TimeLeftUntilNextCharge(const Stringifier& stringifier = {});
    // Adds energy (capped at the maximum unless allowed over it) and stamps the time; refused
    // when full or for a negative amount. The very first charge of an installation adds nothing.
    void ChargeEnergy(int32_t energyToCharge, bool allowOvercharge);
    // Takes energy when enough is held; a negative amount is refused.
    void ConsumeEnergy(int32_t energyToConsume);
    // Now minus the last charge; negative when the clock went back behind it.
    kernel::ClockTicks CalcTimeSinceLastCharge() const;
    // After a jump of the clock of more than a year: the time between the last charge and the
    // last time the application went to the background still counts, the rest is dropped.
    void AdjustForShiftInServerTime();
    // True exactly once per installation.
    static bool FirstTimeRun();

    // "m:ss": 299 gives "4:59", 65 gives "1:05".
    static std::string DefaultTimeUntilNextChargeStringfier(int64_t seconds);

private:
    void SetLastChargeTime(kernel::LocalDateTime moment);

    std::shared_ptr<EnergyStateModel> energyStateModel_;
    std::shared_ptr<CurrencyStateModel> currencyStateModel_;
    std::shared_ptr<data::GeneralParameterConfigModel> generalParameterConfigModel_;
    std::shared_ptr<kernel::IGameClock> clock_;
    std::shared_ptr<EnergyChargeCompleteSignal> chargeCompleteSignal_;
    std::shared_ptr<EnergyConsumedCompleteSignal> consumedCompleteSignal_;
    // The main context's database, kept for the whole run; injected.
    data::IGameDB* gameDB_ = nullptr;
};

}  // namespace economy
