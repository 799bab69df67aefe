/*
 * Runs a Brain on a camera object through simulated frames and checks which VirtualCamera it
 * picks, where it moves its own transform and what field of view it gives the Camera beside it. A
 * test places cameras, sets DefaultBlend before the change that is to use it, and then runs
 * frames, because a new pick shows once a frame has run. The last test works without the fixture
 * and builds a Brain and a VirtualCamera from a JSON template, which ties the field names and enum
 * numbers in scene files to the C++ fields.
 */
#include <gtest/gtest.h>

#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/RegisterEngine.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "meta/Registry.h"
#include "platform/RegisterPlatform.h"
#include "platform/vcam/Brain.h"
#include "platform/vcam/VirtualCamera.h"

namespace {

using eng::SceneObject;
using eng::Vector3;
using vcam::BlendStyle;
using vcam::Brain;
using vcam::VirtualCamera;

// The engine runs at 30 frames a second; a frame's CameraBlends phase comes after its Tick.
class BrainTest : public ::testing::Test {
protected:
    // The priority is set after the component is added but with no frame between, so the next
    // RunFrames sees the camera with its final priority.
    VirtualCamera* Place(const char* name, Vector3 position, int priority, float fov = 60) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->priority = priority;
        camera->fieldOfView = fov;
        return camera;
    }
    Vector3 Output() const { return brain->GetTransform().Position(); }

    // Members are initialised in the order written: the engine has to exist before the first
    // SceneObject is made, and the Camera is on the object before the Brain joins it.
    eng::test::TestEngine engine;
    SceneObject* real = SceneObject::Create("Main Camera");
    eng::Camera* camera = real->AddComponent<eng::Camera>();
    Brain* brain = real->AddComponent<Brain>();
};

TEST_F(BrainTest, TheFirstPickCutsAndTheHighestPriorityWins) {
    VirtualCamera* low = Place("Low", {1, 0, 0}, 5, 40);
    engine.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
    // There is no earlier pick to blend from, so this one lands in a single frame although
    // DefaultBlend still has its default value.
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(Output(), (Vector3{1, 0, 0}));
    EXPECT_EQ(brain->OutputCamera(), camera);
    EXPECT_EQ(camera->fieldOfView, 40);

    // With a cut each later change of camera is complete after one frame, so the poses can be
    // compared exactly.
    brain->DefaultBlend.style = BlendStyle::Cut;
    VirtualCamera* high = Place("High", {2, 0, 0}, 7);
    VirtualCamera* tie = Place("Tie", {3, 0, 0}, 7);  // equal priority: the latest activated
    engine.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), tie);
    EXPECT_EQ(Output(), (Vector3{3, 0, 0}));
    // With the tie gone, High at 7 still outranks Low at 5.
    tie->Owner()->SetActive(false);
    engine.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    high->GetTransform().SetPosition({2, 5, 0});  // it follows the active camera
    engine.RunFrames(1);
    EXPECT_EQ(Output(), (Vector3{2, 5, 0}));
}

