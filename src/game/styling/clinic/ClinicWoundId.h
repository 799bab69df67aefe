#pragma once
// The wound marks on the patient's body that spots follow.
#include <cstdint>

namespace game::clinic {

enum class ClinicWoundId : int32_t {
    None = 0,
    Wound01 = 1,
    Wound02 = 2,
    Wound03 = 3,
    Wound04 = 4,
    Wound05 = 5,
    Wound06 = 6,
    Wound07 = 7,
};

}  // namespace game::clinic
