/*
 * Checks where SceneCamera puts itself in front of a background object. Each test sets the height
 * and field of view, runs a frame so the component can act, then reads the position back. The
 * expected distance is half the height divided by the tangent of half the field of view.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gfx/Camera.h"
#include "presentation/PresentationFixture.h"
#include "presentation/scenes/SceneCamera.h"

namespace presentation::test {
namespace {

class SceneCameraTest : public PresentationFixture {
protected:
    SceneCameraTest() {
        eng::SceneObject* object = eng::SceneObject::Create("camera");
        camera = object->AddComponent<eng::Camera>();
        sceneCamera = object->AddComponent<SceneCamera>();
        backdrop = eng::SceneObject::Create("background");
        sceneCamera->background = backdrop;
    }
    eng::Vector3 Position() const { return sceneCamera->GetTransform().Position(); }

    eng::Camera* camera = nullptr;
    SceneCamera* sceneCamera = nullptr;
    eng::SceneObject* backdrop = nullptr;
};

// At the fitting distance the view's height spans exactly the field of view: the angle from
// the camera to the view's top edge is half of it.
TEST_F(SceneCameraTest, TheCameraStandsWhereTheViewHeightFillsTheFieldOfView) {
    struct Case {
        const char* what;
        float height, fieldOfView, distance;
    };
    // For the 60 degree case, half the height is 3 and tan(30) is 1/sqrt(3), which gives 3 *
    // sqrt(3), about 5.196.
    const Case cases[] = {
        {"90 degrees: half the height", 10, 90, 5},
        {"60 degrees", 6, 60, 3 * std::sqrt(3.0f)},
        {"narrow lens stands far off", 2, 10, 1 / std::tan(5 * 3.14159265f / 180)},
        {"no height: at the centre", 0, 60, 0},
    };
    backdrop->GetTransform().SetPosition({1, 2, 3});
    for (const Case& c : cases) {
        sceneCamera->orthographicSize = c.height;
        camera->fieldOfView = c.fieldOfView;
        engine.RunFrames(1);
        const eng::Vector3 p = Position();
        EXPECT_NEAR(p.x, 1, 1e-4) << c.what;
        EXPECT_NEAR(p.y, 2, 1e-4) << c.what;
        // The camera stands on the negative z side of the backdrop, so the first case expects 3 -
        // 5 = -2.
        EXPECT_NEAR(p.z, 3 - c.distance, 1e-3) << c.what;
        // At distance 0 the check below would divide 0 by 0 and compare against NaN.
        if (c.height == 0) continue;
        const float halfAngle = std::atan(c.height * 0.5f / (3 - p.z)) * 180 / 3.14159265f;
        EXPECT_NEAR(halfAngle * 2, c.fieldOfView, 1e-2) << c.what;
    }
}

TEST_F(SceneCameraTest, ARotatedBackgroundIsFacedAlongItsNormalAndTheCameraStaysPut) {
    backdrop->GetTransform().SetEulerAngles({0, 90, 0});
    sceneCamera->orthographicSize = 10;
    camera->fieldOfView = 90;
    engine.RunFrames(1);
    const eng::Vector3 first = Position();
    const eng::Vector3 facing = backdrop->GetTransform().Rotation() * eng::Vector3{0, 0, 1};
    // Half of 10 over tan(45) is 5, measured back along the rotated forward axis.
    EXPECT_NEAR(first.x, -facing.x * 5, 1e-4);
    EXPECT_NEAR(first.z, -facing.z * 5, 1e-4);
    // Further frames must not add to the offset, which would make the camera drift.
    engine.RunFrames(3);
    EXPECT_NEAR(Position().x, first.x, 1e-5);
    EXPECT_NEAR(Position().z, first.z, 1e-5);
    EXPECT_EQ(sceneCamera->normal, (eng::Vector3{0, 0, 1}));
    EXPECT_EQ(sceneCamera->GetTransform().Rotation(), eng::Quaternion::Identity());
}

TEST_F(SceneCameraTest, WithoutABackgroundTheOriginIsTheCentre) {
    sceneCamera->background = nullptr;
    sceneCamera->orthographicSize = 10;
    camera->fieldOfView = 90;
    engine.RunFrames(1);
    EXPECT_NEAR(Position().z, -5, 1e-4);
    EXPECT_NEAR(Position().x, 0, 1e-5);
}

}  // namespace
}  // namespace presentation::test
