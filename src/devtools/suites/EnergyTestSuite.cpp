/*
 * Checks the energy service by reading the amount, making one change and reading it again. Both
 * cases differ only in the change and the signed difference they pass to ReportChange, which calls
 * back before it returns.
 */
#include "devtools/suites/EnergyTestSuite.h"

#include <string>

namespace devtools {

void EnergyTestSuite::Init() {
    AddTest([this](TestResultCallback cb) { TestConsumeEnergy(cb); }, "Consume Energy", "");
    AddTest([this](TestResultCallback cb) { TestChargeEnergy(cb); }, "Charge Energy", "");
}

void EnergyTestSuite::TestConsumeEnergy(const TestResultCallback& callback) {
    ReportChange(callback, -1, [this] { energySystemService->ConsumeEnergy(1); });
}

void EnergyTestSuite::TestChargeEnergy(const TestResultCallback& callback) {
    ReportChange(callback, 1, [this] { energySystemService->ChargeEnergy(1, false); });
}

// Judges the difference, not the final amount: with expected -1, 5 -> 4 passes, while a refused
// change, 0 -> 0, fails with "Failed: energy 0 -> 0".
void EnergyTestSuite::ReportChange(const TestResultCallback& callback, int32_t expected,
                                   const std::function<void()>& change) {
    const int32_t before = energySystemService->EnergyAmount();
    change();
    const int32_t after = energySystemService->EnergyAmount();
    callback(TestCaseResult::CreateFromCondition(
        after - before == expected, "Success!",
        "Failed: energy " + std::to_string(before) + " -> " + std::to_string(after)));
}

}  // namespace devtools
