/*
 * Covers materials, meshes and the renderers that draw them, from loading a file to bounds and
 * baked vertices. The fixture writes small content files, some malformed on purpose, and then
 * starts an engine on their folder; tests load them by resource path and attach renderers to scene
 * objects. A refused file shows as a null load together with a console message, so both are
 * checked. Much of the rest is about ownership: changing a clone, a renderer's own material or a
 * baked mesh must leave the loaded asset as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"

namespace {

class RendererTest : public ::testing::Test {
protected:
    // The files are written first and the engine is started last, so it finds them in place
    // whenever it reads the folder.
    RendererTest() {
        content.Write("Resources/Pictures/dot.png", eng::Texture2D(2, 2).EncodeToPNG());
        content.Write("Resources/Materials/glow.mat.json", R"({
            "shader": "Effects/Glow", "renderQueue": 3000, "keywords": ["SOFT"],
            "tags": {"RenderType": "Transparent"}, "colors": {"_Color": [1, 0, 0, 1]},
            "floats": {"_now": 0.5}, "ints": {"_Mode": 2}, "vectors": {"_Area": [0, 0, 1, 2]},
            "textures": {"_MainTex": {"texture": {"asset": "Pictures/dot"}, "offset": [0.5, 0], "scale": [2, 2]}}})");
        content.Write("Resources/Materials/broken.mat.json", R"({"shader": 5})");
        // Two shape names but deltas for the first one only: smile moves vertex 1 by half a unit
        // in x, and frown moves nothing.
        content.Write("Resources/Meshes/tri.mesh.json",
                      R"({"vertices": [[0, 0, 0], [2, 0, 0], [0, 1, 0]],
            "triangles": [0, 1, 2], "uv": [[0, 0], [1, 0], [0, 1]], "blendShapes": ["smile", "frown"],
            "blendShapeDeltas": [[[0, 0, 0], [0.5, 0, 0], [0, 0, 0]]]})");
        content.Write("Resources/Meshes/bad.mesh.json",
                      R"({"vertices": [[0, 0, 0]], "triangles": [0, 1, 2]})");
        content.Write("Resources/Meshes/short_shape.mesh.json",
                      R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2],
            "blendShapes": ["smile"], "blendShapeDeltas": [[[0, 0, 0]]]})");
        // There is a list of deltas, though an empty one, and no shape name for it to belong to.
        content.Write("Resources/Meshes/extra_shape.mesh.json",
                      R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2],
            "blendShapeDeltas": [[]]})");
        engine = std::make_unique<eng::test::TestEngine>(content.Path());
    }
    // Members are destroyed in reverse order, so the engine goes before the content object whose
    // path it was given. Declared the other way round, it would outlive that object.
    eng::test::TestContent content;
    std::unique_ptr<eng::test::TestEngine> engine;
    eng::test::ConsoleCapture console;
};

TEST_F(RendererTest, MaterialFilesHoldEveryKindOfProperty) {
    auto material = eng::Resources::Load<eng::Material>("Materials/glow");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetShader(), eng::Shader::Find("Effects/Glow"));
    EXPECT_EQ(material->RenderQueue(), 3000);
    EXPECT_TRUE(material->IsKeywordEnabled("SOFT"));
    EXPECT_EQ(material->GetTag("RenderType"), "Transparent");
    EXPECT_EQ(material->GetTag("Missing", "none"), "none");
    EXPECT_EQ(material->GetColorValue(), (eng::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(material->GetFloat("_now"), 0.5f);
    EXPECT_EQ(material->GetInt("_Mode"), 2);
    EXPECT_EQ(material->GetVector("_Area"), (eng::Vector4{0, 0, 1, 2}));
    EXPECT_EQ(material->GetTexture("_MainTex"),
              eng::Resources::Load<eng::Texture2D>("Pictures/dot"));
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), (eng::Vector2{0.5f, 0}));
    EXPECT_EQ(material->GetTextureScale("_MainTex"), (eng::Vector2{2, 2}));

    auto copy = material->Clone();
    copy->SetFloat("_now", 2);
    copy->SetTexture("_tex1", eng::RenderTarget::GetTemporary(2, 2));
    copy->DisableKeyword("SOFT");
    EXPECT_FLOAT_EQ(material->GetFloat("_now"), 0.5f);
    EXPECT_FALSE(material->HasProperty("_tex1"));
    EXPECT_TRUE(material->IsKeywordEnabled("SOFT"));
    EXPECT_EQ(copy->GetInt("_Mode"), 2);

    EXPECT_EQ(eng::Resources::Load<eng::Material>("Materials/broken"), nullptr);
    EXPECT_TRUE(console.Contains("broken.mat.json"));
}

TEST_F(RendererTest, MeshFilesAndBadTriangles) {
    auto mesh = eng::Resources::Load<eng::Mesh>("Meshes/tri");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->VertexCount(), 3);
    EXPECT_EQ(mesh->GetBlendShapeName(1), "frown");
    EXPECT_EQ(mesh->GetBlendShapeIndex("smile"), 0);
    EXPECT_EQ(mesh->GetBlendShapeName(2), "");
    EXPECT_EQ(mesh->BlendShapeDeltas(0)[1], (eng::Vector3{0.5f, 0, 0}));
    EXPECT_TRUE(mesh->BlendShapeDeltas(1).empty());
    // Bounds are a centre and half sizes: x runs from 0 to 2 and y from 0 to 1, giving centre (1,
    // 0.5, 0) and extents (1, 0.5, 0).
    EXPECT_EQ(mesh->GetBounds(), (eng::Bounds{{1, 0.5f, 0}, {1, 0.5f, 0}}));
    struct Case {
        const char* path;
        const char* logged;
    } refused[] = {{"Meshes/bad", "triangles"},
                   {"Meshes/short_shape", "blend shape 0 does not fit the vertices"},
                   {"Meshes/extra_shape", "more blend shape deltas than blend shapes"}};
    // The console is not cleared between the files, so each one needs a message of its own; a
    // shared wording would let a later case pass on an earlier message.
    for (const Case& c : refused) {
        EXPECT_EQ(eng::Resources::Load<eng::Mesh>(c.path), nullptr) << c.path;
        EXPECT_TRUE(console.Contains(c.logged)) << c.path;
    }
    EXPECT_FALSE(mesh->SetTriangles({0, 1}));
    EXPECT_EQ(mesh->Triangles().size(), 3u);
}

TEST_F(RendererTest, TheFirstMaterialAccessMakesTheRenderersOwnCopy) {
    auto shared = eng::Resources::Load<eng::Material>("Materials/glow");
    auto* renderer = eng::SceneObject::Create("Quad")->AddComponent<eng::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    EXPECT_EQ(renderer->SharedMaterial(), shared);
    // The first GetMaterial clones the shared material and puts the clone in its place, so later
    // calls, SharedMaterial included, return that same clone. Without the swap each access would
    // make another copy, and changes such as the one to _now would be lost.
    auto own = renderer->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(renderer->GetMaterial(), own);
    EXPECT_EQ(renderer->SharedMaterial(), own);
    own->SetFloat("_now", 9);
    EXPECT_FLOAT_EQ(shared->GetFloat("_now"), 0.5f);
}

TEST_F(RendererTest, MaterialsSetAsAListAreTheRenderersOwnWithoutCopies) {
    auto shared = eng::Resources::Load<eng::Material>("Materials/glow");
    auto* renderer = eng::SceneObject::Create("Quad")->AddComponent<eng::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    std::vector<std::shared_ptr<eng::Material>> layers = renderer->GetMaterials();
    layers.push_back(shared->Clone());
    renderer->SetMaterials(layers);
    // The caller keeps changing the very materials drawn.
    EXPECT_EQ(renderer->GetMaterials(), layers);
    // SetMaterials keeps the pointers it is given. Had it cloned them, this write would change a
    // material the renderer does not use.
    layers.back()->SetFloat("_now", 3);
    EXPECT_FLOAT_EQ(renderer->GetMaterials().back()->GetFloat("_now"), 3);
}

TEST_F(RendererTest, BoundsFollowTheShapeAndTheObject) {
    auto* object = eng::SceneObject::Create("Things");
    object->GetTransform().SetPosition({10, 0, 0});
    object->GetTransform().SetLocalScale({2, 2, 2});
    struct Case {
        const char* what;
        eng::Renderer* renderer;
        eng::Bounds expected;
    };
    auto* mesh = object->AddComponent<eng::MeshRenderer>();
    mesh->mesh = eng::Resources::Load<eng::Mesh>("Meshes/tri");
    auto* sprite = object->AddComponent<eng::SpriteRenderer>();
    sprite->sprite = eng::Resources::Load<eng::Sprite>("Pictures/dot");
    auto* line = object->AddComponent<eng::LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 2, 3}});
    auto* localLine = eng::SceneObject::Create("Line", object)->AddComponent<eng::LineRenderer>();
    localLine->useWorldSpace = false;
    localLine->SetPositions({{0, 0, 0}, {1, 0, 0}});
    // Expected bounds are in world space. The triangle's own centre (1, 0.5, 0) is doubled and
    // moved by 10 to (12, 1, 0). The sprite is 2 pixels wide at 0.01 units a pixel, so its half
    // width of 0.01 doubles to 0.02. The world space line ignores the object and keeps the middle
    // of its points. The local line goes through its parent's scale and position, spanning x from
    // 10 to 12, so its centre is 11 and its half width 1.
    const Case cases[] = {
        {"mesh", mesh, {{12, 1, 0}, {2, 1, 0}}},
        {"sprite of 2 x 2 pixels", sprite, {{10, 0, 0}, {0.02f, 0.02f, 0}}},
        {"line in world space", line, {{0.5f, 1, 1.5f}, {0.5f, 1, 1.5f}}},
        {"line in its own space", localLine, {{11, 0, 0}, {1, 0, 0}}},
    };
    for (const Case& c : cases) {
        const eng::Bounds got = c.renderer->GetBounds();
        EXPECT_NEAR(got.center.x, c.expected.center.x, 1e-5f) << c.what;
        EXPECT_NEAR(got.center.y, c.expected.center.y, 1e-5f) << c.what;
        EXPECT_NEAR(got.extents.x, c.expected.extents.x, 1e-5f) << c.what;
        EXPECT_NEAR(got.extents.z, c.expected.extents.z, 1e-5f) << c.what;
    }
}

TEST_F(RendererTest, SkinnedRenderersWeighShapesAndBakeCopies) {
    auto* renderer = eng::SceneObject::Create("Body")->AddComponent<eng::SkinnedMeshRenderer>();
    renderer->sharedMesh = eng::Resources::Load<eng::Mesh>("Meshes/tri");
    renderer->SetBlendShapeWeight(1, 40);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(1), 40);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), 0);
    renderer->SetBlendShapeWeight(2, 10);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(2), 0);
    EXPECT_TRUE(console.Contains("no blend shape 2"));

    // BakeMesh fills a mesh the caller owns. The weight of 40 sits on frown, which has no deltas,
    // and there are no bones, so the vertices come out as they rest.
    eng::Mesh baked;
    renderer->BakeMesh(baked);
    EXPECT_EQ(baked.Vertices(), renderer->sharedMesh->Vertices());
    EXPECT_EQ(baked.Uv(), renderer->sharedMesh->Uv());
    baked.SetVertices({});
    EXPECT_EQ(renderer->sharedMesh->VertexCount(), 3);
}

// Each vertex follows its own bone through a nested, turned and scaled hierarchy, exactly as
// mapping it through that bone's transform and back into the renderer's gives; vertices without
// a bone they can follow (negative, past the bones or bind poses, a missing bone) stay put.
TEST_F(RendererTest, ABakeMapsEachVertexThroughItsOwnBone) {
    auto* root = eng::SceneObject::Create("Root");
    root->GetTransform().SetLocalScale({2, 1.5f, 1});
    root->GetTransform().SetEulerAngles({10, 20, 30});
    auto* body = eng::SceneObject::Create("Body");
    body->GetTransform().SetParent(&root->GetTransform(), false);
    body->GetTransform().SetLocalPosition({0.5f, -1, 2});
    auto* renderer = body->AddComponent<eng::SkinnedMeshRenderer>();
    std::vector<eng::SceneObject*> bones;
    eng::Transform* parent = &root->GetTransform();
    // Each bone becomes the parent of the next, so bone 2 carries the transforms of root, bone 0
    // and bone 1 as well as its own.
    for (int i = 0; i < 3; ++i) {
        bones.push_back(eng::SceneObject::Create("Bone"));
        eng::Transform& bone = bones.back()->GetTransform();
        bone.SetParent(parent, false);
        bone.SetLocalPosition({0.1f * static_cast<float>(i), 0.7f, -0.3f});
        bone.SetLocalEulerAngles({5.0f * static_cast<float>(i), -40, 15});
        bone.SetLocalScale({1.1f, 0.9f, 1.3f});
        parent = &bone;
    }
    auto mesh = std::make_shared<eng::Mesh>();
    const std::vector<eng::Vector3> rest{
        {0.3f, 0.1f, 0},     {-0.2f, 0.8f, 0.1f}, {0.7f, 0.4f, -0.5f}, {0.1f, 0.2f, 0.3f},
        {0.4f, -0.6f, 0.2f}, {0.9f, 0.9f, 0.9f},  {-0.5f, 0.5f, 0}};
    mesh->SetVertices(rest);
    // Vertices 0, 1, 2 and 6 follow the three real bones, 6 sharing bone 1. Vertex 3 names the
    // empty reference, vertex 4 has no bone, and vertex 5 names index 4, which has a bind pose but
    // lies past the four bones.
    mesh->SetBoneIndices({0, 1, 2, 3, -1, 4, 1});
    mesh->SetBindPoses({{{0.1f, 0, 0}, {0, 0, 10}},
                        {{0, 0.2f, 0}, {20, 0, 0}},
                        {{0, 0, 0.3f}, {0, 30, 0}},
                        {{1, 1, 1}, {0, 0, 0}},
                        {{0, 0, 0}, {0, 0, 0}}});
    renderer->sharedMesh = mesh;
    // The fourth bone is missing; the fifth bind pose has no bone.
    renderer->bones = {eng::Ref<eng::SceneObject>(bones[0]), eng::Ref<eng::SceneObject>(bones[1]),
                       eng::Ref<eng::SceneObject>(bones[2]), eng::Ref<eng::SceneObject>()};

    eng::Mesh baked;
    renderer->BakeMesh(baked);
    ASSERT_EQ(baked.VertexCount(), static_cast<int>(rest.size()));
    const std::vector<int> carriers = mesh->BoneIndices();
    for (size_t i = 0; i < rest.size(); ++i) {
        eng::Vector3 expected = rest[i];
        if (carriers[i] >= 0 && carriers[i] < 3) {
            // The bind pose places the bone relative to the mesh at rest. Subtracting its position
            // and then undoing its rotation gives the vertex as the bone sees it; the other order
            // would turn the offset as well.
            const eng::BindPose& bind = mesh->BindPoses()[static_cast<size_t>(carriers[i])];
            const eng::Vector3 inBone =
                eng::Quaternion::Euler(bind.rotation).Inverse() * (rest[i] - bind.position);
            const eng::Transform& bone = bones[static_cast<size_t>(carriers[i])]->GetTransform();
            const eng::Transform& self = body->GetTransform();
            const eng::Vector3 world =
                bone.Position() + bone.Rotation() * eng::Vector3::Scale(bone.LossyScale(), inBone);
            // The way out of the bone was scale, turn, move. The way into the renderer's space
            // undoes the same steps in reverse: move back, turn back, divide by the scale.
            expected = eng::Vector3::InverseScale(
                self.Rotation().Inverse() * (world - self.Position()), self.LossyScale());
        }
        // Compared exactly and not within a tolerance, so a bake that takes a mathematically equal
        // route, such as one combined matrix, may fail here through rounding alone.
        EXPECT_EQ(baked.Vertices()[i].x, expected.x) << "vertex " << i;
        EXPECT_EQ(baked.Vertices()[i].y, expected.y) << "vertex " << i;
        EXPECT_EQ(baked.Vertices()[i].z, expected.z) << "vertex " << i;
    }
    // Moving a bone between bakes moves its vertices with it.
    bones[0]->GetTransform().SetLocalPosition({3, 0, 0});
    eng::Mesh moved;
    renderer->BakeMesh(moved);
    // A bake reads the transforms as they are at the call. Vertex 0 hangs on the moved bone and
    // vertex 2 on that bone's grandchild, while vertex 3 has no bone to follow and keeps its x.
    EXPECT_NE(moved.Vertices()[0].x, baked.Vertices()[0].x);
    EXPECT_NE(moved.Vertices()[2].x, baked.Vertices()[2].x) << "a child bone moves with it";
    EXPECT_EQ(moved.Vertices()[3].x, baked.Vertices()[3].x);
}

}  // namespace
