/*
 * Checks the tree of holders that is built from JSON configuration files. Loading a holder reads
 * its file and maps it; linking then connects children to their parents, parses the cover layers
 * and fills the root's maps from id to holder. Lookups, random choices and the text dump work on
 * those maps, so they need a tree that is both loaded and linked. A file that is missing, refused
 * or malformed is logged and left out while the rest of the tree stays usable. Each test can
 * overwrite single files in the fixture's content before the tree is loaded.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "kit/role/QuibAssetConfigHolder.h"
#include "kit/role/RoleFixture.h"

namespace role::test {
namespace {

using HolderTreeTest = RoleFixture;

// Routines are started on a behaviour, and this empty one exists just to give the asynchronous
// test a place to run them.
class Host : public eng::Behaviour {};

// Only one extension is removed, so role/plain.tmpl.json keeps its .tmpl. A dot before the last
// slash belongs to a folder: role.v2/plain must stay whole and not be cut down to role.
TEST(AssetPath, OnlyTheLastSegmentsExtensionIsDropped) {
    struct Case {
        const char* what;
        const char* path;
        const char* expected;
    } cases[] = {
        {"an extension", "role/plain.tmpl.json", "role/plain.tmpl"},
        {"no extension", "role/plain", "role/plain"},
        {"a dot in a folder only", "role.v2/plain", "role.v2/plain"},
        {"dots in folder and file", "role.v2/skin.mat", "role.v2/skin"},
        {"a bare name", "plain.json", "plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(AssetPathWithoutExtension(c.path), c.expected) << c.what;
}

TEST_F(HolderTreeTest, CoverLayersParseAtLinkTimeAndAnUnknownNameIsLoggedAsNone) {
    QuibAssetTextHolder none;
    // An empty layer name is a normal case and gives None without an error, unlike a name that is
    // present but unknown.
    none.LinkParent(nullptr);
    EXPECT_EQ(none.CoverLayer(), QuibDressCoverLayer::None);
    EXPECT_EQ(console_.Count(eng::LogKind::Error), 0);

    QuibAssetTextHolder hair;
    hair.coverLayerId = "Head_Hair";
    hair.LinkParent(nullptr);
    EXPECT_EQ(hair.CoverLayer(), QuibDressCoverLayer::Head_Hair);

    QuibAssetTextHolder wrong;
    wrong.id = "w";
    wrong.coverLayerId = "Head_Wig";
    wrong.LinkParent(nullptr);
    EXPECT_EQ(wrong.CoverLayer(), QuibDressCoverLayer::None);
    // The console has collected since the start of the test, so a count of one also shows that the
    // two holders before logged no error.
    EXPECT_EQ(console_.Count(eng::LogKind::Error), 1);
    EXPECT_TRUE(console_.Contains("QuibAssetTextHolder"));
    EXPECT_TRUE(console_.Contains("Head_Wig"));
}

TEST_F(HolderTreeTest, ConflictsAreSharedLayerBits) {
    // The name has to be set before the link, because the link is what turns it into layer bits. A
    // holder compared without being linked would not have its layer yet.
    const auto holder = [](const char* layer) {
        auto h = std::make_unique<QuibAssetTextHolder>();
        h->coverLayerId = layer;
        h->LinkParent(nullptr);
        return h;
    };
    const auto hair = holder("Head_Hair"), hat = holder("Head_Hat");
    const auto leotards = holder("Top_Leotards"), arm = holder("Top_Skin_Arm");
    EXPECT_FALSE(hair->IsCoverLayerConflicted(nullptr));
    EXPECT_FALSE(hair->IsCoverLayerConflicted(hat.get()));
    // The leotards layer shares bits with both the arm and the body layer, so it covers more than
    // one bit. Hair and hat share none, although both names start with Head, and a null holder
    // conflicts with nothing.
    EXPECT_TRUE(leotards->IsCoverLayerConflicted(arm.get()));
    EXPECT_TRUE(leotards->IsCoverLayerConflicted(QuibDressCoverLayer::Top_Skin_Body));
}

TEST_F(HolderTreeTest, AMissingFileIsLoggedAndStillCountsAsLoaded) {
    QuibRoleConfigHolder file;
    file.assetPath = "asset_config/nowhere.json";
    file.LoadAsset();
    // Loaded means that the attempt is over, not that it worked. Code that uses the content must
    // check the entity for null as well.
    EXPECT_TRUE(file.AssetIsLoaded());
    EXPECT_EQ(file.AssetEntity(), nullptr);
    EXPECT_TRUE(
        console_.Contains("QuibRoleConfigHolder->LoadProcess: asset load failed "
                          "[asset_config/nowhere.json]."));
    file.UnloadAsset();
    EXPECT_FALSE(file.AssetIsLoaded());
}

TEST_F(HolderTreeTest, AFileThatDoesNotMapGivesNoHolder) {
    // The first file is valid JSON with a number where the id's text belongs, the second is cut
    // off in the middle. Both must end with a null entity and the same log text.
    content_.Write("Resources/asset_config/bad.json", R"({"id": 5})");
    content_.Write("Resources/asset_config/broken.json", R"({"id": )");
    for (const char* path : {"asset_config/bad.json", "asset_config/broken.json"}) {
        QuibRoleConfigHolder file;
        file.assetPath = path;
        file.LoadAsset();
        EXPECT_EQ(file.AssetEntity(), nullptr) << path;
        EXPECT_TRUE(console_.Contains(std::string("asset load failed [") + path)) << path;
    }
}

TEST_F(HolderTreeTest, UnloadingAHolderThatNeverLoadedLeavesItUnloaded) {
    QuibAssetModelHolder model;
    // Unloading needs no earlier load, so callers can clean up without tracking whether one took
    // place.
    model.UnloadAsset();
    EXPECT_FALSE(model.AssetIsLoaded());
    EXPECT_EQ(model.AssetEntity(), nullptr);
}

TEST_F(HolderTreeTest, AsyncLoadOfALoadedHolderEndsInItsFirstStep) {
    QuibAssetTextHolder text;
    text.assetPath = "asset_config/role_bare.json";
    text.LoadAsset();
    int ended = 0;
    // The routine is stepped by hand here, without a host. A false result from the first step
    // means it never waited, and the callback has already run by then.
    eng::Routine routine = text.LoadAssetAsync([&] { ++ended; });
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(ended, 1);
}

TEST_F(HolderTreeTest, AsyncLoadsFinishOverFrames) {
    auto* host = eng::SceneObject::Create("Host")->AddComponent<Host>();
    QuibAssetModelHolder model;
    model.assetPath = "role/model";
    auto material = std::make_unique<QuibAssetMaterialHolder>();
    material->assetPath = "role/skin";
    model.materialHolders.push_back(std::move(material));
    int ended = 0;
    // Loading the model includes its materials. The callback must come once for the whole holder,
    // and not once more for the material.
    const eng::RoutineHandle handle = host->StartRoutine(model.LoadAssetAsync([&] { ++ended; }));
    // Starting the routine runs its first step at once, so this shows that a holder not yet loaded
    // really waits for later frames.
    EXPECT_FALSE(handle.IsDone());
    EXPECT_TRUE(engine_->RunUntil([&] { return handle.IsDone(); }, 10));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(model.AssetIsLoaded());
    EXPECT_NE(model.AssetEntity(), nullptr);
    EXPECT_NE(model.materialHolders[0]->AssetEntity(), nullptr);
}

TEST_F(HolderTreeTest, TheRootLinksEveryFileAndFallsBackToCommon) {
    const auto root = LoadTree();
    ASSERT_NE(root, nullptr);
    // The keys keep the order of the files in the root's list and are not sorted. The root lists
    // five category files; the missing one is logged and leaves no entry, so four remain.
    EXPECT_EQ(root->CategoryHolderDic().Keys(),
              (std::vector<std::string>{"base", "hair", "top", "empty"}));
    // Items of all categories share this one map, category after category, so an item id has to be
    // unique across the whole tree.
    EXPECT_EQ(
        root->ItemHolderDic().Keys(),
        (std::vector<std::string>{"player", "head", "body", "hair_a", "hair_b", "top_a", "top_b"}));
    EXPECT_TRUE(console_.Contains("category_missing.json"));

    const QuibRoleHolder* quib = root->GetRoleHolder("quib");
    ASSERT_NE(quib, nullptr);
    // When no holder has the wanted id, the lookup falls back to the one named common. Roles
    // follow the same rule, but none is named common, so an unknown role gives null.
    EXPECT_EQ(quib->DressHolder(), root->GetRoleDressHolder("common"));
    EXPECT_EQ(quib->BodyHolder(), root->GetRoleBodyHolder("common"));
    EXPECT_TRUE(quib->enableShadow);
    EXPECT_EQ(root->GetRoleHolder("nobody"), nullptr);  // no role file is "common"

    // This role is found under the empty id. The checks below fix the values it ends up with,
    // among them the common dress and body.
    const QuibRoleHolder* bare = root->GetRoleHolder("");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->boneItemId, "player");
    EXPECT_EQ(bare->basicItemIds, (std::vector<std::string>{"head", "body"}));
    EXPECT_EQ(bare->dressId, "common");
    EXPECT_EQ(bare->bodyId, "common");
    EXPECT_FALSE(bare->enableShadow);
    EXPECT_EQ(bare->DressHolder(), root->GetRoleDressHolder("common"));

    const QuibRoleBodyHolder* body = root->GetRoleBodyHolder("common");
    EXPECT_EQ(body->bodyBones.Keys(), (std::vector<std::string>{"Root", "Head"}));
}

TEST_F(HolderTreeTest, ARoleWithoutCommonFilesHasNoDressOrBody) {
    // The files keep their names and only the ids inside change. Lookups go by id, so the fallback
    // to common now finds nothing, and callers must be ready for a null dress or body.
    content_.Write("Resources/asset_config/dress_common.json", R"({"id": "special"})");
    content_.Write("Resources/asset_config/body_common.json", R"({"id": "special"})");
    const auto root = LoadTree();
    const QuibRoleHolder* quib = root->GetRoleHolder("quib");
    EXPECT_EQ(quib->DressHolder(), nullptr);
    EXPECT_EQ(quib->BodyHolder(), nullptr);
    EXPECT_NE(root->GetRoleDressHolder("special"), nullptr);
}

TEST_F(HolderTreeTest, ItemsTakeTheirOwnLayerElseTheirCategorys) {
    const auto root = LoadTree();
    EXPECT_EQ(root->GetItemHolder("hair_a")->CoverLayer(), QuibDressCoverLayer::Head_Hair);
    EXPECT_EQ(root->GetItemHolder("top_a")->CoverLayer(), QuibDressCoverLayer::Top_Skin_Arm);
    EXPECT_EQ(root->GetItemHolder("top_b")->CoverLayer(), QuibDressCoverLayer::Top_Leotards);
    // Naming a category limits the search to it: top_b is found under top, but gives null under
    // hair although the item exists elsewhere in the tree.
    EXPECT_EQ(root->GetItemHolder("top", "top_b"), root->GetItemHolder("top_b"));
    EXPECT_EQ(root->GetItemHolder("hair", "top_b"), nullptr);
    EXPECT_EQ(root->GetItemHolder("nothing", "top_b"), nullptr);
    // With neither a layer of its own nor a parent to ask, an item must answer None and not follow
    // a null parent.
    QuibDressItemHolder orphan;
    EXPECT_EQ(orphan.CoverLayer(), QuibDressCoverLayer::None);
}

TEST_F(HolderTreeTest, ItemListsSkipAndLogUnknownIds) {
    const auto root = LoadTree();
    // The result can be shorter than the request, so positions do not line up: top_b is third in
    // the request and second in the result.
    const auto items = root->GetItemHolders({"hair_a", "missing", "top_b"});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->id, "hair_a");
    EXPECT_EQ(items[1]->id, "top_b");
    EXPECT_TRUE(
        console_.Contains("[QuibAssetConfigHolder]->LoadItems: item id [missing] NOT exists !"));
}

TEST_F(HolderTreeTest, ARandomItemComesFromOneRandomCategoryWithNoSecondDraw) {
    const auto root = LoadTree();
    // A fixed seed makes the run repeatable, and the wide bounds below keep it from depending on
    // one exact sequence.
    eng::Random::Seed(7);
    int nulls = 0;
    for (int i = 0; i < 200; ++i)
        if (!root->GetRandomItemHolder()) ++nulls;
    // One category in four is empty, so about 200 / 4 = 50 draws should give null. If an empty
    // category led to another draw there would be none, which is what the lower bound catches.
    EXPECT_GT(nulls, 20);  // the empty category is one of four
    EXPECT_LT(nulls, 90);
    EXPECT_EQ(root->GetRandomItemHolder("empty"), nullptr);
    EXPECT_EQ(root->GetRandomItemHolder("nothing"), nullptr);
    EXPECT_EQ(root->GetRandomItemHolder("hair")->ParentHolder()->id, "hair");
}

TEST_F(HolderTreeTest, SuitCategoriesKeepMainOnesAndAboutHalfTheOthers) {
    const auto root = LoadTree();
    eng::Random::Seed(11);
    int hair = 0;
    for (int i = 0; i < 400; ++i) {
        // Only top and hair name categories here. top is chosen every time and comes first, while
        // hair is left to chance, so a result has one or two entries.
        const auto chosen = root->GetRandomSuitCategoryIds({"top", "nothing", "hair", "hat"});
        // Stops the test before front() is called on an empty list, which would be undefined.
        ASSERT_FALSE(chosen.empty());
        EXPECT_EQ(chosen.front(), "top");
        ASSERT_LE(chosen.size(), 2u) << "ids that name no category are never chosen";
        if (chosen.size() == 2) ++hair;
    }
    // At even odds, 400 rounds give about 200 results with hair, and the bounds allow 50 either
    // way.
    EXPECT_GT(hair, 150);
    EXPECT_LT(hair, 250);
}

TEST_F(HolderTreeTest, TheDumpShowsTheTree) {
    const auto root = LoadTree();
    const std::string dump = root->Print("");
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix without scanning the whole dump.
    EXPECT_EQ(dump.rfind("[QuibAssetConfigHolder: id=global order=-1 AssetIsLoaded=True\n", 0), 0u);
    // The dump counts the listed files, so the missing one is included here: five in the list,
    // against four in the map of categories.
    EXPECT_NE(
        dump.find("\t[categoryConfigHolders<List(QuibDressCategoryConfigHolder)>], count=[5]: {\n"),
        std::string::npos);
    EXPECT_NE(dump.find("[RoleHolderDic<Dictionary(string, QuibRoleHolder)>], count=[2]: {\n"),
              std::string::npos);
    EXPECT_NE(dump.find("id=top_b order=-1 , price=5, lockType=Gold"), std::string::npos);
}

TEST_F(HolderTreeTest, ARepeatedIdKeepsTheFirstHolderAndIsWarned) {
    content_.Write("Resources/asset_config/config_asset_global.json", R"({"id": "global",
        "categoryConfigHolders": [{"assetPath": "asset_config/category_hair.json"},
                                  {"assetPath": "asset_config/hair_again.json"},
                                  {"assetPath": "asset_config/category_top.json"}]})");
    // This file repeats the id hair, so it is left out as a whole and its item wig cannot be
    // found, even though wig itself is not a duplicate.
    content_.Write("Resources/asset_config/hair_again.json",
                   R"({"id": "hair", "itemHolders": [{"id": "wig"}]})");
    content_.Write("Resources/asset_config/category_top.json",
                   R"({"id": "top", "itemHolders": [{"id": "hair_a"}, {"id": "top_a"}]})");
    const auto root = LoadTree();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetItemHolder("wig"), nullptr) << "the second hair category is left out";
    // The hair file comes before the top file in the root's list, so hair_a stays with hair. Only
    // the repeated entry is skipped: top_a from the same file is still linked.
    EXPECT_EQ(root->GetItemHolder("hair_a")->ParentHolder()->id, "hair");
    EXPECT_NE(root->GetItemHolder("top_a"), nullptr);
    EXPECT_TRUE(console_.Contains("id [hair] repeated, the first kept"));
    EXPECT_TRUE(console_.Contains("id [hair_a] repeated, the first kept"));
}

TEST_F(HolderTreeTest, AFilePathTheEngineRefusesIsLoggedAndLeftOut) {
    // Three kinds of path are refused: one that climbs out, one that starts at the root, and one
    // that contains a parent step although it would end inside the folder again. The plain path
    // beside them must still load.
    content_.Write("Resources/asset_config/config_asset_global.json", R"({"id": "global",
        "categoryConfigHolders": [{"assetPath": "../asset_config/category_hair.json"},
                                  {"assetPath": "/asset_config/category_top.json"},
                                  {"assetPath": "asset_config/category_base.json"}],
        "roleConfigHolders": [{"assetPath": "asset_config/../asset_config/role_quib.json"}]})");
    const auto root = LoadTree();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->CategoryHolderDic().Keys(), (std::vector<std::string>{"base"}));
    EXPECT_TRUE(root->RoleHolderDic().Keys().empty());
    for (const char* path :
         {"../asset_config/category_hair.json", "/asset_config/category_top.json",
          "asset_config/../asset_config/role_quib.json"}) {
        EXPECT_TRUE(console_.Contains(std::string("asset load failed [") + path + "]")) << path;
    }
}

TEST_F(HolderTreeTest, ALockTypeNamingNoMemberCountsAsLockedAndIsWarned) {
    // The number 9 matches no lock type, while top_a leaves the field out and gets a known one.
    // The unknown value must not make the file fail to load.
    content_.Write("Resources/asset_config/dress_common.json", R"({"id": "common", "sceneHolders": [
        {"id": "common", "itemHolders": [{"id": "hair_a", "lockType": 9}, {"id": "top_a"}]}]})");
    const auto root = LoadTree();
    ASSERT_NE(root, nullptr);
    const QuibRoleDressSceneHolder* scene =
        root->GetRoleDressHolder("common")->GetSceneHolder("common");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->itemHolders.size(), 2u) << "the entry is kept";
    EXPECT_FALSE(scene->itemHolders[0]->LockTypeIsKnown());
    EXPECT_TRUE(scene->itemHolders[1]->LockTypeIsKnown());
    const auto notOwned = QuibRoleDressHolder::GetUnOwnedItemHoldersInList(
        {scene->itemHolders[0].get(), scene->itemHolders[1].get()}, nullptr, true);
    // The list is optional, so it has to be checked before it is read. Only hair_a is reported:
    // the unknown type counts as locked, and top_a does not.
    ASSERT_TRUE(notOwned.has_value());
    EXPECT_EQ(ItemIdsOf(*notOwned), (std::vector<std::string>{"hair_a"}));
    EXPECT_TRUE(console_.Contains("item [hair_a] lockType [9] names no lock type"));
    EXPECT_FALSE(console_.Contains("item [top_a] lockType"));
}

TEST_F(HolderTreeTest, UnloadingTheRootClearsItsMapsIntoTheFiles) {
    const auto root = LoadTree();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetItemHolder("hair", "hair_a"), nullptr);
    // The maps point to holders that the loaded files own. They have to be emptied along with the
    // files, or a later lookup would return a pointer to a holder that is gone.
    root->UnloadAsset();
    EXPECT_TRUE(root->CategoryHolderDic().Keys().empty());
    EXPECT_TRUE(root->ItemHolderDic().Keys().empty());
    EXPECT_TRUE(root->RoleDressHolderDic().Keys().empty());
    EXPECT_TRUE(root->RoleBodyHolderDic().Keys().empty());
    EXPECT_TRUE(root->RoleHolderDic().Keys().empty());
    EXPECT_EQ(root->GetItemHolder("hair", "hair_a"), nullptr);
    EXPECT_EQ(root->GetRoleHolder("quib"), nullptr);

    // The root can be used again after an unload, with the same order as the first time: load,
    // then link, then look up.
    root->LoadAsset();
    root->LinkParent(nullptr);
    EXPECT_NE(root->GetItemHolder("hair", "hair_a"), nullptr) << "a new load links afresh";
}

}  // namespace
}  // namespace role::test
