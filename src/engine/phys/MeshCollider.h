#pragma once
// A mesh's triangles in its object's space, hit from either side. The hit gives the triangle, the
// barycentric coordinate and the mesh's texture coordinates there. A tree of boxes over the
// triangles is built on the first cast after the mesh changes.
#include <memory>
#include <vector>

#include "engine/gfx/Mesh.h"
#include "engine/phys/Collider.h"

namespace eng {

class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("sharedMesh", sharedMesh_);
    }

    const std::shared_ptr<Mesh>& SharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

    // The mesh's bounds; an empty box at the origin without a mesh.
    Bounds LocalBounds() const override {
        return sharedMesh_ ? sharedMesh_->GetBounds() : Bounds{};
    }

protected:
    std::optional<RaycastHit> LocalRaycast(Vector3 origin, Vector3 direction,
                                           float maxDistance) override;

private:
    class Tree;
    std::shared_ptr<Mesh> sharedMesh_;
    std::unique_ptr<Tree> tree_;
};

}  // namespace eng
