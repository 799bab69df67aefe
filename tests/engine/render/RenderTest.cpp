// Camera renders and screen captures, against golden pictures (RenderFixture). Each scene also
// checks pixels whose colour follows from its geometry alone, so that a wrong golden file cannot
// pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/ColorConversions.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Overlay.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestEngine.h"
#include "engine/text/FontSet.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiRect.h"

namespace {

using eng::Color;
using eng::Color32;
using eng::Vector3;
using render_test::Checker;
using render_test::Flat;
using render_test::kBlack;
using render_test::kSize;
using RenderTest = render_test::RenderFixture;
using render_test::Picture;

// The expected pixels come from projection: at depth 2 the 64-pixel picture shows 2.31 units, so
// the quad's half width of 1 is about 27.7 pixels and it covers roughly 4.3 to 59.7 both ways.
// Pixel 0 is therefore outside, while 14 and 49 fall in opposite halves of the two-texel picture,
// well away from the seam at 32.
TEST_F(RenderTest, ATexturedQuadShowsItsTextureByItsUv) {
    eng::Camera* camera = MakeCamera();
    auto material = Flat(Color::White());
    material->SetTexture("_MainTex", Checker({255, 0, 0, 255}, {0, 0, 255, 255}));
    MakeQuad("Quad", 2, material, 1);  // 2 x 2 at depth 2 spans tan(30) * 2 * 2 of 2.31 units
    camera->Render();
    const auto pixels = Pixels();
    ExpectPixel(pixels, 0, 0, kBlack, "outside the quad");
    ExpectPixel(pixels, 14, 14, {255, 0, 0, 255}, "the bottom-left texel");
    ExpectPixel(pixels, 49, 14, {0, 0, 255, 255}, "the bottom-right texel");
    ExpectGolden(pixels, "textured_quad");
}

TEST_F(RenderTest, TheNearerOfTwoTrianglesShowsInEitherDrawOrder) {
    // One mesh, so that only the depth buffer (not the sorting of objects) can decide.
    const std::vector<Vector3> near{{-1, -1, 3}, {1, -1, 3}, {0, 1, 3}};
    // Wide at the top where the near triangle is narrow, so some pixels belong to this one alone.
    // Pixel (20, 50) meets depth 3 at a height of about 1.001, just above the near apex at 1, but
    // meets depth 4 at (-0.83, 1.34), inside this triangle. At (32, 32) both cover the pixel.
    const std::vector<Vector3> far{{-2, 2, 4}, {0, -2, 4}, {2, 2, 4}};
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    std::vector<Color32> first;
    for (int order = 0; order < 2; ++order) {
        eng::Camera* camera = MakeCamera();
        std::vector<Vector3> corners = order == 0 ? near : far;
        // Both conditionals name the same vector rather than a copy of it, so the two iterators
        // form one valid range. Changing either to yield a temporary would break that.
        corners.insert(corners.end(), (order == 0 ? far : near).begin(),
                       (order == 0 ? far : near).end());
        eng::MeshRenderer* both = MakeMesh("Both", corners, Flat(Color::White()));
        // The colours are per vertex and swap together with the corners, so the near triangle is
        // red in both passes and the expected pixels need not depend on the order.
        both->mesh->SetColors(order == 0 ? std::vector<Color>{red, red, red, green, green, green}
                                         : std::vector<Color>{green, green, green, red, red, red});
        camera->Render();
        const auto pixels = Pixels();
        ExpectPixel(pixels, 32, 32, {255, 0, 0, 255}, "the nearer triangle");
        ExpectPixel(pixels, 20, 50, {0, 255, 0, 255}, "the farther one where it alone is");
        ExpectPixel(pixels, 2, 32, kBlack, "beside both");
        if (order == 0) {
            first = pixels;
        } else {
            // Compared byte for byte with the first pass, which also catches differences along the
            // edges that the three probes would miss.
            EXPECT_EQ(pixels, first) << "the draw order changed the picture";
        }
        // Objects outlive the loop pass, so the old mesh and camera are switched off; otherwise
        // the second pass would draw both meshes and the order would no longer be under test.
        both->Owner()->SetActive(false);
        camera->Owner()->SetActive(false);
    }
    ExpectGolden(first, "depth_order");
}

// The glass is created before the wall, so creation order alone would draw them the wrong way
// round for blending. Half of red over white keeps red at 255 and leaves green and blue at 127.5,
// rounded to 128.
TEST_F(RenderTest, ATransparentQuadBlendsOverAnOpaqueOne) {
    eng::Camera* camera = MakeCamera();
    MakeQuad("Glass", 2, Flat({1, 0, 0, 0.5f}, 3000), 0.5f);
    MakeQuad("Wall", 3, Flat({1, 1, 1, 1}), 1);
    camera->Render();
    const auto pixels = Pixels();
    ExpectPixel(pixels, 32, 32, {255, 128, 128, 255}, "half red over white");
    // The wall spans about pixels 13.5 to 50.5 and the smaller, nearer glass about 18 to 46, so
    // row 14 shows the wall with nothing over it.
    ExpectPixel(pixels, 32, 14, {255, 255, 255, 255}, "the wall beside the glass");
    ExpectGolden(pixels, "transparent_over_opaque");
}

// Dividing the rear corner by its negative depth would put it at -0.5 / -2 = 0.25 up, near row 46,
// and the triangle would wrongly reach over the middle. Cut at the near plane, the visible part
// begins about row 4 and runs down off the picture, so row 2 is covered and row 40 is not.
TEST_F(RenderTest, ATriangleCrossingTheNearPlaneIsCutNotInverted) {
    eng::Camera* camera = MakeCamera();
    // One corner lies behind the camera; the part in front covers the lower middle.
    MakeMesh("Crossing", {{-1, -1, 2}, {1, -1, 2}, {0, -0.5f, -2}}, Flat({0, 1, 1, 1}));
    camera->Render();
    const auto pixels = Pixels();
    ExpectPixel(pixels, 32, 2, {0, 255, 255, 255}, "in front of the camera");
    ExpectPixel(pixels, 32, 40, kBlack, "where an inverted triangle would show");
    ExpectGolden(pixels, "near_plane");
}

TEST_F(RenderTest, AnOrthographicCameraDrawsSizesWithoutPerspective) {
    eng::Camera* camera = MakeCamera(true);
    // Moving the camera back must leave the size in pixels alone; in perspective the same move
    // would shrink the quad. The probes sit on both sides of each edge, so an error of one pixel
    // fails.
    camera->GetTransform().SetPosition({0, 0, -10});
    MakeQuad("Near", 1, Flat({1, 1, 0, 1}), 0.5f);
    camera->Render();
    const auto pixels = Pixels();
    // Half a unit of the size of 1 is a quarter of 64 pixels from the centre: 16..47.
    ExpectPixel(pixels, 16, 16, {255, 255, 0, 255}, "the first pixel inside");
    ExpectPixel(pixels, 47, 47, {255, 255, 0, 255}, "the last pixel inside");
    ExpectPixel(pixels, 15, 32, kBlack, "left of the left edge");
    ExpectPixel(pixels, 48, 32, kBlack, "right of the right edge");
    ExpectGolden(pixels, "orthographic");
}

TEST_F(RenderTest, ASpriteShowsItsRectAtItsPivot) {
    eng::Camera* camera = MakeCamera(true);
    camera->GetTransform().SetPosition({0, 0, -10});
    auto* renderer = eng::SceneObject::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
    // Two texels at two per unit make one unit, or 32 pixels here. With the pivot at its corner
    // the sprite runs from the centre to the picture's top right; a centred pivot would give 16 to
    // 47 and cover the black probe at 30.
    renderer->sprite = eng::Sprite::Create(Checker({255, 0, 0, 255}, {0, 255, 0, 255}),
                                           {0, 0, 2, 2}, {0, 0}, 2);  // one unit, pivot at corner
    renderer->color = {1, 1, 1, 1};
    camera->Render();
    const auto pixels = Pixels();
    ExpectPixel(pixels, 33, 33, {255, 0, 0, 255}, "the sprite's bottom-left texel");
    ExpectPixel(pixels, 30, 30, kBlack, "below and left of the pivot");
    ExpectGolden(pixels, "sprite");
}

TEST_F(RenderTest, ParticlesShowTheirRenderersPictureWhereTheirSystemStands) {
    eng::Camera* camera = MakeCamera(true);
    camera->GetTransform().SetPosition({0, 0, -10});
    auto* object = eng::SceneObject::Create("Sparkles");
    // Half a unit is 16 pixels, so the particle of size 0.5 is centred on 48 and spans 40 to 55,
    // split between its texels at 48. Were the system's position ignored, it would span 24 to 39
    // and cover the probe at (32, 32).
    object->GetTransform().SetPosition({0.5f, 0.5f, 0});
    auto material = Flat(Color::White());
    material->SetTexture("_MainTex", Checker({255, 0, 0, 255}, {0, 0, 255, 255}));
    // The particle system is given no material of its own; the picture comes from the renderer on
    // the same object.
    object->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(material);
    eng::Particle particle;
    particle.startSize = 0.5f;
    object->AddComponent<eng::ParticleSystem>()->SetParticles({particle});
    camera->Render();
    const auto pixels = Pixels();
    ExpectPixel(pixels, 42, 42, {255, 0, 0, 255}, "the particle's bottom-left texel");
    ExpectPixel(pixels, 53, 42, {0, 0, 255, 255}, "the particle's bottom-right texel");
    ExpectPixel(pixels, 32, 32, kBlack, "the world's origin, away from the system");
}

// Three renders into one target, and their order matters: the sprite must come first, while no
// depth exists, and the last render relies on the depth the wall left behind.
TEST_F(RenderTest, OnlyDrawsThatWriteDepthMakeADepthBufferAndLaterDrawsTestAgainstIt) {
    eng::Camera* camera = MakeCamera(true);
    camera->GetTransform().SetPosition({0, 0, -10});
    auto* sprite = eng::SceneObject::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
    sprite->sprite = eng::Sprite::Create(Checker({255, 0, 0, 255}, {255, 0, 0, 255}), {0, 0, 2, 2},
                                         {0.5f, 0.5f}, 1);  // two units, centred
    sprite->color = {1, 1, 1, 1};
    sprite->GetTransform().SetPosition({0, 0, 2});
    camera->Render();
    // The buffer is made on demand, although an opaque draw into the same target adds one below.
    // The check has to stand before the wall is created.
    EXPECT_FALSE(target->HasDepthBuffer()) << "a sprite alone writes no depth";
    ExpectPixel(Pixels(), 32, 32, {255, 0, 0, 255}, "the sprite");

    // An opaque wall in front of the sprite hides it, and the wall's depth stays in the target.
    eng::MeshRenderer* wall = MakeQuad("Wall", 1, Flat({1, 1, 1, 1}), 0.25f);
    camera->Render();
    EXPECT_TRUE(target->HasDepthBuffer());
    ExpectPixel(Pixels(), 32, 32, {255, 255, 255, 255}, "the wall in front");
    ExpectPixel(Pixels(), 32, 8, {255, 0, 0, 255}, "the sprite beside the wall");

    // A camera that keeps the depth draws the sprite alone: the wall's depth still hides it.
    wall->Owner()->SetActive(false);
    // Without this the camera would clear the wall's depth before drawing, and the sprite would
    // show in the middle.
    camera->clearFlags = eng::CameraClearFlags::Nothing;
    // The camera no longer clears the colours either, so the old picture is painted over by hand
    // while the depth stays. Black at the centre then means the sprite was rejected there, and red
    // at (32, 8) means it really was drawn again.
    target->Fill(0, 0, kSize, kSize, Color::Black());
    camera->Render();
    ExpectPixel(Pixels(), 32, 32, kBlack, "the sprite behind the kept depth");
    ExpectPixel(Pixels(), 32, 8, {255, 0, 0, 255}, "the sprite beside it");
}

TEST_F(RenderTest, ScreenCapturesDrawUiImagesMasksAndTextOverTheScene) {
    eng::Camera* camera = MakeCamera();
    // With no target of its own the camera draws to the screen, which is what a capture takes in.
    camera->SetTargetTexture(nullptr);
    MakeQuad("Box", 3, Flat({0, 0, 1, 1}), 1);
    eng::SceneObject* canvasObject = MakeCanvas();
    // Canvas positions count from the centre, one unit to a pixel: (-16, 16) puts the image's
    // middle at pixel (16, 48), and its size of 16 makes it span 8 to 23 across and 40 to 55 up.
    auto* image = Element("Image", canvasObject, {-16, 16}, {16, 16})->AddComponent<eng::Image>();
    image->color = {1, 0, 0, 1};
    auto* maskObject = Element("Mask", canvasObject, {16, 16}, {16, 16});
    // The mask's own image still gives the shape to cut by but is not painted, so what shows
    // inside is the child's green.
    maskObject->AddComponent<eng::Mask>()->showMaskGraphic = false;
    maskObject->AddComponent<eng::Image>();
    // Placed relative to the mask, whose middle is pixel (48, 48), this lies around (56, 56) and
    // would cover 40 to 71. Clipped to the mask's 40 to 55 it shows at (45, 45) but not at (60,
    // 60), which an unmasked image would reach.
    auto* masked = Element("Masked", maskObject, {8, 8}, {32, 32})->AddComponent<eng::Image>();
    masked->color = {0, 1, 0, 1};
    const bool font = eng::FontSet::Instance().HasFont();
    auto* text = Element("Label", canvasObject, {0, -20}, {40, 16})->AddComponent<eng::Text>();
    text->text = "Hi";
    text->fontSize = 16;
    text->color = {1, 1, 1, 1};

    eng::RenderTarget::SetActive(eng::ScreenCapture::CaptureTarget());
    // The fixture's member is pointed at the capture so that Pixels reads it instead of the target
    // the fixture set up.
    target = eng::RenderTarget::Active();
    const auto pixels = Pixels();
    ExpectPixel(pixels, 16, 48, {255, 0, 0, 255}, "the image");
    ExpectPixel(pixels, 45, 45, {0, 255, 0, 255}, "the masked image inside its mask");
    ExpectPixel(pixels, 60, 60, kBlack, "the masked image beyond its mask");
    ExpectPixel(pixels, 32, 32, {0, 0, 255, 255}, "the box under no UI");
    ExpectPixel(pixels, 2, 2, kBlack, "the background");
    // The skip comes after the checks that need no font, so images, masks and the scene are still
    // tested on a machine without one.
    if (!font)
        GTEST_SKIP() << "no DejaVu Sans font on this machine: the text's golden picture "
                        "is not compared (install fonts-dejavu-core)";
    // The label's rect covers pixels 12 to 51 across and 4 to 19 up, and the loop takes its left 8
    // columns. Red is the channel to count: the blue box behind part of the label has none, while
    // white text does.
    int lit = 0;
    for (int y = 4; y < 20; ++y)
        for (int x = 12; x < 20; ++x) lit += pixels[static_cast<size_t>(y) * kSize + x].r > 128;
    EXPECT_GT(lit, 4) << "the first letter's cell shows white";
    ExpectGolden(pixels, "ui_over_scene");
}

// Both cases share one canvas and one camera and run through the same steps: paint the texels,
// show the image, capture, probe, compare, hide. A new image type needs only another entry in the
// table.
TEST_F(RenderTest, SlicedImagesKeepTheirBordersAndTiledImagesRepeatTheirSprite) {
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    // 16 x 16 texels at 50 pixels a unit: two canvas units (pixels here) a texel.
    const auto framed = [&](int x, int y) {  // a border of 4 red texels round green
        return x < 4 || x > 11 || y < 4 || y > 11 ? red : green;
    };
    // Left and right differ so that a tile's start can be seen. At pixel 47 the second tile is at
    // texel (47 - 44) / 2 = 1, red; one picture stretched over the 40 pixels would be at texel 14,
    // blue.
    const auto halves = [&](int x, int) { return x < 8 ? red : blue; };
    struct Probe {
        int x, y;
        Color32 colour;
        const char* what;
    };
    const struct Case {
        // Names the scene object and, with "_image" added, the golden picture, so renaming a case
        // also renames the file it is compared with.
        const char* what;
        eng::ImageType type;
        std::function<Color32(int, int)> texel;
        // Given in texels of the sprite, not in pixels of the canvas; the tiled case leaves it at
        // zero.
        eng::Vector4 border;
        eng::Vector2 size;
        std::vector<Probe> probes;
    } cases[] = {
        // 48 x 48 over pixels 8..55: 8-pixel borders (stretched, the border would take 12).
        {"sliced",
         eng::ImageType::Sliced,
         framed,
         {4, 4, 4, 4},
         {48, 48},
         {{11, 32, red, "the left border"},
          {18, 32, green, "the middle, where a stretched border would still show"},
          {52, 32, red, "the right border"},
          {11, 11, red, "a corner"},
          {32, 32, green, "the centre"},
          {2, 32, kBlack, "beside the image"}}},
        // 40 x 32 over pixels 12..51: tiles of 32 pixels at 12 and 44, the last cut to 8.
        {"tiled",
         eng::ImageType::Tiled,
         halves,
         {},
         {40, 32},
         {{15, 32, red, "the first tile's left half"},
          {36, 32, blue, "the first tile's right half"},
          {47, 32, red, "the cut last tile, which starts again from the left"},
          {8, 32, kBlack, "beside the image"}}},
    };
    eng::Camera* camera = MakeCamera();
    camera->SetTargetTexture(nullptr);
    eng::SceneObject* canvas = MakeCanvas();
    for (const Case& c : cases) {
        auto texture = std::make_shared<eng::Texture2D>(16, 16);
        std::vector<Color32> texels;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) texels.push_back(c.texel(x, y));
        ASSERT_TRUE(texture->SetPixels32(texels));
        // The texture itself does not wrap, so the repetition in the tiled case has to come from
        // the image.
        texture->wrapMode = eng::TextureWrapMode::Clamp;
        eng::SceneObject* object = Element(c.what, canvas, {0, 0}, c.size);
        auto* image = object->AddComponent<eng::Image>();
        image->sprite = eng::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, 50, c.border);
        image->type = c.type;
        target = eng::ScreenCapture::CaptureTarget();
        const auto pixels = Pixels();
        for (const Probe& p : c.probes) ExpectPixel(pixels, p.x, p.y, p.colour, p.what);
        ExpectGolden(pixels, std::string(c.what) + "_image");
        // Hidden rather than left in place, because the next image is centred on the same spot and
        // the smaller one would not cover this one.
        object->SetActive(false);
    }
}

