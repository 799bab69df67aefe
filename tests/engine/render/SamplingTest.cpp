// How textures are sampled: sprites clamp at their edges while other textures wrap by their wrap
// mode, and a texture shown smaller than its texels is minified through its mip levels, close to
// a supersampled reference.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Graphic.h"

namespace {

using eng::Color;
using eng::Color32;
using eng::Vector3;
using render_test::kSize;
using SamplingTest = render_test::RenderFixture;

TEST_F(SamplingTest, ASpriteClampsAtItsEdgesWhereAWrappingTextureBlendsItsFarSide) {
    // 8 x 8 texels, red along the top and blue along the bottom, wrapping by its settings; shown
    // as a sprite on the left half of the screen and as a raw texture on the right.
    auto texture = std::make_shared<eng::Texture2D>(8, 8);
    std::vector<Color32> texels(64, {0, 255, 0, 255});
    for (int x = 0; x < 8; ++x) {
        texels[static_cast<size_t>(x)] = {0, 0, 255, 255};
        texels[static_cast<size_t>(56 + x)] = {255, 0, 0, 255};
    }
    ASSERT_TRUE(texture->SetPixels32(texels));
    ASSERT_EQ(texture->wrapMode, eng::TextureWrapMode::Repeat);
    MakeCamera()->SetTargetTexture(nullptr);
    eng::SceneObject* canvas = MakeCanvas();
    Element("Sprite", canvas, {-16, 0}, {32, 64})->AddComponent<eng::Image>()->sprite =
        texture->WholeSprite();
    Element("Raw", canvas, {16, 0}, {32, 64})->AddComponent<eng::TextureImage>()->texture = texture;
    target = eng::ScreenCapture::CaptureTarget();
    const auto pixels = Pixels();
    ExpectPixel(pixels, 16, 63, {255, 0, 0, 255}, "the sprite's top row");
    ExpectPixel(pixels, 16, 0, {0, 0, 255, 255}, "the sprite's bottom row");
    // The raw texture's top row lies 7/16 of a texel towards the bottom row beyond it.
    ExpectPixel(pixels, 48, 63, {143, 0, 112, 255}, "the wrapping texture's top row");
    ExpectGolden(pixels, "clamped_sprite");
}

// A floor seen at a slant, a checker of 4-texel squares repeated 8 times across it, and the
// supersampled picture of it, traced through each pixel without the rasteriser.
class MinifiedPlaneTest : public render_test::RenderFixture {
protected:
    static constexpr float kY = -1, kNear = 1, kFar = 40, kHalfWidth = 4;

    MinifiedPlaneTest()
        : texture(std::make_shared<eng::Texture2D>(64, 64, eng::TextureFormat::RGBA32, true)) {
        std::vector<Color32> texels;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const auto v = static_cast<std::uint8_t>(((x / 4) + (y / 4)) % 2 ? 255 : 0);
                texels.push_back({v, v, v, 255});
            }
        }
        EXPECT_TRUE(texture->SetPixels32(texels));
        camera = MakeCamera();
        auto mesh = std::make_shared<eng::Mesh>();
        mesh->SetVertices({{-kHalfWidth, kY, kNear},
                           {kHalfWidth, kY, kNear},
                           {kHalfWidth, kY, kFar},
                           {-kHalfWidth, kY, kFar}});
        EXPECT_TRUE(mesh->SetTriangles({0, 2, 1, 0, 3, 2}));
        mesh->SetUv({UvAt(-kHalfWidth, kNear), UvAt(kHalfWidth, kNear), UvAt(kHalfWidth, kFar),
                     UvAt(-kHalfWidth, kFar)});
        auto* floor = eng::SceneObject::Create("Floor")->AddComponent<eng::MeshRenderer>();
        floor->mesh = mesh;
        auto material = render_test::Flat(Color::White());
        material->SetTexture("_MainTex", texture);
        floor->SetSharedMaterial(material);
    }

    // One repeat of the texture a unit.
    static eng::Vector2 UvAt(float x, float z) { return {x + kHalfWidth, z}; }

    // Where the ray through a point of the screen (in pixels) meets the floor, if it does.
    bool Trace(float px, float py, eng::Vector2& uv) const {
        const float tanHalf = std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180);
        const Vector3 ray{(px / kSize * 2 - 1) * tanHalf * camera->Aspect(),
                          (py / kSize * 2 - 1) * tanHalf, 1};
        if (ray.y >= 0) return false;
        const float t = kY / ray.y;
        const float x = ray.x * t, z = t;
        if (std::fabs(x) > kHalfWidth || z < kNear || z > kFar) return false;
        uv = UvAt(x, z);
        return true;
    }

    // The mean red of the texture over the pixel from 16 x 16 traced points, or a negative value
    // where part of the pixel misses the floor.
    float Reference(int x, int y) const {
        constexpr int kSteps = 16;
        float sum = 0;
        for (int j = 0; j < kSteps; ++j) {
            for (int i = 0; i < kSteps; ++i) {
                eng::Vector2 uv;
                if (!Trace(x + (i + 0.5f) / kSteps, y + (j + 0.5f) / kSteps, uv)) return -1;
                sum += texture->GetPixelBilinear(uv.x, uv.y).r;
            }
        }
        return sum / (kSteps * kSteps);
    }

    std::shared_ptr<eng::Texture2D> texture;
    eng::Camera* camera = nullptr;
};

TEST_F(MinifiedPlaneTest, AFloorAtASlantIsMinifiedCloseToASupersampledPicture) {
    camera->Render();
    const auto pixels = Pixels();
    // Sampled at one point a pixel, the far rows alias into bands as far off the reference as
    // black from grey; through the mip levels they stay close to it.
    double near = 0, far = 0;
    int nearCount = 0, farCount = 0;
    float worstFar = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float expected = Reference(x, y);
            if (expected < 0) continue;
            const float error =
                std::fabs(pixels[static_cast<size_t>(y) * kSize + x].r / 255.0f - expected);
            if (y < 12) {
                near += error;
                ++nearCount;
            } else {
                far += error;
                ++farCount;
                worstFar = std::max(worstFar, error);
            }
        }
    }
    ASSERT_GT(nearCount, 500);
    ASSERT_GT(farCount, 200);
    EXPECT_LT(near / nearCount, 0.12) << "the mean error over the nearer rows";
    EXPECT_LT(far / farCount, 0.06) << "the mean error over the farther rows";
    EXPECT_LT(worstFar, 0.2) << "the worst error over the farther rows";
    ExpectGolden(pixels, "minified_plane");
}

TEST_F(MinifiedPlaneTest, APaintedTextureIsMinifiedFromItsNewPixels) {
    EXPECT_EQ(texture->MipmapCount(), 7);
    EXPECT_EQ(eng::Texture2D(64, 16).MipmapCount(), 1) << "made without a mip chain";
    camera->Render();
    ASSERT_TRUE(texture->SetPixels32(std::vector<Color32>(64 * 64, {255, 0, 0, 255})));
    camera->Render();
    const auto pixels = Pixels();
    for (const int y : {2, 20, 28}) ExpectPixel(pixels, 32, y, {255, 0, 0, 255}, "the floor");
}

}  // namespace
