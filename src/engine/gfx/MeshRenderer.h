#pragma once
// Draws a mesh with the renderer's materials.
#include <memory>

#include "engine/gfx/Mesh.h"
#include "engine/gfx/Renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("mesh", mesh);
    }

protected:
    Bounds LocalBounds() const override { return mesh ? mesh->GetBounds() : Bounds{}; }
};

}  // namespace eng
