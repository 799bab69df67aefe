#pragma once
// Triangles over vertices, with up to two sets of texture coordinates, vertex colours, blend
// shapes (a name, and how far each vertex moves at full weight) and, for skinned meshes, the bone
// that carries each vertex with the bones' poses at binding. Made by code or loaded from a
// ".mesh.json" file:
//   {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2],
//    "uv": [[0, 0], [1, 0], [0, 1]], "uv2": [...], "colors": [[1, 1, 1, 1], ...],
//    "blendShapes": ["smile"], "blendShapeDeltas": [[[0, 0, 0], [0.1, 0, 0], [0, 0.2, 0]]],
//    "boneIndices": [0, 0, 1], "bindPoses": [{"position": [0, 1, 0], "rotation": [0, 0, 0]}, ...]}
// "blendShapeDeltas" holds one list a shape, in the order of "blendShapes"; a shape without a
// list (or with an empty one) moves nothing, and a list of another length than the vertices is a
// load error.
// Setting vertices or triangles recalculates the bounds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/AssetKinds.h"
#include "engine/Geometry.h"

namespace eng {

// Where a bone stood in the mesh's own space when the mesh was bound to it (rotation in Euler
// degrees).
struct BindPose {
    Vector3 position;
    Vector3 rotation;
    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("rotation", rotation);
    }
};

class Mesh : public Asset {
public:
    Mesh() = default;
    // A copy of the geometry, for baking.
    std::shared_ptr<Mesh> Clone() const;
    // Takes the other mesh's geometry and shapes.
    void CopyFrom(const Mesh& other);
    static std::shared_ptr<Asset> Load(const AssetSource& source);

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    // Three vertex indices per triangle; a list that is not whole triangles or points past the
    // vertices is refused with an error.
    const std::vector<int>& Triangles() const { return triangles_; }
    [[nodiscard]] bool SetTriangles(std::vector<int> triangles);
    const std::vector<Vector2>& Uv() const { return uv_; }
    void SetUv(std::vector<Vector2> uv) { Replace(uv_, std::move(uv)); }
    const std::vector<Vector2>& Uv2() const { return uv2_; }
    void SetUv2(std::vector<Vector2> uv2) { Replace(uv2_, std::move(uv2)); }

    // One colour per vertex; a list of another length reads as white.
    const std::vector<Color>& Colors() const { return colors_; }
    void SetColors(std::vector<Color> colors) { Replace(colors_, std::move(colors)); }
    // Each vertex follows one bone (an index into the skinned renderer's bones); empty for a mesh
    // that no skeleton bends.
    const std::vector<int>& BoneIndices() const { return boneIndices_; }
    void SetBoneIndices(std::vector<int> indices) { Replace(boneIndices_, std::move(indices)); }
    const std::vector<BindPose>& BindPoses() const { return bindPoses_; }
    void SetBindPoses(std::vector<BindPose> poses) { Replace(bindPoses_, std::move(poses)); }

    int BlendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    // Empty for an index outside the shapes.
    std::string GetBlendShapeName(int index) const;
    // The index of the named shape, or -1.
    int GetBlendShapeIndex(const std::string& name) const;
    // `deltas`: each vertex's move at full weight (100), or empty for a shape that moves nothing;
    // a list of another length than the vertices is refused with an error.
    [[nodiscard]] bool AddBlendShape(std::string name, std::vector<Vector3> deltas = {});
    // Empty for a shape that moves nothing or an index outside the shapes.
    const std::vector<Vector3>& BlendShapeDeltas(int index) const;

    Bounds GetBounds() const { return bounds_; }
    void RecalculateBounds();
    // Changes with every edit, so that what is built from a mesh knows to build again.
    std::uint64_t Version() const { return version_; }

private:
    template <class T>
    void Replace(std::vector<T>& field, std::vector<T> value) {
        field = std::move(value);
        ++version_;
    }

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector2> uv_;
    std::vector<Vector2> uv2_;
    std::vector<Color> colors_;
    std::vector<int> boneIndices_;
    std::vector<BindPose> bindPoses_;
    struct BlendShape {
        std::string name;
        std::vector<Vector3> deltas;
    };
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
    std::uint64_t version_ = 0;
};

}  // namespace eng
