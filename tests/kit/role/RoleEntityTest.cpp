/*
 * Builds characters through the role control and checks how the entity, its dress, its body and
 * its shadow work together. The control makes the entity and the dress loads first; once that is
 * ready the body maps configured ids to bones and renderers, and follows the dress through its
 * renderer events. The shadow in turn follows a bone found through the body. Main roles are cached
 * by role id and name, so asking twice gives the same character, while temp roles are not cached.
 * Destroyed objects go at the end of a frame, so tests run one before checking that they are gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/db/GameDbFixture.h"
#include "data/models/SyncSignals.h"
#include "engine/Logger.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "kernel/app/GameStateModel.h"
#include "kernel/signals/KernelSignals.h"
#include "kit/role/QuibAssetControl.h"
#include "kit/role/QuibRoleBody.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/role/QuibRoleShadow.h"
#include "kit/role/RoleContextFixture.h"
#include "platform/ioc/Context.h"

namespace role::test {
namespace {

// The role "girl" (with a shadow) on a skeleton Skeleton > Bip_Root > Bip_Head wearing the basic
// item "body" (mesh "body_smr"); "sleeves" and "gloves" (both mesh "arm_smr") can be put on. The
// body maps Root and Head (by number), Body and Arm, and names a missing bone, an unknown bone id
// and renderer id and a renderer name twice. The role "flat" has no shadow; the role "lost" names
// a skeleton item that does not exist, so its dress never gets ready.
class RoleEntityTest : public RoleContextFixture {
protected:
    // The files have to be complete before StartRoles at the end, which is given the root
    // configuration.
    RoleEntityTest() {
        content_.Write("Resources/asset_config/girl_root.json", R"({
            "categoryConfigHolders": [{"assetPath": "girl/base.json"}, {"assetPath": "girl/top.json"}],
            "roleDressConfigHolders": [{"assetPath": "girl/dress.json"}],
            "roleBodyConfigHolders": [{"assetPath": "girl/body.json"}],
            "roleConfigHolders": [{"assetPath": "girl/girl.json"}, {"assetPath": "girl/flat.json"},
                                  {"assetPath": "girl/lost.json"}]})");
        content_.Write("Resources/girl/base.json",
                       R"({"id": "base", "isMain": true, "itemHolders": [
            {"id": "skeleton", "modelHolders": [{"assetPath": "girl/skeleton"}]},
            {"id": "body", "coverLayerId": "Top_Skin_Body", "modelHolders": [{"assetPath": "girl/body"}]}]})");
        // Both items use the same model, so their meshes have the same name, yet their cover
        // layers let them be worn together.
        content_.Write("Resources/girl/top.json", R"({"id": "top", "itemHolders": [
            {"id": "sleeves", "coverLayerId": "Top_Skin_Arm", "modelHolders": [{"assetPath": "girl/sleeves"}]},
            {"id": "gloves", "coverLayerId": "Top_Gloves", "modelHolders": [{"assetPath": "girl/sleeves"}]}]})");
        content_.Write("Resources/girl/dress.json", R"({"id": "common"})");
        // "2" stands for Head by number. "Tail" and "Wing" are unknown ids, "Bip_Spine" is not in
        // the skeleton, and "Leg" asks for the mesh that "Body" already has. Each of these four is
        // logged and skipped, and the rest is still mapped.
        content_.Write("Resources/girl/body.json", R"({"id": "common",
            "bodyBones": {"Root": "Bip_Root", "2": "Bip_Head", "Tail": "Bip_Root", "Body": "Bip_Spine"},
            "bodyRenderers": {"Body": "body_smr", "Arm": "arm_smr", "Wing": "wing_smr",
                              "Leg": "body_smr"}})");
        // Shared by "girl" and "flat", so the two differ in their id and in the shadow.
        const std::string role = R"("boneItemId": "skeleton", "basicItemIds": ["body"])";
        content_.Write("Resources/girl/girl.json",
                       R"({"id": "girl", "enableShadow": true, )" + role + "}");
        content_.Write("Resources/girl/flat.json", R"({"id": "flat", )" + role + "}");
        content_.Write("Resources/girl/lost.json",
                       R"({"id": "lost", "boneItemId": "nothing", "basicItemIds": ["body"]})");
        content_.Write("Resources/girl/skeleton.tmpl.json", R"({"name": "Skeleton", "children": [
            {"name": "Bip_Root", "children": [{"name": "Bip_Head"}]}]})");
        content_.Write("Resources/girl/body.tmpl.json", ItemModel("body_smr"));
        content_.Write("Resources/girl/sleeves.tmpl.json", ItemModel("arm_smr"));
        // The alpha of 1 differs from the shadow's own strength, so a test can tell which of them
        // was applied.
        content_.Write("Resources/role/role_shadow.mat.json",
                       R"({"colors": {"_Color": [0.2, 0.4, 0.6, 1]}})");
        // The height of 3 should not survive: following the root bone replaces it.
        content_.Write("Resources/role/role_shadow.tmpl.json",
                       R"({"name": "Shadow", "transform": {"position": [0, 3, 0]},
            "components": [{"type": "eng::MeshRenderer", "fields": {"materials": [{"asset": "role/role_shadow"}]}},
                           {"type": "role::QuibRoleShadow"}]})");

        StartRoles("asset_config/girl_root");
        // Set before a role is made, as a character takes its parent's layer while it is being
        // built.
        control->Owner()->SetLayer(7);
    }
    // Gives the same cached character on each call within a test, unless it has been destroyed.
    // Recording is off, so a test does not depend on stored dresses.
    QuibRoleEntity* Girl() { return control->GetOrCreateMainRole("girl", "Girl", false); }
};

TEST_F(RoleEntityTest, AMainRoleIsBuiltReadyOnceAndCachedByIdAndName) {
    QuibRoleEntity* girl = Girl();
    ASSERT_NE(girl, nullptr);
    EXPECT_TRUE(girl->IsReady());
    EXPECT_EQ(girl->Owner()->Name(), "Girl");
    EXPECT_EQ(girl->Owner()->Parent(), control->Owner());
    // The record key is the role id and the name joined by "|", the same form in which
    // DestoryMainRole takes a single key.
    EXPECT_EQ(girl->DressRecrodKey(), "girl|Girl");
    EXPECT_FALSE(girl->IsDressRecordActive());
    EXPECT_EQ(girl->roleControl.Get(), control);
    ASSERT_NE(girl->Dress(), nullptr);
    EXPECT_EQ(girl->GetUnit<QuibRoleDress>(), girl->Dress());
    EXPECT_EQ(girl->GetUnit<QuibRoleBody>(), girl->Body());
    EXPECT_EQ(girl->AddUnit<QuibRoleBody>(), girl->Body());  // registered once
    EXPECT_EQ(girl->Dress()->GetAllDressIds(), std::vector<std::string>{"body"});
    // The parent's layer is given to the whole character.
    EXPECT_EQ(girl->Owner()->Layer(), 7);
    // The mesh came from a template without a layer of its own, so 7 shows that the layer also
    // reaches worn renderers deep in the hierarchy.
    EXPECT_EQ(girl->Body()->GetRenderer(QuibRoleRendererID::Body)->Owner()->Layer(), 7);

    EXPECT_EQ(Girl(), girl);
    // The same role id with another name is a character of its own.
    QuibRoleEntity* other = control->GetOrCreateMainRole("girl", "Other", true);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, girl);
    EXPECT_TRUE(other->IsDressRecordActive());

    // Turns empty once the role is destroyed, which the raw pointer could not show.
    const eng::Ref<QuibRoleEntity> destroyed(other);
    EXPECT_TRUE(control->DestoryMainRole("girl", "Other"));
    // The joined key names the role that has just been destroyed. Its cache entry went at once,
    // without waiting for the frame to end.
    EXPECT_FALSE(control->DestoryMainRole("girl|Other"));
    EXPECT_FALSE(control->DestoryMainRole("nobody|x"));
    engine_->RunFrames(1);
    // Destroying "Other" leaves the cached "Girl" alone, though both have the same role id.
    EXPECT_EQ(Girl(), girl);
    EXPECT_FALSE(destroyed) << "the destroyed role is gone";
    // A new one is built in its place (the allocator may give it the old address).
    const eng::Ref<QuibRoleEntity> remade(control->GetOrCreateMainRole("girl", "Other", true));
    ASSERT_TRUE(remade);
    EXPECT_TRUE(remade->IsDressRecordActive());
}

TEST_F(RoleEntityTest, ARoleIdWithoutHolderGivesNullAndIsTriedAgainNextTime) {
    // Only a configuration without "common" has no fallback holder.
    EXPECT_EQ(control->GetOrCreateMainRole("nobody", "N", true), nullptr);
    EXPECT_TRUE(console_.Contains(
        "QuibRoleControl->CreateTempRole: can NOT found role holder for role id nobody"));
    // Without this the message of the first attempt would still be found, and the check below
    // would prove nothing.
    console_.Clear();
    EXPECT_EQ(control->GetOrCreateMainRole("nobody", "N", true), nullptr);
    EXPECT_TRUE(console_.Contains("CreateTempRole")) << "the failure was not cached";
    EXPECT_FALSE(control->DestoryMainRole("nobody", "N"));
    EXPECT_EQ(control->CreateTempRole("nobody", "N", game, false), nullptr);
    // A failed attempt leaves no half-built object under the control.
    EXPECT_EQ(control->Owner()->GetTransform().ChildCount(), 0u);
}

TEST_F(RoleEntityTest, ARoleWhoseDressIsNotReadyHasABodyThatMapsNothing) {
    // The missing skeleton item does not stop the entity from being built; the caller gets an
    // object whose IsReady stays false.
    QuibRoleEntity* lost = control->CreateTempRole("lost", "Lost", game, false);
    ASSERT_NE(lost, nullptr);
    engine_->RunFrames(1);
    EXPECT_FALSE(lost->IsReady());
    // Body() gives the component as soon as it exists, while GetUnit gives it after it has been
    // set up. Code that needs a working body has to tell the two apart.
    ASSERT_NE(lost->Body(), nullptr);
    EXPECT_EQ(lost->Body()->GetBone(QuibRoleBoneID::Root), nullptr);
    EXPECT_EQ(lost->Body()->GetRenderer(QuibRoleRendererID::Body), nullptr);
    EXPECT_EQ(lost->GetUnit<QuibRoleBody>(), nullptr) << "set up only once the dress is ready";
}

TEST_F(RoleEntityTest, ATempRoleLivesUnderItsParentUncachedWithAResetPose) {
    eng::SceneObject* stage = eng::SceneObject::Create("Stage", game);
    // The parent is scaled so that a pose kept in world space would show up as a local scale of
    // 0.5.
    stage->GetTransform().SetLocalScale({2, 2, 2});
    QuibRoleEntity* temp = control->CreateTempRole("flat", "temp", stage, false);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->Owner()->Parent(), stage);
    EXPECT_EQ(temp->Owner()->GetTransform().LocalScale(), (eng::Vector3{1, 1, 1}));
    EXPECT_EQ(temp->Shadow(), nullptr);  // the holder disables shadows
    // Temp roles are not in the cache, so there is nothing to destroy by id and name; whoever
    // asked for the role has to remove it.
    EXPECT_FALSE(control->DestoryMainRole("flat", "temp"));
    control->SetCurRole(temp);
    EXPECT_EQ(control->CurRole(), temp);
}

TEST_F(RoleEntityTest, TheBodyMapsConfiguredBonesAndFollowsTheWornRenderers) {
    QuibRoleEntity* girl = Girl();
    QuibRoleBody* body = girl->Body();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetBone(QuibRoleBoneID::Root), girl->Dress()->GetBone("Bip_Root"));
    // Configured under "2", so this shows that ids are also read as numbers.
    ASSERT_NE(body->GetBone(QuibRoleBoneID::Head), nullptr);
    EXPECT_EQ(body->GetBone(QuibRoleBoneID::Head)->Name(), "Bip_Head");
    // "Body" is a known bone id, but its bone is missing, so the lookup gives null and not some
    // other bone.
    EXPECT_EQ(body->GetBone(QuibRoleBoneID::Body), nullptr);
    for (const char* line :
         {"[Girl<QuibRoleBody>]->InitBones: bone id [Tail] NOT exists!",
          "[Girl<QuibRoleBody>]->InitBones: bone name [Bip_Spine] NOT exists!",
          "[Girl<QuibRoleBody>]->InitRenderers: renderer id [Wing] NOT exists!",
          "[Girl<QuibRoleBody>]->InitRenderers: renderer name [body_smr] ALREADY "
          "exists!"})
        EXPECT_TRUE(console_.Contains(line)) << line;

    EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::Body), girl->Dress()->GetRenderer("body_smr"));
    EXPECT_NE(body->GetRenderer(QuibRoleRendererID::Body), nullptr);
    // "Leg" names the mesh already mapped to "Body". One mesh name serves one id, so the second id
    // stays empty.
    EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::Leg), nullptr);
    // No message is logged for this one: "arm_smr" is a valid entry that waits for an item to
    // bring the mesh.
    EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::Arm), nullptr);

    girl->Dress()->AddDressItem("sleeves", nullptr);
    // The body has already heard of the new renderer when AddDressItem returns.
    ASSERT_NE(body->GetRenderer(QuibRoleRendererID::Arm), nullptr);
    EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::Arm), girl->Dress()->GetRenderer("arm_smr"));
    girl->Dress()->RemoveDressItem("sleeves", nullptr);
    // Taking the item off clears its id again; a pointer left behind would lead to a destroyed
    // mesh.
    EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::Arm), nullptr);
    EXPECT_NE(body->GetRenderer(QuibRoleRendererID::Body), nullptr);
}

// Sleeves and gloves both carry "arm_smr": whichever comes off first, the other's stays mapped.
TEST_F(RoleEntityTest, ARendererNameAnotherWornItemCarriesStaysMapped) {
    // Both passes use the same cached character. Each ends with both items off, so the second
    // starts as the first did.
    for (const bool newerFirst : {false, true}) {
        QuibRoleEntity* girl = Girl();
        QuibRoleBody* body = girl->Body();
        QuibRoleDress* dress = girl->Dress();
        dress->AddDressItem("sleeves", nullptr);
        // Has to be read before the gloves go on, because the newer mesh then takes over the name.
        eng::SkinnedMeshRenderer* sleeves = body->GetRenderer(QuibRoleRendererID::Arm);
        dress->AddDressItem("gloves", nullptr);
        ASSERT_TRUE(dress->ItemIsDressed("sleeves"));
        eng::SkinnedMeshRenderer* gloves = body->GetRenderer(QuibRoleRendererID::Arm);
        ASSERT_NE(sleeves, nullptr);
        ASSERT_NE(gloves, nullptr);
        // The same model gives each item an instance of its own, so the pointers tell which one is
        // mapped.
        ASSERT_NE(gloves, sleeves);
        dress->RemoveDressItem(newerFirst ? "gloves" : "sleeves", nullptr);
        // With the gloves off first, the mapping has to go back to the older sleeves. With the
        // sleeves off first, the gloves have to stay, although a renderer of that name was just
        // reported as removed.
        EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::Arm), newerFirst ? sleeves : gloves)
            << newerFirst;
        // The dress's own lookup by name has to give the same answer as the body, or the two would
        // act on different meshes.
        EXPECT_EQ(dress->GetRenderer("arm_smr"), newerFirst ? sleeves : gloves) << newerFirst;
        dress->RemoveDressItem(newerFirst ? "sleeves" : "gloves", nullptr);
        EXPECT_EQ(body->GetRenderer(QuibRoleRendererID::Arm), nullptr) << newerFirst;
    }
}

TEST_F(RoleEntityTest, RemovingAUnitDestroysItsComponentAndForgetsIt) {
    QuibRoleEntity* girl = Girl();
    girl->RemoveUnit<QuibRoleBody>();
    // The entity forgets the unit at once, while the component itself is checked after the next
    // frame.
    EXPECT_EQ(girl->GetUnit<QuibRoleBody>(), nullptr);
    girl->RemoveUnit<QuibRoleBody>();  // nothing left to remove
    engine_->RunFrames(1);
    EXPECT_EQ(girl->Owner()->GetComponent<QuibRoleBody>(), nullptr);
    EXPECT_NE(girl->GetUnit<QuibRoleDress>(), nullptr);
    // The dress unit goes on reporting its renderers without the body listening.
    girl->Dress()->AddDressItem("sleeves", nullptr);
    // A listener left behind by the removed body would be called here with its component gone.
    EXPECT_TRUE(girl->Dress()->ItemIsDressed("sleeves"));
}

class RoleShadowTest : public RoleEntityTest {
protected:
    // The base constructor has already started the roles, so the character can be made here. The
    // root bone is taken from the body mapping, which is ready as soon as the role is.
    RoleShadowTest() {
        girl = Girl();
        shadow = girl->Shadow();
        root = girl->Body()->GetBone(QuibRoleBoneID::Root);
    }
    // The shadow is moved once per frame, so a change to the bone or to the settings shows after
    // one has run.
    eng::Vector3 Place() {
        engine_->RunFrames(1);
        return shadow->Owner()->GetTransform().LocalPosition();
    }
    // Reads without running a frame, so it shows whether a setting was applied at once.
    eng::Color Colour() const {
        return shadow->Owner()->GetComponent<eng::Renderer>()->GetMaterial()->GetColor("_Color");
    }

    QuibRoleEntity* girl = nullptr;
    QuibRoleShadow* shadow = nullptr;
    eng::SceneObject* root = nullptr;
};

TEST_F(RoleShadowTest, TheShadowFollowsTheRootBoneAtItsFreezeHeight) {
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->Owner()->Parent(), girl->Owner());
    EXPECT_EQ(shadow->FollowTarget(), root);
    // The height of 5 is ignored while freezing is on: x and z follow the bone, and y stays at the
    // default 0.01.
    root->GetTransform().SetLocalPosition({1, 5, 2});
    EXPECT_EQ(Place(), (eng::Vector3{1, 0.01f, 2}));
    shadow->EnableFollowFreezeY(0);
    EXPECT_EQ(Place(), (eng::Vector3{1, 0, 2}));
    EXPECT_EQ(shadow->FollowFreezeY(), 0);
    shadow->DisableFollowFreezeY();
    shadow->SetFollowOffset({0, 1, 0});
    // With freezing off the height counts again: 5 from the bone plus 1 from the offset gives 6.
    EXPECT_EQ(Place(), (eng::Vector3{1, 6, 2}));
    // Turning freezing off keeps the last height, so the value alone does not tell whether it is
    // in use.
    EXPECT_EQ(shadow->FollowFreezeY(), 0);

    // A destroyed target (gone at the end of the frame) gives way to the parent.
    eng::SceneObject::Destroy(root);
    engine_->RunFrames(1);
    // The parent stands at its own origin, so what remains is the offset of (0, 1, 0).
    EXPECT_EQ(Place(), (eng::Vector3{0, 1, 0}));
    EXPECT_EQ(shadow->FollowTarget(), girl->Owner());
}

TEST_F(RoleShadowTest, SizeStrengthAndQueueApplyOnActivationAndOnLaterChanges) {
    ASSERT_NE(shadow, nullptr);
    // The defaults are applied when the shadow becomes active, so a frame is run before they are
    // read.
    engine_->RunFrames(1);
    EXPECT_EQ(shadow->Owner()->GetTransform().LocalScale(), (eng::Vector3{11, 1, 11}));
    // Red, green and blue come from the material, and alpha is replaced by the default strength of
    // 0.3.
    EXPECT_EQ(Colour(), (eng::Color{0.2f, 0.4f, 0.6f, 0.3f}));
    EXPECT_EQ(shadow->Owner()->GetComponent<eng::Renderer>()->GetMaterial()->RenderQueue(), 3001);

    // Strength is limited to the range 0 to 1 when it becomes alpha: 1.5 gives 1, and -2 gives 0.
    shadow->SetShadowStrength(1.5f);
    EXPECT_EQ(Colour().a, 1);
    shadow->SetShadowStrength(-2);
    EXPECT_EQ(Colour().a, 0);
    // A change within the tolerance is not applied: the colour set here stays.
    shadow->Owner()->GetComponent<eng::Renderer>()->GetMaterial()->SetColor("_Color", {});
    // This is 0.00005 away from the last value. Had it been applied, alpha would have gone back to
    // 0, so the 1 of the colour set above shows that the material was left alone.
    shadow->SetShadowStrength(-2.00005f);
    EXPECT_EQ(Colour().a, 1);
    shadow->SetShadowSize({2, 1, 2});
    // Size and queue take effect within the call on an active shadow; no frame is run between
    // setting and reading.
    EXPECT_EQ(shadow->Owner()->GetTransform().LocalScale(), (eng::Vector3{2, 1, 2}));
    shadow->SetShadowRenderQueue(2500);
    EXPECT_EQ(shadow->Owner()->GetComponent<eng::Renderer>()->GetMaterial()->RenderQueue(), 2500);
}

}  // namespace
}  // namespace role::test
