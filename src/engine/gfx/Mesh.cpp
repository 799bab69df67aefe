/*
 * Holds a mesh's geometry, checks that triangles and blend shapes fit the vertices, and keeps the
 * bounds and a version number up to date. Load reads the file into a MeshFile and passes it
 * through the same setters that code uses, so a file gets the same checks. Vertices have to be set
 * first, since the later checks compare against them.
 */
#include "engine/gfx/Mesh.h"

#include <string>

#include "engine/Console.h"
#include "engine/ContentFileContext.h"
#include "engine/EngineJson.h"

namespace eng {

namespace {

struct MeshFile {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<std::string> blendShapes;
    std::vector<std::vector<Vector3>> blendShapeDeltas;
    std::vector<int> boneIndices;
    std::vector<BindPose> bindPoses;
    template <class V>
    void Fields(V& v) {
        v("vertices", vertices);
        v("triangles", triangles);
        v("uv", uv);
        v("uv2", uv2);
        v("colors", colors);
        v("blendShapes", blendShapes);
        v("blendShapeDeltas", blendShapeDeltas);
        v("boneIndices", boneIndices);
        v("bindPoses", bindPoses);
    }
};

}  // namespace

std::shared_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_shared<Mesh>();
    copy->SetName(Name());
    copy->CopyFrom(*this);
    return copy;
}

void Mesh::CopyFrom(const Mesh& other) {
    // Copying a mesh onto itself changes nothing, so the version must not rise either.
    if (&other == this) return;
    vertices_ = other.vertices_;
    triangles_ = other.triangles_;
    uv_ = other.uv_;
    uv2_ = other.uv2_;
    colors_ = other.colors_;
    boneIndices_ = other.boneIndices_;
    bindPoses_ = other.bindPoses_;
    blendShapes_ = other.blendShapes_;
    bounds_ = other.bounds_;
    // Raised, not copied: the number counts changes to this mesh, and taking the other's could
    // repeat a value already seen here.
    ++version_;
}

std::shared_ptr<Asset> Mesh::Load(const AssetSource& source) {
    const auto json = ReadContentJson(source);
    if (!json) return nullptr;
    ContentFileContext context(source);
    MeshFile file;
    meta::ReadFields(*json, file, context);
    if (context.Failed()) return nullptr;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(file.vertices));
    // A refusal logs twice: SetTriangles states the rule, and this line names the file.
    if (!mesh->SetTriangles(std::move(file.triangles))) {
        Console::LogError(source.displayName + ": triangles do not fit the vertices");
        return nullptr;
    }
    mesh->SetUv(std::move(file.uv));
    mesh->SetUv2(std::move(file.uv2));
    mesh->SetColors(std::move(file.colors));
    mesh->SetBoneIndices(std::move(file.boneIndices));
    mesh->SetBindPoses(std::move(file.bindPoses));
    if (file.blendShapeDeltas.size() > file.blendShapes.size()) {
        Console::LogError(source.displayName + ": more blend shape deltas than blend shapes");
        return nullptr;
    }
    // Names without deltas get an empty list, which AddBlendShape accepts: three names with one
    // list leave the last two shapes empty.
    file.blendShapeDeltas.resize(file.blendShapes.size());
    for (size_t i = 0; i < file.blendShapes.size(); ++i) {
        if (!mesh->AddBlendShape(std::move(file.blendShapes[i]),
                                 std::move(file.blendShapeDeltas[i]))) {
            Console::LogError(source.displayName + ": blend shape " + std::to_string(i) +
                              " does not fit the vertices");
            return nullptr;
        }
    }
    return mesh;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

// All or nothing: on a refusal the old triangles stay. With 4 vertices, {0, 1, 4} is refused
// because the last valid index is 3. An empty list passes and clears the triangles.
bool Mesh::SetTriangles(std::vector<int> triangles) {
    bool whole = triangles.size() % 3 == 0;
    for (int index : triangles) whole = whole && index >= 0 && index < VertexCount();
    if (!whole) {
        Console::LogError("Mesh '" + Name() + "': triangles must be whole and index the vertices");
        return false;
    }
    triangles_ = std::move(triangles);
    RecalculateBounds();
    return true;
}

std::string Mesh::GetBlendShapeName(int index) const {
    return index >= 0 && index < BlendShapeCount() ? blendShapes_[static_cast<size_t>(index)].name
                                                   : std::string();
}

// When several shapes share a name, the first one is found.
int Mesh::GetBlendShapeIndex(const std::string& name) const {
    for (int i = 0; i < BlendShapeCount(); ++i) {
        if (blendShapes_[static_cast<size_t>(i)].name == name) return i;
    }
    return -1;
}

// Deltas are either absent or one for each vertex; the mesh is unchanged on failure.
bool Mesh::AddBlendShape(std::string name, std::vector<Vector3> deltas) {
    if (!deltas.empty() && deltas.size() != vertices_.size()) {
        Console::LogError("Mesh '" + Name() + "': blend shape '" + name + "' moves " +
                          std::to_string(deltas.size()) + " vertices of " +
                          std::to_string(vertices_.size()));
        return false;
    }
    blendShapes_.push_back({std::move(name), std::move(deltas)});
    ++version_;
    return true;
}

const std::vector<Vector3>& Mesh::BlendShapeDeltas(int index) const {
    // Static, so that the reference returned for a bad index stays valid after the call.
    static const std::vector<Vector3> kNone;
    return index >= 0 && index < BlendShapeCount() ? blendShapes_[static_cast<size_t>(index)].deltas
                                                   : kNone;
}

// Also raises the version, which SetVertices and SetTriangles rely on instead of doing it
// themselves.
void Mesh::RecalculateBounds() {
    ++version_;
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts at the first vertex, not at a default box, which would pull the origin in: x values
    // of 2 and 6 must span 2 to 6.
    bounds_ = {vertices_.front(), {}};
    for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
}

}  // namespace eng
