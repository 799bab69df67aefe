#pragma once
// The asset names a contest type gives: every one is built from the type name ("jujutsu",
// "cyrwheel", "swing"); a value outside the three types has the empty name, so its assets are
// not found.
#include <string>
#include <string_view>

#include "game/core/GameTypes.h"

namespace game {

class ContestTypeExtension {
public:
    static std::string_view GetName(ContestType type);
    // "draw_{0}_prop": the template of the type's prop.
    static std::string GetPropName(ContestType type);
    // "draw_{0}_camera": the template of the type's camera rig.
    static std::string GetCameraName(ContestType type);
    // "draw_{0}_player": the role's animator controller for the dance.
    static std::string GetRoleAnimatorName(ContestType type);
    // "{0}_lose{1:D2}": the animator state of a missed gesture.
    static std::string GetLoseName(ContestType type, int index);
};

}  // namespace game
