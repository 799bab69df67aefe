// The camera switch: priorities given to the target, how each request is reported, and when.
#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/gfx/Camera.h"
#include "game/core/common/CinemaSwitchControl.h"
#include "game/core/common/CinemaSwitchModule.h"
#include "presentation/PresentationFixture.h"

namespace game::test {
namespace {

// One ended request as the listener saw it. Time and blending are taken at the moment of the
// report, so a test can tell a report made during a blend from one made after it.
struct Report {
    vcam::VirtualCamera* camera;
    CinemaSwitchEndStatus status;
    float at;  // game time
    bool brainBlending;
};

class CinemaSwitch : public presentation::test::PresentationFixture {
protected:
    CinemaSwitch() {
        module = eng::SceneObject::Create("MapModule")->AddComponent<CinemaSwitchModule>();
        module->Init({});
        // The control sits under the module's object and is looked up only after Init and one
        // frame.
        engine.RunFrames(1);
        control = module->Owner()->GetComponentInChildren<CinemaSwitchControl>();
        eng::SceneObject* cameraObject = eng::SceneObject::Create("Main Camera");
        cameraObject->AddComponent<eng::Camera>();
        brain = cameraObject->AddComponent<vcam::Brain>();
        control->SetCameraEntiry(brain);
        // A shared hold on the signal: one test destroys the control, and the destructor below
        // still has to remove its listener.
        ended = control->SwitchCameraEndedSignal;
        ended->AddListener(
            [this](vcam::VirtualCamera* camera, CinemaSwitchEndStatus status) {
                reports.push_back(
                    {camera, status, eng::Time::GameTime(), brain && brain->IsBlending()});
            },
            this);
    }
    ~CinemaSwitch() override {
        // The listener goes first, so nothing that Clean ends is added to the reports.
        ended->RemoveListeners(this);
        module->Clean();
    }
    static vcam::VirtualCamera* Camera(const char* name, int priority, eng::Vector3 at) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        object->GetTransform().SetPosition(at);
        auto* camera = object->AddComponent<vcam::VirtualCamera>();
        camera->priority = priority;
        return camera;
    }
    void Request(vcam::VirtualCamera* camera, float seconds,
                 vcam::BlendStyle style = vcam::BlendStyle::EaseInOut) {
        control->SwitchCameraSignal->Dispatch(camera, vcam::BlendDefinition{style, seconds});
    }