TEST_F(BrainTest, ABlendRunsFromProgressZeroInItsFrameToDoneAtItsTime) {
    struct Case {
        const char* what;
        BlendStyle style;
        float midway;  // share of the way at half the time
    } cases[] = {{"ease in-out", BlendStyle::EaseInOut, 0.5f},
                 {"linear", BlendStyle::Linear, 0.5f}};
    for (const Case& c : cases) {
        // The pass before left a two second blend here. A cut brings From live in one frame, so
        // the measured blend starts from a settled pose.
        brain->DefaultBlend.style = BlendStyle::Cut;
        VirtualCamera* from = Place("From", {0, 0, 0}, 10, 30);
        engine.RunFrames(1);
        brain->DefaultBlend = {c.style, 2};
        VirtualCamera* to = Place("To", {10, 0, 0}, 11, 90);
        engine.RunFrames(1);  // frame F sees the change: progress 0
        EXPECT_TRUE(brain->IsBlending()) << c.what;
        EXPECT_EQ(brain->ActiveVirtualCamera(), to) << c.what;
        EXPECT_EQ(Output(), (Vector3{0, 0, 0})) << c.what;
        // 30 frames at 30 a second are 1 of the 2 seconds, so x is half of 10 and the field of
        // view is half way from 30 to 90, which is 60.
        engine.RunFrames(30);  // F+30: half way through the time
        EXPECT_NEAR(Output().x, 10 * c.midway, 0.01) << c.what;
        EXPECT_NEAR(camera->fieldOfView, 60, 0.1) << c.what;
        engine.RunFrames(29);  // F+59: still blending
        EXPECT_TRUE(brain->IsBlending()) << c.what;
        EXPECT_LT(Output().x, 10) << c.what;
        engine.RunFrames(1);  // F+60: done, exactly at the target
        EXPECT_FALSE(brain->IsBlending()) << c.what;
        EXPECT_EQ(Output(), (Vector3{10, 0, 0})) << c.what;
        EXPECT_EQ(camera->fieldOfView, 90) << c.what;
        // Both cameras have to go before the next pass: a leftover To at priority 11 would outrank
        // the new From at 10.
        SceneObject::Destroy(from->Owner());
        SceneObject::Destroy(to->Owner());
        engine.RunFrames(1);
    }
}

TEST_F(BrainTest, ARetargetBlendsOnFromThePoseReached) {
    Place("A", {0, 0, 0}, 10);
    engine.RunFrames(1);
    brain->DefaultBlend = {BlendStyle::Linear, 2};
    Place("B", {10, 0, 0}, 11);
    // The first of the 31 frames only starts the blend at progress 0; the other 30 cover one
    // second of two.
    engine.RunFrames(31);  // half way to B
    const Vector3 reached = Output();
    EXPECT_NEAR(reached.x, 5, 0.01);
    VirtualCamera* c = Place("C", {0, 10, 0}, 12);
    engine.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(Output(), reached);  // the new blend starts where the old one was
    engine.RunFrames(30);
    // The second blend takes its own full two seconds, from (5, 0, 0) to (0, 10, 0), so half way
    // is (2.5, 5, 0).
    EXPECT_NEAR(Output().x, 2.5, 0.01);
    EXPECT_NEAR(Output().y, 5, 0.01);
    engine.RunFrames(30);
    EXPECT_EQ(Output(), (Vector3{0, 10, 0}));
}

TEST(BrainFileTest, ScenesNameTheCamerasAndTheBrainWithTheirSettings) {
    // The static runs both registrations once per process, even if the test is repeated, and the
    // comma expression makes its value true.
    static const bool registered = (eng::RegisterEngine(meta::Registry::Global()),
                                    platform::RegisterPlatform(meta::Registry::Global()), true);
    ASSERT_TRUE(registered);
    eng::test::TestContent content;
    content.Write("Resources/Rig.tmpl.json", R"({
      "components": [{"type": "vcam::Brain",
                      "fields": {"DefaultBlend": {"style": 1, "time": 0.5}}}],
      "children": [{"name": "Entrance",
                    "components": [{"type": "vcam::VirtualCamera",
                                    "fields": {"priority": 12, "fieldOfView": 35}}]}]
    })");
    eng::test::TestEngine engine(content.Path());
    const auto rig = eng::Resources::Load<eng::ObjectTemplate>("Rig");
    ASSERT_TRUE(rig);
    SceneObject* made = eng::Instantiate(*rig);
    ASSERT_TRUE(made);
    auto* loaded = made->GetComponent<Brain>();
    ASSERT_TRUE(loaded);
    // The template stores the style as the number 1, so renumbering BlendStyle would change what
    // existing scenes mean.
    EXPECT_EQ(loaded->DefaultBlend.style, BlendStyle::Linear);
    EXPECT_EQ(loaded->DefaultBlend.time, 0.5f);
    auto* entrance = made->GetTransform().Find("Entrance")->Owner()->GetComponent<VirtualCamera>();
    ASSERT_TRUE(entrance);
    EXPECT_EQ(entrance->priority, 12);
    EXPECT_EQ(entrance->fieldOfView, 35);
}

}  // namespace
