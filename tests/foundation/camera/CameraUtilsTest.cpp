/*
 * Checks the camera helpers against a small live scene: how much of the world a camera sees, how
 * its position is kept inside scene edges, and how cameras are copied for separate rendering. The
 * fixture builds one tagged orthographic camera on a 16:9 screen, and the expected numbers derive
 * from that setup. The clamping tests reuse the half extents that the first test establishes. The
 * last test follows a capture camera from its copy and texture through a drawn frame to their
 * release.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/audio/AudioListener.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/TestEngine.h"
#include "foundation/EngineTypes.h"
#include "foundation/camera/CameraUtils.h"
#include "foundation/camera/CaptureCamera.h"

namespace {

using foundation::CameraUtils;
using foundation::Edges;

// The engine member is constructed before the constructor body runs, so the body can already
// create scene objects. The size of 1280 x 720 matters: with an orthographic size of 2 the half
// width is 2 * 16 / 9 = 3.556.
class CameraUtilsTest : public ::testing::Test {
protected:
    CameraUtilsTest() {
        foundationtest::RegisterEngineTypes();
        eng::Screen::SetSize(1280, 720);
        auto* object = eng::SceneObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->GetTransform().SetPosition({0, 0, -10});
        camera = object->AddComponent<eng::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 2;  // a view of 7.11 x 4 units
    }
    eng::test::TestEngine engine;
    eng::Camera* camera = nullptr;
};

TEST_F(CameraUtilsTest, ViewExtentsAreHalfTheVisibleArea) {
    const eng::Vector3 half = CameraUtils::GetViewportCenterInWorldPoint(*camera, 0);
    EXPECT_NEAR(half.x, 2.0f * 16 / 9, 1e-4f);
    EXPECT_NEAR(half.y, 2, 1e-4f);
    const eng::Vector3 screen = CameraUtils::GetScreenCenterInWorldPoint(*camera);
    EXPECT_NEAR(screen.x, half.x, 1e-4f);
    EXPECT_NEAR(screen.y, half.y, 1e-4f);

    // Half the view angle is 30 degrees here. From z -10 the plane at z 0 is 10 units away;
    // passing -20 as the last argument makes the distance 20.
    camera->orthographic = false;  // perspective: the extent grows with the distance
    const float tanHalf = std::tan(30.0f * 3.14159265f / 180.0f);
    EXPECT_NEAR(CameraUtils::GetViewportCenterInWorldPoint(*camera, 0).y, 10 * tanHalf, 1e-3f);
    EXPECT_NEAR(CameraUtils::GetViewportCenterInWorldPoint(*camera, 0, -20).y, 20 * tanHalf, 1e-3f);
}

TEST_F(CameraUtilsTest, PositionsAreClampedToTheSceneEdges) {
    const float hw = 2.0f * 16 / 9;
    // Edges are given as left, right, top and bottom. The centre may come no nearer to an edge
    // than half the view, so x is held to -6.444..6.444 and y to -3..3.
    const Edges scene{{-10, 0, 0}, {10, 0, 0}, {0, 5, 0}, {0, -5, 0}};
    const Edges narrow{{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    struct Case {
        const char* what;
        Edges edges;
        float x, y;
        eng::Vector2 expected;
    };
    // In the narrow scene the bounds cross: x would need to be at least 2.556 and at most -2.556.
    // The lower bound wins, as it does for y with 1 and -1.
    const Case cases[] = {
        {"inside stays", scene, 1, 1, {1, 1}},
        {"past the left", scene, -20, 0, {-10 + hw, 0}},
        {"past the right and top", scene, 20, 9, {10 - hw, 3}},
        {"below the bottom", scene, 0, -9, {0, -3}},
        {"a view wider than the scene takes the lower bounds", narrow, 0, 0, {-1 + hw, -1 + 2}},
    };
    for (const Case& c : cases) {
        const eng::Vector2 got =
            CameraUtils::GetAdjustedWorldCenterPoint(*camera, c.edges, c.x, c.y);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f) << c.what;
    }

    struct Move {
        const char* what;
        bool horizontal, vertical;
        eng::Vector3 expected;
    };
    const Move moves[] = {
        {"both flags off leave it", false, false, {30, 30, -10}},
        {"horizontal only", true, false, {10 - hw, 30, -10}},
        {"both", true, true, {10 - hw, 3, -10}},
    };
    for (const Move& m : moves) {
        // The call moves the transform itself, so the start position is set again for each case.
        camera->GetTransform().SetPosition({30, 30, -10});
        CameraUtils::FixCameraToBoundries(*camera, camera->GetTransform(), scene, m.horizontal,
                                          m.vertical);
        const eng::Vector3 got = camera->GetTransform().Position();
        EXPECT_NEAR(got.x, m.expected.x, 1e-4f) << m.what;
        EXPECT_NEAR(got.y, m.expected.y, 1e-4f) << m.what;
        EXPECT_EQ(got.z, -10) << m.what;
    }
}

TEST_F(CameraUtilsTest, ClonesAreNamedCopiesWithTheirListenerOff) {
    camera->Owner()->AddComponent<eng::AudioListener>();
    camera->backgroundColor = {1, 0, 0, 1};
    eng::SceneObject::Create("Lens", camera->Owner());
    eng::Camera* copy = CameraUtils::CloneMainCamera();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Owner()->Name(), "Main Camera_clone");
    EXPECT_EQ(copy->Owner()->Parent(), nullptr);
    EXPECT_EQ(copy->backgroundColor, camera->backgroundColor);
    EXPECT_TRUE(copy->orthographic);
    EXPECT_FALSE(copy->Owner()->GetComponent<eng::AudioListener>()->Enabled());
    EXPECT_TRUE(camera->Owner()->GetComponent<eng::AudioListener>()->Enabled());
    EXPECT_EQ(copy->GetTransform().ChildCount(), 1u);
    EXPECT_EQ(CameraUtils::CloneCamera(nullptr), nullptr);
    // A null camera keeps its place in the result, so the copies line up with the input by index.
    EXPECT_EQ(CameraUtils::CloneCameras({camera, nullptr}).size(), 2u);
}

TEST_F(CameraUtilsTest, ACaptureCameraRendersItsCopyAndFreesItWhenItGoes) {
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 1, 1};
    // Held weakly, so that this test does not keep the texture alive and hide a leak.
    std::weak_ptr<eng::RenderTarget> texture;
    eng::Ref<eng::Camera> copy;
    {
        foundation::CaptureCamera capture;
        ASSERT_TRUE(capture.Camera());
        copy = capture.Camera();
        // The copy is disabled; the test has it draw by calling Capture. With a solid clear and
        // nothing else in the scene, the pixel shows the blue background.
        EXPECT_FALSE(copy->Enabled());
        texture = capture.Texture();
        EXPECT_EQ(capture.Texture()->Width(), 1280);
        EXPECT_EQ(capture.Texture()->Depth(), 24);
        capture.Capture();
        EXPECT_EQ(capture.Texture()->Pixel(5, 5), (eng::Color{0, 0, 1, 1}));
    }
    // The copy's reference is looked at after a further frame, which leaves time for a destruction
    // put off until the frame ends.
    engine.RunFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(texture.expired());

    camera->Owner()->SetTag("Untagged");
    foundation::CaptureCamera none;  // no main camera: nothing to copy, nothing drawn
    EXPECT_EQ(none.Camera(), nullptr);
    none.Capture();
}

}  // namespace
