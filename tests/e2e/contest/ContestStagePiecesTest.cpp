// The stagecraft of a show in the game: the walk-in, the role preview's poses, the countdown and
// progress bar, the pose screenshot, the pause popup, the judges' figures, the scene effects and
// the stage light.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "e2e/support/ContestStageFixture.h"
#include "engine/Random.h"
#include "engine/TapPoint.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/gfx/PictureCodec.h"
#include "engine/gfx/Screen.h"
#include "game/contest/show/ContestSignals.h"
#include "game/contest/stage/ContestAdmissionControl.h"
#include "game/contest/stage/ContestEffect.h"
#include "game/contest/stage/ContestNPCControl.h"
#include "game/contest/stage/ContestPausePopup.h"
#include "game/contest/stage/ContestProcessControl.h"
#include "game/contest/stage/ContestReadyControl.h"
#include "game/contest/stage/ContestScreenShot.h"
#include "game/contest/stage/ContestStepCameraControl.h"
#include "game/contest/stage/TestStageDevice.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/common/CameraFollow.h"
#include "kit/main/QuibMainController.h"
#include "kit/resources/QuibLoad.h"

namespace game::test {
namespace {

// The tests take one piece of the stage at a time out of a booted contest, drive it by hand and
// step the engine by frames or seconds. The lookups below dereference what they find, so
// BootIntoContest must have succeeded first. Step signals gather in the fixture's steps, which
// shows whether a piece has told the show to go on.
class ContestStagePieces : public ContestStageFixture {
protected:
    static eng::Animator* RoleAnimator() { return Gymnast()->Animation()->Animator(); }
    // PlayShot, PlayMiss and PlayResult only return routines; something living in the scene has to
    // run them, and the scene's own behaviour serves for that.
    static eng::Behaviour& Host() {
        return *eng::World::Current().FindObjectOfType<GameGenericSceneBase>();
    }
    static ContestNPCControl& Judges() {
        return *eng::World::Current().FindObjectOfType<ContestNPCControl>();
    }
    // Looks at layer 0 only, and at the state current in this frame, so a test has to run a frame
    // after asking for a new state.
    static bool Plays(eng::Animator* animator, const char* state) {
        return animator->CurrentState(0).IsName(state);
    }
};

TEST_F(ContestStagePieces, TheWalkInEndsWithItsSignalAndTheCameraAtItsLastPose) {
    ASSERT_TRUE(BootIntoContest());
    ContestAdmissionControl* walk = ContestAdmissionControl::Create();

    ASSERT_NE(walk, nullptr);
    // Read while the walk-in still exists, because it removes itself at the end and takes its
    // camera marks with it.
    const eng::Vector3 last = walk->m_PosCamera03->GetTransform().Position();
    engine->RunFrames(2);
    EXPECT_TRUE(walk->m_InPlay);
    EXPECT_TRUE(Plays(RoleAnimator(), "admission_walk"));
    // The wait ends on the signal, and the checks that follow see the same moment: the standby
    // state and the last camera pose are already in place when the show is told to go on.
    ASSERT_TRUE(engine->RunUntil([this] { return !steps.empty(); }, 300));
    EXPECT_EQ(steps, std::vector<ContestSceneStep>{ContestSceneStep::Admission});
    EXPECT_TRUE(Plays(RoleAnimator(), "admission_standby"));
    const eng::Vector3 camera = eng::Camera::Main()->Owner()->GetTransform().Position();
    EXPECT_NEAR((camera - last).Magnitude(), 0, 1e-3f);
    // The piece outlives its signal by up to a frame, so its removal is checked one frame later.
    engine->RunFrames(1);
    EXPECT_EQ(eng::World::Current().FindObjectOfType<ContestAdmissionControl>(), nullptr);
}

TEST_F(ContestStagePieces, APreviewPoseIsNotRestartedWhilePlayingAndClearPutsTheRoleBack) {
    ASSERT_TRUE(BootIntoContest());
    // Taken before the preview moves the role, to compare with after Clear.
    const eng::Vector3 stood = Gymnast()->Owner()->GetTransform().Position();
    ContestStepCameraControl* preview = ContestStepCameraControl::Create();
    ASSERT_NE(preview, nullptr);
    // The rectangle is x, y, width and height, so the preview takes the left half of the screen.
    preview->Init({0, 0, 0.5f, 0.85f});
    EXPECT_EQ(preview->m_Camera->rect.width, 0.5f);
    EXPECT_NE(Gymnast()->Owner()->GetTransform().Position().x, stood.x);
    preview->PlayRolePose();
    engine->RunSeconds(0.5f);
    // A copy of the state, so the later name and time can be compared with this moment.
    const eng::AnimStateInfo pose = RoleAnimator()->CurrentState(0);
    // Each of the three poses is accepted, since the call does not name one.
    ASSERT_TRUE(Plays(RoleAnimator(), "dance_pose01") || Plays(RoleAnimator(), "dance_pose02") ||
                Plays(RoleAnimator(), "dance_pose03"));
    preview->PlayRolePose();
    engine->RunFrames(1);
    EXPECT_EQ(RoleAnimator()->CurrentState(0).nameHash, pose.nameHash);
    // The normalized time grows while one play goes on. A restart would bring it back near 0 even
    // if the same pose were picked, so the name alone would not prove this.
    EXPECT_GT(RoleAnimator()->CurrentState(0).normalizedTime, pose.normalizedTime)
        << "not restarted";
    // With the earlier half second this makes two seconds, enough for the pose to run out, so the
    // next call may start a new one.
    engine->RunSeconds(1.5f);
    preview->PlayRolePose();
    engine->RunFrames(1);
    EXPECT_LT(RoleAnimator()->CurrentState(0).normalizedTime, 0.5f) << "a new pose after the last";
    preview->Clear();
    engine->RunFrames(1);
    // Compared exactly: the role must be put back at the stored position, not moved back by a
    // computed offset.
    EXPECT_EQ(Gymnast()->Owner()->GetTransform().Position().x, stood.x);
    EXPECT_EQ(eng::World::Current().FindObjectOfType<ContestStepCameraControl>(), nullptr);
}

// The two controls are built on bare objects, with the fields a scene would fill set by hand, so
// nothing else in the show touches their timing.
TEST_F(ContestStagePieces, TheCountdownHaltsWhilePausedAndTheProgressRunsFromItsStart) {
    ASSERT_TRUE(BootIntoContest());
    eng::SceneObject* ui = eng::SceneObject::Create("DanceUI", Canvas());
    auto* ready = ui->AddComponent<ContestReadyControl>();
    ready->m_Ready = eng::SceneObject::Create("Ready", ui);
    ready->m_GO = eng::SceneObject::Create("Go", ui);
    // No frame is run before the next two checks, so Ready must already be shown in the routine's
    // first stretch, before its first wait.
    ready->StartRoutine(ready->Play());
    EXPECT_TRUE(ready->m_Ready->ActiveSelf());
    EXPECT_FALSE(ready->m_GO->ActiveSelf());
    eng::Time::SetTimeScale(0);
    // Three seconds is well over the 1.1 that takes Ready away at full speed, so a countdown on
    // unscaled time would be found out here.
    engine->RunSeconds(3);
    EXPECT_TRUE(ready->m_Ready->ActiveSelf()) << "halted at time scale 0";
    eng::Time::SetTimeScale(1);
    engine->RunSeconds(1.1f);
    EXPECT_FALSE(ready->m_Ready->ActiveSelf());
    // Go comes after a short gap: Ready is gone by 1.1 s, Go is up at 1.4 s and gone again by 2.5
    // s.
    engine->RunSeconds(0.3f);
    EXPECT_TRUE(ready->m_GO->ActiveSelf());
    engine->RunSeconds(1.1f);
    EXPECT_FALSE(ready->m_GO->ActiveSelf());

    auto* bar = ui->AddComponent<ContestProcessControl>();
    for (int i = 0; i < 2; ++i) {
        eng::SceneObject* item = eng::SceneObject::Create("Item", ui);
        auto* part = item->AddComponent<ContestProcessItem>();
        part->m_Image = item->AddComponent<eng::Image>();
        // Both bars start empty, so the last check can tell that the item not played was left
        // alone.
        part->m_Image->SetFillAmount(0);
        bar->m_Items.push_back(part);
    }
    // The arguments are the item's index, the move's seconds and the share already done. With two
    // items, index 5 selects nothing and must not read past the list.
    bar->Play(5, 2, 0);
    EXPECT_EQ(bar->m_PlayItem, nullptr) << "an index beyond the items";
    bar->Play(1, 2, 0.4f);
    EXPECT_FLOAT_EQ(bar->m_Items[1]->m_Image->FillAmount(), 0.4f);
    engine->RunSeconds(0.6f);
    const float half = bar->m_Items[1]->m_Image->FillAmount();
    // Starting at 0.4 of a 2 s move leaves 1.2 s for the remaining 0.6. After 0.6 s half of that
    // is filled: 0.4 + 0.3 = 0.7. Spreading the rest over the full 2 s would give 0.58, outside
    // the tolerance.
    EXPECT_NEAR(half, 0.7f, 0.05f) << "the rest of the move's time";
    bar->Stop();
    engine->RunSeconds(0.5f);
    // Stop freezes the bar where it is; it neither empties nor completes it.
    EXPECT_EQ(bar->m_Items[1]->m_Image->FillAmount(), half);
    EXPECT_EQ(bar->m_Items[0]->m_Image->FillAmount(), 0);
}

TEST_F(ContestStagePieces, TheScreenshotIsAPngOfTheScreenNamedByTicks) {
    ASSERT_TRUE(BootIntoContest());
    const std::filesystem::path folder = engine->DataPath() / "contest";
    // The folder must not exist yet, so that the shot has to make it and the two files counted
    // later are both from here.
    ASSERT_FALSE(std::filesystem::exists(folder));
    auto* shot = Stage()->GetComponent<ContestScreenShot>();
    // The second take finds the folder already made and must add to it without replacing the first
    // picture.
    for (int take = 0; take < 2; ++take) {
        // PlayShot uses up the camera copy, so each take needs a fresh one.
        ASSERT_NE(shot->CloneCamera(), nullptr);
        // The copy draws layers 0 and 31 and no others.
        EXPECT_EQ(shot->CameraShot()->cullingMask, (1 << 0) | (1 << 31));
        EXPECT_EQ(shot->CameraShot()->depth, 0);
        int ended = 0;
        Host().StartRoutine(shot->PlayShot([&ended] { ++ended; }));
        engine->RunFrames(1);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(shot->CameraShot(), nullptr) << "the copy is gone";
        engine->RunSeconds(0.2f);  // the next picture gets a later name
    }
    // Each take reports its step once, so two takes leave two entries.
    EXPECT_EQ(steps, (std::vector<ContestSceneStep>(2, ContestSceneStep::ScreenShot)));
    const std::string name = Data().screenShotPath;
    // Eighteen digits of ticks and a jpg ending, although the bytes checked below are PNG.
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(\d{18}\.jpg)"))) << name;
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files.size(), 2u) << "later shots go beside the earlier ones";
    EXPECT_TRUE(files.contains(name));
    std::ifstream in(ContestData::GetLoadPath(name), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The first byte of a PNG is not a letter; the three after it spell the name.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    const auto pixels = eng::picture::Decode(bytes, nullptr);
    // Fatal, because the size is read through the result next.
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, eng::Screen::Width());
    EXPECT_EQ(pixels->height, eng::Screen::Height());
    // The path is logged as an error line even on success. Each take has its own name, so the last
    // one is found once.
    EXPECT_EQ(
        Lines(eng::LogKind::Error, "screenshot path = " + ContestData::GetLoadPath(name).string()),
        1);
}

TEST_F(ContestStagePieces, AScreenshotThatCannotBeWrittenLeavesTheShowWithoutAPicture) {
    ASSERT_TRUE(BootIntoContest());
    // A file where the folder should be: neither the folder nor the picture can be made.
    std::ofstream(engine->DataPath() / "contest") << "in the way";
    auto* shot = Stage()->GetComponent<ContestScreenShot>();
    // The copy of the camera does not depend on the folder, so the failure comes only when the
    // picture is written.
    ASSERT_NE(shot->CloneCamera(), nullptr);
    // An empty callback is allowed: the routine has to reach its end with nothing to call.
    Host().StartRoutine(shot->PlayShot({}));
    engine->RunFrames(1);
    EXPECT_EQ(Data().screenShotPath, "");
    EXPECT_EQ(Lines(eng::LogKind::Error, "the picture is not written"), 1);
    // The step is reported although the write failed; without it a show waiting for the screenshot
    // would stand still.
    EXPECT_EQ(steps, std::vector<ContestSceneStep>{ContestSceneStep::ScreenShot})
        << "the show goes on";
}

TEST_F(ContestStagePieces, PausingTwiceOpensOnePopupAndClosingRestoresFullSpeed) {
    ASSERT_TRUE(BootIntoContest());
    eng::Time::SetTimeScale(0.08f);  // a prompt's slow motion
    ContestPausePopup* popup = ContestPausePopup::Create();
    ASSERT_NE(popup, nullptr);
    // While one popup is open, Create makes no second one and returns null, so callers have to
    // check the result.
    EXPECT_EQ(ContestPausePopup::Create(), nullptr);
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    // Frames go on at time scale 0, so the popup must be able to open and take a tap while game
    // time stands still.
    engine->RunFrames(30);
    EXPECT_EQ(eng::World::Current().FindObjectsOfType<ContestPausePopup>().size(), 1u);
    ASSERT_TRUE(engine->TapObject(eng::PathOf(*popup->m_ButtonResume->Owner())));
    // Closing sets the scale to 1 and does not bring back the 0.08 from before the pause.
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    // The scale is restored at the tap, but the object itself goes a little later.
    engine->RunFrames(2);
    EXPECT_EQ(eng::World::Current().FindObjectOfType<ContestPausePopup>(), nullptr);

    // That Create works again shows the first popup gave up its claim when it closed.
    ContestPausePopup* second = ContestPausePopup::Create();
    ASSERT_NE(second, nullptr);
    engine->RunFrames(30);
    engine->PressBack();
    engine->RunFrames(2);
    EXPECT_EQ(eng::Time::TimeScale(), 1) << "the back key closes it too";
}

TEST_F(ContestStagePieces, AMissShowsOneOfTwoReactionsFromItsOwnCameraPose) {
    ASSERT_TRUE(BootIntoContest());
    ContestNPCControl& judges = Judges();
    eng::Camera* camera = judges.m_MainCamera.Get();
    std::set<int> seen;
    // The reaction is picked at random, so seeds are tried until both have been seen. The bound of
    // 39 tries keeps a variant that never comes from looping for ever; the final check fails
    // instead.
    for (uint32_t seed = 1; seed < 40 && seen.size() < 2; ++seed) {
        // Returns the judges to standby, so a reaction left from the seed before cannot be taken
        // for this one.
        judges.PlayStandby();
        engine->RunFrames(1);
        // Seeded just before the routine starts, so the pick follows from the number printed on
        // failure.
        eng::Random::Seed(seed);
        Host().StartRoutine(judges.PlayMiss());
        engine->RunFrames(1);
        // The variant is read from the camera, which stands at one of two marks, and then checked
        // against the judges. Camera and figures must agree: at the first mark judges 0 and 1
        // react, at the second judge 2, and judge 3 at neither.
        const eng::Vector3 at = camera->Owner()->GetTransform().Position();
        int variant = 0;
        for (int v = 1; v <= 2; ++v)
            if ((at - judges.m_CameraMissTrans[v - 1]->GetTransform().Position()).Magnitude() <
                1e-3f)
                variant = v;
        // Zero means the camera reached neither mark, which leaves nothing to compare the judges
        // with.
        ASSERT_NE(variant, 0) << "a miss pose, seed " << seed;
        seen.insert(variant);
        EXPECT_EQ(Plays(judges.m_JudgeArray[0].Get(), "reaction"), variant == 1) << seed;
        EXPECT_EQ(Plays(judges.m_JudgeArray[1].Get(), "reaction"), variant == 1) << seed;
        EXPECT_EQ(Plays(judges.m_JudgeArray[2].Get(), "reaction"), variant == 2) << seed;
        EXPECT_FALSE(Plays(judges.m_JudgeArray[3].Get(), "reaction")) << seed;
        // Lets the reaction and its routine finish before the next seed moves the camera again.
        engine->RunSeconds(2);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

TEST_F(ContestStagePieces, StandbyEndsThePoseLoopsAndAnAnswerWaitsHalfItsClip) {
    ASSERT_TRUE(BootIntoContest());
    ContestNPCControl& judges = Judges();
    judges.PlayPose();
    std::set<std::size_t> posed;
    // 270 frames are nine seconds at 30 a second, one more than the eight allowed. Looking at
    // every frame matters, as the judges need not pose together and a pose may be over by the end.
    for (int frame = 0; frame < 9 * 30; ++frame) {
        engine->RunFrames(1);
        for (std::size_t i = 0; i < judges.m_JudgeArray.size(); ++i)
            if (Plays(judges.m_JudgeArray[i].Get(), "pose")) posed.insert(i);
    }
    EXPECT_EQ(posed.size(), 4u) << "every judge poses within 8 s";
    judges.PlayStandby();
    engine->RunFrames(1);
    for (const auto& judge : judges.m_JudgeArray) EXPECT_TRUE(Plays(judge.Get(), "standby"));
    // Ten seconds is longer than the span in which every judge posed above, so a pose loop still
    // running would have had time to break the standby.
    engine->RunSeconds(10);
    for (const auto& judge : judges.m_JudgeArray) EXPECT_TRUE(Plays(judge.Get(), "standby"));

    bool answered = false;
    // The lambda captures nothing and takes pointers on purpose: a coroutine copies its parameters
    // into its frame, while captures stay in the lambda object and are lost if that goes first.
    const auto answer = [](ContestNPCControl* view, bool* done) -> eng::Routine {
        co_yield view->PlayResult(3, true);
        *done = true;
    };
    Host().StartRoutine(answer(&judges, &answered));
    engine->RunFrames(1);
    // The first argument is the judge's index and true gives the yes answer.
    EXPECT_TRUE(Plays(judges.m_JudgeArray[3].Get(), "yes"));
    // Half of the 1 s clip is 0.5 s: at about 0.4 s the caller still waits, and at about 0.55 s it
    // has gone on.
    engine->RunSeconds(0.4f);
    EXPECT_FALSE(answered);
    engine->RunSeconds(0.15f);
    EXPECT_TRUE(answered) << "half of the 1 s clip";
}

TEST_F(ContestStagePieces, EffectsFollowTheBonesFoundAndKeepToTheGroundUnlessTold) {
    ASSERT_TRUE(BootIntoContest());
    eng::SceneObject* follow = eng::SceneObject::Create("Follow");
    // Hips lies two levels below the followed object, so the bone search has to go deeper than the
    // direct children.
    eng::SceneObject* hips =
        eng::SceneObject::Create("Hips", eng::SceneObject::Create("Body", follow));
    hips->GetTransform().SetPosition({1, 2, 3});
    // The only hand; the left one is left out to try a bone that is not found.
    eng::SceneObject* hand = eng::SceneObject::Create("RightHand", follow);
    hand->GetTransform().SetPosition({-1, 1.5f, 0});

    // Effect 1 is the kind that stays on the ground, and effect 2 the kind that keeps its bone's
    // height.
    ContestEffect* ground = ContestEffect::Create(1, Stage(), follow);
    ContestEffect* hands = ContestEffect::Create(2, Stage(), follow);
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(hands, nullptr);
    engine->RunFrames(1);
    // The hips are at {1, 2, 3}; x and z are followed, but the height 2 is dropped for the ground
    // plus 0.05.
    const eng::Vector3 onGround = ground->flowerObject[0]->GetTransform().Position();
    EXPECT_NEAR((onGround - eng::Vector3{1, 0.05f, 3}).Magnitude(), 0, 1e-4f)
        << "height 0 + offset";
    // A missing bone keeps its empty place in the list, so the right hand is still found at index
    // 1.
    ASSERT_EQ(hands->flowerBone.size(), 3u);
    EXPECT_FALSE(hands->flowerBone[0]) << "no left hand";
    EXPECT_TRUE(hands->flowerBone[1]);
    // The first part goes to the first bone found, index 1 here, so part and bone indexes need not
    // match.
    const eng::Vector3 onHand = hands->flowerObject[0]->GetTransform().Position();
    EXPECT_NEAR((onHand - eng::Vector3{-1, 1.5f, 0}).Magnitude(), 0, 1e-4f)
        << "a missing bone uses up no part";
    // The effects remove themselves when their time is over. The pointers above must not be used
    // after this, so the check searches the world instead.
    engine->RunSeconds(2.6f);
    EXPECT_EQ(eng::World::Current().FindObjectsOfType<ContestEffect>().size(), 0u)
        << "lifetimes over";
}

TEST_F(ContestStagePieces, TheStageLightFollowsTheSavedDeviceMeasurement) {
    ASSERT_TRUE(BootIntoContest());
    auto* device = Stage()->GetComponent<TestStageDevice>();
    EXPECT_EQ(device->m_Light->ActiveSelf(), Role().ContestSaveData().IsHighDevice);
    // False reports a device too slow for the light, which goes out at once, with no frame run.
    ContestSignals::DeviceCheckFPSSingal().Dispatch(false);
    EXPECT_FALSE(device->m_Light->ActiveSelf());
    // Cleared in the held record only. The reload can bring back true only if the signal had
    // already written the row, as nothing here saves it.
    Role().ContestSaveData().IsDeviceInit = false;
    ASSERT_TRUE(Role().Load());
    EXPECT_FALSE(Role().ContestSaveData().IsHighDevice);
    EXPECT_TRUE(Role().ContestSaveData().IsDeviceInit) << "saved at once";

    // A later contest keeps the light off.
    const eng::Ref<TestStageDevice> first = device;
    ASSERT_TRUE(kit::QuibMainController::EnterScene(kit::QuibSceneID::Contest));
    // The old stage may still exist after the switch is asked for, so both are needed: the first
    // device gone and another one found.
    ASSERT_TRUE(engine->RunUntil(
        [&first] { return !first && eng::World::Current().FindObjectOfType<TestStageDevice>(); },
        900));
    // Gives the new device its first frames to read the saved measurement before the light is
    // checked.
    engine->RunFrames(2);
    EXPECT_FALSE(eng::World::Current().FindObjectOfType<TestStageDevice>()->m_Light->ActiveSelf());
    // The saved low result is not final: a later good measurement lights the stage again.
    ContestSignals::DeviceCheckFPSSingal().Dispatch(true);
    EXPECT_TRUE(eng::World::Current().FindObjectOfType<TestStageDevice>()->m_Light->ActiveSelf());
}

TEST_F(ContestStagePieces, ARigDrivesItsCameraOnlyWhileFollowing) {
    ASSERT_TRUE(BootIntoContest());
    eng::SceneObject* rig = eng::SceneObject::Create("Rig");
    auto* follow = rig->AddComponent<CameraFollow>();
    follow->camAnim = rig->AddComponent<eng::Animator>();
    eng::SceneObject* move = eng::SceneObject::Create("camera", rig);
    // A child of the moving object, as in a rig, so the parent is placed first; placing it
    // afterwards would carry the target along.
    eng::SceneObject* focus = eng::SceneObject::Create("cameratarget", move);
    move->GetTransform().SetPosition({1, 2, -3});
    focus->GetTransform().SetPosition({4, 2, 1});
    eng::SceneObject* cameraObject = eng::SceneObject::Create("ShotCamera");
    follow->SetCamera(cameraObject->AddComponent<eng::Camera>());
    // Finds the moving object and its target by their names below the rig, so both must exist
    // before this call.
    follow->Init();
    EXPECT_EQ(follow->camFocus, focus);

    follow->Play("empty", 0);
    engine->RunFrames(1);
    // A reference to the live transform, so each later check sees where the camera is at that
    // time.
    const eng::Transform& camera = cameraObject->GetTransform();
    EXPECT_NEAR((camera.Position() - eng::Vector3{1, 2, -3}).Magnitude(), 0, 1e-4f);
    const eng::Vector3 forward = camera.Rotation() * eng::Vector3{0, 0, 1};
    // The target is {3, 0, 4} away from the camera, a distance of 5, so the direction is {0.6, 0,
    // 0.8}.
    EXPECT_NEAR((forward - eng::Vector3{0.6f, 0, 0.8f}).Magnitude(), 0, 1e-4f)
        << "looks at the target";

    follow->Stop();
    // The rig moves on while following is off, so the camera is left at the old place, and the
    // next call has a difference to show.
    move->GetTransform().SetPosition({0, 5, 0});
    engine->RunFrames(1);
    EXPECT_NEAR((camera.Position() - eng::Vector3{1, 2, -3}).Magnitude(), 0, 1e-4f)
        << "following off";
    // Places the camera within the call, with no frame run. It does not switch following on, as
    // the flag checked last shows.
    follow->Sample(0, "empty", true);
    EXPECT_NEAR((camera.Position() - eng::Vector3{0, 5, 0}).Magnitude(), 0, 1e-4f) << "moved once";
    EXPECT_FALSE(follow->m_InPLay);
}

}  // namespace
}  // namespace game::test
