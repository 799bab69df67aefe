/*
 * Turns elapsed game-clock time into energy units, measured from one stored moment, the last
 * charge. TimeLeftUntilNextCharge corrects that moment for clock jumps, converts the periods
 * passed into a ChargeEnergy call and then measures again, because the charge moves the stamp.
 * ConsumeEnergy lowers the currency and leaves the stamp alone. Both dispatch their signal only
 * after the change has been saved.
 */
#include "economy/energy/EnergySystemService.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>

#include "data/models/SaveBatch.h"
#include "data/prefs/QxPlayerPrefs.h"
#include "engine/Logger.h"
#include "foundation/text/Format.h"

namespace economy {

namespace {
using std::chrono::duration_cast;
using std::chrono::seconds;

// On a present-day clock the zero date of a new record lies beyond this limit too, so a first
// start also takes the rebase path.
constexpr kernel::ClockTicks kRebaseLimit = std::chrono::days(365);

void Log(std::string_view message, eng::LogKind kind = eng::LogKind::Log) {
    eng::Logger{}.Log(EnergySystemService::Tag, message, kind);
}

// The cast cuts toward zero: 299.9 s counts as 299, and -0.5 s as 0.
int64_t WholeSeconds(kernel::ClockTicks span) { return duration_cast<seconds>(span).count(); }
}  // namespace

int32_t EnergySystemService::MaxEnergy() const {
    const int32_t max = generalParameterConfigModel_->GetInt(kMaxChargeParameter, 0);
    if (max >= 0) return max;
    Log(foundation::Format("{0} is {1}, below 0: energy counts as full at 0", kMaxChargeParameter,
                           max),
        eng::LogKind::Warning);
    return 0;
}

int32_t EnergySystemService::MaxCooldownTimer() const {
    const std::string text = generalParameterConfigModel_->GetString(
        kRechargeTimeParameter, std::to_string(kDefaultRechargeSeconds));
    int32_t period = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), period);
    const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    // from_chars alone would accept "-5" and would stop after the 12 in "12s"; the digit test
    // refuses both. The error code catches a number too large for 32 bits, and the last test
    // refuses "0".
    if (digitsOnly && error == std::errc{} && end == text.data() + text.size() && period >= 1) {
        return period;
    }
    // A period of 0 would divide by zero, and one that is no number cannot be used.
    Log(foundation::Format("{0} \"{1}\" is not a whole number of seconds from 1 on; using {2}",
                           kRechargeTimeParameter, text, kDefaultRechargeSeconds),
        eng::LogKind::Error);
    return kDefaultRechargeSeconds;
}

int32_t EnergySystemService::EnergyAmount() {
    // Tests for the currency's record, not its amount, so a stored 0 is returned as 0 and not
    // filled up again. Without a record, this read writes the maximum and dispatches the charge
    // signal, so it is not a plain getter.
    if (currencyStateModel_->GetCurrency(CurrenciesType::energy)) {
        return currencyStateModel_->GetCurrencyAmount(CurrenciesType::energy);
    }
    const int32_t max = MaxEnergy();
    (void)currencyStateModel_->IncreaseCurrency(CurrenciesType::energy, max);
    chargeCompleteSignal_->Dispatch();
    return max;
}

kernel::ClockTicks EnergySystemService::CalcTimeSinceLastCharge() const {
    return clock_->GetLocalTime() - energyStateModel_->LastChargeMoment();
}

void EnergySystemService::SetLastChargeTime(kernel::LocalDateTime moment) {
    if (!energyStateModel_->SetLastChargeTime(moment)) {
        Log("could not save the last charge time", eng::LogKind::Error);
    }
}

void EnergySystemService::AdjustForShiftInServerTime() {
    if (CalcTimeSinceLastCharge() <= kRebaseLimit) return;
    Log("AdjustForShiftInServerTime - shift in time since last charge");
    // Parsed again because LastChargeMoment turns unreadable text into the zero date. Here the two
    // must be told apart, so that unreadable text is reported and left as it is.
    const auto lastCharge = energyStateModel_->ParseLastChargeTime();
    if (!lastCharge) {
        Log("ERROR - Could not adjust last charge for shift in server time. The last charge "
            "time \"" +
                energyStateModel_->LastChargeTime() + "\" is no time",
            eng::LogKind::Error);
        return;
    }
    const kernel::LocalDateTime persisted = clock_->PersistedServerTime();
    const kernel::ClockTicks difference = persisted - *lastCharge;
    if (difference <= kernel::ClockTicks::zero()) return;
    Log("Restting last charge time due to shift in server time");
    // With a last charge at 10:00, the background at 10:07 and a clock now two years ahead, the
    // stamp becomes now minus 7 minutes. At a period of 300 s that makes one unit due instead of
    // two years' worth.
    const kernel::LocalDateTime rebased = clock_->GetLocalTime() - difference;
    SetLastChargeTime(rebased);
    Log(foundation::Format(
        "Adjusted for shift in server time - lastCharge:{0}, "
        "serverTimeWhenLastWentToBackground:{1} difference:{2} setting last charge time to: {3}",
        clock_->ToTimeText(*lastCharge), clock_->ToTimeText(persisted),
        std::to_string(WholeSeconds(difference)) + "s", energyStateModel_->LastChargeTime()));
}

