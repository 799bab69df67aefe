// The saved make-up on the booted gymnast and on a temporary character: what the start applies
// from the default record, a nail shape taking the record's colour and pattern, the hair tint,
// the nails bound to their own character's skeleton, and the warned skips.
#include <gtest/gtest.h>

#include <string>

#include "e2e/support/StylingFixture.h"
#include "engine/ColorConversions.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "game/core/GameRoleModule.h"
#include "game/styling/makeup/MakeupRoleControl.h"
#include "kit/core/QuibRoot.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibDressItemModelSet.h"
#include "kit/role/QuibRoleBody.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleDress.h"

namespace game::test {
namespace {

using C = GameMakeupCategory;
using role::QuibRoleRendererID;

// Boots the game, applies make-up through MakeupRoleControl and reads it back from the names of
// textures, materials and models. SetRole ties a control to a character and a record, after which
// SetRoleItem applies one item at a time. The tests write each choice to the record before they
// apply it, because a new nail shape takes its colour and pattern from there and a new hair its
// tint. Replaced models disappear only at the end of a frame, so a frame is run before the nails
// or the hair are looked at.
std::string TextureName(eng::Material& material, const char* property) {
    const auto texture = material.GetTexture(property);
    // A property without a texture reads "none", so a failed comparison shows a name instead of
    // following a null pointer.
    return texture ? texture->Name() : std::string("none");
}

// Takes the first renderer of the first "hair" item that has one, and gives null when she wears no
// such item.
std::shared_ptr<eng::Material> HairMaterial(role::QuibRoleEntity& character) {
    for (role::QuibDressItemModelSet* item : character.Dress()->GetDressItemsByCategory("hair")) {
        if (item && item->ItemRenderers() && !item->ItemRenderers()->empty())
            return item->ItemRenderers()->front()->GetMaterial();
    }
    return nullptr;
}

class MakeupRole : public StylingFixture {
protected:
    // The title keeps the gymnast hidden, so her nails are looked for among inactive objects too.
    std::vector<eng::SkinnedMeshRenderer*> Nails(role::QuibRoleEntity& character) const {
        auto* root = character.Owner()->GetComponentInChildren<NailRootControl>(true);
        // Without a nail root the list is empty, and the size checks in the tests report it.
        return root ? root->Owner()->GetComponentsInChildren<eng::SkinnedMeshRenderer>(true)
                    : std::vector<eng::SkinnedMeshRenderer*>{};
    }
    GameRoleModule& Record() const { return *kit::QuibRoot::GetInstance<GameRoleModule>(); }
};

TEST_F(MakeupRole, TheStartAppliesTheDefaultRecordToTheGymnast) {
    Boot();
    role::QuibRoleEntity& gymnast = *Gymnast();
    EXPECT_TRUE(gymnast.Dress()->ItemIsDressed("hair_001"));
    eng::Material& head = *gymnast.Body()->GetRenderer(QuibRoleRendererID::Head)->GetMaterial();
    // The head carries three kinds of make-up in separate layers of one material; the default
    // record fills them with the textures numbered 000.
    EXPECT_EQ(TextureName(head, "_LayerTex1"), "lipgloss_000");
    EXPECT_EQ(TextureName(head, "_LayerTex2"), "eyeshadow_000");
    EXPECT_EQ(TextureName(head, "_LayerTex3"), "painting_000");
    const auto nails = Nails(gymnast);
    ASSERT_EQ(nails.size(), 5u);
    for (size_t i = 0; i < nails.size(); ++i) {
        const auto& materials = nails[i]->GetMaterials();
        ASSERT_EQ(materials.size(), 2u);
        // Only the first nine characters are compared, such as "nail_a_01" for the first nail, so
        // whatever follows in the model's name does not matter.
        EXPECT_EQ(nails[i]->Owner()->GetTransform().Parent()->Owner()->Name().substr(0, 9),
                  "nail_a_0" + std::to_string(i + 1));
        EXPECT_EQ(materials[0]->Name(), "mat_basic_" + std::to_string(i + 1));
        EXPECT_EQ(materials[1]->Name(), "mat_" + std::to_string(i + 1));
        // Both materials use the property _MainTex: the first one holds the colour and the second
        // the pattern.
        EXPECT_EQ(TextureName(*materials[0], "_MainTex"), "nailcolor_000");
        EXPECT_EQ(TextureName(*materials[1], "_MainTex"), "nail_pattern_000");
    }
    ASSERT_NE(HairMaterial(gymnast), nullptr);
    // An all-zero colour, alpha included, is the untinted state; a chosen tint has alpha 1.
    EXPECT_EQ(HairMaterial(gymnast)->GetColor("_Hue"), (eng::Color{0, 0, 0, 0}));
    // The start must not run into any of the control's warned skips.
    EXPECT_FALSE(console.Contains("MakeupRoleControl->"));
}

TEST_F(MakeupRole, ANewShapeTakesTheRecordsColourAndPatternAndAHairTakesItsTint) {
    Boot();
    role::QuibRoleEntity& gymnast = *Gymnast();
    // A reference, so the edits below change the game's own record.
    MakeupRoleData& record = Record().MakeUpData();
    MakeupRoleControl control;
    control.SetRole(&gymnast, record);
    record.SetItemData({C::NailColor, 5});
    control.SetRoleItem({C::NailColor, 5});
    record.SetItemData({C::NailSticker, 2});
    control.SetRoleItem({C::NailSticker, 2});
    // The shape comes last on purpose. Colour 5 and pattern 2 were put on the old models, which
    // are now replaced, so the new ones can only have them from the record.
    record.SetItemData({C::NailShape, 3});
    control.SetRoleItem({C::NailShape, 3});
    engine->RunFrames(1);  // the old models go at the end of the frame
    const auto nails = Nails(gymnast);
    ASSERT_EQ(nails.size(), 5u);
    for (size_t i = 0; i < nails.size(); ++i) {
        // Shape 3 uses the models whose names begin with "nail_d", where the default record gave
        // "nail_a".
        EXPECT_EQ(nails[i]->Owner()->GetTransform().Parent()->Owner()->Name().substr(0, 9),
                  "nail_d_0" + std::to_string(i + 1));
        EXPECT_EQ(TextureName(*nails[i]->GetMaterials()[0], "_MainTex"), "nailcolor_005");
        EXPECT_EQ(TextureName(*nails[i]->GetMaterials()[1], "_MainTex"), "nail_pattern_002");
    }

    // Set before the hair is applied, because the tint is taken from the record when the new hair
    // is put on.
    record.hairColorIndex = 6;
    record.SetItemData({C::Hair, 5});
    control.SetRoleItem({C::Hair, 5});
    // The hair need not be worn yet when SetRoleItem returns, so the test waits for it before
    // reading its material.
    ASSERT_TRUE(engine->RunUntil([&] { return gymnast.Dress()->ItemIsDressed("hair_005"); }, 60));
    engine->RunFrames(1);
    // Colour 6 has hue 98 in the palette; 98 / 359 is about 0.273, which with saturation and value
    // at one half gives roughly (0.34, 0.5, 0.25).
    eng::Color tint = eng::HsvToRgb(98 / 359.0f, 0.5f, 0.5f);
    tint.a = 1;
    EXPECT_EQ(HairMaterial(gymnast)->GetColor("_Hue"), tint);
    EXPECT_EQ(HairMaterial(gymnast)->GetFloat("_SaturRatio"), 1);
    EXPECT_EQ(HairMaterial(gymnast)->GetFloat("_LightAdd"), 3);
}

TEST_F(MakeupRole, ATemporaryCharactersNailsFollowHerOwnSkeleton) {
    Boot();
    auto* roles = kit::QuibRoot::GetInstance<role::QuibRoleControl>();
    role::QuibRoleEntity* patient = roles->CreateTempRole("clinic", "Patient", nullptr, false);
    ASSERT_NE(patient, nullptr);
    // If this were the gymnast herself, the bone check at the end would prove nothing.
    ASSERT_NE(patient, Gymnast());
    // A temporary character comes without a nail root. It has to be in place before SetRole, which
    // looks for it on the character.
    kit::QuibLoad::Instantiate("nailRoot", patient->Owner(), kit::QuibLoad::TransStayOption::Non);
    MakeupRoleData record = MakeupRoleData::GetDefaultData();
    MakeupRoleControl control;
    control.SetRole(patient, record);
    ASSERT_NE(control.NailRoot(), nullptr);
    control.SetRoleItem({C::NailShape, 1});
    engine->RunFrames(1);
    const auto nails = Nails(*patient);
    ASSERT_EQ(nails.size(), 5u);
    for (eng::SkinnedMeshRenderer* nail : nails) {
        ASSERT_EQ(nail->bones.size(), 1u);
        ASSERT_TRUE(nail->bones[0]);
        // Walks up from the bone to the character it belongs to; a nail bound to the gymnast's
        // skeleton would lead to her instead.
        EXPECT_EQ(nail->bones[0]->GetComponentInParent<role::QuibRoleEntity>(), patient);
    }
}

TEST_F(MakeupRole, AMissingTargetIsSkippedWithAWarning) {
    Boot();
    auto* roles = kit::QuibRoot::GetInstance<role::QuibRoleControl>();
    role::QuibRoleEntity* bare = roles->CreateTempRole("clinic", "Bare", nullptr, false);
    ASSERT_NE(bare, nullptr);
    // The removed hair is gone after the next frame, so SetHairColor then finds nothing to tint.
    bare->Dress()->RemoveDressItemByCategory("hair");
    engine->RunFrames(1);
    MakeupRoleData record = MakeupRoleData::GetDefaultData();
    MakeupRoleControl control;
    control.SetRole(bare, record);  // no nail root
    control.SetRoleItem({C::NailColor, 3});
    control.SetHairColor(bare, 2);
    // Colour 2 is valid and fails for want of hair, while 22 is beyond the 21 colours. Each
    // warning appears once, which shows that the number is checked before the hair.
    control.SetHairColor(bare, 22);
    EXPECT_EQ(console.Count("MakeupRoleControl->SetRoleItem: the character has no nail root"), 1);
    EXPECT_EQ(
        console.Count("MakeupRoleControl->SetHairColor: the character wears no \"hair\" item"), 1);
    EXPECT_EQ(console.Count("MakeupRoleControl->SetHairColor: hair colour [22] is no colour"), 1);
}

}  // namespace
}  // namespace game::test
