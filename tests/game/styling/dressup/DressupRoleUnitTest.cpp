// The dress-up's role view on the booted gymnast: drags turn her or pan the camera, pinches zoom
// within the rig's depth range, the camera follows the chosen category, a running special clip
// is not restarted, the distinct-dress count, and the hand-back at the end of the visit.
#include <gtest/gtest.h>

#include <cmath>

#include "e2e/support/StylingFixture.h"
#include "engine/World.h"
#include "engine/gfx/Screen.h"
#include "game/core/rules/GLDStatisticsUnit.h"
#include "game/styling/dressup/DressupRoleUnit.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleDressHolder.h"
#include "kit/role/QuibRoleDressSceneHolder.h"
#include "kit/role/QuibRoleShadow.h"

namespace game::test {
namespace {

using kit::QuibSceneID;

// Boots the game, enters the dress-up scene and calls DressupRoleUnit's handlers directly with
// gestures and dress changes, then reads the outcome from the gymnast, the camera movement and the
// statistics. Visit has to run first, because it waits for the role to be ready and for the camera
// to come to rest. A drag is a sequence: the Started delta chooses between turning and panning,
// and the InProgress deltas that follow do the moving.
gest::DragGesture Drag(gest::GestureRecognitionState state, eng::Vector2 delta) {
    gest::DragGesture gesture;
    gesture.State = state;
    gesture.DeltaMove = delta;
    return gesture;
}

void ExpectNear(eng::Vector3 actual, eng::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class DressupRoleView : public StylingFixture {
protected:
    // The ASSERT macros return from the enclosing function without a value, so this helper has to
    // be void.
    void Visit() {
        Boot();
        // Taken before Enter, since the dress-up gives her another parent and the hand-back test
        // needs the one she had.
        gymnastParent = Gymnast()->GetTransform().Parent();
        Enter(QuibSceneID::Dressup);
        ASSERT_NE(View(), nullptr);
        ASSERT_TRUE(engine->RunUntil([this] { return View()->roleIsReady; }, 60));
        engine->RunSeconds(1);  // the first category's camera move has ended
    }
    DressupRoleUnit* View() const {
        return eng::World::Current().FindObjectOfType<DressupRoleUnit>();
    }
    role::QuibRoleDressItemHolder* Holder(const std::string& id) const {
        return Gymnast()->Dress()->DressHolder()->GetSceneHolder("common")->GetItemHolder(id);
    }
    // Gives null for an id the configuration lacks; the tests count on "hair" and "leotards" being
    // there.
    const DressupCategoryConfigData* CategoryConfig(const std::string& id) const {
        for (const auto& category : View()->ConfigData->CategoryConfigDatas)
            if (category.Id == id) return &category;
        return nullptr;
    }
    float Yaw() const { return Gymnast()->GetTransform().LocalEulerAngles().y; }

    eng::Transform* gymnastParent = nullptr;
};

TEST_F(DressupRoleView, ASidewaysDragTurnsHerAndAnUprightOnePansWithinTheRange) {
    Visit();
    DressupRoleUnit* view = View();
    const float width = static_cast<float>(eng::Screen::Width());
    // A drag across the whole screen width is one full turn.
    EXPECT_FLOAT_EQ(view->roleRotateRatio, 360 / width);
    using S = gest::GestureRecognitionState;
    // Equal |dx| and |dy| rotate; dragging right by a tenth of the screen turns her by -36°.
    view->OnSceneDrag(Drag(S::Started, {4, 4}));
    // The upright part of 30 pixels has no effect once the drag is turning her.
    view->OnSceneDrag(Drag(S::InProgress, {width / 10, 30}));
    // std::remainder gives the distance to the nearest multiple of 360, so a yaw of -36 and one of
    // 324 both pass.
    EXPECT_NEAR(std::remainder(Yaw() + 36, 360), 0, 0.01);

    view->OnSceneDrag(Drag(S::Started, {1, 5}));
    // This delta is mostly sideways and would turn her if the mode were chosen anew on each event.
    // It may also pan a little, so startY is read only after it.
    view->OnSceneDrag(Drag(S::InProgress, {500, -4}));
    const float startY = view->cameraMovement->CurrOffset().y;
    view->OnSceneDrag(Drag(S::InProgress, {0, -4}));
    // The sign is reversed: a delta of -4 raises the offset by 4 times the ratio.
    EXPECT_NEAR(view->cameraMovement->CurrOffset().y, startY + 4 * view->cameraMoveRatio, 1e-4);
    EXPECT_NEAR(std::remainder(Yaw() + 36, 360), 0, 0.01);  // the drag kept its mode
    // Far more than the range allows, so the offset has to stop exactly at its upper limit.
    view->OnSceneDrag(Drag(S::InProgress, {0, -100000}));
    EXPECT_FLOAT_EQ(view->cameraMovement->CurrOffset().y, view->cameraMovement->CurrMaxOffset().y);

    gest::PinchGesture pinch;
    pinch.State = S::InProgress;
    // A positive delta ends at the y end of ZRange and a negative one at the x end, however large
    // it is.
    pinch.Delta = 100000;
    view->OnScenePinch(pinch);
    EXPECT_FLOAT_EQ(view->cameraMovement->CurrOffset().z, view->cameraMovement->ZRange().y);
    pinch.Delta = -100000;
    view->OnScenePinch(pinch);
    EXPECT_FLOAT_EQ(view->cameraMovement->CurrOffset().z, view->cameraMovement->ZRange().x);
}

TEST_F(DressupRoleView, TheCameraGoesToTheChosenCategorysPosition) {
    Visit();
    DressupRoleUnit* view = View();
    ASSERT_TRUE(view->cameraOriginalTransInfo);
    // The camera's pose from before the view moved it, which is where a category without its own
    // position sends it.
    const eng::Vector3 home = view->cameraOriginalTransInfo->Position;
    // The hair category has its own camera position and is the first one chosen.
    ExpectNear(view->cameraMovement->GetTransform().Position(),
               CategoryConfig("hair")->SpecificCameraPos);
    view->OnDressCategoryChanged(CategoryConfig("leotards"));
    engine->RunSeconds(1);
    ExpectNear(view->cameraMovement->GetTransform().Position(), home);
}

TEST_F(DressupRoleView, ARunningSpecialClipIsNotRestartedAndEachItemCountsOnce) {
    Visit();
    DressupRoleUnit* view = View();
    GLDStatisticsUnit& statistics = Rules().StatisticsUnit();
    // The gymnast may already have counted dresses, so the test compares with this number and not
    // with zero.
    const int before = statistics.GetDifferenceCount(GLDStatisticsDifferenceCountType::UseDress);

    view->OnChangeRoleDress(Holder("leotards_001_003"), true);
    ASSERT_NE(view->playingAnimData, nullptr);
    // "twirl" is the clip's name in the data, while the animator state that plays it is called
    // "special".
    EXPECT_EQ(view->playingAnimData->ClipName, "twirl");
    engine->RunSeconds(0.6f);
    const float played = view->roleAnimator->CurrentState().normalizedTime;
    view->OnChangeRoleDress(Holder("leotards_003_002"), true);
    engine->RunFrames(1);
    EXPECT_TRUE(view->roleAnimator->CurrentState().IsName("special"));
    // normalizedTime starts again near zero when a state is restarted, so a value above `played`
    // shows that the first clip went on.
    EXPECT_GT(view->roleAnimator->CurrentState().normalizedTime, played);
    // By now a little over two seconds have passed since the clip began; it has ended and the view
    // has cleared its data.
    engine->RunSeconds(1.5f);
    EXPECT_EQ(view->playingAnimData, nullptr);

    // Off and on again: taking off counts nothing, the same item counts once.
    view->OnChangeRoleDress(Holder("leotards_003_002"), false);
    view->OnChangeRoleDress(Holder("leotards_003_002"), true);
    // Two different items were put on, leotards_001_003 and leotards_003_002, and the second one's
    // return adds nothing.
    EXPECT_EQ(statistics.GetDifferenceCount(GLDStatisticsDifferenceCountType::UseDress),
              before + 2);
}

TEST_F(DressupRoleView, TheVisitHandsTheGymnastAndTheCameraBack) {
    Visit();
    DressupRoleUnit* view = View();
    // Everything needed for the comparison is copied out here, because `view` must not be touched
    // once its owner is destroyed.
    eng::SceneObject* anchor = view->CameraPoint.Get();
    const kit::QuibTransformInfo pose = *view->cameraOriginalTransInfo;
    eng::Transform* anchorParent =
        view->cameraOrignalParent ? &view->cameraOrignalParent->GetTransform() : nullptr;
    // An upright drag moves the camera first, so that the hand-back has something to undo.
    view->OnSceneDrag(Drag(gest::GestureRecognitionState::Started, {0, 3}));
    view->OnSceneDrag(Drag(gest::GestureRecognitionState::InProgress, {0, 40}));
    eng::SceneObject::Destroy(view->Owner());
    // The destruction is carried out during the frame, and the view hands things back then.
    engine->RunFrames(1);
    EXPECT_EQ(anchor->GetTransform().Parent(), anchorParent);
    ExpectNear(anchor->GetTransform().Position(), pose.Position);
    EXPECT_EQ(Gymnast()->GetTransform().Parent(), gymnastParent);
    EXPECT_FALSE(Gymnast()->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(Gymnast()->Shadow()->FollowFreezeY(), 0.01f);
}

}  // namespace
}  // namespace game::test
