/*
 * Checks a camera's conversions between world, viewport and screen, its rays, its pixel size, and
 * how cameras are listed, cleared and copied. Each test gets a new engine with a 1280 x 720 screen
 * and adds cameras through a helper that poses an object first. Viewport points run from 0 to 1
 * with the origin at the bottom left, screen points are in pixels, and the z of both is the
 * distance ahead of the camera. Rendered results are checked by making a target active and reading
 * it back into a texture.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"

namespace {

using eng::Camera;
using eng::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class CameraTest : public ::testing::Test {
protected:
    // The engine member is built before this body runs, so the size is set on a running engine.
    CameraTest() { eng::Screen::SetSize(1280, 720); }
    // The active target is global, so it is cleared here, while the engine member still exists.
    ~CameraTest() override { eng::RenderTarget::SetActive(nullptr); }

    // Cameras made in a loop stay in the world until the engine goes, so later cases run beside
    // earlier cameras.
    Camera* MakeCamera(Vector3 position, Vector3 euler = {}) {
        auto* object = eng::SceneObject::Create("Camera");
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }

    eng::test::TestEngine engine;
};

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    struct Case {
        const char* what;
        bool orthographic;
        eng::Rect rect;
        Vector3 world;
        Vector3 viewport;
        Vector3 screen;
    };
    // Camera at (0, 0, -1) looking along +z; 16:9 screen of 1280 x 720; field of view 60.
    const float tanHalf = std::tan(30.0f * 3.14159265f / 180.0f);
    // A world z of 1 lies 2 ahead of the camera, where half the view's height is 2 * tan(30°),
    // about 1.155, and half its width is 16/9 of that. The orthographic cases use the default half
    // height of 5, so the right edge is at 5 * 16 / 9, about 8.89, whatever the distance.
    const Case cases[] = {
        {"perspective centre", false, {0, 0, 1, 1}, {0, 0, 1}, {0.5f, 0.5f, 2}, {640, 360, 2}},
        {"perspective top edge",
         false,
         {0, 0, 1, 1},
         {0, 2 * tanHalf, 1},
         {0.5f, 1, 2},
         {640, 720, 2}},
        {"perspective right edge",
         false,
         {0, 0, 1, 1},
         {2 * tanHalf * 16 / 9, 0, 1},
         {1, 0.5f, 2},
         {1280, 360, 2}},
        {"orthographic top right",
         true,
         {0, 0, 1, 1},
         {5.0f * 16 / 9, 5, 3},
         {1, 1, 4},
         {1280, 720, 4}},
        {"orthographic bottom left",
         true,
         {0, 0, 1, 1},
         {-5.0f * 16 / 9, -5, 0},
         {0, 0, 1},
         {0, 0, 1}},
        // The right half of the screen: 640 x 720, aspect 8:9.
        {"viewport rect centre",
         false,
         {0.5f, 0, 0.5f, 1},
         {0, 0, 1},
         {0.5f, 0.5f, 2},
         {960, 360, 2}},
        {"viewport rect right edge",
         false,
         {0.5f, 0, 0.5f, 1},
         {2 * tanHalf * 8 / 9, 0, 1},
         {1, 0.5f, 2},
         {1280, 360, 2}},
    };
    for (const Case& c : cases) {
        Camera* camera = MakeCamera({0, 0, -1});
        camera->orthographic = c.orthographic;
        camera->rect = c.rect;
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport, c.what);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, c.what);
        // The way back needs the z of the input point: without a distance, a viewport or screen
        // point stands for a whole line in the world.
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world, c.what);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, c.what);
    }
}

TEST_F(CameraTest, PixelSizeAndAspectFollowTheRectAndTarget) {
    Camera* camera = MakeCamera({});
    EXPECT_EQ(camera->PixelWidth(), 1280);
    EXPECT_NEAR(camera->Aspect(), 16.0f / 9, 1e-5f);
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(camera->PixelWidth(), 640);
    EXPECT_EQ(camera->PixelRect(), (eng::Rect{640, 0, 640, 720}));
    // Once a target is set, the rect is taken of the target and not of the screen: half of 200 x
    // 100 is 100 x 100, so the aspect becomes 1.
    camera->SetTargetTexture(eng::RenderTarget::GetTemporary(200, 100, 24));
    EXPECT_EQ(camera->PixelWidth(), 100);
    EXPECT_EQ(camera->PixelHeight(), 100);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1);
}

// Origins sit at z = -0.7 because the camera is at -1 and its default near plane is 0.3 ahead. An
// orthographic ray keeps the camera's direction and moves its origin instead, here to the bottom
// left corner.
TEST_F(CameraTest, RaysStartOnTheNearPlaneAndPointIntoTheView) {
    struct Case {
        const char* what;
        bool orthographic;
        Vector3 screen;
        Vector3 origin;
        Vector3 direction;
    };
    const Case cases[] = {
        {"perspective centre", false, {640, 360, 0}, {0, 0, -0.7f}, {0, 0, 1}},
        {"orthographic corner", true, {0, 0, 0}, {-5.0f * 16 / 9, -5, -0.7f}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        Camera* camera = MakeCamera({0, 0, -1});
        camera->orthographic = c.orthographic;
        const eng::Ray ray = camera->ScreenPointToRay(c.screen);
        ExpectNear(ray.origin, c.origin, c.what);
        ExpectNear(ray.direction, c.direction, c.what);
    }
    // Off-centre perspective rays pass through the world point the screen point shows.
    Camera* camera = MakeCamera({0, 0, -1});
    // The z of 5 picks a point well beyond the near plane, so the direction from the ray's origin
    // to it is well defined.
    const Vector3 target = camera->ScreenToWorldPoint({100, 600, 5});
    const eng::Ray ray = camera->ScreenPointToRay({100, 600, 0});
    ExpectNear(eng::Normalized(target - ray.origin), ray.direction, "off-centre ray");
}

TEST_F(CameraTest, PosesLookWhereTheScenesExpect) {
    struct Case {
        const char* what;
        Vector3 position;
        Vector3 euler;
        Vector3 world;
        Vector3 viewport;
    };
    // In the second case half the view's width at distance 1.46 is 1.46 * 0.57735 * 16 / 9, about
    // 1.499. A point 0.5 to the side is a third of that, which is about 0.167 of the viewport, so
    // x is 0.5 - 0.167 = 0.333. The minus sign is what the half turn about y brings: world +x is
    // then on the camera's left.
    const Case cases[] = {
        {"turned round, the origin lies ahead and centred",
         {0, 0.927f, 1.46f},
         {0, 180, 0},
         {0, 0.927f, 0},
         {0.5f, 0.5f, 1.46f}},
        {"turned round, +x shows on the left",
         {0, 0.927f, 1.46f},
         {0, 180, 0},
         {0.5f, 0.927f, 0},
         {0.5f - 0.5f / (1.46f * 0.57735f * 16 / 9) * 0.5f, 0.5f, 1.46f}},
        {"from -z, the origin lies ahead", {0, 0, -1}, {}, {0, 0, 0}, {0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        Camera* camera = MakeCamera(c.position, c.euler);
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport, c.what);
    }
}

TEST_F(CameraTest, LookAtPutsTheTargetInTheMiddleWithoutRoll) {
    struct Case {
        const char* what;
        Vector3 position;
        Vector3 target;
    };
    // None of the targets is straight above or below its camera, where no single heading would be
    // level.
    const Case cases[] = {
        {"ahead", {0, 0, -1}, {0, 0, 3}},
        {"behind and to the left", {1, 2, 3}, {-2, 2, -1}},
        {"below and to the right", {0, 5, 0}, {3, 0, 4}},
        {"above", {0, 0, 0}, {0.5f, 4, 0.5f}},
    };
    for (const Case& c : cases) {
        Camera* camera = MakeCamera(c.position);
        camera->Owner()->GetTransform().LookAt(c.target);
        const Vector3 viewport = camera->WorldToViewportPoint(c.target);
        EXPECT_NEAR(viewport.x, 0.5f, 1e-3f) << c.what;
        EXPECT_NEAR(viewport.y, 0.5f, 1e-3f) << c.what;
        // A point behind the camera can also project to the middle, so the sign of z is checked as
        // well.
        EXPECT_GT(viewport.z, 0) << c.what;
        const Vector3 right = camera->Owner()->GetTransform().Rotation() * Vector3{1, 0, 0};
        EXPECT_NEAR(right.y, 0, 1e-3f) << c.what << ": the horizon stays level";
    }
}

// The untagged camera is made first, so it would be returned if the tag were ignored. It still
// counts in AllEnabled(), which does not look at tags.
TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
    Camera* plain = MakeCamera({});
    Camera* first = MakeCamera({});
    Camera* second = MakeCamera({});
    first->Owner()->SetTag("MainCamera");
    second->Owner()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    EXPECT_EQ(Camera::AllEnabled(), (std::vector<Camera*>{plain, second}));
    // Switching off the object is enough: the component itself is still enabled, yet it no longer
    // counts as the main camera.
    second->Owner()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

// The world keeps its cameras as they come and go, in the order a walk over its objects finds them.
TEST_F(CameraTest, TheWorldKeepsItsCamerasInObjectOrder) {
    eng::World& world = eng::World::Current();
    auto* early = eng::SceneObject::Create("Early");
    Camera* later = MakeCamera({});
    Camera* inactive = MakeCamera({});
    inactive->Owner()->SetActive(false);
    Camera* added = early->AddComponent<Camera>();  // on an earlier object: comes first
    Camera* second = early->AddComponent<Camera>();
    // The list holds cameras on inactive objects too, which is why it is compared with a search
    // that includes them.
    EXPECT_EQ(world.Cameras(), (std::vector<Camera*>{added, second, later, inactive}));
    EXPECT_EQ(world.Cameras(), world.FindObjectsOfType<Camera>(true));

    // One camera is removed by itself and the other through its object; both must leave the list.
    eng::SceneObject::Destroy(second);
    eng::SceneObject::Destroy(later->Owner());
    EXPECT_EQ(world.Cameras().size(), 4u);  // gone at the frame's end, as references go
    engine.RunFrames(1);
    EXPECT_EQ(world.Cameras(), (std::vector<Camera*>{added, inactive}));
    // No frame runs between this call and the check, unlike with Destroy() above.
    world.DestroyImmediate(early);
    EXPECT_EQ(world.Cameras(), (std::vector<Camera*>{inactive}));
}

TEST_F(CameraTest, RenderFillsTheTargetWithTheBackgroundUnderColourClearing) {
    auto target = eng::RenderTarget::GetTemporary(4, 2, 24);
    Camera* camera = MakeCamera({});
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.25f, 0.5f, 0.75f, 1};
    camera->SetTargetTexture(target);
    camera->Render();

    // The second camera has a red background but clears depth only, so any red in the result would
    // mean its colour was used.
    Camera* depthOnly = MakeCamera({});
    depthOnly->clearFlags = eng::CameraClearFlags::Depth;
    depthOnly->backgroundColor = {1, 0, 0, 1};
    depthOnly->SetTargetTexture(target);
    depthOnly->Render();

    eng::RenderTarget::SetActive(target);
    eng::Texture2D texture(4, 2, eng::TextureFormat::RGB24);
    ASSERT_TRUE(texture.ReadPixels({0, 0, 4, 2}, 0, 0));
    // Channels are cut off, not rounded: 0.25 * 255 = 63.75 gives 63, 0.5 gives 127 and 0.75 gives
    // 191.
    for (const eng::Color32 pixel : texture.GetPixels32())
        EXPECT_EQ(pixel, (eng::Color32{63, 127, 191, 255}));
}

// Render() is not called here: reading the active target must itself make the enabled camera draw
// into it. The scene has no objects to show, so any colour comes from clearing.
TEST_F(CameraTest, EnabledCamerasWithATargetFillItWhenItIsRead) {
    auto target = eng::RenderTarget::GetTemporary(2, 2);
    struct Case {
        const char* what;
        eng::CameraClearFlags flags;
        bool enabled;
        eng::Color32 expected;
    };
    const Case cases[] = {
        {"skybox clearing fills", eng::CameraClearFlags::Skybox, true, {255, 0, 0, 255}},
        {"nothing clearing leaves the pixels", eng::CameraClearFlags::Nothing, true, {0, 0, 0, 0}},
        {"a disabled camera draws nothing", eng::CameraClearFlags::Skybox, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each case reads its own target, so pixels from an earlier case cannot pass for its
        // result.
        auto fresh = eng::RenderTarget::GetTemporary(2, 2);
        Camera* camera = MakeCamera({});
        camera->clearFlags = c.flags;
        camera->backgroundColor = {1, 0, 0, 1};
        camera->SetTargetTexture(fresh);
        camera->SetEnabled(c.enabled);
        eng::RenderTarget::SetActive(fresh);
        eng::Texture2D texture(2, 2);
        ASSERT_TRUE(texture.ReadPixels({0, 0, 2, 2}, 0, 0)) << c.what;
        EXPECT_EQ(texture.GetPixels32()[3], c.expected) << c.what;
        // Cameras outlive their case, so this one is switched off before the next target is read.
        camera->SetEnabled(false);
    }
}

TEST_F(CameraTest, CopyFromTakesTheSettingsButNotTheTarget) {
    Camera* source = MakeCamera({});
    source->orthographic = true;
    source->orthographicSize = 3;
    source->rect = {0.5f, 0, 0.5f, 1};
    source->cullingMask = 4;
    source->depth = 2;
    source->SetTargetTexture(eng::RenderTarget::GetTemporary(2, 2));
    Camera* copy = MakeCamera({});
    copy->CopyFrom(*source);
    EXPECT_TRUE(copy->orthographic);
    EXPECT_EQ(copy->orthographicSize, 3);
    EXPECT_EQ(copy->rect, source->rect);
    EXPECT_EQ(copy->cullingMask, 4);
    EXPECT_EQ(copy->depth, 2);
    // The copy never had a target of its own, so a null one shows that the source's was left
    // behind.
    EXPECT_EQ(copy->TargetTexture(), nullptr);
}

}  // namespace
