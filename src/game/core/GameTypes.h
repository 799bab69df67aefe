#pragma once
// The game's identifiers of map entrances, styling activities and contest types. Records and
// configuration documents hold their numbers.
#include <cstdint>

namespace game {

enum class MapEntranceId : int32_t {
    None = 0,
    Dressup = 1,
    Makeup = 2,
    Hair = 3,
    Clinic = 4,
    Photo = 5,
    Contest = 6,
};

enum class GLDStylingType : int32_t {
    None = 0,
    Dressup = 1,
    Makeup = 2,
    Hair = 3,
    Clinic = 4,
    Photo = 5,
};

enum class ContestType : int32_t {
    Flexibility = 0,
    Cyrwheel = 1,
    Trapze = 2,
};

}  // namespace game