// An orange upright bar on `body`, skinned to `bone` at the origin; false when the mesh refuses it.
bool AddSkinnedBar(eng::SceneObject& body, eng::SceneObject& bone) {
    // The bar is 0.2 wide and rises 0.8 from the origin, where the bone turns it. At 32 pixels a
    // unit it stands over about columns 29 to 35 and rows 32 to 57.
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetVertices({{-0.1f, 0, 0}, {0.1f, 0, 0}, {0.1f, 0.8f, 0}, {-0.1f, 0.8f, 0}});
    if (!mesh->SetTriangles({0, 1, 2, 0, 2, 3})) return false;
    // One bone index per vertex: the whole bar follows the first entry of `bones`, so it turns as
    // a rigid piece. The single default bind pose pairs with that bone, and both lists must keep
    // the same order.
    mesh->SetBoneIndices({0, 0, 0, 0});
    mesh->SetBindPoses({{}});
    auto* skinned = body.AddComponent<eng::SkinnedMeshRenderer>();
    skinned->sharedMesh = mesh;
    skinned->bones = {eng::Ref<eng::SceneObject>(&bone)};
    skinned->SetSharedMaterial(Flat({1, 0.5f, 0, 1}));
    return true;
}

// The mesh and its renderer are left alone between the two renders and just the bone turns, so the
// second picture is right only if the pose is worked out anew for each render.
TEST_F(RenderTest, ASkinnedMeshDrawsItsBakedPose) {
    eng::Camera* camera = MakeCamera(true);
    camera->GetTransform().SetPosition({0, 0, -10});
    auto* body = eng::SceneObject::Create("Body");
    auto* bone = eng::SceneObject::Create("Arm");
    ASSERT_TRUE(AddSkinnedBar(*body, *bone));
    camera->Render();
    const auto upright = Pixels();
    ExpectPixel(upright, 32, 50, {255, 128, 0, 255}, "up the bar");
    ExpectPixel(upright, 50, 32, kBlack, "where the lowered bar will be");
    ExpectGolden(upright, "skinned_upright");
    // A turn of -90 degrees about z takes the bar's top from (0, 0.8) to (0.8, 0), so it now
    // reaches right to about column 57. The two probes swap their colours.
    bone->GetTransform().SetEulerAngles({0, 0, -90});
    camera->Render();
    const auto lowered = Pixels();
    ExpectPixel(lowered, 50, 32, {255, 128, 0, 255}, "along the lowered bar");
    ExpectPixel(lowered, 32, 50, kBlack, "where the bar stood");
    ExpectGolden(lowered, "skinned_lowered");
}

