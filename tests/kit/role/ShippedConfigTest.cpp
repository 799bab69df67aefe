/*
 * Runs the character configuration from the game's content folder through the real role code. The
 * first test wires an asset control and an item loader together by hand, with shared signals, and
 * asks for every configured item. The others start the role control over the same content, make
 * roles, change their clothes and look at the body's renderers, the dressed items and the log.
 * Item, category and role ids in the expectations are those of the content, so renaming one there
 * means changing it here.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "kit/role/QuibAssetControl.h"
#include "kit/role/QuibDressItemLoader.h"
#include "kit/role/QuibDressStateModel.h"
#include "kit/role/QuibRoleBody.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/role/RoleContextFixture.h"

namespace role::test {
namespace {

// The shipped character configuration reads, links and instantiates every item without an error.
TEST(ShippedConfig, EveryFileLinksAndEveryItemInstantiates) {
    eng::test::TestEngine engine(GLIMMER_CONTENT_DIR);
    eng::test::ConsoleCapture console;
    auto* control = eng::SceneObject::Create("Assets")->AddComponent<QuibAssetControl>();
    // No injection context runs in this test, so the signals are created and assigned by hand
    // before anything is loaded.
    control->dressLoadConfigHolderFinishSignal =
        std::make_shared<QuibAssetLoadConfigHolderFinishSignal>();
    control->dressRequestItemHolderSignal =
        std::make_shared<QuibAssetRequestDressItemHolderSignal>();
    control->dressRequestItemHolderFinishSignal =
        std::make_shared<QuibAssetRequestDressItemHolderFinishSignal>();
    // This listener makes the control answer item requests. Without it a request from the loader
    // below would reach nobody.
    control->dressRequestItemHolderSignal->AddListener(control,
                                                       &QuibAssetControl::OnRequestItemHolder);
    // Readiness is asserted straight after the call, with no frame run between, so the load has to
    // finish before the call returns.
    control->LoadConfigData("");
    ASSERT_TRUE(control->ConfigIsReady());
    const QuibAssetConfigHolder& config = *control->ConfigHolder();
    for (const char* roleId : {"quib", "clinic"}) {
        const QuibRoleHolder* role = config.GetRoleHolder(roleId);
        ASSERT_NE(role, nullptr) << roleId;
        // The id is compared as well, because a lookup that returned some other role would still
        // give a holder that is not null.
        EXPECT_EQ(role->id, roleId);
        EXPECT_NE(role->DressHolder(), nullptr) << roleId;
        EXPECT_NE(role->BodyHolder(), nullptr) << roleId;
        // The skeleton is an ordinary item, so the role's boneItemId has to be found among the
        // items of the categories.
        EXPECT_NE(config.GetItemHolder(role->boneItemId), nullptr) << roleId;
    }
    ASSERT_NE(config.GetRoleDressHolder("common")->GetSceneHolder("common"), nullptr);

    // The loader sits on an object of its own and receives the very signal objects the control
    // holds. Its requests reach the control's listener that way, and the answers come back through
    // the finish signal.
    auto* loader = eng::SceneObject::Create("Role")->AddComponent<QuibDressItemLoader>();
    loader->dressRequestItemHolderSignal = control->dressRequestItemHolderSignal;
    loader->dressRequestItemHolderFinishSignal = control->dressRequestItemHolderFinishSignal;
    loader->dressHolderControl = control;
    // Counted inside the callback and compared after the call, so a callback that never runs, and
    // would check nothing, still fails the test.
    std::size_t items = 0;
    loader->LoadItemDict(
        config.ItemHolderDic().Keys(),
        [&](const QuibDressItemLoader::ItemModelDic& models) {
            // Each item must come back with one model per model holder. An item without model
            // holders is expected with an empty list, not left out.
            for (const auto& [item, list] : models) {
                EXPECT_EQ(list.size(), item->modelHolders.size()) << item->id;
                ++items;
            }
        },
        "");
    // Compared directly after LoadItemDict, so the callback has to run before that call returns.
    // An item delivered twice would fail here just like a missing one.
    EXPECT_EQ(items, config.ItemHolderDic().Count());
    // Only errors fail this test; warnings pass, unlike in the gymnast test below.
    for (const auto& entry : console.Entries())
        EXPECT_NE(entry.kind, eng::LogKind::Error) << entry.text;
}

// The role control over the shipped content, as the game starts it.
class ShippedRoleTest : public RoleContextFixture {
protected:
    // The base fixture has already started an engine over its own content. It is shut down
    // explicitly because the assignment builds the new engine before it destroys the old one, and
    // the two would otherwise run at the same time.
    ShippedRoleTest() {
        engine_->Shutdown();
        engine_ = std::make_unique<eng::test::TestEngine>(GLIMMER_CONTENT_DIR);
        // Drops what was logged up to here, so that the log check of a test covers the shipped
        // roles and not the engine that was replaced.
        console_.Clear();
        StartRoles("");
    }
    // The skin colour of a look reaches every bare part: each skin part has its renderer.
    static void ExpectSkin(const QuibRoleEntity& character, const char* when) {
        // EXPECT lets the loop go on, so one call reports every missing part, and the text in when
        // tells apart several calls within one test.
        for (QuibRoleRendererID id :
             {QuibRoleRendererID::Arm, QuibRoleRendererID::Body, QuibRoleRendererID::Hand,
              QuibRoleRendererID::Head, QuibRoleRendererID::Leg})
            EXPECT_NE(character.Body()->GetRenderer(id), nullptr)
                << kit::EnumMemberName(id) << " " << when;
    }
};

// Goes from the bare body through dressing and undressing to the log. The log is read last so that
// it also covers what the clothes report.
TEST_F(ShippedRoleTest, TheGymnastIsMadeAndDressedWithoutAnErrorOrWarning) {
    QuibRoleEntity* gymnast = control->GetOrCreateMainRole("quib", "Player", false);
    ASSERT_NE(gymnast, nullptr);
    QuibRoleBody* body = gymnast->Body();
    ASSERT_NE(body, nullptr);
    for (QuibRoleBoneID bone : {QuibRoleBoneID::Root, QuibRoleBoneID::Head, QuibRoleBoneID::Body})
        EXPECT_NE(body->GetBone(bone), nullptr) << kit::EnumMemberName(bone);
    // Walks the table of enum names instead of a written list, so a renderer id added to that
    // table is checked here without a change to the test. None stands for no part and is skipped.
    for (const auto& [name, id] : kit::QuibEnumNames<QuibRoleRendererID>::kNames) {
        if (id == QuibRoleRendererID::None) continue;
        EXPECT_NE(body->GetRenderer(id), nullptr) << name;
    }
    EXPECT_NE(gymnast->Owner()->GetComponentInChildren<eng::Animator>(), nullptr);
    eng::SkinnedMeshRenderer* head = body->GetRenderer(QuibRoleRendererID::Head);
    ASSERT_NE(head->sharedMesh, nullptr);
    // An exact count: a head model exported with more or fewer blend shapes fails here.
    EXPECT_EQ(head->sharedMesh->BlendShapeCount(), 9);
    EXPECT_EQ(head->sharedMesh->Uv().size(), head->sharedMesh->Uv2().size());
    // Equal sizes alone would also hold for two empty arrays, so the second set of coordinates
    // must be shown to have entries.
    EXPECT_FALSE(head->sharedMesh->Uv2().empty());
    // The cast gives null both for a missing texture and for one of another kind, and the
    // assertion below catches either.
    const auto face =
        std::dynamic_pointer_cast<eng::Texture2D>(head->GetMaterial()->GetTexture("_MainTex"));
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->IsReadable());

    QuibRoleDress* dress = gymnast->Dress();
    // All four items go on in one call and are checked with no frame between, so they must be
    // dressed by the time it returns.
    dress->AddDressItem(
        QuibRoleDress::ItemIds{"hair_001", "leotards_002_001", "accessories_001", "tights_002"},
        nullptr);
    for (const char* id : {"hair_001", "leotards_002_001", "accessories_001", "tights_002"})
        EXPECT_TRUE(dress->ItemIsDressed(id)) << id;
    // Removal goes by category, not by item id: "accessories" takes off accessories_001 without
    // naming it.
    dress->RemoveDressItemByCategory("accessories");
    dress->RemoveDressItemByCategory("tights");
    EXPECT_FALSE(dress->ItemIsDressed("accessories_001"));
    EXPECT_FALSE(dress->ItemIsDressed("tights_002"));
    // The hair shows that removing two categories left the others alone.
    EXPECT_TRUE(dress->ItemIsDressed("hair_001"));
    // The harness runs without an application; its warning about that is not the character's.
    for (const auto& entry : console_.Entries()) {
        if (entry.text.find("early access to application singleton") != std::string::npos) continue;
        EXPECT_NE(entry.kind, eng::LogKind::Error) << entry.text;
        EXPECT_NE(entry.kind, eng::LogKind::Warning) << entry.text;
    }
}

// The skin is four basic items of a main category: what a leotard or tights leave bare keeps its
// skin, and the skin a leotard takes off comes back with it.
TEST_F(ShippedRoleTest, ClothesLeaveTheSkinTheyDoNotCoverAndItsColourHasARendererEverywhere) {
    QuibRoleEntity* gymnast = control->GetOrCreateMainRole("quib", "Player", false);
    ASSERT_NE(gymnast, nullptr);
    QuibRoleDress* dress = gymnast->Dress();
    // Taken before any clothes go on, so a failure after dressing can be told from a part that was
    // missing from the start.
    ExpectSkin(*gymnast, "bare");
    dress->AddDressItem(QuibRoleDress::ItemIds{"leotards_002_001", "tights_002"}, nullptr);
    // The leotard replaces the basic item "body", yet ExpectSkin below still wants a Body
    // renderer, which then has to come with the leotard.
    EXPECT_FALSE(dress->ItemIsDressed("body")) << "the leotard brings the skin it shows";
    // The tights do not take "legs" off, so both are dressed at once.
    for (const char* id : {"head", "hands", "legs", "leotards_002_001", "tights_002"})
        EXPECT_TRUE(dress->ItemIsDressed(id)) << id;
    ExpectSkin(*gymnast, "in a leotard and tights");
    // The tights stay on. Only the leotard goes, and "body" must return without being asked for.
    dress->RemoveDressItemByCategory("leotards");
    EXPECT_TRUE(dress->ItemIsDressed("body"));
    ExpectSkin(*gymnast, "after the leotard");
}

// The clinic's patient is dressed in a leotard of her own over the skin, never bare.
TEST_F(ShippedRoleTest, TheClinicPatientWearsALeotardOverHerSkin) {
    // Nothing is added to this dress by the test, so the leotard found below must come from the
    // role's own configuration.
    QuibRoleEntity* patient = control->CreateTempRole("clinic", "clinic", control->Owner(), false);
    ASSERT_NE(patient, nullptr);
    QuibRoleDress* dress = patient->Dress();
    ASSERT_TRUE(dress->IsReady());
    // Compares the whole list, so a second leotard would fail as well as a missing one.
    EXPECT_EQ(dress->GetDressIdsByCategory("leotards"), QuibRoleDress::ItemIds{"leotards_clinic"});
    EXPECT_FALSE(dress->ItemIsDressed("body"));
    const QuibDressItemModelSet* leotard = dress->GetDressItem("leotards_clinic");
    ASSERT_NE(leotard, nullptr);
    // The list is returned by pointer, so null is ruled out before it is read. An empty list would
    // mean a leotard that counts as dressed but has nothing to draw.
    ASSERT_NE(leotard->ItemRenderers(), nullptr);
    EXPECT_FALSE(leotard->ItemRenderers()->empty());
    ExpectSkin(*patient, "on the patient");
}

TEST_F(ShippedRoleTest, ARecordedDressWithoutAHeadStillWearsOne) {
    // The record is written before the role is made, under the key built from the same two names,
    // "quib" and "Player", that are passed when creating it. It names only hair and a leotard, so
    // head, hands and legs have to be filled in.
    context->Injection().GetInstance<QuibDressStateModel>()->UpdateRoleDressItems(
        QuibRoleControl::GetRoleKey("quib", "Player"), {"hair_001", "leotards_002_001"});
    // The last argument is true here, where the tests above pass false and dress the role
    // themselves.
    QuibRoleEntity* gymnast = control->GetOrCreateMainRole("quib", "Player", true);
    ASSERT_NE(gymnast, nullptr);
    for (const char* id : {"head", "hands", "legs", "hair_001", "leotards_002_001"})
        EXPECT_TRUE(gymnast->Dress()->ItemIsDressed(id)) << id;
    EXPECT_NE(gymnast->Body()->GetRenderer(QuibRoleRendererID::Head), nullptr);
}

}  // namespace
}  // namespace role::test
