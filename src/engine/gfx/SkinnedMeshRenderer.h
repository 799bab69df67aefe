#pragma once
// Draws a mesh bent by a skeleton of bone objects and weighted blend shapes. Blend shapes move the
// vertices first, each by its deltas times its weight over 100; then each vertex follows one bone
// rigidly (the mesh's bone indices and bind poses). A vertex whose bone is missing stays where the
// shapes put it.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Renderer.h"

namespace eng {

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Ref<SceneObject>> bones;
    Ref<SceneObject> rootBone;
    bool updateWhenOffscreen = false;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("sharedMesh", sharedMesh);
        v("bones", bones);
        v("rootBone", rootBone);
        v("updateWhenOffscreen", updateWhenOffscreen);
    }

    // The weight of the shared mesh's blend shape at `index`; 0 (with an error logged) for an
    // index the mesh does not have.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    // Writes the current pose into `mesh`, in the renderer's own space.
    void BakeMesh(Mesh& mesh) const;

protected:
    Bounds LocalBounds() const override { return sharedMesh ? sharedMesh->GetBounds() : Bounds{}; }

private:
    bool CheckShape(int index) const;
    // Moves the vertices by the weighted blend shapes; false when none moved them.
    bool Blend(std::vector<Vector3>& vertices) const;
    std::vector<float> weights_;
};

}  // namespace eng