TEST_F(RenderTest, AClipsCurvePosesASkinnedMeshAtTheTimeItIsSampled) {
    eng::Camera* camera = MakeCamera(true);
    camera->GetTransform().SetPosition({0, 0, -10});
    auto* body = eng::SceneObject::Create("Body");
    auto* bone = eng::SceneObject::Create("Arm");
    // The clip names its bone "Arm", which is looked up below the object that carries the player,
    // so the bone has to be a child of the body. Both stand at the origin, and parenting therefore
    // moves nothing.
    bone->GetTransform().SetParent(&body->GetTransform(), false);
    // The clip lowers the bar to the right over its second.
    ASSERT_TRUE(AddSkinnedBar(*body, *bone));
    auto clip = std::make_shared<eng::AnimClip>("lower", 1.0f, false);
    // Linear tangents make the angle at half a second exactly -45 degrees, which the halfway probe
    // relies on.
    clip->AddCurve("Arm", eng::ClipProperty::Rotation, {{0, {0, 0, 0}}, {1, {0, 0, -90}}},
                   eng::TangentMode::Linear);
    auto* player = body->AddComponent<eng::ClipPlayer>();
    player->SetDefaultClip(clip);
    ASSERT_TRUE(player->Play());
    // Setting the state's time and sampling writes the pose to the bones at once, so no frame has
    // to run and the picture does not depend on elapsed time. The render must follow the sampling
    // to show the new pose.
    const auto sampleAt = [&](float time) {
        player->State("lower")->SetTime(time);
        player->Sample();
        camera->Render();
        return Pixels();
    };
    const auto halfway = sampleAt(0.5f);
    // The centre of pixel 43 is 11.5 / 32 = 0.36 units from the origin both ways, about 0.51 along
    // the turned bar and so inside its length of 0.8.
    ExpectPixel(halfway, 43, 43, {255, 128, 0, 255}, "along the bar at 45 degrees");
    ExpectPixel(halfway, 32, 50, kBlack, "where the bar stood");
    ExpectPixel(halfway, 50, 32, kBlack, "where the lowered bar will be");
    ExpectGolden(halfway, "curve_posed_halfway");
    // At its end the clip gives the pose that turning the bone by hand gave.
    ExpectGolden(sampleAt(1), "skinned_lowered");
}