    CinemaSwitchModule* module = nullptr;
    CinemaSwitchControl* control = nullptr;
    vcam::Brain* brain = nullptr;
    std::shared_ptr<CinemaSwitchCameraEndedSignal> ended;
    std::vector<Report> reports;
};

TEST_F(CinemaSwitch, TheModuleBindsTheControlAsTheContextsValue) {
    EXPECT_EQ(control->Owner()->GetTransform().Parent(), &module->Owner()->GetTransform());
    EXPECT_EQ(Game().Injection().GetInstance<CinemaSwitchControl>(), control);
}

TEST_F(CinemaSwitch, TheTargetGoesAboveTheActiveCameraOrToTheSwitchPriority) {
    vcam::VirtualCamera* first = Camera("Entrance", 10, {0, 0, 0});
    Request(first, 0.5f);
    // With no active camera to go above, the target gets the fixed switch priority of 100 in place
    // of its own 10.
    EXPECT_EQ(first->priority, 100) << "no active virtual camera yet";
    // The blend of the request becomes the brain's default blend.
    EXPECT_EQ(brain->DefaultBlend.time, 0.5f);
    ASSERT_TRUE(engine.RunUntil([&] { return !reports.empty(); }, 60));

    vcam::VirtualCamera* overview = Camera("Overview", 11, {0, 5, 0});
    // Dropping the first camera from 100 to 5 lets the overview with its 11 take over once a frame
    // has run, so the next request has an active camera to go above.
    first->priority = 5;
    engine.RunFrames(1);
    ASSERT_EQ(brain->ActiveVirtualCamera(), overview);
    vcam::VirtualCamera* second = Camera("Clinic", 10, {4, 0, 0});
    Request(second, 0);
    // One above the active overview: 11 + 1 = 12.
    EXPECT_EQ(second->priority, 12);
}

TEST_F(CinemaSwitch, ANewRequestInterruptsTheRunningOneAndEachIsReportedOnce) {
    vcam::VirtualCamera* overview = Camera("Overview", 11, {0, 5, 0});
    engine.RunFrames(1);
    vcam::VirtualCamera* first = Camera("Entrance", 10, {5, 0, 0});
    vcam::VirtualCamera* second = Camera("Clinic", 10, {-5, 0, 0});
    const float start = eng::Time::GameTime();
    Request(first, 2);
    engine.RunSeconds(1);
    ASSERT_TRUE(reports.empty());
    Request(second, 2);
    // No frame runs between the request and this check, so the interruption is reported within the
    // second request itself.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].camera, first);
    EXPECT_EQ(reports[0].status, CinemaSwitchEndStatus::Interrupted);
    // The first target went to 11 + 1 = 12 and was the active camera by now, so the second goes to
    // 13.
    EXPECT_EQ(second->priority, first->priority + 1);

    ASSERT_TRUE(engine.RunUntil([&] { return reports.size() == 2; }, 200));
    EXPECT_EQ(reports[1].camera, second);
    EXPECT_EQ(reports[1].status, CinemaSwitchEndStatus::Normal);
    // The first request ran for 1 s before the second began its own 2 s, which makes at least 3 s
    // from the start.
    EXPECT_GE(reports[1].at - start, 3.0f) << "the second blend runs its 2 s";
    EXPECT_FALSE(reports[1].brainBlending);
    EXPECT_EQ(brain->ActiveVirtualCamera(), second);
    // Runs on past the end of the blend, where a second report of the same request would show up.
    engine.RunSeconds(1);
    EXPECT_EQ(reports.size(), 2u);
    (void)overview;
}

TEST_F(CinemaSwitch, ACutIsReportedOnceTheBrainNoLongerBlends) {
    Camera("Overview", 11, {0, 5, 0});
    engine.RunFrames(1);
    vcam::VirtualCamera* target = Camera("Entrance", 10, {5, 0, 0});
    // Even a blend of 0 s waits for the brain: the report comes in one of the next two frames.
    Request(target, 0);
    EXPECT_TRUE(reports.empty()) << "never within the request";
    engine.RunFrames(2);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].status, CinemaSwitchEndStatus::Normal);
    EXPECT_EQ(brain->ActiveVirtualCamera(), target);
}

TEST_F(CinemaSwitch, RequestsWithoutBrainOrCameraAreReportedAtOnceAndChangeNothing) {
    vcam::VirtualCamera* target = Camera("Entrance", 10, {5, 0, 0});
    // The brain is still set here, so the missing camera alone is the reason. The second request
    // has a camera but no brain, which gives the other status.
    Request(nullptr, 2);
    control->SetCameraEntiry(nullptr);
    Request(target, 2);
    // No frame is run in this test, so both reports came from within the requests.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].camera, nullptr);
    EXPECT_EQ(reports[0].status, CinemaSwitchEndStatus::NotTarget);
    EXPECT_EQ(reports[1].camera, target);
    EXPECT_EQ(reports[1].status, CinemaSwitchEndStatus::NotEntity);
    // A refused request must not raise the target, or it would win as soon as a brain is set.
    EXPECT_EQ(target->priority, 10);
    EXPECT_EQ(control->CurrentVirtualCamera(), nullptr);
}

TEST_F(CinemaSwitch, DestroyingTheControlInterruptsTheSwitch) {
    vcam::VirtualCamera* target = Camera("Entrance", 10, {5, 0, 0});
    Request(target, 2);
    // Ends the control 2 s before the blend would be over; the frame below lets the destruction
    // take effect.
    eng::SceneObject::Destroy(control->Owner());
    engine.RunFrames(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].camera, target);
    EXPECT_EQ(reports[0].status, CinemaSwitchEndStatus::Interrupted);
    // Longer than the blend of 2 s, so a wait that outlived the control would add a second report
    // by then.
    engine.RunSeconds(3);
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace game::test
