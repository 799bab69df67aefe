#pragma once
// The photo filters of the cover editor; the value is also the filter's place in its palette
// (no filter is CoverShootData::kNoFilter).
#include <cstdint>

namespace game {

enum class GameInstaFilterType : int32_t {
    IF_Lordkelvin = 0,
    IF_Inkwell = 1,
    IF_Sutro = 2,
    IF_Sepia = 3,
    IF_Xproii = 4,
    IF_Sierra = 5,
    IF_Lomofi = 6,
    IF_Earlybird = 7,
    IF_Rise = 8,
    IF_Toaster = 9,
    IF_Brannan = 10,
    IF_Amaro = 11,
    IF_Walden = 12,
    IF_Hefe = 13,
    IF_Valencia = 14,
    IF_Nashville = 15,
    IF_1977 = 16,
    IF_Hudson = 17,
};

}  // namespace game
