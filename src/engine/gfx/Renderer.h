#pragma once
// Base of the components that draw their object: its materials, its sorting order and its bounds
// in world space. The shared materials are the assets themselves; the first access to Material or
// Materials puts copies of them in their place, owned by this renderer alone.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Geometry.h"

namespace eng {

class Material;

class Renderer : public Behaviour {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    int sortingOrder = 0;

    template <class V>
    void Fields(V& v) {
        v("materials", sharedMaterials);
        v("sortingOrder", sortingOrder);
    }

    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its first material.
    std::shared_ptr<Material> GetMaterial();
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    // The materials become this renderer's own as they are: no copies are made of them.
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    // Where the drawn shape lies in the world; empty at the object's position when it draws
    // nothing.
    Bounds GetBounds() const;

protected:
    // The drawn shape in the object's own space; empty at the origin when there is none.
    virtual Bounds LocalBounds() const { return {}; }
    // Whether LocalBounds are already in world space (line renderers drawing world positions).
    virtual bool BoundsInWorld() const { return false; }

private:
    std::vector<bool> instanced_;
};

}  // namespace eng
