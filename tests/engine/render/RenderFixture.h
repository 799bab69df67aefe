/*
 * Gives render tests a scene to build and a way to judge the result. A test deriving from
 * RenderFixture makes a camera that draws into the shared target, adds meshes or canvas elements,
 * renders, and then reads the target back with Pixels(). That one row-by-row list feeds both
 * ExpectPixel, for single probes, and ExpectGolden, for the whole picture. The target, the screen
 * and the canvas all take their size from kSize, which is what keeps one canvas unit equal to one
 * pixel.
 */
#pragma once
// What the render tests share: a 64 x 64 target, cameras, meshes and UI elements to put before
// them, pixel probes, and golden pictures under tests/engine/gfx/golden/ (per channel within 2;
// GLIMMER_REGENERATE_GOLDEN=1 rewrites them).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace render_test {

using eng::Color;
using eng::Color32;
using eng::Vector3;

// Golden pictures are stored at this size and ExpectGolden checks their width against it, so
// changing it means writing them all again.
constexpr int kSize = 64;
const Color32 kBlack{0, 0, 0, 255};

// Found from the content folder's parent, not the working directory, so the tests can be started
// from anywhere.
inline std::filesystem::path GoldenFolder() {
    return std::filesystem::path(GLIMMER_CONTENT_DIR).parent_path() / "tests" / "engine" / "gfx" /
           "golden";
}

inline std::shared_ptr<eng::Material> Flat(Color color, int queue = -1) {
    auto material = std::make_shared<eng::Material>(eng::Shader::Find("Standard"));
    material->SetColor("_Color", color);
    material->SetRenderQueue(queue);
    return material;
}

// A clamped texture of `colour(x, y)`, row 0 at the bottom.
inline std::shared_ptr<eng::Texture2D> Picture(int width, int height,
                                               const std::function<Color32(int, int)>& colour) {
    // Pixels are gathered with x running fastest, the same order in which Pixels() reads the
    // target.
    auto texture = std::make_shared<eng::Texture2D>(width, height);
    std::vector<Color32> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(colour(x, y));
    (void)texture->SetPixels32(pixels);
    texture->wrapMode = eng::TextureWrapMode::Clamp;
    return texture;
}

// Row 0 holds a, b and row 1 holds b, a, so equal colours meet on the diagonals.
inline std::shared_ptr<eng::Texture2D> Checker(Color32 a, Color32 b) {
    auto texture = std::make_shared<eng::Texture2D>(2, 2);
    (void)texture->SetPixels32({a, b, b, a});
    texture->wrapMode = eng::TextureWrapMode::Clamp;
    return texture;
}

class RenderFixture : public ::testing::Test {
protected:
    // Runs after the engine member has been constructed, so the screen size is set on an engine
    // that already exists.
    RenderFixture() {
        eng::Screen::SetSize(kSize, kSize);
        target = std::make_shared<eng::RenderTarget>(kSize, kSize, 24);
    }
    // Clears the active target while the fixture still holds its own, so no test leaves its target
    // active for the next one.
    ~RenderFixture() override { eng::RenderTarget::SetActive(nullptr); }

    eng::Camera* MakeCamera(bool orthographic = false) {
        auto* object = eng::SceneObject::Create("Camera");
        auto* camera = object->AddComponent<eng::Camera>();
        camera->orthographic = orthographic;
        camera->orthographicSize = 1;
        // A solid black background gives pixels that nothing covers a known value to compare with.
        camera->clearFlags = eng::CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::Black();
        camera->SetTargetTexture(target);
        return camera;
    }

    // A mesh object of triangles given as corners (x, y, z), uv from x and y over 0..1.
    eng::MeshRenderer* MakeMesh(const char* name, std::vector<Vector3> corners,
                                std::shared_ptr<eng::Material> material) {
        // Each corner becomes a vertex of its own, and the indices simply count up, so every three
        // corners in a row form a triangle and their number must be a multiple of three.
        auto mesh = std::make_shared<eng::Mesh>();
        std::vector<int> indices;
        std::vector<eng::Vector2> uv;
        for (size_t i = 0; i < corners.size(); ++i) {
            indices.push_back(static_cast<int>(i));
            // Only corners within -0.5 to 0.5 land in 0..1: x = -0.5 gives 0, while x = 1 gives
            // 1.5.
            uv.push_back({corners[i].x + 0.5f, corners[i].y + 0.5f});
        }
        // The corners are moved away here, so the loop that derives uv from them has to come
        // first. The vertices also go in before the triangles that refer to them.
        mesh->SetVertices(std::move(corners));
        EXPECT_TRUE(mesh->SetTriangles(std::move(indices)));
        mesh->SetUv(std::move(uv));
        auto* renderer = eng::SceneObject::Create(name)->AddComponent<eng::MeshRenderer>();
        renderer->mesh = mesh;
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }

