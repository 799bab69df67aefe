#pragma once
// Energy: one unit consumed, one unit charged. A case is green only when the energy held moved by
// exactly that unit; a refused change (nothing held, already full) is red with the amounts.
#include <memory>

#include "devtools/suites/TestSuite.h"
#include "economy/energy/EnergySystemService.h"

namespace devtools {

class EnergyTestSuite : public TestSuite {
public:
    std::shared_ptr<economy::EnergySystemService> energySystemService;

    template <class I>
    void Inject(I& in) {
        TestSuite::Inject(in);
        in(energySystemService);
    }
    std::string Name() const override { return "EnergyTestSuite"; }

    void TestConsumeEnergy(const TestResultCallback& callback);
    void TestChargeEnergy(const TestResultCallback& callback);

protected:
    void Init() override;

private:
    // Runs the change and reports whether the energy moved by `expected`.
    void ReportChange(const TestResultCallback& callback, int32_t expected,
                      const std::function<void()>& change);
};

}  // namespace devtools
