// The background canvas in front of its camera, the picture that covers it, and positions kept
// as a camera sees them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Sprite.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/UiRect.h"
#include "game/core/common/QuibInCameraPos.h"
#include "game/core/common/SceneBgCanvas.h"

namespace game::test {
namespace {

// Tolerance for values that pass through rotations, tangents or tweens; the clip plane test uses
// its own bounds instead.
constexpr float kEps = 1e-3f;

class BgCanvas : public ::testing::Test {
protected:
    // The camera stands at (1, 2, 3) and is turned 90 degrees about y, so its forward runs along
    // +x. An axis mix-up in Align would then show up as a wrong coordinate.
    BgCanvas() {
        eng::Screen::SetSize(1920, 1080);
        eng::SceneObject* cameraObject = eng::SceneObject::Create("Camera");
        cameraObject->GetTransform().SetPosition({1, 2, 3});
        cameraObject->GetTransform().SetEulerAngles({0, 90, 0});
        // With a field of view of 2 * atan(0.45), half the view at distance 10 is 4.5 high. That
        // makes 9 for the whole height, and 16 for the width at 1920 x 1080. The division turns
        // radians into degrees.
        camera = cameraObject->AddComponent<eng::Camera>();
        // A view 9 units high at distance 10.
        camera->fieldOfView = 2 * std::atan(0.45f) / 0.017453292f;
    }
    // Builds a canvas with one child picture and leaves that picture's image in `image`. A second
    // call overwrites it, so `image` belongs to the canvas made last.
    SceneBgCanvas* Make(eng::Vector2 spritePixels, eng::RenderMode mode) {
        eng::SceneObject* object = eng::SceneObject::Create("Bg");
        auto* canvas = object->AddComponent<eng::Canvas>();
        canvas->renderMode = mode;
        canvas->worldCamera = camera;
        object->AddComponent<eng::UiRect>();
        eng::SceneObject* picture = eng::SceneObject::Create("Picture", object);
        picture->AddComponent<eng::UiRect>();
        image = picture->AddComponent<eng::Image>();
        image->sprite =
            eng::Sprite::Create(nullptr, {0, 0, spritePixels.x, spritePixels.y}, {0.5f, 0.5f});
        // Added last, when the canvas, its rect and the child picture are already there to be
        // found.
        return object->AddComponent<SceneBgCanvas>();
    }
    static eng::Vector2 SizeOf(const eng::SceneObject& object) {
        return eng::UiRect::Of(object)->SizeDelta();
    }

    // Declared first, so it is running before the constructor body creates the camera object, and
    // it is destroyed after the other members.
    eng::test::TestEngine engine;
    eng::test::ConsoleCapture console;
    eng::Camera* camera = nullptr;
    eng::Image* image = nullptr;
};

// The canvas takes the size of the view, 16 x 9, while the picture keeps its own shape and grows
// until both sides are covered. At 2:1 a height of 9 needs a width of 18; at 1:2 a width of 16
// needs a height of 32.
TEST_F(BgCanvas, AlignsInFrontOfTheCameraAndCoversTheView) {
    struct Case {
        const char* what;
        eng::Vector2 sprite;
        eng::Vector2 picture;
    };
    const Case cases[] = {{"a wide picture overflows sideways", {2048, 1024}, {18, 9}},
                          {"a tall picture overflows up and down", {1024, 2048}, {16, 32}}};
    for (const Case& c : cases) {
        SceneBgCanvas* bg = Make(c.sprite, eng::RenderMode::WorldSpace);
        // Align is not called here: one frame is enough for the component to place itself.
        engine.RunFrames(1);
        const eng::Vector3 at = bg->GetTransform().Position();
        EXPECT_NEAR(at.x, 11, kEps) << c.what << ": 10 units along the camera's forward (+x)";
        EXPECT_NEAR(at.y, 2, kEps) << c.what;
        EXPECT_NEAR(at.z, 3, kEps) << c.what;
        EXPECT_NEAR(SizeOf(*bg->Owner()).x, 16, kEps) << c.what;
        EXPECT_NEAR(SizeOf(*bg->Owner()).y, 9, kEps) << c.what;
        EXPECT_NEAR(SizeOf(*image->Owner()).x, c.picture.x, kEps) << c.what;
        EXPECT_NEAR(SizeOf(*image->Owner()).y, c.picture.y, kEps) << c.what;
        eng::SceneObject::Destroy(bg->Owner());
    }
}

// Align writes the limited distance back, so CameraDistance() no longer returns what was set:
// 0.001 becomes 0.303 and 5000 becomes 990. The fixture sets no clip planes, so both numbers rest
// on the camera's defaults.
TEST_F(BgCanvas, TheDistanceStaysInsideTheClipPlanes) {
    SceneBgCanvas* bg = Make({1, 1}, eng::RenderMode::WorldSpace);
    bg->SetCameraDistance(0.001f);
    bg->Align();
    EXPECT_NEAR(bg->CameraDistance(), 0.303f, 1e-5f);
    bg->SetCameraDistance(5000);
    bg->Align();
    EXPECT_NEAR(bg->CameraDistance(), 990, 1e-3f);
}

TEST_F(BgCanvas, AScreenSpaceCanvasIsRefusedAndLeftAlone) {
    SceneBgCanvas* bg = Make({1, 1}, eng::RenderMode::ScreenSpaceCamera);
    bg->Align();
    EXPECT_TRUE(console.Contains("SceneBgCanvas ONLY support align in world space !"));
    EXPECT_EQ(bg->GetTransform().Position(), (eng::Vector3{0, 0, 0}));
    // 10 is also the distance of a canvas that was never given one, and the first test's positions
    // and sizes depend on it.
    EXPECT_EQ(bg->CameraDistance(), 10);
}

TEST_F(BgCanvas, AnInCameraPositionFollowsItsTransformAndDefaultsToTheMainCamera) {
    eng::SceneObject* holder = eng::SceneObject::Create("Holder");
    holder->GetTransform().SetPosition({5, 0, 0});
    const QuibInCameraPos local({0, 1, 0}, camera, &holder->GetTransform());
    EXPECT_EQ(local.WorldPos(), (eng::Vector3{5, 1, 0}));
    // The position object is const and is not touched, yet its result moves from (5, 1, 0) to (6,
    // 1, 0): it reads the transform at each call and adds its offset.
    holder->GetTransform().SetPosition({6, 0, 0});
    EXPECT_EQ(local.WorldPos(), (eng::Vector3{6, 1, 0}));
    EXPECT_EQ(local.InCamera(), camera);
    const eng::Vector3 same = local.GetPosByCamera(camera);
    EXPECT_NEAR(same.x, 6, kEps) << "the same camera shows it there";
    EXPECT_NEAR(same.y, 1, kEps);
    EXPECT_NEAR(same.z, 0, kEps);

    // Without a transform the given vector is already the world position, and without a camera the
    // main one stands in.
    const QuibInCameraPos world({1, 2, 3}, nullptr, nullptr);
    EXPECT_EQ(world.WorldPos(), (eng::Vector3{1, 2, 3}));
    EXPECT_EQ(world.InCamera(), eng::Camera::Main());
}

}  // namespace
}  // namespace game::test