TEST_F(RenderTest, BlendShapesMoveTheVerticesByTheirWeightBeforeTheBones) {
    eng::Camera* camera = MakeCamera(true);
    camera->GetTransform().SetPosition({0, 0, -10});
    auto* bone = eng::SceneObject::Create("Head");
    bone->GetTransform().SetPosition({0, -0.5f, 0});
    auto mesh = std::make_shared<eng::Mesh>();
    // A bar that the first shape widens to the right and the second lifts; the bone lowers both.
    mesh->SetVertices({{-0.1f, 0, 0}, {0.1f, 0, 0}, {0.1f, 0.4f, 0}, {-0.1f, 0.4f, 0}});
    ASSERT_TRUE(mesh->SetTriangles({0, 1, 2, 0, 2, 3}));
    // Offsets are listed in vertex order. This shape moves the two right corners, and the next one
    // the two upper corners; the upper right corner is in both, which lets the last case show that
    // the offsets add up.
    ASSERT_TRUE(mesh->AddBlendShape("wide", {{0, 0, 0}, {0.6f, 0, 0}, {0.6f, 0, 0}, {0, 0, 0}}));
    ASSERT_TRUE(mesh->AddBlendShape("tall", {{0, 0, 0}, {0, 0, 0}, {0, 0.8f, 0}, {0, 0.8f, 0}}));
    // A shape without offsets is accepted and takes its place in the numbering. Its weight of 100
    // in the loop must leave the bar as it is.
    ASSERT_TRUE(mesh->AddBlendShape("still"));
    // One offset for four vertices is refused, so the mesh keeps three shapes, numbered 0 to 2.
    EXPECT_FALSE(mesh->AddBlendShape("short", {{0, 0, 0}}));
    mesh->SetBoneIndices({0, 0, 0, 0});
    mesh->SetBindPoses({{}});
    auto* skinned = eng::SceneObject::Create("Face")->AddComponent<eng::SkinnedMeshRenderer>();
    skinned->sharedMesh = mesh;
    skinned->bones = {eng::Ref<eng::SceneObject>(bone)};
    skinned->SetSharedMaterial(Flat({0, 0.5f, 1, 1}));
    const Color32 blue{0, 128, 255, 255};
    // 32 pixels a unit from the centre; lowered, the bar spans x -0.1..0.1 and y -0.5..-0.1.
    struct Case {
        const char* what;
        float wide, tall;
        int x, y;
        Color32 expected;
    } cases[] = {
        {"no weight: the bar's right edge", 0, 0, 40, 20, kBlack},
        {"no weight: the bar's top", 0, 0, 32, 32, kBlack},
        {"wide at 100: the right edge at x 0.7", 100, 0, 50, 20, blue},
        {"wide at 50: the right edge at x 0.4", 50, 0, 49, 20, kBlack},
        {"wide at 50: inside at x 0.27", 50, 0, 40, 20, blue},
        {"tall at 100: the top at y 0.7", 0, 100, 31, 50, blue},
        {"both at 100 lift the right corner", 100, 100, 48, 40, blue},
    };
    for (const Case& c : cases) {
        // Weights stay on the renderer from case to case, so each pass sets them afresh, zeros
        // included.
        skinned->SetBlendShapeWeight(0, c.wide);
        skinned->SetBlendShapeWeight(1, c.tall);
        skinned->SetBlendShapeWeight(2, 100);
        camera->Render();
        ExpectPixel(Pixels(), c.x, c.y, c.expected, c.what);
    }
    // The golden picture is of the last case, with both shapes at full weight; adding a case after
    // it changes what is compared.
    ExpectGolden(Pixels(), "blend_shapes");
}

