// Role select on the title: a pick applied in full and saved, the current look's button, a look
// outside the four, the back key, a popup that cannot open, and the saved look at the start.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "e2e/support/TitleFlowFixture.h"
#include "engine/SceneManager.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "kit/core/QuibRoot.h"
#include "kit/role/QuibRoleBody.h"
#include "kit/role/QuibRoleDress.h"

namespace e2e {
namespace {

using game::GLDFTUEStepId;
using role::QuibRoleRendererID;

// Three popups' worth of state meet here: the record, the gymnast's body and dress, and the makeup
// data. A pick has to bring all of them to the same look.
TEST_F(TitleFlow, RoleSelectClosesOnTheCurrentLookAndAppliesAPickInFull) {
    Boot();
    role::QuibRoleEntity* gymnast = Gymnast();
    ASSERT_NE(gymnast, nullptr);
    // Button names count from 1 and looks from 0, so with look 2 current, "character3" is the
    // current look's own button.
    RoleRecord().SetCurRoleIndex(2);

    game::RoleSelectPopupControl* popup = OpenRoleSelect();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->RoleRenderTexture()->Width(), 2000);
    ASSERT_NE(popup->m_RoleRawImage, nullptr);
    EXPECT_EQ(popup->m_RoleRawImage->renderTexture, popup->RoleRenderTexture()) << "shown";
    Click("character3");
    ASSERT_TRUE(engine->RunUntil([] { return !Find<game::RoleSelectPopupControl>(); }, 60));
    EXPECT_EQ(RoleRecord().CurRoleIndex(), 2) << "the current look's button changes nothing";

    // Look 3 first, then look 0 over it.
    game::ShapingRoleData shaping;
    // Body, dress, record and one makeup entry are first moved away from look 0. The checks after
    // the pick then test a real change, not the state left by the boot.
    shaping.DistributeDress(gymnast, 3);
    shaping.SetMultiRoleData(gymnast, 3);
    RoleRecord().SetCurRoleIndex(3);
    RoleRecord().MakeUpData().SetItemData({game::GameMakeupCategory::Lipstick, 4});
    popup = OpenRoleSelect();
    ASSERT_NE(popup, nullptr);
    Click("character1");
    // This second click lands while the first pick is already being handled. If it counted, the
    // record would end at 1 instead of 0.
    Click("character2");
    engine->RunFrames(6);
    // Once a pick is made the back key must not cut the popup short: it is still there two frames
    // later, and then closes by itself within 90 frames.
    engine->PressBack();
    engine->RunFrames(2);
    EXPECT_NE(Find<game::RoleSelectPopupControl>(), nullptr) << "no close within 0.5 s";
    ASSERT_TRUE(engine->RunUntil([] { return !Find<game::RoleSelectPopupControl>(); }, 90));

    EXPECT_EQ(RoleRecord().CurRoleIndex(), 0) << "only the first pick counts";
    role::QuibRoleBody* body = gymnast->Body();
    // The loop below skips missing renderers, so a missing head would go unnoticed there and then
    // be dereferenced by the blend shape check. Asserting it first stops the test cleanly.
    ASSERT_NE(body->GetRenderer(QuibRoleRendererID::Head), nullptr);
    for (QuibRoleRendererID id :
         {QuibRoleRendererID::Arm, QuibRoleRendererID::Body, QuibRoleRendererID::Hand,
          QuibRoleRendererID::Head, QuibRoleRendererID::Leg}) {
        // A part the outfit covers has no renderer of its own.
        if (eng::SkinnedMeshRenderer* renderer = body->GetRenderer(id)) {
            EXPECT_EQ(renderer->GetMaterial()->GetColor("_Color"), eng::Color::White());
        }
    }
    // These head shapes belong to the looks: look 2, for one, has shape 7 at 100. Picking look 0
    // has to write the zeros, since weights left by look 3 would otherwise stay on the mesh.
    for (int shape : {6, 7, 8})
        EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::Head)->GetBlendShapeWeight(shape), 0);
    EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::EyeBall)
                  ->GetMaterial()
                  ->GetTexture("_MainTex")
                  ->Name(),
              "eye_0");
    EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::EyeBrow)
                  ->GetMaterial()
                  ->GetTexture("_MainTex")
                  ->Name(),
              "eyebrow_001_0");
    role::QuibRoleDress* dress = gymnast->Dress();
    EXPECT_TRUE(dress->ItemIsDressed("hair_001"));
    EXPECT_TRUE(dress->ItemIsDressed("leotards_002_001"));
    // Empty categories matter as much as the worn items: dressing a look also has to take off what
    // the previous look wore.
    EXPECT_TRUE(dress->GetDressItemsByCategory("accessories").empty());
    EXPECT_TRUE(dress->GetDressItemsByCategory("tights").empty());
    const game::MakeupRoleData& makeup = RoleRecord().MakeUpData();
    EXPECT_EQ(makeup.hairColorIndex, 1);
    // Hair is the one entry that ends at 1, in step with hairColorIndex. The lipstick set to 4
    // above must be back at 0, so the pick resets makeup as well.
    for (const game::MakeupRoleItemData& entry : makeup.makeupDataList)
        EXPECT_EQ(entry.index, entry.category == game::GameMakeupCategory::Hair ? 1 : 0);

    // What is saved is what a new run reads.
    auto saved = std::make_unique<game::GameRoleModule>();
    kit::QuibRoot::Context()->Injection().Inject(*saved);
    EXPECT_EQ(saved->CurRoleIndex(), 0);
    EXPECT_EQ(saved->MakeUpData().hairColorIndex, 1);
}