std::string EnergySystemService::TimeLeftUntilNextCharge(const Stringifier& stringifier) {
    // Must come before the span is measured, since it may move the stamp.
    AdjustForShiftInServerTime();
    kernel::ClockTicks span = CalcTimeSinceLastCharge();
    if (span < kernel::ClockTicks::zero()) {
        Log("TimeLeftUntilNextCharge - possible time manipulation, time since last charge : " +
            std::to_string(WholeSeconds(span) % 60));
        SetLastChargeTime(clock_->GetLocalTime());
        // The restamp starts a full period now.
        span = CalcTimeSinceLastCharge();
    }
    const int32_t period = MaxCooldownTimer();
    // Strictly greater: at exactly 300 s of a 300 s period the text is "0:00" and the charge waits
    // for a later call. At 650 s two units are due, and the new stamp starts a fresh period.
    if (WholeSeconds(span) > period && EnergyAmount() != MaxEnergy()) {
        const int64_t due = WholeSeconds(span) / period;
        // Capped before the cast: an unreadable stamp counts as the zero date, and with a period
        // of 1 s the units due since then exceed 32 bits.
        ChargeEnergy(static_cast<int32_t>(std::min<int64_t>(due, INT32_MAX)), false);
        span = CalcTimeSinceLastCharge();
    }
    int64_t left = period - WholeSeconds(span);
    // Reached when the period ran out without a new stamp, as with a full store or a charge that
    // was not saved: 400 s of 300 leaves -100, and the default is given out instead.
    if (left < 0) {
        Log("TimeLeftUntilNextCharge ERROR : " + std::to_string(WholeSeconds(span) % 60),
            eng::LogKind::Error);
        left = kDefaultRechargeSeconds;
    }
    return stringifier ? stringifier(left) : DefaultTimeUntilNextChargeStringfier(left);
}

void EnergySystemService::ChargeEnergy(int32_t energyToCharge, bool allowOvercharge) {
    if (energyToCharge < 0) {
        Log("ChargeEnergy - refusing a negative charge of " + std::to_string(energyToCharge),
            eng::LogKind::Error);
        return;
    }
    const int32_t max = MaxEnergy();
    const int32_t amount = EnergyAmount();
    if (amount == max) {
        Log("Energy full - skipping charge");
        return;
    }
    if (!allowOvercharge) energyToCharge = std::min<int32_t>(energyToCharge, max - amount);
    // A store already over its maximum has negative room: 7 held of 5 gives -2, which would take
    // energy away.
    energyToCharge = std::max<int32_t>(energyToCharge, 0);
    // The stamp and the units are written together: a crash keeps both or neither.
    data::SaveBatch batch(*gameDB_);
    SetLastChargeTime(clock_->GetLocalTime());
    // Asked after the stamp, so the skipped first charge still starts the period from this moment.
    const bool first = FirstTimeRun();
    if (first) {
        Log("First time run - skipping charge");
    } else {
        Log("Charging energy by " + std::to_string(energyToCharge));
        if (!currencyStateModel_->IncreaseCurrency(CurrenciesType::energy, energyToCharge)) {
            // Gives up the stamp together with the units; a stamp kept alone would use up the
            // waiting time for nothing.
            batch.Cancel();
        }
    }
    if (!batch.Close()) {
        // Nothing was written, so the first run's skip is still to come.
        if (first) data::QxPlayerPrefs::DeleteKey(kFirstTimerPref);
        Log("ChargeEnergy - the charge could not be saved; nothing changed", eng::LogKind::Error);
        return;
    }
    // Comes after the batch has closed, so listeners read amounts that are already saved.
    if (!first) chargeCompleteSignal_->Dispatch();
}

void EnergySystemService::ConsumeEnergy(int32_t energyToConsume) {
    if (energyToConsume < 0) {
        Log("ConsumeEnergy - refusing a negative consumption of " + std::to_string(energyToConsume),
            eng::LogKind::Error);
        return;
    }
    // Reads the stored amount directly, so consuming does not trigger the first-use fill of
    // EnergyAmount. Asking for 5 with 3 held returns without a log or signal.
    if (currencyStateModel_->GetCurrencyAmount(CurrenciesType::energy) < energyToConsume) return;
    if (!currencyStateModel_->DecreaseCurrency(CurrenciesType::energy, energyToConsume)) {
        Log("ConsumeEnergy - the consumption could not be saved", eng::LogKind::Error);
        return;
    }
    Log("Consuming energy by " + std::to_string(energyToConsume));
    consumedCompleteSignal_->Dispatch();
}

// Asking changes the answer: the call that finds no pref sets it. ChargeEnergy therefore asks
// once, keeps the result, and deletes the pref when its batch fails, as the pref is not part of
// that batch.
bool EnergySystemService::FirstTimeRun() {
    if (data::QxPlayerPrefs::HasKey(kFirstTimerPref)) return false;
    data::QxPlayerPrefs::SetValue(kFirstTimerPref, 1);
    return true;
}

std::string EnergySystemService::DefaultTimeUntilNextChargeStringfier(int64_t seconds) {
    // Minutes do not roll over into hours: 3725 gives "62:05".
    const int64_t rest = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

}  // namespace economy
