// The viewport box: the view derived from ranges and field of view, the limits that widen with
// depth, clamping in world space on a turned camera, and the damped glide.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/test/TestEngine.h"
#include "game/core/common/ObjectViewportMovement.h"

namespace game::test {
namespace {

// The expected values are rounded to three decimals and the results are computed in float, so
// exact comparison would fail.
constexpr float kEps = 1e-3f;

void ExpectNear(eng::Vector3 actual, eng::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
    EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

// Each test builds its own camera object. Make() leaves Init() to the test, so ranges and field of
// view can be set first, and turns damping off unless asked, so that moves land at once.
class ViewportMovement : public ::testing::Test {
protected:
    ObjectViewportMovement* Make(eng::Vector3 at, eng::Vector3 euler = {}, bool damped = false) {
        eng::SceneObject* object = eng::SceneObject::Create("Camera");
        object->GetTransform().SetPosition(at);
        object->GetTransform().SetEulerAngles(euler);
        auto* movement = object->AddComponent<ObjectViewportMovement>();
        movement->MoveDumpping().SetUsed(damped);
        return movement;
    }
    eng::test::TestEngine engine;
};

TEST_F(ViewportMovement, TheDefaultsGiveTheViewDistancesAndLimits) {
    ObjectViewportMovement* movement = Make({1, 2, 3});
    movement->Init();
    // The view distance is the pan limit divided by the tangent of half the field of view: 2 /
    // tan(20°) = 5.495 across and 0.5 / tan(15°) = 1.866 up. The factor 0.017453292 turns degrees
    // into radians.
    EXPECT_NEAR(movement->ViewDistance().x, 2 / std::tan(20 * 0.017453292f), kEps);
    EXPECT_NEAR(movement->ViewDistance().x, 5.495f, kEps);
    EXPECT_NEAR(movement->ViewDistance().y, 1.866f, kEps);
    EXPECT_NEAR(movement->ViewOriginDistance(), 5.495f, kEps);
    EXPECT_NEAR(movement->CurrMaxOffset().x, 2, kEps);
    EXPECT_NEAR(movement->CurrMaxOffset().y, 0.5f, kEps);
    // Init() takes the object's position as the origin of the box, so the target does not jump to
    // the world origin.
    ExpectNear(movement->TargetPos(), {1, 2, 3}, "the target is where it stood");
}

// Each range ends up ordered and containing 0, the place where the object stands. {2,-2} is turned
// round to {-2,2}, {1,3} is stretched to {0,3}, and a depth minimum of -10 is raised to -5.495,
// the origin distance.
TEST_F(ViewportMovement, InitCorrectsRangesSilently) {
    struct Case {
        const char* what;
        eng::Vector2 x, z;
        eng::Vector2 wantX, wantZ;
    };
    const Case cases[] = {
        {"a depth minimum below the origin distance", {-2, 2}, {-10, 4}, {-2, 2}, {-5.495f, 4}},
        {"swapped ends", {2, -2}, {4, 0}, {-2, 2}, {0, 4}},
        {"ranges that miss 0", {1, 3}, {1, 2}, {0, 3}, {0, 2}},
    };
    for (const Case& c : cases) {
        ObjectViewportMovement* movement = Make({});
        movement->SetXRange(c.x);
        movement->SetZRange(c.z);
        movement->Init();
        EXPECT_NEAR(movement->XRange().x, c.wantX.x, kEps) << c.what;
        EXPECT_NEAR(movement->XRange().y, c.wantX.y, kEps) << c.what;
        EXPECT_NEAR(movement->ZRange().x, c.wantZ.x, kEps) << c.what;
        EXPECT_NEAR(movement->ZRange().y, c.wantZ.y, kEps) << c.what;
        ExpectNear(movement->TargetPos(), {}, c.what);
    }
}

TEST_F(ViewportMovement, PansStayWithinLimitsThatWidenWithDepth) {
    ObjectViewportMovement* movement = Make({});
    movement->Init();
    // Both pans go past the limits at depth 0, which are 2 across and 0.5 up, and stop at them.
    movement->MoveX(5);
    movement->MoveY(-5);
    EXPECT_NEAR(movement->CurrOffset().x, 2, kEps);
    EXPECT_NEAR(movement->CurrOffset().y, -0.5f, kEps);
    ExpectNear(movement->Owner()->GetTransform().Position(), {2, -0.5f, 0}, "no damping: at once");

    movement->MoveX(-1);  // x offset 1
    // Moving in depth scales the pan with the view: with d = 5.495, an x offset of 1 becomes 7.495
    // / 5.495 = 1.364, and the limit grows from 2 to 7.495 × tan(20°) = 2.728.
    movement->MoveZ(2);
    const float d = movement->ViewDistance().x;
    EXPECT_NEAR(movement->CurrOffset().z, 2, kEps);
    EXPECT_NEAR(movement->CurrOffset().x, (d + 2) / d, kEps) << "the pan keeps its place";
    EXPECT_NEAR(movement->CurrMaxOffset().x, (d + 2) * std::tan(20 * 0.017453292f), kEps);
    // 2 + 10 would be 12, so the depth stops at its maximum of 4.
    movement->MoveZ(10);
    EXPECT_NEAR(movement->CurrOffset().z, 4, kEps) << "the depth maximum";
}

// The limits apply along the camera's own axes, so a world position has to be turned into local
// values, clamped and turned back. Clamping the world axes directly would limit the wrong
// directions here.
TEST_F(ViewportMovement, ClampingOnATurnedCameraIsInWorldSpace) {
    // Turned to look along world -x: its own x axis is world +z.
    ObjectViewportMovement* movement = Make({10, 0, 0}, {0, -90, 0});
    movement->Init();
    // In the camera's own axes this point is 100 behind it and 100 to its side. Depth is clamped
    // to 0 and the side to 2, which gives (10, 0, 2) in the world.
    const eng::Vector3 far{10 + 100, 0, 100};  // far behind and far to the side
    const eng::Vector3 clamped = movement->ClampPosition(far);
    EXPECT_EQ(movement->CurrOffset().x, 0) << "ClampPosition stores nothing";
    // Depth clamped to the minimum 0 (behind it), x to the limit 2 along world +z.
    ExpectNear(clamped, {10, 0, 2}, "on the box's edge");

    // The clamped point lies on the edge of the box, so moving there must not change it further.
    // Unlike ClampPosition(), MoveTo() does store the offsets.
    movement->MoveTo(clamped);
    ExpectNear(movement->CurrOffset(), {2, 0, 0}, "the clamped local values");
    ExpectNear(movement->Owner()->GetTransform().Position(), clamped, "moved there");
}

TEST_F(ViewportMovement, WithDampingTheObjectGlidesToItsTarget) {
    ObjectViewportMovement* movement = Make({}, {}, true);
    movement->Init();
    movement->MoveX(2);
    // With damping, MoveX() only sets the target; the object moves when a frame runs.
    EXPECT_EQ(movement->Owner()->GetTransform().Position().x, 0) << "not yet";
    engine.RunFrames(1);
    // One frame covers 8 times the frame time as a fraction of the remaining distance, here 2. The
    // steps shrink as the target comes nearer, so after three seconds what is left is below the
    // tolerance.
    const float step = 8 * eng::Time::FrameTime();
    EXPECT_NEAR(movement->Owner()->GetTransform().Position().x, 2 * step, kEps);
    engine.RunSeconds(3);
    EXPECT_NEAR(movement->Owner()->GetTransform().Position().x, 2, kEps);
}

TEST_F(ViewportMovement, ReenablingResumesFromWhereTheObjectStands) {
    ObjectViewportMovement* movement = Make({});
    movement->Init();
    eng::SceneObject* object = movement->Owner();
    object->SetActive(false);
    // The object is moved from outside while it is inactive. When enabled again, the movement must
    // take this position as its new target and offsets; keeping the old ones would pull the object
    // back to where it was.
    object->GetTransform().SetPosition({1, 0.25f, 1});
    object->SetActive(true);
    ExpectNear(movement->TargetPos(), {1, 0.25f, 1}, "the target");
    ExpectNear(movement->CurrOffset(), {1, 0.25f, 1}, "the offsets");
}

// Both angles must lie strictly between 0 and 180 degrees. Each pair here has one bad value, at an
// end or beyond it. An angle of 0 would make the tangent 0 and the view distance infinite, so
// Init() switches the component off and the distance stays finite.
TEST_F(ViewportMovement, AFieldOfViewOutsideTheOpenRangeLeavesTheMovementOff) {
    for (const eng::Vector2 fieldOfView : {eng::Vector2{0, 30}, eng::Vector2{40, 180},
                                           eng::Vector2{-10, 30}, eng::Vector2{40, 200}}) {
        ObjectViewportMovement* movement = Make({0, 0, 0});
        movement->SetFieldOfView(fieldOfView);
        movement->Init();
        EXPECT_FALSE(movement->IsInited()) << fieldOfView.x << " " << fieldOfView.y;
        EXPECT_FALSE(movement->Enabled());
        EXPECT_TRUE(std::isfinite(movement->ViewOriginDistance()));
    }
}

}  // namespace
}  // namespace game::test