TEST_F(TitleFlow, ALookOutsideTheFourReadsAsLookZeroWarned) {
    Boot();
    // The record takes 7 as it is; the range is checked by its readers. The popup and the shaping
    // code each fall back to look 0 and each log their own warning, so both are exercised.
    RoleRecord().SetCurRoleIndex(7);
    game::RoleSelectPopupControl* popup = OpenRoleSelect();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurSelect(), 0);
    EXPECT_TRUE(popup->selectSprites[0]->ActiveSelf());
    EXPECT_TRUE(
        console.Contains("RoleSelectPopupControl->ShowCurSelect: look [7] is not one of 0..3"));
    game::ShapingRoleData shaping;
    // Load reaches SetMultiRoleData, whose name stands in the warning. The eye texture then shows
    // that look 0 was really applied, not merely that the bad index was reported.
    shaping.Load(Gymnast(), 7);
    EXPECT_TRUE(console.Contains("ShapingRoleData->SetMultiRoleData: look [7] is not one of 0..3"));
    EXPECT_EQ(Gymnast()
                  ->Body()
                  ->GetRenderer(QuibRoleRendererID::EyeBall)
                  ->GetMaterial()
                  ->GetTexture("_MainTex")
                  ->Name(),
              "eye_0");
}

TEST_F(TitleFlow, RoleSelectClosedByTheBackKeyCountsAsDone) {
    Boot();
    Click(kit::QuibUIButtonID::CoverPage_Start);
    ASSERT_NE(WaitForRoleSelect(), nullptr);
    // Back is pressed with no look chosen. The flow must still complete the step and go on to the
    // Intro scene, or a player who backs out would be stuck on the title.
    engine->PressBack();
    ASSERT_TRUE(engine->RunUntil([] { return eng::SceneManager::GetSceneByName("Intro"); }, 60));
    EXPECT_TRUE(Steps().IsStepCompleted(GLDFTUEStepId::RoleSelect));
    EXPECT_EQ(RoleRecord().CurRoleIndex(), 0) << "no pick, the look stays";
}

TEST_F(TitleFlow, RoleSelectThatCannotOpenIsAnErrorAndTheFlowGoesOn) {
    // The template is removed before the boot, so the popup is already missing when the start
    // button asks for it.
    std::filesystem::remove(content.Path() / "Resources/RoleSelectPopup.tmpl.json");
    Boot();
    Click(kit::QuibUIButtonID::CoverPage_Start);
    ASSERT_TRUE(engine->RunUntil([] { return eng::SceneManager::GetSceneByName("Intro"); }, 60));
    EXPECT_TRUE(
        console.Contains("FTUECoverPageControl->ShowRoleSelectPopup: the role select "
                         "popup cannot open!"));
    // The step is marked done although the popup never appeared, so a failed popup does not hold
    // the first run back.
    EXPECT_TRUE(Steps().IsStepCompleted(GLDFTUEStepId::RoleSelect));
}

TEST_F(TitleFlow, TheStartGivesTheGymnastHerSavedLook) {
    Boot();
    RoleRecord().SetCurRoleIndex(2);
    // The look is only recorded and saved here, never put on the gymnast. After the restart
    // "eye_2" can therefore come only from the start applying the stored look.
    ASSERT_TRUE(RoleRecord().SaveState());
    Restart();
    role::QuibRoleBody* body = Gymnast()->Body();
    EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::EyeBall)
                  ->GetMaterial()
                  ->GetTexture("_MainTex")
                  ->Name(),
              "eye_2");
    // The skull behind the face takes the face's head shape and its skin colour.
    eng::SkinnedMeshRenderer* face = body->GetRenderer(QuibRoleRendererID::Head);
    eng::SkinnedMeshRenderer* skull = body->GetRenderer(QuibRoleRendererID::Skull);
    ASSERT_NE(skull, nullptr);
    // Face and skull are separate meshes with their own weights and materials. If only one of them
    // took look 2's shape 7 at 100, the two would no longer fit together.
    for (eng::SkinnedMeshRenderer* head : {face, skull})
        EXPECT_EQ(head->GetBlendShapeWeight(7), 100) << head->Owner()->Name();
    EXPECT_EQ(skull->GetMaterial()->GetColorValue(), face->GetMaterial()->GetColorValue());
    // Comparing with the arm as well ties the head to the body's skin colour; face and skull could
    // agree with each other and still both be wrong.
    EXPECT_EQ(skull->GetMaterial()->GetColorValue(),
              body->GetRenderer(QuibRoleRendererID::Arm)->GetMaterial()->GetColorValue());
}

}  // namespace
}  // namespace e2e
