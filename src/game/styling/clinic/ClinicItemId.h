#pragma once
// The clinic's treatments, stored as integers in its configuration.
#include <cstdint>

namespace game::clinic {

enum class ClinicItemId : int32_t {
    None = 0,
    Injector = 1,
    Thermometer = 2,
    Stethoscope = 3,
    Pill = 4,
    Spray = 5,
    Cotton = 6,
    IceBag = 7,
    Perspective = 8,
};

// The treatments that lock every tool until the patient's clip has played.
[[nodiscard]] constexpr bool IsLockingTreatment(ClinicItemId id) {
    return id == ClinicItemId::Injector || id == ClinicItemId::Thermometer ||
           id == ClinicItemId::Stethoscope || id == ClinicItemId::Pill ||
           id == ClinicItemId::IceBag;
}

// The tools that clear a wound while held on it.
[[nodiscard]] constexpr bool IsWipingTreatment(ClinicItemId id) {
    return id == ClinicItemId::Spray || id == ClinicItemId::Cotton;
}

}  // namespace game::clinic
