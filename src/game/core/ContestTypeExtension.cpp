/*
 * Maps a contest type to its base name and wraps that name in the patterns of the prop, camera,
 * animator and lose state. A change to a string in GetName therefore renames all of these, and the
 * move names of ContestStepData too.
 */
#include "game/core/ContestTypeExtension.h"

#include "game/core/PaddedNumber.h"

namespace game {

std::string_view ContestTypeExtension::GetName(ContestType type) {
    switch (type) {
        case ContestType::Flexibility:
            return "jujutsu";
        case ContestType::Cyrwheel:
            return "cyrwheel";
        case ContestType::Trapze:
            return "swing";
    }
    return {};
}

std::string ContestTypeExtension::GetPropName(ContestType type) {
    return "draw_" + std::string(GetName(type)) + "_prop";
}

std::string ContestTypeExtension::GetCameraName(ContestType type) {
    return "draw_" + std::string(GetName(type)) + "_camera";
}

std::string ContestTypeExtension::GetRoleAnimatorName(ContestType type) {
    return "draw_" + std::string(GetName(type)) + "_player";
}

// Cyrwheel with index 2 gives "cyrwheel_lose02".
std::string ContestTypeExtension::GetLoseName(ContestType type, int index) {
    return std::string(GetName(type)) + "_lose" + PaddedNumber(index, 2);
}

}  // namespace game
