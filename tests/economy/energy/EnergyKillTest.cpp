// A phone killed in the middle of a charge: the stamp and the units are saved together, so the
// energy gained always matches the periods the stored stamp moved by.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "economy/KillDuring.h"
#include "economy/energy/EnergyFixture.h"

namespace economytest {
namespace {

TEST_F(Energy, AKilledChargeKeepsTheUnitsAndTheStampTogether) {
    constexpr int kStart = 10;
    Parameter(economy::EnergySystemService::kMaxChargeParameter, "int", "2000000000");
    const LocalDateTime first = clock->now;
    HoldEnergy(kStart, first);
    (void)Service();  // made and loaded before the children fork
    const auto reload = [this] {
        return Currency().Load() && Model<economy::EnergyStateModel>().Load();
    };
    const auto chargeOnePeriodLater = [this] {
        const int before = Held();
        clock->now = Model<economy::EnergyStateModel>().LastChargeMoment() + 300s;
        Service().ChargeEnergy(1, false);
        return Held() == before + 1;
    };
    std::mt19937 random(20240711);
    long acknowledged = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const long acks = KillDuring(random, *db, reload, chargeOnePeriodLater);
        ASSERT_GE(acks, 1);
        acknowledged += acks;
        ASSERT_TRUE(reload());
        const long periods = (Model<economy::EnergyStateModel>().LastChargeMoment() - first) / 300s;
        EXPECT_EQ(Held() - kStart, periods);
        EXPECT_GE(periods, acknowledged);
        EXPECT_LE(periods, acknowledged + round + 1);
    }
}

}  // namespace
}  // namespace economytest