    // A unit square around (0, 0) at depth z, as two triangles.
    eng::MeshRenderer* MakeQuad(const char* name, float z, std::shared_ptr<eng::Material> m,
                                float half = 0.5f) {
        // Both triangles run counter-clockwise with x to the right and y up; keep that order when
        // editing, or one half would face the other way. The default half of 0.5 maps the whole
        // texture onto the square once.
        return MakeMesh(name,
                        {{-half, -half, z},
                         {half, -half, z},
                         {half, half, z},
                         {-half, -half, z},
                         {half, half, z},
                         {-half, half, z}},
                        std::move(m));
    }

    // An overlay canvas of one unit a pixel.
    static eng::SceneObject* MakeCanvas() {
        auto* object = eng::SceneObject::Create("Canvas");
        // The reference height equals the screen height set in the constructor, 64 / 64, hence the
        // scale of one.
        object->AddComponent<eng::Canvas>()->referenceHeight = kSize;
        object->AddComponent<eng::UiRect>();
        return object;
    }

    // A UI element at `position` from its parent's centre.
    static eng::SceneObject* Element(const char* name, eng::SceneObject* parent,
                                     eng::Vector2 position, eng::Vector2 size) {
        auto* object = eng::SceneObject::Create(name);
        // The parent is dereferenced, so it must not be null. The element is attached before its
        // UiRect is added and positioned.
        object->GetTransform().SetParent(&parent->GetTransform(), false);
        auto* rect = object->AddComponent<eng::UiRect>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return object;
    }

    // Reads the target once into kSize * kSize = 4096 entries, so a test can probe many points of
    // one rendering without reading it again.
    std::vector<Color32> Pixels() const {
        std::vector<Color32> pixels;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) pixels.push_back(target->Pixel32(x, y));
        return pixels;
    }

    static void ExpectPixel(const std::vector<Color32>& pixels, int x, int y, Color32 expected,
                            const char* what) {
        // Pixel (3, 2) is entry 2 * 64 + 3 = 131. The index is not checked, so x and y must lie
        // within 0 to 63.
        const Color32 p = pixels[static_cast<size_t>(y) * kSize + x];
        // Takes ints, so a difference such as 1 - 3 is -2 and does not wrap as it would in a byte.
        const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
        // The channels are converted to int for the message because a byte would be printed as a
        // character.
        EXPECT_TRUE(near(p.r, expected.r) && near(p.g, expected.g) && near(p.b, expected.b) &&
                    near(p.a, expected.a))
            << what << " at (" << x << ", " << y << "): " << int(p.r) << " " << int(p.g) << " "
            << int(p.b) << " " << int(p.a);
    }

    // Compares with (or, when regenerating, writes) the golden picture of that name.
    static void ExpectGolden(const std::vector<Color32>& pixels, const std::string& name) {
        const std::filesystem::path file = GoldenFolder() / (name + ".png");
        eng::Texture2D picture(kSize, kSize);
        ASSERT_TRUE(picture.SetPixels32(pixels));
        // Only the first character is looked at: unset, empty or "0" compares, while "1" writes.
        if (const char* regenerate = std::getenv("GLIMMER_REGENERATE_GOLDEN");
            regenerate && *regenerate == '1') {
            std::filesystem::create_directories(GoldenFolder());
            ASSERT_TRUE(picture.SavePng(file));
            std::cout << "golden picture rewritten: " << file.filename() << "\n";
            // A regenerating run ends here without comparing anything, so it passes whatever the
            // picture shows.
            return;
        }
        // Binary mode keeps the PNG bytes from being altered by line-end translation.
        std::ifstream in(file, std::ios::binary);
        // A failed ASSERT leaves only this function; the calling test carries on with its next
        // line.
        ASSERT_TRUE(in) << file << " is missing; run with GLIMMER_REGENERATE_GOLDEN=1 to write it";
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::string error;
        const auto golden = eng::Texture2D::Decode(bytes, &error);
        ASSERT_TRUE(golden) << error;
        ASSERT_EQ(golden->Width(), kSize);
        const std::vector<Color32> expected = golden->GetPixels32();
        int worst = 0, differing = 0;
        for (size_t i = 0; i < pixels.size(); ++i) {
            // A pixel's difference is that of its worst channel: (10, 20, 30, 255) against (11,
            // 24, 30, 255) gives 4, which raises `worst` to 4 and counts as one differing pixel.
            const int d = std::max(
                {std::abs(pixels[i].r - expected[i].r), std::abs(pixels[i].g - expected[i].g),
                 std::abs(pixels[i].b - expected[i].b), std::abs(pixels[i].a - expected[i].a)});
            worst = std::max(worst, d);
            differing += d > 2 ? 1 : 0;
        }
        // One check for the whole picture, after the loop, so a bad rendering gives a single
        // message with a count instead of thousands of failures.
        EXPECT_LE(worst, 2) << name << ": " << differing << " pixels differ from the golden "
                            << "picture (GLIMMER_REGENERATE_GOLDEN=1 rewrites it if meant)";
    }

    // Declared before the target, so it is constructed first and destroyed last; the target is
    // released while the engine still exists.
    eng::test::TestEngine engine;
    std::shared_ptr<eng::RenderTarget> target;
};

}  // namespace render_test