// The texture is drawn once before it is painted, so a renderer that kept its first reading of the
// texels would still show white afterwards.
TEST_F(RenderTest, ATexturePaintedBetweenRendersShowsInTheNextOne) {
    eng::Camera* camera = MakeCamera();
    auto texture = Checker({255, 255, 255, 255}, {255, 255, 255, 255});
    auto* renderer = MakeQuad("Face", 2, Flat(Color::White()), 1);
    renderer->GetMaterial()->SetTexture("_MainTex", texture);
    camera->Render();
    ExpectPixel(Pixels(), 14, 14, {255, 255, 255, 255}, "before painting");
    // Texel (0, 0) is the bottom left one, which fills the lower left quarter of the quad and so
    // holds pixel 14 but not 49. The change is handed to drawing by the Apply that follows.
    ASSERT_TRUE(texture->SetPixel(0, 0, {1, 0, 1, 1}));
    texture->Apply();
    camera->Render();
    const auto painted = Pixels();
    ExpectPixel(painted, 14, 14, {255, 0, 255, 255}, "the painted texel");
    ExpectPixel(painted, 49, 49, {255, 255, 255, 255}, "an unpainted texel");
    ExpectGolden(painted, "painted_texture");
    // Handed over for drawing only, the texture still draws what it holds.
    texture->Apply(false, true);
    camera->Render();
    EXPECT_EQ(Pixels(), painted);
}

TEST_F(RenderTest, TheSameSceneGivesTheSameBytesAndReadsKeepWhatWasDrawn) {
    target = std::make_shared<eng::RenderTarget>(640, 640, 24);  // large enough to use threads
    eng::Camera* camera = MakeCamera();
    // The larger target replaces the fixture's before anything is drawn; `read` then walks its
    // full 640 by 640 pixels.
    camera->SetTargetTexture(target);
    MakeMesh("Fan", {{-1, -1, 2}, {1, -1, 3}, {0, 1, 2.5f}, {-1, 1, 3}, {1, 1, 2}, {0, -1, 2.2f}},
             Flat({0.3f, 0.6f, 0.9f, 1}));
    camera->Render();
    const auto read = [&] {
        std::vector<Color32> out;
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 640; ++x) out.push_back(target->Pixel32(x, y));
        return out;
    };
    const auto first = read();
    camera->Render();
    // Exact equality: work split among threads must not let their timing decide a pixel.
    EXPECT_EQ(read(), first);
    // Read in the frame of the render, the target keeps what it drew.
    camera->backgroundColor = {1, 1, 1, 1};
    eng::RenderTarget::SetActive(target);
    eng::Texture2D copy(1, 1);
    // The background turned white after the render, so black here shows that reading did not draw
    // the camera again. A target that was not rendered in the frame behaves differently: there the
    // read itself draws, as FramesDrawNothingUntilARenderOrCaptureAsks checks.
    ASSERT_TRUE(copy.ReadPixels({0, 0, 1, 1}, 0, 0));
    EXPECT_EQ(copy.GetPixels32()[0], kBlack);
}

TEST_F(RenderTest, EachCaptureStartsBlankAndAHeldCaptureKeepsItsPixels) {
    eng::Camera* camera = MakeCamera();
    camera->SetTargetTexture(nullptr);
    camera->backgroundColor = {1, 0, 0, 1};
    // Holding the pointer keeps this red capture's pixels from being reused by the four captures
    // that follow; the last check reads it again.
    const auto held = eng::ScreenCapture::CaptureTarget();
    camera->backgroundColor = {0, 1, 0, 1};
    const Color32 blank{0, 0, 0, 0};
    // Dropped at once, a capture's pixels may be drawn over by the next one, where what its
    // cameras do not clear starts blank.
    (void)eng::ScreenCapture::CaptureTarget();
    // The capture just dropped was green at this pixel. With nothing clearing it now, green would
    // show if reused memory were handed out as it was.
    camera->clearFlags = eng::CameraClearFlags::Nothing;
    EXPECT_EQ(eng::ScreenCapture::CaptureTarget()->Pixel32(5, 5), blank) << "a camera not clearing";
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    (void)eng::ScreenCapture::CaptureTarget();
    // The camera now covers the right half, so column 5 lies outside what it clears. The green
    // capture dropped just before again gives stale pixels something to show.
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(eng::ScreenCapture::CaptureTarget()->Pixel32(5, 5), blank) << "beside the camera";
    EXPECT_EQ(held->Pixel32(5, 5), (Color32{255, 0, 0, 255}));
}

TEST_F(RenderTest, ItemsThatCannotBeDrawnAreWarnedAndSkipped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::vector<Vector3> corners;
        float fieldOfView;
        // Part of the expected message, or null where the item is to be left out silently, as the
        // triangle without area is.
        const char* warning;
    };
    const Case cases[] = {
        {"a NaN vertex", {{0, 0, 2}, {nan, 0, 2}, {0, 1, 2}}, 60, "a vertex is not finite"},
        {"an infinite vertex", {{0, 0, 2}, {inf, 0, 2}, {0, 1, 2}}, 60, "a vertex is not finite"},
        {"a zero field of view", {{0, 0, 2}, {1, 0, 2}, {0, 1, 2}}, 0, "make no view"},
        {"an infinite field of view", {{0, 0, 2}, {1, 0, 2}, {0, 1, 2}}, inf, "make no view"},
        {"a degenerate triangle", {{0, 0, 2}, {0, 0, 2}, {0, 0, 2}}, 60, nullptr},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the counts hold that case's messages alone.
        eng::test::ConsoleCapture console;
        eng::Camera* camera = MakeCamera();
        camera->fieldOfView = c.fieldOfView;
        eng::MeshRenderer* bad = MakeMesh("Bad", c.corners, Flat({1, 0, 0, 1}));
        // Stands behind the bad mesh and across the centre, about pixels 28 to 35. Green there
        // shows both that the bad item was skipped and that the rest of the scene was still drawn.
        eng::MeshRenderer* good = MakeQuad("Good", 3, Flat({0, 1, 0, 1}), 0.2f);
        camera->Render();
        const auto pixels = Pixels();
        if (c.warning) {
            EXPECT_EQ(console.Count(c.warning), 1) << c.what;
        } else {
            EXPECT_EQ(console.Count(eng::LogKind::Warning), 0) << c.what;
        }
        // The cases with a field of view of 0 or infinity have no usable camera at all, so even
        // the good quad is missing and the background remains.
        const bool viewable = c.fieldOfView == 60;
        ExpectPixel(pixels, 32, 32, viewable ? Color32{0, 255, 0, 255} : kBlack, c.what);
        for (auto* o : {bad->Owner(), good->Owner(), camera->Owner()}) o->SetActive(false);
    }
}

