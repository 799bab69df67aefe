#include "engine/gfx/SkinnedMeshRenderer.h"

#include <string>

#include "engine/Console.h"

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
    return static_cast<size_t>(index) < weights_.size() ? weights_[static_cast<size_t>(index)]
                                                        : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!CheckShape(index)) return;
    if (weights_.size() <= static_cast<size_t>(index))
        weights_.resize(static_cast<size_t>(index) + 1, 0.0f);
    weights_[static_cast<size_t>(index)] = weight;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const {
    if (sharedMesh) {
        mesh.CopyFrom(*sharedMesh);
    } else {
        mesh.CopyFrom(Mesh());
    }
}

}  // namespace eng
