/*
 * Dresses characters from a small configuration written at run time and checks what they wear,
 * which renderer events are raised and what is recorded. The fixture has an asset control load
 * that configuration and joins it to each character's item loader through one shared pair of
 * request and finish signals. Requests are answered within the same call, so a test can assert
 * right after putting an item on; frames are run where it matters that destroyed objects are gone.
 * The characters of a test share one state model, one record key and one event list, so an earlier
 * character's record can decide what a later one puts on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/db/GameDbFixture.h"
#include "data/models/RegisterModels.h"
#include "data/models/SyncSignals.h"
#include "engine/SceneObject.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "kit/role/QuibAssetControl.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/role/RoleFixture.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "platform/ioc/Context.h"

namespace role::test {
namespace {

using Ids = std::vector<std::string>;

// An item model: a bone hierarchy of its own ("hips" > "spine", plus "tail" when asked) and one
// skinned mesh per name bound to the given bones, rooted at the first; a leftover object too.
std::string ItemModel(const Ids& meshes, const Ids& bones) {
    // The bones passed in decide what the meshes are bound to, not the hierarchy, which holds
    // hips, spine and tail in each model. For {"hips", "spine"} the list becomes {"ref":
    // "hips"},{"ref": "spine"}. At least one bone is needed, because front() is read below for the
    // root bone.
    std::string refs;
    for (const std::string& bone : bones)
        refs += std::string(refs.empty() ? "" : ",") + R"({"ref": ")" + bone + R"("})";
    // The ids "hips", "spine" and "tail" are what the refs point to. The text starts with two
    // finished children, so each mesh can be appended with a leading comma.
    std::string children = R"({"name": "Armature", "children": [{"id": "hips", "name": "hips",
        "children": [{"id": "spine", "name": "spine"}, {"id": "tail", "name": "tail"}]}]},
        {"name": "Leftover"})";
    for (const std::string& mesh : meshes)
        children += R"(, {"name": ")" + mesh +
                    R"(", "components": [{"type": "eng::SkinnedMeshRenderer",
            "fields": {"bones": [)" +
                    refs + R"(], "rootBone": {"ref": ")" + bones.front() + R"("}}}]})";
    return R"({"name": "Model", "children": [)" + children + "]}";
}

// A role "unit" on a skeleton Skeleton > hips > (spine, off inactive) with the basic item "body";
// main tops shirt (256), sleeves (512, two meshes) and leotard (768, bound to a "tail" the
// skeleton lacks); the non-main hair: hair_a (8) whose model has no mesh, hair_l the sleeves'
// model keeping only "sleeve_l"; a role on a skeleton with a
// duplicate bone and a role whose skeleton item has no model.
class RoleDressTest : public RoleFixture {
protected:
    // Member initialisers have run by now, so the signals, the database and the state model exist.
    // The content has to be written before OnLoadConfig reads it further down.
    RoleDressTest() {
        content_.Write("Resources/asset_config/unit_root.json", R"({
            "categoryConfigHolders": [{"assetPath": "unit/base.json"}, {"assetPath": "unit/top.json"},
                                      {"assetPath": "unit/hair.json"}],
            "roleDressConfigHolders": [{"assetPath": "unit/dress.json"}],
            "roleConfigHolders": [{"assetPath": "unit/roles.json"}]})");
        // "nobone" is a valid item without a model, and "body" takes the same cover layer as the
        // shirt although it belongs to another category.
        content_.Write("Resources/unit/base.json",
                       R"({"id": "base", "isMain": true, "itemHolders": [
            {"id": "skeleton", "modelHolders": [{"assetPath": "unit/skeleton"}]},
            {"id": "twin", "modelHolders": [{"assetPath": "unit/twin"}]},
            {"id": "nobone"},
            {"id": "body", "coverLayerId": "Top_Skin_Body", "modelHolders": [{"assetPath": "unit/body"}]}]})");
        // 768 is 256 + 512, so the leotard shares a bit with body and shirt (256) and with the
        // sleeves (512). Body and sleeves share none and can be worn together.
        content_.Write("Resources/unit/top.json", R"({"id": "top", "isMain": true, "itemHolders": [
            {"id": "shirt", "coverLayerId": "Top_Skin_Body", "modelHolders": [{"assetPath": "unit/shirt"}]},
            {"id": "sleeves", "coverLayerId": "Top_Skin_Arm", "modelHolders": [{"assetPath": "unit/sleeves"}]},
            {"id": "leotard", "coverLayerId": "Top_Leotards", "modelHolders": [{"assetPath": "unit/leotard"}]}]})");
        // The cover layer stands on the category here, not on the items, which take it over from
        // there. Without "isMain" the category counts as non-main.
        content_.Write("Resources/unit/hair.json", R"({"id": "hair", "coverLayerId": "Head_Hair",
            "itemHolders": [{"id": "hair_a", "modelHolders": [{"assetPath": "unit/hair"}]},
                {"id": "hair_l", "modelHolders": [{"assetPath": "unit/sleeves",
                 "targetSmrs": ["sleeve_l"], "materialHolders": [{"assetPath": "unit/skin"}]}]}]})");
        content_.Write("Resources/unit/skin.mat.json", "{}");
        // The role file names no dress configuration, so the unit gets this one, with the id
        // "common".
        content_.Write(
            "Resources/unit/dress.json",
            R"({"id": "common", "sceneHolders": [{"id": "dressup", "itemHolders": [{"id": "shirt"}]}]})");
        content_.Write("Resources/unit/roles.json", R"({"id": "unit", "boneItemId": "skeleton",
            "basicItemIds": ["body"]})");
        // Layer 5 is there to be found again on the worn meshes, which take the skeleton's layer.
        content_.Write("Resources/unit/skeleton.tmpl.json",
                       R"({"name": "Skeleton", "layer": 5, "children": [
            {"name": "hips", "children": [{"name": "spine"}, {"name": "off", "active": false}]}]})");
        content_.Write("Resources/unit/twin.tmpl.json",
                       R"({"name": "Twin", "children": [{"name": "spine"}, {"name": "spine"}]})");
        // The first bone listed is also the root bone, so body hangs on "hips" and the shirt on
        // "spine".
        content_.Write("Resources/unit/body.tmpl.json", ItemModel({"body_smr"}, {"hips", "spine"}));
        content_.Write("Resources/unit/shirt.tmpl.json", ItemModel({"shirt_smr"}, {"spine"}));
        content_.Write("Resources/unit/sleeves.tmpl.json",
                       ItemModel({"sleeve_l", "sleeve_r"}, {"spine"}));
        // With "tail" first, both a bone entry and the root bone name something the skeleton does
        // not have.
        content_.Write("Resources/unit/leotard.tmpl.json",
                       ItemModel({"leotard_smr"}, {"tail", "spine"}));
        content_.Write("Resources/unit/hair.tmpl.json",
                       R"({"name": "Hair", "children": [{"name": "Strand"}]})");

        // The signals are set and the listener is added before the configuration is loaded. The
        // load-finished signal is not kept in a member, as no test here listens to it.
        control = eng::SceneObject::Create("Assets")->AddComponent<QuibAssetControl>();
        control->dressLoadConfigHolderFinishSignal =
            std::make_shared<QuibAssetLoadConfigHolderFinishSignal>();
        control->dressRequestItemHolderSignal = request;
        control->dressRequestItemHolderFinishSignal = requestFinished;
        request->AddListener(control, &QuibAssetControl::OnRequestItemHolder);
        control->OnLoadConfig("asset_config/unit_root");

        // The models are registered before the context is built on the registry, and both bindings
        // are made before the state model is injected. The database is bound as a plain pointer;
        // the fixture goes on owning it.
        data::RegisterModels(registry);
        registry.Type<QuibDressStateModel>();
        context.emplace(registry);
        context->Injection().Bind<data::IGameDB>().ToValue(db.get()).CrossContext();
        context->Injection().Bind<data::SyncStatesSignal>().ToSingleton().CrossContext();
        context->Injection().Inject(*states);
    }
    // Members are destroyed in reverse order of declaration, which would let go of the state model
    // before the context. Resetting here ends the context while the state model, the registry and
    // the database are still there.
    ~RoleDressTest() override { context.reset(); }

    // A character of the role, its loader wired as the game context would, and its dress unit.
    QuibRoleDress* MakeRole(QuibRoleHolder* roleHolder, bool record = true) {
        // Each character has the same name and record key, so a second one made with recording on
        // starts from what the first one left in the state model. The holder, key and record flag
        // have to be set before Init, which already loads and dresses.
        eng::SceneObject* object = eng::SceneObject::Create("Girl");
        auto* entity = object->AddComponent<QuibRoleEntity>();
        entity->SetRoleHolder(roleHolder);
        entity->SetDressRecrodKey("unit|Girl");
        entity->SetIsDressRecordActive(record);
        auto* loader = object->AddComponent<QuibDressItemLoader>();
        loader->dressRequestItemHolderSignal = request;
        loader->dressRequestItemHolderFinishSignal = requestFinished;
        loader->dressHolderControl = control;
        auto* dress = object->AddComponent<QuibRoleDress>();
        dress->dressStateModel = states;
        // Added before Init so that the basic items are reported too: the first event of a
        // recorded unit is "+body_smr". A renderer still exists when its removal is reported, so
        // its owner's name can be read.
        dress->AddRendererChangedHandler([this](eng::SkinnedMeshRenderer* renderer, bool added) {
            events.push_back((added ? "+" : "-") + renderer->Owner()->Name());
        });
        dress->Init(entity);
        return dress;
    }
    QuibRoleDress* MakeUnit() { return MakeRole(control->ConfigHolder()->GetRoleHolder("unit")); }
    // Looks the list up anew on each call, so a test sees the state after its latest change.
    const Ids* Recorded() const { return states->GetRoleDressItems("unit|Girl"); }
    static Ids IdsOf(const QuibRoleDress::ModelSets& modelSets) {
        Ids ids;
        for (const auto* modelSet : modelSets) ids.push_back(modelSet->ItemHolder()->id);
        return ids;
    }
    // An empty reference becomes "-" and keeps its position, so a missing first bone reads as
    // {"-", "spine"}.
    static Ids Names(const std::vector<eng::Ref<eng::SceneObject>>& objects) {
        Ids names;
        for (const auto& o : objects) names.push_back(o ? o->Name() : "-");
        return names;
    }

    // Shared by the control and the loaders of all characters made here; a loader with a signal of
    // its own would not reach the control.
    std::shared_ptr<QuibAssetRequestDressItemHolderSignal> request =
        std::make_shared<QuibAssetRequestDressItemHolderSignal>();
    std::shared_ptr<QuibAssetRequestDressItemHolderFinishSignal> requestFinished =
        std::make_shared<QuibAssetRequestDressItemHolderFinishSignal>();
    QuibAssetControl* control = nullptr;
    // Has to stay above db, whose initialiser starts the database from it.
    dbtest::DbFixture files;
    std::unique_ptr<data::GameDB> db = files.Start();
    meta::Registry registry;
    std::optional<ioc::Context> context;
    std::shared_ptr<QuibDressStateModel> states = std::make_shared<QuibDressStateModel>();
    // Grows over the whole test and over each character it makes; a test that wants just its own
    // events clears it first.
    Ids events;
};

TEST_F(RoleDressTest, InitLoadsTheSkeletonAndPutsTheBasicItemsOnBoundToIt) {
    QuibRoleDress* dress = MakeUnit();
    ASSERT_TRUE(dress->IsReady());
    EXPECT_FALSE(dress->DressIsLoading());
    // The root is found under the item id and a number, "skeleton_0", not under its template name
    // "Skeleton". The twin skeleton gives "twin_0" in the same way.
    eng::SceneObject* root = dress->GetBone("skeleton_0");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Parent(), dress->Owner());
    EXPECT_NE(dress->GetBone("spine"), nullptr);
    EXPECT_EQ(dress->GetBone("off"), nullptr);  // inactive bones are not mapped
    EXPECT_EQ(dress->GetAllDressIds(), Ids{"body"});
    EXPECT_EQ(events, Ids{"+body_smr"});

    eng::SkinnedMeshRenderer* body = dress->GetRenderer("body_smr");
    ASSERT_NE(body, nullptr);
    // The mesh has left its model and hangs directly under the skeleton root, whose layer it takes
    // over.
    EXPECT_EQ(body->Owner()->Parent(), root);
    EXPECT_EQ(body->Owner()->Layer(), 5);
    EXPECT_EQ(Names(body->bones), (Ids{"hips", "spine"}));
    // The model has a "spine" of its own, so equal names prove little. Comparing the objects shows
    // that the mesh is bound to the skeleton's bone.
    EXPECT_EQ(body->bones[1].Get(), dress->GetBone("spine"));
    EXPECT_EQ(body->rootBone.Get(), dress->GetBone("hips"));
    EXPECT_TRUE(body->updateWhenOffscreen);
    ASSERT_NE(Recorded(), nullptr);
    // Putting on the basic items is recorded like a later change.
    EXPECT_EQ(*Recorded(), Ids{"body"});

    // The model shells and their bones are gone; only the skeleton and the worn mesh remain.
    engine_->RunFrames(1);
    EXPECT_EQ(dress->Owner()->GetTransform().ChildCount(), 1u);
    EXPECT_EQ(root->GetTransform().ChildCount(), 2u);  // hips and body_smr
}

TEST_F(RoleDressTest, ARecordedDressIsPutOnInPlaceOfTheBasicItemsUnlessItIsEmpty) {
    states->UpdateRoleDressItems("unit|Girl", {"leotard", "hair_a"});
    // The ids do not come back in the order they were recorded. "body" is absent, since a record
    // replaces the basic items and is not added to them.
    EXPECT_EQ(MakeUnit()->GetAllDressIds(), (Ids{"hair_a", "leotard"}));
    // hair_a has a model without a skinned mesh. That is logged, yet the item still counts as
    // worn.
    EXPECT_TRUE(
        console_.Contains("[Girl<QuibRoleDress>]->RebindModelBone: missing smrs for model"));
    // An empty list is treated like no record, so the character is not left undressed.
    states->UpdateRoleDressItems("unit|Girl", {});
    EXPECT_EQ(MakeUnit()->GetAllDressIds(), Ids{"body"});
    states->UpdateRoleDressItems("unit|Girl", {"shirt"});
    // With recording off the stored "shirt" is neither read nor overwritten: the character wears
    // body, and the record still says shirt at the end.
    QuibRoleDress* unrecorded = MakeRole(control->ConfigHolder()->GetRoleHolder("unit"), false);
    EXPECT_EQ(unrecorded->GetAllDressIds(), Ids{"body"});
    EXPECT_EQ(unrecorded->GetRecordDressItems(), nullptr);
    EXPECT_EQ(*Recorded(), Ids{"shirt"});
}

TEST_F(RoleDressTest, ClashingItemsComeOffBeforeTheNewOnesGoOnAndComeBackAfter) {
    QuibRoleDress* dress = MakeUnit();
    // Sleeves (512) and body (256) have no bit in common, so body stays on.
    dress->AddDressItem("sleeves", nullptr);
    Ids result;
    dress->AddDressItem(Ids{"leotard"}, [&](const auto& sets) { result = IdsOf(sets); });
    EXPECT_EQ(result, Ids{"leotard"});
    // The leotard (768) meets body at 256 and sleeves at 512. Both have left before the first new
    // renderer is announced, so a listener does not see clashing meshes side by side.
    EXPECT_EQ(events, (Ids{"+body_smr", "+sleeve_l", "+sleeve_r", "-body_smr", "-sleeve_l",
                           "-sleeve_r", "+leotard_smr"}));
    // A bone the skeleton lacks leaves its place empty; the root falls back to the skeleton's.
    eng::SkinnedMeshRenderer* leotard = dress->GetRenderer("leotard_smr");
    ASSERT_NE(leotard, nullptr);
    // The array keeps its length, so "spine" stays at index 1, where the model had it.
    EXPECT_EQ(Names(leotard->bones), (Ids{"-", "spine"}));
    EXPECT_EQ(leotard->rootBone.Get(), dress->GetBone("skeleton_0"));
    EXPECT_TRUE(
        console_.Contains("[Girl<QuibRoleDress>]->RebindSmrBone: missing bone [tail] for "
                          "leotard_smr"));
    EXPECT_EQ(dress->GetRenderer("body_smr"), nullptr);
    // Items pushed off by a clash leave the record as well; they are remembered elsewhere for the
    // refill.
    EXPECT_EQ(*Recorded(), Ids{"leotard"});

    bool ended = false;
    // Taking off the leotard frees both 256 and 512, so body and sleeves each get their layer
    // back. The callback has run by the time the call returns.
    dress->RemoveDressItem("leotard", [&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(dress->GetAllDressIds(), (Ids{"body", "sleeves"}));
    // The record is brought up to date after the refill, so it names the items that came back and
    // not an empty dress.
    EXPECT_EQ(*Recorded(), (Ids{"body", "sleeves"}));
    EXPECT_NE(dress->GetRenderer("body_smr"), nullptr);
}

TEST_F(RoleDressTest, WornIdsAreAnsweredAtOnceAndATakenOffItemReturnsAsARefill) {
    QuibRoleDress* dress = MakeUnit();
    dress->AddDressItem("sleeves", nullptr);
    const std::size_t before = events.size();
    QuibDressItemModelSet* got = nullptr;
    // Body is already worn, so the callback gets the existing set and no renderer is removed or
    // added.
    dress->AddDressItem("body", [&](QuibDressItemModelSet* set) { got = set; });
    EXPECT_EQ(got, dress->GetDressItem("body"));
    EXPECT_EQ(events.size(), before);

    // Nothing refills the arms; the next unrelated put-on brings the sleeves back with it.
    dress->RemoveDressItem("sleeves", nullptr);
    EXPECT_EQ(dress->GetAllDressIds(), Ids{"body"});
    Ids result;
    dress->AddDressItem(Ids{"body", "hair_a"}, [&](const auto& sets) { result = IdsOf(sets); });
    // The answer holds more than was asked for: body was worn already, hair_a is new, and sleeves
    // came along as a refill. A caller cannot match the result to its request by position or
    // count.
    EXPECT_EQ(result, (Ids{"body", "hair_a", "sleeves"}));

    // Taking off what is not worn changes and records nothing, but still ends.
    states->UpdateRoleDressItems("unit|Girl", {"marker"});
    bool ended = false;
    // "shirt" is a configured item that is not worn, while "nothing" is not an item id at all;
    // both are passed over.
    dress->RemoveDressItem(Ids{"shirt", "nothing"}, [&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(*Recorded(), Ids{"marker"});
}

// A hidden character (the title keeps her out of sight while a look is picked) is dressed as a
// shown one: the filtered-out renderers go and the kept one gets the item's material.
TEST_F(RoleDressTest, RenderersTheLoaderFilteredOutAreNeverWornShownOrHidden) {
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        // Recording is off, so the second character does not start with the first one's hair.
        QuibRoleDress* dress = MakeRole(control->ConfigHolder()->GetRoleHolder("unit"), false);
        dress->Owner()->SetActive(!hidden);
        // Drops the "+body_smr" that came from Init.
        events.clear();
        dress->AddDressItem("hair_l", nullptr);
        const QuibDressItemModelSet* worn = dress->GetDressItem("hair_l");
        ASSERT_NE(worn, nullptr);
        // The model carries sleeve_l and sleeve_r, but "targetSmrs" names the left one. The right
        // one is not even announced.
        EXPECT_EQ(events, Ids{"+sleeve_l"});
        // Lets the end of a frame pass, so that whatever was marked for destruction is gone before
        // the renderers are counted.
        engine_->RunFrames(1);
        ASSERT_NE(worn->ItemRenderers(), nullptr);
        ASSERT_EQ(worn->ItemRenderers()->size(), 1u);
        const eng::SkinnedMeshRenderer* kept = (*worn->ItemRenderers())[0].Get();
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->Owner()->Name(), "sleeve_l");
        // The model template sets no material, so the one found here comes from the item's
        // "materialHolders".
        EXPECT_EQ(kept->sharedMaterials.size(), 1u);
        EXPECT_EQ(dress->GetRenderer("sleeve_r"), nullptr);
    }
}

TEST_F(RoleDressTest, CategoriesCoverLayersAndShowingAndHiding) {
    QuibRoleDress* dress = MakeUnit();
    dress->AddDressItem(Ids{"hair_a", "sleeves"}, nullptr);
    // The layer is matched by shared bits, not by equality: 768 finds body (256) and sleeves
    // (512), though neither is a leotard.
    EXPECT_EQ(dress->GetDressItemIdsByCoverLayer(QuibDressCoverLayer::Top_Leotards),
              (Ids{"body", "sleeves"}));
    // hair_a has no cover layer in its own entry and is found through that of its category.
    EXPECT_EQ(IdsOf(dress->GetDressItemsByCoverLayer(QuibDressCoverLayer::Head_Hair)),
              Ids{"hair_a"});
    EXPECT_EQ(dress->GetAllNonMainItemIds(), Ids{"hair_a"});
    // 512 meets the sleeves but not body, whose renderer stays active.
    dress->SetDressItemsActiveByCoverLayer(QuibDressCoverLayer::Top_Skin_Arm, false);
    EXPECT_FALSE(dress->GetRenderer("sleeve_l")->Owner()->ActiveSelf());
    EXPECT_TRUE(dress->GetRenderer("body_smr")->Owner()->ActiveSelf());
    // Showing by item id covers each renderer of the item, so sleeve_r is back as well.
    dress->SetDressItemsActive("sleeves", true);
    EXPECT_TRUE(dress->GetRenderer("sleeve_r")->Owner()->ActiveSelf());
    dress->SetDressItemsActiveByCategory("base", false);
    EXPECT_FALSE(dress->GetRenderer("body_smr")->Owner()->ActiveSelf());
    EXPECT_NE(dress->GetDressSceneHolder("dressup"), nullptr);
    EXPECT_EQ(dress->GetDressSceneHolder("contest"), nullptr);

    // Of the worn items just the sleeves are in "top"; body is in "base" and stays, although
    // hidden.
    dress->RemoveDressItemByCategory("top");
    EXPECT_EQ(dress->GetAllDressIds(), (Ids{"body", "hair_a"}));
}

TEST_F(RoleDressTest, AResetPutsFreshInstancesOfTheWornItemsOn) {
    QuibRoleDress* dress = MakeUnit();
    // Kept for comparing addresses and not used otherwise, because the reset takes this renderer
    // off.
    eng::SkinnedMeshRenderer* old = dress->GetRenderer("body_smr");
    QuibDressItemHolder* item = nullptr;
    dress->ResetDressItem("body", [&](QuibDressItemHolder* reset) { item = reset; });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->id, "body");
    EXPECT_NE(dress->GetRenderer("body_smr"), old);
    // The old instance is reported as removed before its replacement is reported as added.
    EXPECT_EQ(events, (Ids{"+body_smr", "-body_smr", "+body_smr"}));
    EXPECT_EQ(dress->GetAllDressIds(), Ids{"body"});
    // The shirt is not worn, so there is nothing to reset. The callback still runs, with null,
    // which is what clears the item left from the reset above.
    dress->ResetDressItem("shirt", [&](QuibDressItemHolder* reset) { item = reset; });
    EXPECT_EQ(item, nullptr);
    EXPECT_FALSE(dress->DressIsLoading());
}

TEST_F(RoleDressTest, DressObjectsAreBoundUnderTheRoleOncePerId) {
    QuibRoleDress* dress = MakeUnit();
    eng::SceneObject* nails = eng::SceneObject::Create("Nails");
    // A position other than zero, to show that binding resets it.
    nails->GetTransform().SetLocalPosition({1, 2, 3});
    EXPECT_TRUE(dress->AddDressObject("nails", nails));
    EXPECT_EQ(nails->Parent(), dress->Owner());
    EXPECT_EQ(nails->GetTransform().LocalPosition(), eng::Vector3{});
    eng::SceneObject* other = eng::SceneObject::Create("Other");
    // The id is taken, so the call is refused and the second object is left without a parent.
    EXPECT_FALSE(dress->AddDressObject("nails", other));
    EXPECT_EQ(other->Parent(), nullptr);
    // The path is valid, but the id "nails" is in use, so the overload with a path refuses it too.
    EXPECT_FALSE(dress->AddDressObject("nails", "unit/shirt"));

    EXPECT_TRUE(dress->AddDressObject("shirt", "unit/shirt"));
    eng::SceneObject* shirt = dress->GetDressObject("shirt");
    ASSERT_NE(shirt, nullptr);
    auto* mesh = shirt->GetComponentInChildren<eng::SkinnedMeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    // Unlike a worn mesh, this one stays under its own object and does not move to the skeleton
    // root. Its bones are still those of the skeleton.
    EXPECT_EQ(mesh->Owner()->Parent(), shirt);
    EXPECT_EQ(mesh->bones[0].Get(), dress->GetBone("spine"));
    EXPECT_EQ(dress->GetRenderer("shirt_smr"), nullptr);  // not a worn item
    EXPECT_FALSE(dress->AddDressObject("ghost", "unit/nowhere"));

    // A raw pointer cannot tell that its object is gone; this reference turns empty.
    const eng::Ref<eng::SceneObject> shirtRef(shirt);
    // The flag decides whether the object is destroyed with its entry. The shirt goes at the end
    // of the frame, while the nails lose their id but stay under the character.
    EXPECT_TRUE(dress->RemoveDressObject("shirt", true));
    EXPECT_FALSE(dress->RemoveDressObject("shirt", true));
    EXPECT_TRUE(dress->RemoveDressObject("nails", false));
    engine_->RunFrames(1);
    EXPECT_FALSE(shirtRef);
    EXPECT_EQ(nails->Parent(), dress->Owner());
}

TEST_F(RoleDressTest, BrokenRolesAreLoggedAndNeverDress) {
    // Filled in by hand and not by the asset control, so it is linked to no dress configuration.
    QuibRoleHolder unlinked;
    QuibRoleDress* lost = MakeRole(&unlinked);
    EXPECT_TRUE(console_.Contains("[Girl<QuibRoleDress>]->Init: dress holder NOT exists!"));
    EXPECT_FALSE(lost->IsReady());
    bool ended = false;
    // A unit that is not ready drops the request without running the callback, so a caller must
    // not wait for it.
    lost->AddDressItem("shirt", [&](QuibDressItemModelSet*) { ended = true; });
    EXPECT_FALSE(ended);

    QuibRoleHolder* unit = control->ConfigHolder()->GetRoleHolder("unit");
    // Changes the loaded holder itself, so the characters made from here on see it. Each test
    // builds its own fixture, so the change does not reach other tests.
    unit->boneItemId = "nobone";
    EXPECT_FALSE(MakeRole(unit)->IsReady());
    EXPECT_TRUE(
        console_.Contains("[Girl<QuibRoleDress>]->Init: bone item [nobone] gave NO model!"));

    unit->boneItemId = "twin";
    QuibRoleDress* twin = MakeRole(unit);
    EXPECT_TRUE(
        console_.Contains("[Girl<QuibRoleDress>]->InitBoneDic: duplicate bone [spine] in twin_0"));
    // The first "spine" met keeps the name. The second is logged and left out, and the unit gets
    // ready all the same.
    EXPECT_EQ(twin->GetBone("spine"), twin->GetBone("twin_0")->GetTransform().GetChild(0)->Owner());
    EXPECT_TRUE(twin->IsReady());
}

}  // namespace
}  // namespace role::test
