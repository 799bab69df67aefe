#pragma once
// The game's identifiers of map entrances, styling activities, contest types, roles, rendering
// layers and cover shoots. Records and configuration documents hold their numbers.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "kit/base/QuibEnumNames.h"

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

// The game's buttons carry the kit's button ids; this names no ids of its own.
class GameButtonID {};

enum class GameRoleID : int32_t {
    Quib = 0,
    Clinic = 1,
};

// The engine layers the game draws on.
enum class GameLayerID : int32_t {
    Default = 0,
    TransparentFX = 1,
    IgnoreRaycast = 2,
    Water = 4,
    UI = 5,
    DrawLine = 8,
    Environment = 9,
    NPC = 10,
    Snapshot = 31,
};

// The kind of the next cover shoot, chosen on the photo stage.
enum class CoverShootType : int32_t {
    Fans = 0,
    Training = 1,
    Judges = 2,
};

}  // namespace game

namespace kit {

template <>
struct QuibEnumNames<game::MapEntranceId> {
    using E = game::MapEntranceId;
    static constexpr std::array<std::pair<std::string_view, E>, 7> kNames{{
        {"None", E::None},
        {"Dressup", E::Dressup},
        {"Makeup", E::Makeup},
        {"Hair", E::Hair},
        {"Clinic", E::Clinic},
        {"Photo", E::Photo},
        {"Contest", E::Contest},
    }};
};

template <>
struct QuibEnumNames<game::GLDStylingType> {
    using S = game::GLDStylingType;
    static constexpr std::array<std::pair<std::string_view, S>, 6> kNames{{
        {"None", S::None},
        {"Dressup", S::Dressup},
        {"Makeup", S::Makeup},
        {"Hair", S::Hair},
        {"Clinic", S::Clinic},
        {"Photo", S::Photo},
    }};
};

template <>
struct QuibEnumNames<game::ContestType> {
    using C = game::ContestType;
    static constexpr std::array<std::pair<std::string_view, C>, 3> kNames{{
        {"Flexibility", C::Flexibility},
        {"Cyrwheel", C::Cyrwheel},
        {"Trapze", C::Trapze},
    }};
};

}  // namespace kit
