#pragma once
// One category button of the dress-up: its id in the role's dress scene "common", its icons, its
// lock and an optional camera position while it is chosen.
#include <string>

#include "engine/Math.h"
#include "kit/lockable/QuibLockType.h"

namespace game {

struct DressupCategoryConfigData {
    std::string Id;
    std::string IconAssetPath;
    std::string IconSelectedAssetPath;
    kit::QuibLockType LockType = kit::QuibLockType::Non;
    bool UseSpecificCameraPos = false;
    eng::Vector3 SpecificCameraPos{};

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("IconAssetPath", IconAssetPath);
        v("IconSelectedAssetPath", IconSelectedAssetPath);
        v("LockType", LockType);
        v("UseSpecificCameraPos", UseSpecificCameraPos);
        v("SpecificCameraPos", SpecificCameraPos);
    }
};

}  // namespace game
