// The cover camera's move-in: each index has its time, its drift amplitude afterwards and the
// bone it looks at; the drift starts again once the camera is in, once however often the camera
// was sent in.
#include <gtest/gtest.h>

#include <cmath>

#include "game/styling/covershoot/CoverEditorFixture.h"
#include "game/styling/covershoot/CoverShootCameraControl.h"

namespace game::test {
namespace {

float Distance(eng::Vector3 a, eng::Vector3 b) {
    const eng::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

class CoverCamera : public CoverEditorFixture {
protected:
    void SetUp() override {
        CoverEditorFixture::SetUp();
        role = eng::SceneObject::Create("Role");
        eng::SceneObject* spine = eng::SceneObject::Create("Bip001 Spine", role.Get());
        eng::SceneObject* upper = eng::SceneObject::Create("Bip001 Spine1", spine);
        eng::SceneObject::Create("Bip001 Neck", upper);
        object = eng::SceneObject::Create("CoverCamera");
        camera = object->AddComponent<CoverShootCameraControl>();
        camera->m_CameraPos = {{0, 1.5f, -3}, {0.5f, 1.6f, -2}, {-0.3f, 1.7f, -1.5f}};
        camera->m_CameraAngel = {{10, 0, 0}, {12, 0, 0}, {14, 0, 0}};
        camera->SetTempCenterRole(role.Get());
        engine.RunFrames(1);
    }
    void TearDown() override {
        eng::SceneObject::Destroy(object.Get());
        eng::SceneObject::Destroy(role.Get());
        CoverEditorFixture::TearDown();
    }
    eng::Vector3 At() const { return camera->GetTransform().LocalPosition(); }

    eng::Ref<eng::SceneObject> role;
    eng::Ref<eng::SceneObject> object;
    CoverShootCameraControl* camera = nullptr;
};

TEST_F(CoverCamera, EachMoveInHasItsTimeItsDriftAndItsBone) {
    EXPECT_LT(Distance(At(), camera->m_CameraPos[0]), 0.01f) << "the camera starts at pose 0";
    struct Case {
        int index;
        float seconds;
        float movescale;
        const char* bone;
    };
    // From one pose to the next, so that each move has a way to go.
    const Case cases[] = {
        {1, 1.2f, 0.25f, "Bip001 Spine1"},
        {2, 0.8f, 0.25f, "Bip001 Neck"},
        {0, 0.8f, 0.5f, "Bip001 Spine"},
    };
    for (const Case& c : cases) {
        const eng::Vector3 pose = camera->m_CameraPos[static_cast<size_t>(c.index)];
        camera->MoveIn(c.index);
        ASSERT_TRUE(camera->neck) << c.index;
        EXPECT_EQ(camera->neck->Name(), c.bone) << c.index;
        engine.RunSeconds(c.seconds - 0.1f);
        EXPECT_GT(Distance(At(), pose), 0.01f) << c.index << ": still on the way";
        engine.RunSeconds(0.15f);
        EXPECT_LT(Distance(At(), pose), 0.01f) << c.index << ": in";
        EXPECT_FLOAT_EQ(camera->movescale, c.movescale) << c.index;
        // Drifting again; its first step: half the amplitude factor deeper, over 5 s.
        engine.RunSeconds(CoverShootCameraControl::kDriftSeconds);
        EXPECT_NEAR(At().z, pose.z + 0.5f * c.movescale, 0.02f) << c.index;
    }

    // A move-in cut short by another starts no drift of its own: one drift follows the second.
    camera->MoveIn(1);
    const eng::RoutineHandle first = camera->m_MoveCoroutine;
    ASSERT_FALSE(first.IsEmpty());
    engine.RunSeconds(0.5f);
    camera->MoveIn(2);
    EXPECT_TRUE(first.IsDone()) << "the second move-in stops the first";
    engine.RunSeconds(0.85f + CoverShootCameraControl::kDriftSeconds);
    EXPECT_NEAR(At().z, camera->m_CameraPos[2].z + 0.125f, 0.02f);

    camera->SetFlowBone(7);
    EXPECT_EQ(camera->neck->Name(), "Bip001 Neck") << "another index keeps the bone";
}

}  // namespace
}  // namespace game::test