// Two renders of the same scene tell the two warnings apart: the mesh's count reaches two, while
// the missing texture is reported once for both.
TEST_F(RenderTest, IndicesPastTheVerticesAndMissingTexturesAreWarnedOnce) {
    eng::test::ConsoleCapture console;
    eng::Camera* camera = MakeCamera();
    eng::MeshRenderer* shrunk = MakeQuad("Shrunk", 2, Flat({1, 0, 0, 1}), 1);
    // Replacing the vertices leaves the triangle indices as they were. The mesh is nearer than the
    // plain quad and larger, so it would hide the green centre if it were drawn.
    shrunk->mesh->SetVertices({{0, 0, 2}});  // the triangles now point past it
    auto untextured = Flat({0, 1, 0, 1});
    untextured->SetTexture("_MainTex", nullptr);
    MakeQuad("Plain", 3, untextured, 0.2f);
    camera->Render();
    camera->Render();
    EXPECT_EQ(console.Count("Shrunk: a triangle points past the mesh's vertices"), 2);
    EXPECT_EQ(console.Count("no texture to draw; drawn white"), 1);
    ExpectPixel(Pixels(), 32, 32, {0, 255, 0, 255}, "the untextured quad, white times green");

    // An empty target and an empty camera rect are taken together; the render must return without
    // touching a pixel.
    auto small = std::make_shared<eng::RenderTarget>(0, 0, 24);  // kept at one pixel
    camera->SetTargetTexture(small);
    camera->rect = {0, 0, 0, 0};
    camera->Render();  // no pixels to draw: nothing happens
    EXPECT_EQ(small->Width(), 1);
}

// A head's face with its three make-up layers (lipstick, eye shadow, face paint) and a tinted
// hair beside it. The face is 4 x 4 texels of skin in quadrants: lipstick alone at the bottom
// left; eye shadow (half alpha) along the top; paint (half alpha) down the right, so that at the
// top right the paint lies over the shadow. The hair is a light row over a dark one.
TEST_F(RenderTest, AHeadShowsItsThreeLayersOverItsFaceAndATintedHair) {
    eng::Camera* camera = MakeCamera(true);
    camera->GetTransform().SetPosition({0, 0, -10});
    const Color32 skin{236, 200, 180, 255}, lips{220, 40, 60, 255}, shadow{60, 80, 220, 128},
        paint{250, 220, 40, 128}, clear{0, 0, 0, 0};
    // Where `covers` is false the layer is fully transparent and what lies beneath shows
    // unchanged. Both layer arguments are copied into the inner function, so it does not depend on
    // them after this one returns.
    const auto layer = [clear](Color32 colour, auto covers) {
        return Picture(4, 4, [=](int x, int y) { return covers(x, y) ? colour : clear; });
    };
    auto face = std::make_shared<eng::Material>(eng::Shader::Find("Character"));
    face->SetTexture("_MainTex", Picture(4, 4, [=](int, int) { return skin; }));
    face->SetTexture("_LayerTex1", layer(lips, [](int x, int y) { return x < 2 && y < 2; }));
    face->SetTexture("_LayerTex2", layer(shadow, [](int, int y) { return y >= 2; }));
    face->SetTexture("_LayerTex3", layer(paint, [](int x, int) { return x >= 2; }));
    // One unit wide and shifted left by half, the face fills columns 0 to 31 and rows 16 to 47,
    // eight pixels a texel. Its quadrants are centred on columns 8 and 24 and rows 24 and 40.
    MakeQuad("Face", 1, face)->GetTransform().SetPosition({-0.5f, 0, 0});

    auto hair = std::make_shared<eng::Material>(eng::Shader::Find("Character"));
    // Both rows have the same saturation, (200 - 80) / 200 = (100 - 40) / 100 = 0.6, and differ in
    // value alone, so one expected saturation serves both.
    hair->SetTexture("_MainTex", Picture(2, 2, [](int, int y) {
                         return y == 1 ? Color32{200, 80, 160, 255} : Color32{100, 40, 80, 255};
                     }));
    const float hue = 98 / 359.0f;
    Color tint = eng::HsvToRgb(hue, 0.5f, 0.5f);
    hair->SetColor("_Hue", tint);
    // The expected values below leave out the upper limit because neither row reaches it: the
    // light row comes to 0.784 + 0.1 = 0.884, just under 0.9, and the dark one to 0.492. Changing
    // the limit or the hair's colours can make the limit matter.
    for (const auto& [name, value] : {std::pair{"_SaturMin", 0.2f},
                                      {"_SaturRatio", 0.5f},
                                      {"_SaturAdd", 0.1f},
                                      {"_LightMax", 0.9f},
                                      {"_LightRatio", 1.0f},
                                      {"_LightAdd", 0.1f}})
        hair->SetFloat(name, value);
    MakeQuad("Hair", 1, hair)->GetTransform().SetPosition({0.5f, 0, 0});
    camera->Render();
    const auto pixels = Pixels();

    // Each quadrant's middle lies on two like texels.
    const auto over = [](Color32 top, Color32 under) {
        // Ordinary blending in 8-bit steps, rounded to the nearest. For the shadow's red over the
        // skin: 236 + (60 - 236) * 128 / 255 = 147.6, so 148.
        const auto mix = [a = top.a](int t, int u) {
            return static_cast<std::uint8_t>(std::lround(u + (t - u) * a / 255.0));
        };
        return Color32{mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255};
    };
    ExpectPixel(pixels, 8, 24, lips, "lipstick over the skin");
    ExpectPixel(pixels, 8, 40, over(shadow, skin), "eye shadow over the skin");
    ExpectPixel(pixels, 24, 24, over(paint, skin), "paint over the skin");
    // Both layers are half transparent, so their order shows: red is 148 after the shadow and 199
    // with paint on top, but would be about 151 the other way round.
    ExpectPixel(pixels, 24, 40, over(paint, over(shadow, skin)), "paint over the eye shadow");
    // The hair takes the tint's hue; the saturation 0.6 of both rows becomes max(0.2, 0.6 * 0.5 +
    // 0.1) = 0.4, and the values 0.78 and 0.39 become min(0.9, v + 0.1).
    for (const auto& [y, value] : {std::pair{40, 200 / 255.0f + 0.1f}, {23, 100 / 255.0f + 0.1f}}) {
        // Column 48 is the middle of the hair, between two texels of equal colour, and rows 23 and
        // 40 lie close to the middles of its two texel rows, so filtering hardly mixes light with
        // dark.
        const Color32 p = pixels[static_cast<size_t>(y) * kSize + 48];
        const eng::Hsv hsv = eng::RgbToHsv(eng::ToColor(p));
        EXPECT_NEAR(hsv.h, eng::RgbToHsv(tint).h, 0.01f) << "the hair's hue at row " << y;
        EXPECT_NEAR(hsv.s, 0.4f, 0.02f) << "the hair's saturation at row " << y;
        EXPECT_NEAR(hsv.v, value, 0.01f) << "the hair's value at row " << y;
    }
    ExpectGolden(pixels, "head_layers_and_hair");
}

}  // namespace

