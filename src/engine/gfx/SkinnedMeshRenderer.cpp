/*
 * Stores blend shape weights by index and bakes the mesh's current pose on the CPU. BakeMesh
 * copies the shared mesh, lets Blend shift a separate copy of the vertices, carries each vertex by
 * its bone and puts the result into the baked mesh. Poses are read from the bones' transforms at
 * the time of the call.
 */
#include "engine/gfx/SkinnedMeshRenderer.h"

#include <algorithm>
#include <string>

#include "engine/Console.h"
#include "engine/Transform.h"

namespace eng {

bool SkinnedMeshRenderer::CheckShape(int index) const {
    const int count = sharedMesh ? sharedMesh->BlendShapeCount() : 0;
    if (index >= 0 && index < count) return true;
    Console::LogError("SkinnedMeshRenderer '" + Name() + "': no blend shape " +
                      std::to_string(index));
    return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (!CheckShape(index)) return 0;
    // weights_ grows only as far as the highest index set, so a valid shape beyond its end reads
    // as 0.
    return static_cast<size_t>(index) < weights_.size() ? weights_[static_cast<size_t>(index)]
                                                        : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!CheckShape(index)) return;
    if (weights_.size() <= static_cast<size_t>(index))
        weights_.resize(static_cast<size_t>(index) + 1, 0.0f);
    weights_[static_cast<size_t>(index)] = weight;
}

// Needs a sharedMesh; BakeMesh returns early without one.
bool SkinnedMeshRenderer::Blend(std::vector<Vector3>& vertices) const {
    bool moved = false;
    for (size_t s = 0; s < weights_.size(); ++s) {
        const std::vector<Vector3>& deltas = sharedMesh->BlendShapeDeltas(static_cast<int>(s));
        const float share = weights_[s] / 100;
        if (share == 0 || deltas.size() != vertices.size()) continue;
        // At weight 50 a delta of (0, 2, 0) lifts the vertex by 1; the shapes add up.
        for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = vertices[i] + deltas[i] * share;
        moved = true;
    }
    return moved;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const {
    if (!sharedMesh) {
        mesh.CopyFrom(Mesh());
        return;
    }
    mesh.CopyFrom(*sharedMesh);
    std::vector<Vector3> vertices = sharedMesh->Vertices();
    const bool shaped = Blend(vertices);
    const std::vector<int>& carriers = sharedMesh->BoneIndices();
    const std::vector<BindPose>& binds = sharedMesh->BindPoses();
    if (carriers.size() != vertices.size()) {
        // Without one bone index per vertex there is no skinning, and the copied mesh already has
        // the right vertices unless a shape moved them.
        if (shaped) mesh.SetVertices(std::move(vertices));
        return;
    }
    // A bone's bind pose undone, then its pose now, seen from the renderer. The poses are taken
    // once for the whole bake: nothing moves while it runs.
    const size_t carried = std::min(binds.size(), bones.size());
    std::vector<Quaternion> unbind(carried);
    std::vector<Transform::WorldPose> poses(carried);
    for (size_t b = 0; b < carried; ++b) {
        unbind[b] = Quaternion::Euler(binds[b].rotation).Inverse();
        if (bones[b]) poses[b] = bones[b]->GetTransform().Pose();
    }
    const Transform::WorldPose self = GetTransform().Pose();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const auto b = static_cast<size_t>(carriers[i]);
        if (carriers[i] < 0 || b >= carried || !bones[b]) continue;
        // The bind position is subtracted before the bind rotation is undone: with an unrotated
        // bind at (0, 1, 0), a vertex at (0, 3, 0) lies at (0, 2, 0) in the bone.
        const Vector3 inBone = unbind[b] * (vertices[i] - binds[b].position);
        vertices[i] = self.ToLocal(poses[b].ToWorld(inBone));
    }
    mesh.SetVertices(std::move(vertices));
}

}  // namespace eng
