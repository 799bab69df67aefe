#pragma once
// One category button of the make-up and hair stations: its icons and its item template.
#include <string>

#include "game/core/MakeupRoleData.h"

namespace game {

struct GameMakeupCategoryData {
    GameMakeupCategory Category = GameMakeupCategory::None;
    std::string IconNormalPath;
    std::string IconSelectedPath;
    std::string ItemPrefabsPath;
};

}  // namespace game
