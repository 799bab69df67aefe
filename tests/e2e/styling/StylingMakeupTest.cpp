// The make-up and hair visits end to end, entered from the map through the main controller: the
// player taps items by object path, each choice is in the role record at once; the make-up visit
// collects its stars and leaves by the complete button, the hair visit goes through the nails
// (hands up, a category behind a rewarded video) and back to Hair (hands down).
#include <gtest/gtest.h>

#include <string>

#include "e2e/support/MakeupStationFixture.h"
#include "engine/World.h"
#include "game/core/common/ButtonStateControl.h"
#include "game/core/rules/GLDStylingUnit.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/tools/QBCharacterAnimation.h"

namespace game::test {
namespace {

using C = GameMakeupCategory;
using kit::QuibSceneID;

class StylingMakeup : public MakeupStationFixture {};

std::string Playing(role::QuibRoleEntity* role) {
    kit::QBCharacterAnimation* animation = role ? role->Animation() : nullptr;
    return animation && animation->CurPlayingClip() ? animation->CurPlayingClip()->Name() : "";
}

TEST_F(StylingMakeup, FourItemsInFourCategoriesAreSavedFillTheBarAndCompleteLeadsToTheMap) {
    Boot();
    const int finalStars = Rules().StylingUnit().FinalStarCount();
    EnterStation(QuibSceneID::Makeup);
    ASSERT_TRUE(InScene("StylingScene"));

    TapItem("Eyeshadow_3");
    Choose(C::Eyelash);
    TapItem("Eyelash_2");
    Choose(C::Lipstick);
    TapItem("Lipstick_5");
    Choose(C::Painting);
    TapItem("Painting_4");
    EXPECT_EQ(Steps()->starTotalProgress, 100);
    for (const MakeupRoleItemData choice :
         {MakeupRoleItemData{C::Eyeshadow, 3}, MakeupRoleItemData{C::Eyelash, 2},
          MakeupRoleItemData{C::Lipstick, 5}, MakeupRoleItemData{C::Painting, 4}}) {
        ASSERT_NE(Record().GetItemData(choice.category), nullptr);
        EXPECT_EQ(*Record().GetItemData(choice.category), choice) << choice.GetItemOnlyId();
    }

    CollectStars(16);
    EXPECT_EQ(Rules().StylingUnit().FinalStarCount(), finalStars + 1);
    ASSERT_TRUE(
        engine->RunUntil([this] { return Manager()->completeButton->_entity->IsShowed(); }, 200));
    TapPath("UICanvas/CompleteButton/Entity/Button");
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
    EXPECT_FALSE(Gymnast()->Owner()->ActiveSelf());
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
    EXPECT_FALSE(console.Contains(" : not sprite"));
    EXPECT_FALSE(console.Contains("can NOT"));
}

TEST_F(StylingMakeup, AHairVisitGoesThroughStyleColourAndNailsAndBackToHair) {
    Boot();
    EnterStation(QuibSceneID::Hair);
    TapItem("Hair_5");
    EXPECT_TRUE(Gymnast()->Dress()->ItemIsDressed("hair_005"));
    TapSwatch(5);
    EXPECT_EQ(Record().hairColorIndex, 5);

    Choose(C::NailShape);
    EXPECT_TRUE(RoleView()->_isFromNail);
    EXPECT_EQ(Playing(Gymnast()), "nail_handup");
    TapItem("NailShape_3");  // 3 is behind a rewarded video
    EXPECT_EQ(Record().GetItemData(C::NailShape)->index, 0);
    Item("NailShape_3")->StateControl()->OnRvReleased();
    engine->RunFrames(2);
    EXPECT_EQ(Record().GetItemData(C::NailShape)->index, 3);

    // The colour category is behind a rewarded video: its tap opens the lock only.
    TapPath(PanelPath("View/Categories/NailColor"));
    EXPECT_EQ(Panel()->m_CurCategoryButton->Category(), C::NailShape);
    Category(C::NailColor)->StateControl()->OnRvReleased();
    ASSERT_TRUE(engine->RunUntil([] { return Item("NailColor_6") != nullptr; }, 60));
    TapItem("NailColor_6");
    EXPECT_EQ(Record().GetItemData(C::NailColor)->index, 6);
    EXPECT_EQ(console.Count("ReachBonusFlag : UseRV"), 2);  // NailShape_3 and the category

    Choose(C::Hair);
    EXPECT_FALSE(RoleView()->_isFromNail);
    EXPECT_EQ(Playing(Gymnast()), "nail_handdown");
    engine->RunSeconds(1);
    EXPECT_EQ(Manager()->cameraPoint->GetTransform().Position(), RoleView()->_originCameraPos);

    TapPath("UICanvas/CommonPanel/BackButton");
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
    EXPECT_EQ(Record().GetItemData(C::Hair)->index, 5);
    EXPECT_EQ(Record().hairColorIndex, 5);
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

}  // namespace
}  // namespace game::test
