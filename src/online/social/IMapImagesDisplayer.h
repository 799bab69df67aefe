#pragma once
// Where the map shows a photo at a level: a component of the map view's object. The map scene
// provides it; without one the photos have nowhere to go.
#include <cstdint>
#include <memory>

#include "engine/gfx/Texture2D.h"

namespace online {

class IMapImagesDisplayer {
public:
    virtual ~IMapImagesDisplayer() = default;
    virtual void DisplayImageForLevel(int32_t level, std::shared_ptr<eng::Texture2D> image) = 0;
};

}  // namespace online
