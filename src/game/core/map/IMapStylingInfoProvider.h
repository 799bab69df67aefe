#pragma once
// What the map's styling control needs of an activity to open it: the scene to enter.
#include "kit/base/KitTypes.h"

namespace game {

class IMapStylingInfoProvider {
public:
    virtual ~IMapStylingInfoProvider() = default;
    virtual kit::QuibSceneID StylingSceneId() const = 0;
};

}  // namespace game
