#pragma once
// A camera's image filter: while it holds a material, the camera's picture would be drawn through
// it. Headless, the material is data that the effect's users set and read back.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/gfx/Material.h"

namespace eng {

class ImageEffect : public Behaviour {
public:
    std::shared_ptr<Material> material;

    template <class V>
    void Fields(V& v) {
        v("material", material);
    }
};

}  // namespace eng
