#pragma once
// The game's identifiers of map entrances, styling activities, contest types, roles, rendering
// layers and cover shoots. Records and configuration documents hold their numbers.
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