namespace {

TEST_F(RenderTest, WithoutAReadableFontTextDrawsNothingAfterOneWarning) {
    eng::test::TempFolder folder;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the font is loaded from it.
    std::ofstream(folder / "broken.ttf") << "not a font";
    const struct Case {
        std::filesystem::path font;
        std::string warning;
    } cases[] = {
        {"no-such-folder/no-such-font.ttf", "Text: no font"},
        {folder / "broken.ttf", "Text 'Label': the font file '" + (folder / "broken.ttf").string() +
                                    "' cannot be read; text draws nothing"},
    };
    // No camera is made in this test, so a capture without text stays fully transparent and a
    // single drawn pixel stands out.
    auto* canvasObject = MakeCanvas();
    auto* text = Element("Label", canvasObject, {0, 0}, {60, 60})->AddComponent<eng::Text>();
    text->text = "WWWW";
    text->fontSize = 30;
    for (const Case& c : cases) {
        eng::test::ConsoleCapture console;
        eng::FontSet::UseFont(c.font);
        // Drawing twice and then running a frame gives the warning several chances to repeat.
        for (int i = 0; i < 2; ++i) target = eng::ScreenCapture::CaptureTarget();
        engine.RunFrames(1);
        EXPECT_EQ(console.Count(c.warning), 1) << c.font;
        // The sum over all warnings is checked as well as the expected text, so a second warning
        // in other words also fails.
        EXPECT_EQ(console.Count(eng::LogKind::Warning), 1) << c.font;
        for (const Color32 p : Pixels()) ASSERT_EQ(p, (Color32{})) << "text drew: " << c.font;
    }
    // The font is chosen through a static call, not on the label, so the broken file is not left
    // as the choice for later tests.
    eng::FontSet::UseFont({});
}

// Labels laid out in their rects. Besides the golden picture, each case checks where its ink
// lies, which follows from the rect and the alignment alone.
TEST_F(RenderTest, TextIsShapedAlignedWrappedAndFittedInItsRect) {
    if (!eng::FontSet::Instance().HasFont())
        GTEST_SKIP() << "no DejaVu Sans font on this machine (install fonts-dejavu-core)";
    // Face 0 is the main font, so a nonzero answer means that a fallback supplies this character,
    // the first one of the Chinese case.
    const bool cjk = eng::FontSet::Instance().FaceFor(U'\u4E2D') != 0;
    struct Ink {
        // The bounds start inside out, so the first lit pixel sets all four; they are inclusive
        // and mean nothing while `lit` is 0, which is asserted against before they are used.
        int x0 = kSize, y0 = kSize, x1 = -1, y1 = -1, lit = 0;
        std::vector<int> rows;  // lit pixels per row, bottom first
    };
    using Check = std::function<void(const Ink&, const eng::Text&)>;
    // The 1 is added because the last column is itself lit: ink over columns 20 to 43 has its
    // middle at (20 + 43 + 1) / 2 = 32.
    const auto centred = [](const Ink& ink) { return (ink.x0 + ink.x1 + 1) / 2.0; };
    const Check kerned = [&](const Ink& ink, const eng::Text& text) {
        // Kerned, the pair is narrower than its letters side by side.
        const float pair = text.PreferredWidth();
        // Taking off a pixel makes the kerning count only when it is clearly more than rounding.
        EXPECT_LT(pair, eng::TextMetrics::Size("A", 28).x + eng::TextMetrics::Size("V", 28).x - 1);
        EXPECT_LE(ink.x1 - ink.x0 + 1, static_cast<int>(pair) + 2);
        EXPECT_NEAR(centred(ink), 32, 1.5);
    };
    const Check middle = [&](const Ink& ink, const eng::Text&) {
        EXPECT_NEAR(centred(ink), 32, 1.5);
        // Looser than across, since how high the ink reaches depends on which letters have
        // ascenders or descenders.
        EXPECT_NEAR((ink.y0 + ink.y1 + 1) / 2.0, 32, 3);
    };
    const Check upperRight = [](const Ink& ink, const eng::Text&) {
        EXPECT_NEAR(ink.x1, 61, 1.5) << "the right edge of the rect is at 62";
        EXPECT_GT(ink.x0, 20) << "well right of the rect's left edge at 2";
        EXPECT_NEAR(ink.y1, 51, 2) << "the rect's top is at 52";
    };
    const Check wrapped = [](const Ink& ink, const eng::Text&) {
        EXPECT_GE(ink.x0, 8);
        EXPECT_LE(ink.x1, 55) << "no line runs past the rect's right edge at 56";
        int bands = 0;
        // A line starts where a lit row follows an empty one: rows with 0, 3, 5, 0, 2 lit pixels
        // make two. Counting starts at row 1 because row 0 has none below it.
        for (size_t y = 1; y < ink.rows.size(); ++y) bands += ink.rows[y] > 0 && !ink.rows[y - 1];
        EXPECT_GE(bands, 3) << "three or more lines";
    };
    // Full-width characters of 14 pixels, or boxes of 20, side by side.
    const auto wide = [&](int least) {
        // `least` is copied since the parameter is gone once the check runs, while `centred` lives
        // as long as the test. The limits leave room for the blank sides of the characters: four
        // of 14 pixels make 56 and must reach 48, three make 42 and must reach 36.
        return [&, least](const Ink& ink, const eng::Text&) {
            EXPECT_NEAR(centred(ink), 32, 1.5);
            EXPECT_GE(ink.x1 - ink.x0, least);
        };
    };
    const Check fitted = [](const Ink& ink, const eng::Text& text) {
        // Layout is asked with the size of this case's rect, so the two have to be changed
        // together.
        EXPECT_GT(text.Layout({60, 30}).fontSize, 20) << "grown from its font size of 8";
        EXPECT_GE(ink.y1 - ink.y0, 16) << "the capital's height";
        EXPECT_GE(ink.y0, 17);
        EXPECT_LE(ink.y1, 46) << "within the rect's rows 17 to 46";
    };
    using Anchor = eng::TextAnchor;
    const struct Case {
        // Also decides the settings: the loop turns on wrapping and best fit by comparing this
        // name, so renaming either of those cases without changing the loop switches its feature
        // off.
        const char* golden;
        const char* text;
        int fontSize;
        Anchor alignment;
        eng::Vector2 size;  // the rect, centred on the canvas
        Check check;
        bool needsCjk = false;
    } cases[] = {
        {"text_kerned_pair", "AV", 28, Anchor::MiddleCenter, {60, 40}, kerned},
        {"text_centred", "Go on\nand on", 12, Anchor::MiddleCenter, {60, 40}, middle},
        {"text_right_aligned", "Next\nGrace", 12, Anchor::UpperRight, {60, 40}, upperRight},
        {"text_wrapped", "a line that wraps in its rect", 11, Anchor::UpperLeft, {48, 60}, wrapped},
        {"text_chinese", "中文繁體", 14, Anchor::MiddleCenter, {60, 40}, wide(48), true},
        {"text_korean", "한국어", 14, Anchor::MiddleCenter, {60, 40}, wide(36), true},
        // No face has Tibetan: each letter is the main face's missing-glyph box.
        {"text_missing_glyph", "\u0F40\u0F41", 20, Anchor::MiddleCenter, {60, 40}, wide(16)},
        {"text_best_fit", "Fit", 8, Anchor::MiddleCenter, {60, 30}, fitted},
    };
    for (const Case& c : cases) {
        if (c.needsCjk && !cjk) {
            // Reported as a failure instead of a skip, and the remaining cases still run; a
            // missing main font skips the whole test above.
            ADD_FAILURE() << c.golden << ": no fallback font for CJK text (install "
                          << "fonts-wqy-microhei)";
            continue;
        }
        auto* canvasObject = MakeCanvas();
        auto* text = Element("Label", canvasObject, {0, 0}, c.size)->AddComponent<eng::Text>();
        text->text = c.text;
        text->fontSize = c.fontSize;
        text->alignment = c.alignment;
        const bool wraps = std::string(c.golden) == "text_wrapped";
        text->horizontalOverflow =
            wraps ? eng::HorizontalOverflow::Wrap : eng::HorizontalOverflow::Overflow;
        text->bestFit = std::string(c.golden) == "text_best_fit";
        text->minSize = 4;
        text->maxSize = 60;
        text->color = {1, 0.5f, 0, 1};
        // Without a camera the background is transparent, so alpha alone tells how much of a pixel
        // the text covers.
        target = eng::ScreenCapture::CaptureTarget();
        const auto pixels = Pixels();
        Ink ink;
        ink.rows.assign(kSize, 0);
        Color32 strongest{};
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const Color32 p = pixels[static_cast<size_t>(y) * kSize + x];
                // The most opaque pixel is taken for the colour check, because a pixel on a
                // letter's edge is partly covered and need not hold the text's full colour.
                if (p.a > strongest.a) strongest = p;
                // Faint edge pixels are left out, so that smoothing does not widen the bounds the
                // checks measure.
                if (p.a < 96) continue;
                ink.x0 = std::min(ink.x0, x);
                ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x);
                ink.y1 = std::max(ink.y1, y);
                ++ink.lit;
                ++ink.rows[y];
            }
        }
        SCOPED_TRACE(c.golden);
        ASSERT_GT(ink.lit, 10) << "the text drew";
        EXPECT_TRUE(strongest.r == 255 && std::abs(strongest.g - 128) <= 1 && strongest.b == 0 &&
                    strongest.a == 255)
            << "in the text's colour: " << int(strongest.g);
        // The check may measure the label itself, so it has to run before the canvas is destroyed
        // below.
        c.check(ink, *text);
        ExpectGolden(pixels, c.golden);
        eng::SceneObject::Destroy(canvasObject);
        // Runs a frame after the destruction, so the next case starts with its own label and
        // nothing of this one.
        engine.RunFrames(1);
    }
}

