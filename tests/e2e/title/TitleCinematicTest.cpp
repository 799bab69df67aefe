// The opening cinematic after the guided move, and the way on to the map: what each shot shows,
// the back key at the phone tap, a run without a current role and a shot without a clip of the
// gymnast.
#include <gtest/gtest.h>

#include "e2e/support/TitleFlowFixture.h"
#include "engine/App.h"
#include "engine/SceneManager.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Camera.h"
#include "game/intro/IntroControl.h"
#include "kit/core/QuibRoot.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/tools/QBCharacterAnimation.h"

namespace e2e {
namespace {

using game::GLDFTUEStepId;

// Whether `world` shows on the camera's picture, in front of it.
bool InView(const eng::Camera& camera, eng::Vector3 world) {
    // Viewport coordinates run from 0 to 1 across the picture and z is the distance in front of
    // the camera. A point behind the camera can still land inside 0..1, so (0.5, 0.5, -2) is
    // refused by z alone. A point exactly on the edge counts as outside.
    const eng::Vector3 v = camera.WorldToViewportPoint(world);
    return v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
}

TEST_F(TitleFlow, EachShotFramesHerAndOnlyTheSecondShowsThePhoneInHerHand) {
    // A fatal failure inside a helper returns from the helper alone; the wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(ReplayToTheCinematic());
    game::IntroControl* intro = Find<game::IntroControl>();
    ASSERT_NE(intro, nullptr);
    // Her bones, by their paths from her animator's object.
    eng::Transform& body = Gymnast()->Animation()->Animator()->Owner()->GetTransform();
    const eng::Transform* head = body.Find(
        "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 "
        "Neck1/Bip001 Head");
    const eng::Transform* foot =
        body.Find("Bip001/Bip001 Pelvis/Bip001 L Thigh/Bip001 L Calf/Bip001 L Foot");
    const eng::Transform* phone = intro->m_Phone->Owner()->GetTransform().Find("PhoneMesh");
    const eng::Transform* rigCamera =
        intro->m_CameraRig->Owner()->GetTransform().Find("MainCamera");
    // The paths are plain strings, so a renamed bone or child gives null here rather than a crash
    // in the loop.
    ASSERT_TRUE(head && foot && phone && rigCamera);
    const eng::SceneObject* cameraObject = rigCamera->Owner();
    struct Case {
        const char* shot;
        bool whole;  // her whole figure, down to her feet
        bool phoneShown;
    };
    // In shot 2 just her head and the phone are required in the picture; her feet are not checked.
    for (const Case& c : {Case{"intro_01", true, false}, Case{"intro_02", false, true},
                          Case{"intro_03", true, false}}) {
        ASSERT_TRUE(engine->RunUntil(
            [&] { return intro->m_CameraRig->CurrentState().IsName(c.shot); }, 300))
            << c.shot;
        // Looks 20 frames into the shot, not at the moment its state begins.
        engine->RunFrames(20);
        const eng::Camera* camera = cameraObject->GetComponent<eng::Camera>();
        ASSERT_NE(camera, nullptr);
        EXPECT_TRUE(InView(*camera, head->Position())) << c.shot << ": her head";
        // Where the whole figure is not asked for, the first half is already true and the feet are
        // not looked at.
        EXPECT_TRUE(!c.whole || InView(*camera, foot->Position())) << c.shot << ": her feet";
        // The phone is hidden by scale, not by switching its object off, so a scale of 0 means
        // hidden. The lossy scale includes the parents' scales.
        EXPECT_EQ(phone->LossyScale().x > 0, c.phoneShown) << c.shot << ": the phone";
        if (c.phoneShown) {
            EXPECT_TRUE(InView(*camera, phone->Position())) << c.shot << ": the phone in view";
        }
        // A camera of greater depth draws later, over the shot, so it may clear the depth or
        // nothing, but not the colour. Cameras that draw into a texture do not touch the screen
        // and are skipped, as are those of equal or lower depth.
        for (const eng::Camera* over : eng::Camera::AllEnabled()) {
            if (over->depth <= camera->depth || over->TargetTexture()) continue;
            EXPECT_TRUE(over->clearFlags == eng::CameraClearFlags::Depth ||
                        over->clearFlags == eng::CameraClearFlags::Nothing)
                << c.shot << ": " << over->Owner()->Name() << " wipes the shot away";
        }
    }
}

TEST_F(TitleFlow, TheBackKeyAtThePhoneTapLeavesTheRestUndone) {
    ASSERT_NO_FATAL_FAILURE(ReplayToTheCinematic());
    // Shots 1 and 2 last 4.5 s; the tap comes 0.5 s later.
    engine->RunFrames(150);
    game::IntroControl* intro = Find<game::IntroControl>();
    ASSERT_NE(intro, nullptr);
    // No phone text yet: the key is pressed before the message has been opened.
    EXPECT_EQ(intro->PhoneText(), nullptr);
    engine->PressBack();
    ASSERT_TRUE(engine->RunUntil([] { return !eng::SceneManager::GetSceneByName("Intro"); }, 60));
    // 120 frames, 4 s at 30 a second, give a sound or a map change that was still pending time to
    // show up.
    engine->RunFrames(120);
    EXPECT_FALSE(eng::App::QuitRequested()) << "outside the first run the title stays";
    EXPECT_FALSE(console.Contains("contest/player_sms_sound"));
    EXPECT_FALSE(console.Contains("EnterScene is Map"));
}

TEST_F(TitleFlow, WithoutACurrentRoleTheCinematicRunsWithoutHerWithOneError) {
    Boot();
    // Cleared after Boot, so the title itself has started with a role and only the cinematic runs
    // without one.
    kit::QuibRoot::GetInstance<role::QuibRoleControl>()->SetCurRole(nullptr);
    // With role select done, the start button leads straight to the cinematic.
    Steps().CompleteStep(GLDFTUEStepId::RoleSelect);
    Click(kit::QuibUIButtonID::CoverPage_Start);
    ASSERT_TRUE(RunUntilMapEntered());
    EXPECT_EQ(console.Count("IntroControl->PlayIntro: there is no current role"), 1);
    EXPECT_FALSE(console.Contains("index = ")) << "the move completes at once, unplayed";
    EXPECT_TRUE(console.Contains("complete"));
    EXPECT_TRUE(Steps().IsStepCompleted(GLDFTUEStepId::Intro));
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

TEST_F(TitleFlow, AShotWithoutAClipOfTheGymnastPassesAtOnce) {
    // Written before the replay boots the game. The controller has no state for intro_03, the
    // third shot.
    content.Write("Resources/intro_player_animator.ctrl.json",
                  R"({"defaultState": "empty", "states": [
                      {"name": "empty", "clip": {"asset": "intro/empty"}},
                      {"name": "intro_01", "clip": {"asset": "intro/intro_01"}},
                      {"name": "intro_02", "clip": {"asset": "intro/intro_02"}},
                      {"name": "intro_02_click", "clip": {"asset": "intro/intro_02_click"}}]})");
    ASSERT_NO_FATAL_FAILURE(ReplayToTheCinematic());
    // Shots 1 and 2 with the phone take 8 s; shot 3 has no clip of hers.
    engine->RunSeconds(7.5f);
    EXPECT_FALSE(console.Contains("EnterScene is Map"));
    // At most 30 frames, about 1 s, on top of the 7.5 s: enough for the second phone shot to end,
    // with little left for a third.
    ASSERT_TRUE(RunUntilMapEntered(30));
}

}  // namespace
}  // namespace e2e
