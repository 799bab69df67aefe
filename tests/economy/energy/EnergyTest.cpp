// Energy on a fixed clock: lazy recharging, the caps, the first charge of an installation, the
// clock going back or jumping a year, and the parameters' safe readings.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "economy/energy/EnergyFixture.h"

namespace economytest {
namespace {

using Energies = economy::EnergySystemService;
// 34,560,000 seconds, past the gap of a year beyond which a saved base time takes the place of the
// current time in the reckoning.
constexpr long kYearAndMore = 400L * 86400;

struct Case {
    const char* what;
    std::optional<int> held;  // none: energy never used
    long ago;                 // seconds since the last charge; negative: the clock went back
    bool charged;             // the installation charged before ("firstTimer")
    std::optional<long> persistedAfter;  // seconds after the last charge of the saved base time
    int energy;                          // held afterwards
    const char* text;                    // the countdown
    long stampAgo;                       // seconds before now of the stored stamp afterwards
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case; a
// failing row is then reported by its description.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

// The rows use a period of 300 s and a maximum of 5. 950 s hold three whole periods, so 2 becomes
// 5 and the other 50 s are lost, because the stamp moves to now. 1300 s hold four, but a store at
// 4 has room for one. In the first row the fill to 5 leaves the store full, so the due charge is
// skipped and the stamp stays 950 s back.
const Case kCases[] = {
    {"a first use in a due charge fills and adds nothing more",
     std::nullopt,
     950,
     true,
     {},
     5,
     "5:00",
     950},
    {"950 s at 2 of 5 adds 3", 2, 950, true, {}, 5, "5:00", 0},
    {"1300 s at 1 of 5 adds 4", 1, 1300, true, {}, 5, "5:00", 0},
    {"1300 s at 4 of 5 adds 1, capped", 4, 1300, true, {}, 5, "5:00", 0},
    {"exactly one period: nothing due yet", 2, 300, true, {}, 2, "0:00", 300},
    {"one second more: one unit", 2, 301, true, {}, 3, "5:00", 0},
    {"remainders are dropped", 2, 450, true, {}, 3, "5:00", 0},
    {"the first charge of an installation adds nothing", 2, 950, false, {}, 2, "5:00", 0},
    {"clock back 10 min: restamped, one full period", 2, -600, true, {}, 2, "5:00", 0},
    {"400 days, base saved 10 min after: those 10 min count", 2, kYearAndMore, true, 600, 4, "5:00",
     0},
    {"400 days, no saved base: all of it counts", 2, kYearAndMore, true, {}, 5, "5:00", 0},
};

class EnergyCountdown : public Energy, public ::testing::WithParamInterface<Case> {};

TEST_P(EnergyCountdown, AppliesTheChargeDueAndStampsTheTime) {
    const Case& c = GetParam();
    const LocalDateTime now = clock->now;
    // A negative value puts the last charge ahead of the clock: -600 means ten minutes from now.
    const LocalDateTime last = now - std::chrono::seconds(c.ago);
    HoldEnergy(c.held, last);
    // Counted from the last charge, not from now: 600 s after it are two periods, so 2 becomes 4
    // although 400 days have passed.
    if (c.persistedAfter) clock->persisted = last + std::chrono::seconds(*c.persistedAfter);
    // The fixture's constructor marks the installation as charged, so the mark has to be removed
    // before the service is used.
    if (!c.charged) data::QxPlayerPrefs::DeleteKey(Energies::kFirstTimerPref);

    // Asking for the countdown is what applies the due charge, so this line must come before the
    // amount and the stamp are read.
    EXPECT_EQ(Service().TimeLeftUntilNextCharge(), c.text);
    EXPECT_EQ(Held(), c.energy);
    EXPECT_EQ(StoredStamp(), clock->ToTimeText(now - std::chrono::seconds(c.stampAgo)));
    // The stamp and the units were saved together: the file says what the models say.
    EXPECT_TRUE(Currency().Load());
    EXPECT_EQ(Held(), c.energy);
    // Holds for the row that removed the mark too: the skipped first charge sets it again.
    EXPECT_TRUE(data::QxPlayerPrefs::HasKey(Energies::kFirstTimerPref));
}

INSTANTIATE_TEST_SUITE_P(Energy, EnergyCountdown, ::testing::ValuesIn(kCases));

TEST_F(Energy, AFirstUseFillsOnceAndSignalsOnce) {
    HoldEnergy(std::nullopt, clock->now);
    CountSignals();
    EXPECT_EQ(Service().EnergyAmount(), 5);
    // The second reading finds the energy filled by the first, so it neither adds nor signals;
    // charged stays at 1 below.
    EXPECT_EQ(Service().EnergyAmount(), 5);
    EXPECT_EQ(Currencies(), "soft=0 energy=5");
    EXPECT_EQ(charged, 1);
    EXPECT_TRUE(Service().IsEnergyFull());
}

TEST_F(Energy, ChargingCapsUnlessOverchargedAndStampsEvenWhenNothingFits) {
    HoldEnergy(4, clock->now - 10min);
    CountSignals();
    // With overcharging allowed the maximum of 5 is ignored: 4 + 10 = 14.
    Service().ChargeEnergy(10, true);
    EXPECT_EQ(Held(), 14);
    EXPECT_EQ(StoredStamp(), clock->ToTimeText(clock->now));
    clock->now += 1min;
    Service().ChargeEnergy(1, false);  // the room left is negative: 0 units, still a charge
    EXPECT_EQ(Held(), 14);
    EXPECT_EQ(StoredStamp(), clock->ToTimeText(clock->now));
    // A charge of 0 units still signals. A store above its maximum is thus treated differently
    // from one exactly at it, which the next test shows being skipped without stamp or signal.
    EXPECT_EQ(charged, 2);
    EXPECT_TRUE(console.Contains("EnergySystemService: Charging energy by 0"));
}

TEST_F(Energy, AFullStoreIsNotChargedNorStamped) {
    HoldEnergy(5, clock->now - 10min);
    CountSignals();
    Service().ChargeEnergy(1, false);
    EXPECT_EQ(Held(), 5);
    // The stamp keeps its old time, ten minutes back, because the skip happens before anything is
    // written.
    EXPECT_EQ(StoredStamp(), clock->ToTimeText(clock->now - 10min));
    EXPECT_EQ(charged, 0);
    EXPECT_TRUE(console.Contains("Energy full - skipping charge"));
    // The full store's countdown: the span exceeds the period, shown as 300 seconds.
    EXPECT_EQ(Service().TimeLeftUntilNextCharge(), "5:00");
    EXPECT_TRUE(console.Contains("TimeLeftUntilNextCharge ERROR : "));
}

TEST_F(Energy, TheVeryFirstChargeStampsAndAddsNothingTheSecondAdds) {
    HoldEnergy(2, clock->now - 1h);
    data::QxPlayerPrefs::DeleteKey(Energies::kFirstTimerPref);
    Service().ChargeEnergy(1, false);
    EXPECT_EQ(Held(), 2);
    EXPECT_EQ(StoredStamp(), clock->ToTimeText(clock->now));
    EXPECT_TRUE(console.Contains("First time run - skipping charge"));
    // The clock has not moved. ChargeEnergy adds the units it is given and does not ask whether a
    // period has passed, so 2 becomes 3.
    Service().ChargeEnergy(1, false);
    EXPECT_EQ(Held(), 3);
}

TEST_F(Energy, AFirstChargeThatIsNotWrittenLeavesTheSkipForTheNext) {
    HoldEnergy(2, clock->now - 1h);
    data::QxPlayerPrefs::DeleteKey(Energies::kFirstTimerPref);
    // Only the stamp's row refuses. The mark of the first charge may be set only after the stamp
    // is saved; otherwise a failed write would use up the skip and the next charge would add
    // units.
    RefuseWrites("energyState");
    Service().ChargeEnergy(1, false);
    EXPECT_TRUE(console.Contains("the charge could not be saved"));
    EXPECT_FALSE(data::QxPlayerPrefs::HasKey(Energies::kFirstTimerPref));
    AllowWrites();
    // Without this the line looked for below could stem from the failed attempt.
    console.Clear();
    Service().ChargeEnergy(1, false);
    EXPECT_TRUE(console.Contains("First time run - skipping charge"));
    EXPECT_EQ(Held(), 2);
    EXPECT_TRUE(data::QxPlayerPrefs::HasKey(Energies::kFirstTimerPref));
}

TEST_F(Energy, ConsumingTakesWhatIsHeldAndRefusesTheRest) {
    // One minute is less than a period, so no recharge comes due and the amounts below change
    // through consumption alone.
    HoldEnergy(2, clock->now - 1min);
    CountSignals();
    // Asking for 3 of 2 is refused whole; the 2 that are there are not taken.
    Service().ConsumeEnergy(3);
    Service().ConsumeEnergy(-1);
    Service().ChargeEnergy(-2, true);
    EXPECT_EQ(Held(), 2);
    // Both counters only go up, so a sum of 0 means that neither signal came.
    EXPECT_EQ(consumed + charged, 0);
    EXPECT_EQ(StoredStamp(), clock->ToTimeText(clock->now - 1min));
    EXPECT_TRUE(console.Contains("refusing a negative consumption of -1"));
    EXPECT_TRUE(console.Contains("refusing a negative charge of -2"));
    Service().ConsumeEnergy(2);
    EXPECT_EQ(Held(), 0);
    EXPECT_EQ(consumed, 1);
    EXPECT_TRUE(Service().IsEnergyEmpty());
    EXPECT_EQ(StoredStamp(), clock->ToTimeText(clock->now - 1min));  // untouched by consuming
}

TEST_F(Energy, ParametersThatCannotBeUsedFallBackSafely) {
    struct ParameterCase {
        const char* what;
        const char* rechargeTime;
        const char* maxCharge;
        int period;
        int max;
        const char* line;  // the warning or error written, if any
    };
    // A period that is no positive whole number falls back to 300 s, while a negative maximum
    // becomes 0 and not the usual 5. The unusable periods come with a good maximum and the other
    // way round, so each fallback is seen alone.
    const ParameterCase cases[] = {
        {"usable values", "60", "3", 60, 3, nullptr},
        {"a period that is no number", "5 min", "3", 300, 3, "is not a whole number"},
        {"a period of 0 would divide by zero", "0", "3", 300, 3, "is not a whole number"},
        {"a negative period", "-5", "3", 300, 3, "is not a whole number"},
        {"a fraction", "2.5", "3", 300, 3, "is not a whole number"},
        {"a negative maximum", "60", "-3", 60, 0, "below 0"},
    };
    for (const ParameterCase& c : cases) {
        SCOPED_TRACE(c.what);
        Parameter(Energies::kRechargeTimeParameter, "string", c.rechargeTime);
        Parameter(Energies::kMaxChargeParameter, "int", c.maxCharge);
        // The rows were replaced directly in the database, so the model has to load them again
        // before the service is asked.
        Model<data::GeneralParameterConfigModel>().Load();
        // Cleared after the load, so the expected line must come from reading the two values
        // below.
        console.Clear();
        EXPECT_EQ(Service().MaxCooldownTimer(), c.period);
        EXPECT_EQ(Service().MaxEnergy(), c.max);
        if (c.line) {
            EXPECT_TRUE(console.Contains(c.line));
        }
    }
}

TEST_F(Energy, TheStampIsTheClocksUtcTextAndANewRecordsZeroDateReads) {
    struct StampCase {
        const char* what;
        const char* stored;
    };
    const StampCase cases[] = {
        {"a new record", "{}"},
        {"the culture form of the zero date", R"({"lastChargeTime":"0001-01-01 00:00:00"})"},
        {"a text that is no time", R"({"lastChargeTime":"yesterday"})"},
    };
    for (const StampCase& c : cases) {
        SCOPED_TRACE(c.what);
        Hold("energy=1");
        HoldLastCharge(c.stored);
        // From the second pass on the models are already in use, so both are loaded again to take
        // up the rows just written.
        ASSERT_TRUE(Model<economy::EnergyStateModel>().Load());
        ASSERT_TRUE(Currency().Load());
        // Read as the zero date: more than a year, so the store fills.
        EXPECT_EQ(Service().TimeLeftUntilNextCharge(), "5:00");
        EXPECT_EQ(Held(), 5);
        // The unreadable text is gone after one charge: the stamp now holds the fixture's time in
        // the server form.
        EXPECT_EQ(StoredStamp(), "2024-03-10T10:00:00Z");
    }
}

}  // namespace
}  // namespace economytest
