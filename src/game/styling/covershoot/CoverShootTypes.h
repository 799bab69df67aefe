#pragma once
// The cover shoot's small enumerations: the screen after the three shots, the three shots in
// shooting order, and the step value the editor's step signal carries.
#include <cstdint>

namespace game {

enum class CoverShootStep : int32_t {
    SelectPhoto = 0,
    FilterSticker = 1,
    Uploaing = 2,
    Preview = 3,
};

enum class CoverPhotoID : int32_t {
    CS_Cover_01 = 0,
    CS_Cover_02 = 1,
    CS_Cover_03 = 2,
};

enum class ContestStep : int32_t {
    None = 0,
    SelectScene = 1,
    Catwalk = 2,
    ApplyFilter = 3,
    Sticker = 4,
    Vote = 5,
    Result = 6,
};

}  // namespace game