TEST_F(RenderTest, FramesDrawNothingUntilARenderOrCaptureAsks) {
    eng::Camera* camera = MakeCamera();
    camera->backgroundColor = {1, 1, 1, 1};
    MakeQuad("Quad", 2, Flat({1, 0, 0, 1}), 1);
    engine.RunFrames(3);
    // Reading a pixel straight from the target does not cause a render, so it shows whether the
    // three frames did. ReadPixels on the active target does cause one, which is why this check
    // must come first.
    EXPECT_EQ(target->Pixel32(32, 32), (Color32{})) << "a frame drew into the target";
    eng::RenderTarget::SetActive(target);
    eng::Texture2D read(1, 1);
    ASSERT_TRUE(read.ReadPixels({32, 32, 1, 1}, 0, 0));
    EXPECT_EQ(read.GetPixels32()[0], (Color32{255, 0, 0, 255})) << "reading draws the frame";
}

}  // namespace

namespace {

TEST_F(RenderTest, CapturesShowOverlayTexturesWithTheFrameOfTheCamerasDrawingIntoThem) {
    eng::Camera* camera = MakeCamera();  // draws into `target`, as a crossfade's old scene does
    MakeQuad("Quad", 2, Flat({1, 0, 0, 1}), 0.5f);
    // Keeps hold of the camera's target, since the member is about to be pointed at the capture.
    // The camera goes on drawing into this one.
    const std::shared_ptr<eng::RenderTarget> picture = target;
    eng::Overlay::BeginPass();
    // The colour applies to the draw that follows it and scales the picture, so half alpha is set
    // before DrawTexture.
    eng::Overlay::SetColor({1, 1, 1, 0.5f});
    eng::Overlay::DrawTexture({0, 0, kSize, kSize}, picture);
    target = eng::ScreenCapture::CaptureTarget();
    const auto pixels = Pixels();
    // Red is 255 * 0.5, rounded to 128. The alpha is that of the draw itself; weighting it by
    // itself once more would give 64.
    ExpectPixel(pixels, 32, 32, {128, 0, 0, 128}, "half of the camera's red over nothing");
    ExpectPixel(pixels, 2, 2, {0, 0, 0, 128}, "half of the camera's black background");
    (void)camera;
}

TEST_F(RenderTest, ATextureImageShowsTheLivePictureOfACameraTargetOverItsTexture) {
    MakeCamera();  // draws a red quad into `target`
    MakeQuad("Quad", 2, Flat({1, 0, 0, 1}), 0.5f);
    eng::SceneObject* canvas = MakeCanvas();
    auto* raw = Element("Raw", canvas, {0, 0}, {kSize, kSize})->AddComponent<eng::TextureImage>();
    raw->texture = Checker({0, 0, 255, 255}, {0, 0, 255, 255});
    // With both set the render target wins: the texture is plain blue, so a red centre and a black
    // corner can come only from the camera. No render is asked for here, and the capture has to
    // bring the target up to date.
    raw->renderTexture = target;
    target = eng::ScreenCapture::CaptureTarget();
    auto pixels = Pixels();
    ExpectPixel(pixels, 32, 32, {255, 0, 0, 255}, "the camera's quad");
    ExpectPixel(pixels, 2, 2, kBlack, "the camera's background");

    // Lets the same image fall back to its texture, which the next capture must pick up; at (2, 2)
    // that turns the camera's black into blue.
    raw->renderTexture.reset();
    target = eng::ScreenCapture::CaptureTarget();
    pixels = Pixels();
    ExpectPixel(pixels, 2, 2, {0, 0, 255, 255}, "the texture once no target is shown");
}

}  // namespace
