/*
 * Exercises the path from a list of item ids to instantiated models and icons. A loader finds the
 * holders for the ids in the control's configuration and dispatches them under a request id; the
 * control, listening on that signal, answers through the finish signal, and the loader passes the
 * models to the caller's callback. The configuration has to be loaded before requests can find
 * items. Fixture, control and loaders share the same signal objects, so swapping one signal is
 * enough to cut a loader off from its answers. The remaining tests cover icons and the visibility
 * switch of a model set.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "kit/role/QuibAssetControl.h"
#include "kit/role/QuibDressItemLoader.h"
#include "kit/role/QuibDressItemModelSet.h"
#include "kit/role/RoleFixture.h"

namespace role::test {
namespace {

// The control and loaders wired to their signals by hand, as the game context would.
class DressItemLoaderTest : public RoleFixture {
protected:
    DressItemLoaderTest() {
        // The signals are default member initialisers, so they already exist when this body wires
        // them up. The component belongs to its scene object, and the fixture keeps only a plain
        // pointer.
        control = eng::SceneObject::Create("Assets")->AddComponent<QuibAssetControl>();
        control->dressLoadConfigHolderFinishSignal = finished;
        control->dressRequestItemHolderSignal = request;
        control->dressRequestItemHolderFinishSignal = requestFinished;
        request->AddListener(control, &QuibAssetControl::OnRequestItemHolder);
        finished->AddListener([this](bool success) { outcomes.push_back(success); });
    }
    // Without the control, the loader dispatches on a signal that the control does not listen to,
    // so its requests stay unanswered. The finish signal and the holder tree are the same in both
    // cases, which leaves the missing answer as the only difference.
    QuibDressItemLoader* MakeLoader(const char* name, bool withControl = true) {
        auto* loader = eng::SceneObject::Create(name)->AddComponent<QuibDressItemLoader>();
        loader->dressRequestItemHolderSignal = withControl ? request : idleRequest;
        loader->dressRequestItemHolderFinishSignal = requestFinished;
        loader->dressHolderControl = control;
        return loader;
    }
    // Turns the objects into their names, in order, so that one comparison checks count, order and
    // content.
    static std::vector<std::string> Names(const std::vector<eng::SceneObject*>& objects) {
        std::vector<std::string> names;
        for (const auto* o : objects) names.push_back(o->Name());
        return names;
    }

    std::shared_ptr<QuibAssetLoadConfigHolderFinishSignal> finished =
        std::make_shared<QuibAssetLoadConfigHolderFinishSignal>();
    std::shared_ptr<QuibAssetRequestDressItemHolderSignal> request =
        std::make_shared<QuibAssetRequestDressItemHolderSignal>();
    // Has no listener unless a test adds one, which lets a test run its own code in the middle of
    // a dispatch.
    std::shared_ptr<QuibAssetRequestDressItemHolderSignal> idleRequest =
        std::make_shared<QuibAssetRequestDressItemHolderSignal>();
    std::shared_ptr<QuibAssetRequestDressItemHolderFinishSignal> requestFinished =
        std::make_shared<QuibAssetRequestDressItemHolderFinishSignal>();
    QuibAssetControl* control = nullptr;
    // One entry for each finish of a configuration load, in order, so a test can check both the
    // results and how many there were.
    std::vector<bool> outcomes;
};

TEST_F(DressItemLoaderTest, TheDefaultFileIsReadOnceAndLinkedOnEveryRequest) {
    control->OnLoadConfig("");
    ASSERT_TRUE(control->ConfigIsReady());
    QuibAssetConfigHolder* first = control->ConfigHolder();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetRoleHolder("quib"), nullptr);
    // The file is spoiled after the first read. If the second request read it again it would fail,
    // so the same holder pointer and a second success show that the loaded configuration is
    // reused.
    content_.Write("Resources/asset_config/config_asset_global.json", "not json");
    control->OnLoadConfig("");
    EXPECT_EQ(control->ConfigHolder(), first);
    // Linking a second time must not add to the maps or empty them.
    EXPECT_EQ(first->CategoryHolderDic().Count(), 4u);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
}

TEST_F(DressItemLoaderTest, AGivenPathIsReadUnchanged) {
    // The path is given without its extension when requested below. This root lists a single role
    // file and no categories, so the counts cannot come from the default configuration.
    content_.Write("Resources/custom/root.json",
                   R"({"roleConfigHolders": [{"assetPath": "asset_config/role_bare.json"}]})");
    control->OnLoadConfig("custom/root");
    ASSERT_TRUE(control->ConfigIsReady());
    EXPECT_EQ(control->ConfigHolder()->RoleHolderDic().Count(), 1u);
    EXPECT_TRUE(control->ConfigHolder()->CategoryHolderDic().Empty());
}

TEST_F(DressItemLoaderTest, AMissingOrBrokenRootFailsAndALaterRequestTriesAgain) {
    // This is valid JSON, but a number stands where a list is expected, so the failure comes from
    // mapping the data and not from a missing file.
    content_.Write("Resources/custom/broken.json", R"({"roleConfigHolders": 3})");
    control->OnLoadConfig("asset_config/nowhere");
    EXPECT_TRUE(console_.Contains(
        "GLOBAL CONFIG LOAD FAILED: config data NOT exists in path: [asset_config/nowhere]."));
    EXPECT_TRUE(console_.Contains("[Assets<QuibAssetControl>]->LoadConfigData: FAILED !"));
    control->OnLoadConfig("custom/broken");
    EXPECT_TRUE(console_.Contains("GLOBAL CONFIG LOAD FAILED: config data parse failed!"));
    // A failed load must leave no holder behind and must not count as ready. Otherwise the next
    // request would take the reuse path and never read the good file.
    EXPECT_FALSE(control->ConfigIsReady());
    EXPECT_EQ(control->ConfigHolder(), nullptr);
    control->OnLoadConfig("");
    EXPECT_TRUE(control->ConfigIsReady());
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false, true}));
}

TEST_F(DressItemLoaderTest, AnonymousIdsComeFromOneCounterAndEmptyRequestsUseNone) {
    control->OnLoadConfig("");
    QuibDressItemLoader* a = MakeLoader("A");
    QuibDressItemLoader* b = MakeLoader("B");
    // The call itself draws a number, so the next anonymous request gets the one after it. If it
    // returns 4, next is 5, and loaders a and b receive 5 and 6 although they are separate
    // objects.
    const int next = QuibDressItemLoader::NextAnonymousRequestId() + 1;
    int emptyFinishes = 0;
    // No id resolves to a holder, so the request ends before it draws a number. It returns an
    // empty id but still calls back once with no models, so a waiting caller is not left hanging.
    EXPECT_EQ(a->LoadItemDict(
                  std::vector<std::string>{"missing"},
                  [&](const auto& models) { emptyFinishes += models.Empty(); }, ""),
              "");
    EXPECT_TRUE(console_.Contains("[A<QuibDressItemLoader>]->LoadItems: item holders is EMPTY !"));
    EXPECT_EQ(emptyFinishes, 1);
    EXPECT_EQ(a->LoadItemDict(std::vector<std::string>{"head"}, nullptr, ""), std::to_string(next));
    EXPECT_EQ(b->LoadItemDict(std::vector<std::string>{"head"}, nullptr, ""),
              std::to_string(next + 1));
    // Requests answered by the control are complete by the time the call returns.
    EXPECT_FALSE(a->HasProcessingRequest());
}

TEST_F(DressItemLoaderTest, ARequestNobodyAnswersEndsAtOnceWithAnError) {
    control->OnLoadConfig("");
    QuibDressItemLoader* pending = MakeLoader("Pending", false);  // nothing answers its requests
    int emptyFinishes = 0;
    // The given id is returned even though the request came to nothing. The caller learns of the
    // failure from the empty models, and the id is released again.
    EXPECT_EQ(pending->LoadItemDict(
                  std::vector<std::string>{"head"},
                  [&](const auto& models) { emptyFinishes += models.Empty(); }, "7"),
              "7");
    EXPECT_EQ(emptyFinishes, 1);
    EXPECT_FALSE(pending->RequestIsProcessing("7"));
    EXPECT_TRUE(console_.Contains(
        "[Pending<QuibDressItemLoader>]->LoadItems: request id [7] was NOT answered!"));
}

// A request is processing while its dispatch runs: a second request of that id on the same
// loader is refused then, while another loader may use the id.
TEST_F(DressItemLoaderTest, AnIdStillProcessingIsRefusedOnItsOwnLoaderOnly) {
    control->OnLoadConfig("");
    QuibDressItemLoader* pending = MakeLoader("Pending", false);
    QuibDressItemLoader* other = MakeLoader("Other");
    int refusedFinishes = 0;
    bool otherFinished = false;
    std::string nested;
    // This runs inside the dispatch of the pending loader, the one moment at which its request can
    // be seen as processing. For id 7 the nested request repeats the id; for any other id it
    // passes an empty one and so draws an anonymous number.
    idleRequest->AddListener([&](const std::vector<QuibDressItemHolder*>&, const std::string& id) {
        EXPECT_TRUE(pending->RequestIsProcessing(id));
        nested = pending->LoadItemDict(
            std::vector<std::string>{"body"},
            [&](const auto& models) { refusedFinishes += models.Empty(); }, id == "7" ? "7" : "");
        if (id == "7")
            other->LoadItemDict(
                std::vector<std::string>{"head"}, [&](const auto&) { otherFinished = true; }, "7");
    });
    EXPECT_EQ(pending->LoadItemDict(std::vector<std::string>{"head"}, nullptr, "7"), "7");
    EXPECT_EQ(nested, "");
    EXPECT_EQ(refusedFinishes, 1);
    EXPECT_TRUE(otherFinished);
    EXPECT_TRUE(
        console_.Contains("[Pending<QuibDressItemLoader>]->LoadItems: request id [7] "
                          "ALREADY exists!"));
    // The anonymous ids share the namespace of explicit ones.
    const std::string upcoming = std::to_string(QuibDressItemLoader::NextAnonymousRequestId() + 1);
    EXPECT_EQ(pending->LoadItemDict(std::vector<std::string>{"head"}, nullptr, upcoming), upcoming);
    EXPECT_EQ(nested, "");
    EXPECT_EQ(refusedFinishes, 2);
}

TEST_F(DressItemLoaderTest, ModelsAreInstantiatedUnderTheLoaderAndTheAssetsDroppedAgain) {
    control->OnLoadConfig("");
    QuibDressItemLoader* loader = MakeLoader("Role");
    std::vector<eng::SceneObject*> models;
    // The callback receives a pointer, null for an unknown item, so the list is copied out here
    // and not kept by address.
    loader->LoadItemModelList(
        "hair_a", [&](const std::vector<eng::SceneObject*>* list) { models = *list; }, "");
    EXPECT_EQ(Names(models), (std::vector<std::string>{"hair_a_0", "hair_a_1", "hair_a_2"}));
    for (const auto* model : models) EXPECT_EQ(model->Parent(), loader->Owner());
    const QuibDressItemHolder* item = control->ConfigHolder()->GetItemHolder("hair_a");
    // Once the models are instantiated, the holders let go of their assets. The instances under
    // the loader must not depend on the holder keeping them.
    EXPECT_FALSE(item->AssetIsLoaded());
    EXPECT_EQ(item->modelHolders[0]->AssetEntity(), nullptr);
}

TEST_F(DressItemLoaderTest, TargetRenderersKeepTheMaterialsAndTheOthersGo) {
    control->OnLoadConfig("");
    QuibDressItemLoader* loader = MakeLoader("Role");
    std::map<std::string, eng::SceneObject*> byItem;
    loader->LoadItemDict(
        std::vector<std::string>{"hair_b", "top_a", "top_b", "top_a"},
        [&](const QuibDressItemLoader::ItemModelDic& models) {
            for (const auto& [item, list] : models) byItem[item->id] = list.front();
        },
        "");
    ASSERT_EQ(byItem.size(), 3u);
    // The renderers are counted after a frame has run, so that removals which wait for the end of
    // the frame have taken effect.
    engine_->RunFrames(1);
    const auto renderers = [](eng::SceneObject* o) {
        return o->GetComponentsInChildren<eng::SkinnedMeshRenderer>();
    };
    // hair_b names one target and has a material: only "Skin" stays, with it; the model's own
    // renderer goes without its object, which holds the target.
    ASSERT_EQ(renderers(byItem["hair_b"]).size(), 1u);
    EXPECT_EQ(byItem["hair_b"]->GetTransform().ChildCount(), 1u);
    EXPECT_EQ(renderers(byItem["hair_b"])[0]->Owner()->Name(), "Skin");
    EXPECT_EQ(renderers(byItem["hair_b"])[0]->sharedMaterials.size(), 1u);
    // top_a names no target: every renderer gets the one material that loaded.
    ASSERT_EQ(renderers(byItem["top_a"]).size(), 3u);
    for (const auto* r : renderers(byItem["top_a"])) EXPECT_EQ(r->sharedMaterials.size(), 1u);
    EXPECT_TRUE(console_.Contains("asset load failed [role/none]"));
    // top_b names a target but has no material: nothing is removed or changed.
    ASSERT_EQ(renderers(byItem["top_b"]).size(), 3u);
    for (const auto* r : renderers(byItem["top_b"])) EXPECT_TRUE(r->sharedMaterials.empty());
}

TEST_F(DressItemLoaderTest, AnUnknownItemFinishesWithNull) {
    control->OnLoadConfig("");
    QuibDressItemLoader* loader = MakeLoader("Role");
    int calls = 0;
    loader->LoadItemModel(
        "missing", [&](eng::SceneObject* model) { calls += !model; }, "");
    loader->LoadItemModelList(
        "missing", [&](const std::vector<eng::SceneObject*>* list) { calls += !list; }, "");
    EXPECT_EQ(calls, 2);
    // A known item without a model ends the same way as an unknown one, so null does not tell the
    // two cases apart.
    loader->LoadItemModel(
        "head", [&](eng::SceneObject* model) { calls += !model; }, "");
    EXPECT_EQ(calls, 3);  // head has no model
}

TEST_F(DressItemLoaderTest, TheFirstSpriteShowsWithItsMaterialAndIsDroppedAgain) {
    control->OnLoadConfig("");
    auto* object = eng::SceneObject::Create("Icon");
    object->AddComponent<eng::UiRect>();
    auto* image = object->AddComponent<eng::Image>();
    QuibDressItemHolder* item = control->ConfigHolder()->GetItemHolder("hair_b");
    item->LoadIconImage(*image, true);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_NE(image->material, nullptr);
    EXPECT_EQ(object->GetComponent<eng::UiRect>()->SizeDelta(), (eng::Vector2{8, 4}));
    // The holder drops its icon assets once they are assigned. The image still has its sprite and
    // material, so it must hold them by itself.
    EXPECT_FALSE(item->IconAssetsIsLoaded());
    EXPECT_EQ(item->spriteHolders[0]->AssetEntity(), nullptr);

    auto* later = eng::SceneObject::Create("Later")->AddComponent<eng::Image>();
    // The image that receives the sprite also runs the routine. The routine takes a reference
    // wrapper where the direct call takes the image itself.
    const eng::RoutineHandle handle =
        later->StartRoutine(item->LoadAsyncIconImage(eng::Ref<eng::Image>(later), false));
    EXPECT_TRUE(engine_->RunUntil([&] { return handle.IsDone(); }, 10));
    // The holder had dropped its assets in between, yet the second load ends with the same sprite
    // object and not a copy.
    EXPECT_EQ(later->sprite, image->sprite);
}

TEST_F(DressItemLoaderTest, AnIconlessItemLeavesTheImageAlone) {
    control->OnLoadConfig("");
    auto* image = eng::SceneObject::Create("Icon")->AddComponent<eng::Image>();
    // With no sprite listed, the call must neither touch the image nor leave the holder marked as
    // loaded.
    control->ConfigHolder()->GetItemHolder("head")->LoadIconImage(*image, false);
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_FALSE(control->ConfigHolder()->GetItemHolder("head")->IconAssetsIsLoaded());
}

TEST_F(DressItemLoaderTest, AModelSetShowsAndHidesItsRenderersOnChange) {
    auto* a = eng::SceneObject::Create("A")->AddComponent<eng::SkinnedMeshRenderer>();
    QuibDressItemModelSet set(nullptr);
    set.SetIsActive(false);  // no renderers yet: only the flag
    EXPECT_FALSE(set.IsActive());
    EXPECT_EQ(set.ItemRenderers(), nullptr);
    set.SetItemRenderers({eng::Ref<eng::SkinnedMeshRenderer>(a)});
    // Switched on by hand so that the next call would be noticed if it hid the object although the
    // flag does not change.
    a->Owner()->SetActive(true);
    set.SetIsActive(false);  // unchanged: the renderers are not touched
    EXPECT_TRUE(a->Owner()->ActiveSelf());
    // Going to true first makes the following false a real change, and only a change reaches the
    // objects that own the renderers.
    set.SetIsActive(true);
    set.SetIsActive(false);
    EXPECT_FALSE(a->Owner()->ActiveSelf());
}

}  // namespace
}  // namespace role::test
