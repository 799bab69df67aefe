// Locations and asset bundles: what each location kind loads, bundles after their dependencies
// with their reference counts, and unloading that never pulls a bundle from under another.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/BundleCache.h"
#include "engine/ObjectTemplate.h"
#include "engine/PackedBundle.h"
#include "engine/TextAsset.h"
#include "kit/resources/AssetBundleHolder.h"
#include "kit/resources/AssetBundleLoadRequest.h"
#include "kit/resources/BundleFixture.h"
#include "kit/resources/GroupLoadRequest.h"
#include "kit/resources/LocationHolder.h"

namespace kit::test {
namespace {

using Bundles = BundleFixture;

// Gives null for a bundle that is not loaded, which the tests use as their check for that. To look
// at a holder after its bundle is unloaded, take the pointer beforehand.
AssetBundleHolder* Holder(const std::string& id) {
    return ResourceManager::GetLoadedAssetBundleHolder(id);
}

// A bundle's count is one for its own load plus one for each loaded bundle that depends on it.
// Here common ends on 2, its own and dress's, while dress ends on 1.
TEST_F(Bundles, ADependencyLoadsInsideItsDependentsRequestAndIsReferencedWhenThatEnds) {
    Configure();
    // The location must be loaded before its bundles; without it no holder is made for them.
    Finish(ResourceManager::LoadLocationAsync("streaming"));
    const auto dress = ResourceManager::LoadAssetBundleAsync("dress");
    ASSERT_NE(dress, nullptr);
    float last = 0;
    bool sawCommonAlone = false;
    ASSERT_TRUE(engine->RunUntil(
        [&] {
            const bool running = dress->Step();
            EXPECT_GE(dress->Progress(), last);
            last = dress->Progress();
            // This catches the time between the two loads: common is ready while dress is still
            // running. Its count is 1 because dress adds its reference when its own request ends,
            // and progress has reached 0.5 because dependencies fill the first half.
            if (running && Holder("common")) {
                EXPECT_EQ(Holder("common")->ReferenceCount(), 1);
                EXPECT_GE(dress->Progress(), 0.5f);
                sawCommonAlone = true;
            }
            return !running;
        },
        100));
    EXPECT_TRUE(sawCommonAlone) << "common loaded in the first half";
    EXPECT_TRUE(dress->Error().empty()) << dress->Error();
    ASSERT_NE(Holder("dress"), nullptr);
    EXPECT_EQ(Holder("dress")->ReferenceCount(), 1);
    EXPECT_EQ(Holder("common")->ReferenceCount(), 2);
    EXPECT_EQ(dress->Asset(), Holder("dress")->Entity());

    // Its own turn in the start's group: already loaded, skipped.
    EXPECT_EQ(ResourceManager::LoadAssetBundleAsync("common"), nullptr);
    EXPECT_EQ(Holder("common")->ReferenceCount(), 2);
}

// The group asks the provider for one id after another. By the time it reaches common, at index 1,
// dress has already loaded it, so the provider returns null. The group notes that and goes on
// without an error.
TEST_F(Bundles, TheStartsGroupLoadsEveryBundleInDocumentOrderSkippingTheLoadedOnes) {
    Configure();
    Finish(ResourceManager::LoadLocationAsync("streaming"));
    const auto group = std::make_shared<GroupLoadRequest<std::string>>(
        ResourceManager::GetAllAssetBundleIds(), &ResourceManager::LoadAssetBundleAsync);
    Finish(group);
    EXPECT_TRUE(group->Error().empty()) << group->Error();
    EXPECT_EQ(console.Count("get null request from provider [1], maybe already loaded"), 1);
    EXPECT_EQ(Holder("common")->ReferenceCount(), 2);
}

// The first half of the progress belongs to dependencies. With none to wait for it counts as done,
// so the request shows 0.5 before its first step and still 0.5 just after it.
TEST_F(Bundles, ABundleWithoutDependenciesStartsAtHalfWay) {
    Configure();
    Finish(ResourceManager::LoadLocationAsync("streaming"));
    const auto common = ResourceManager::LoadAssetBundleAsync("common");
    EXPECT_FLOAT_EQ(common->Progress(), 0.5f);
    EXPECT_TRUE(common->Step());
    EXPECT_FLOAT_EQ(common->Progress(), 0.5f) << "the main half begun, nothing read yet";
    Finish(common);
    EXPECT_EQ(Holder("common")->ReferenceCount(), 1);
}

// The synchronous path must count as the asynchronous one does: common has 1 from its own load and
// rises to 2 when dress loads.
TEST_F(Bundles, ASynchronousLoadReferencesALoadedDependencyOnceMore) {
    Configure();
    ASSERT_NE(ResourceManager::LoadLocation("streaming"), nullptr);
    AssetBundleHolder* common = ResourceManager::LoadAssetBundle("common");
    ASSERT_TRUE(common && common->IsLoaded());
    EXPECT_EQ(common->ReferenceCount(), 1);
    AssetBundleHolder* dress = ResourceManager::LoadAssetBundle("dress");
    ASSERT_TRUE(dress && dress->IsLoaded());
    EXPECT_EQ(dress->ReferenceCount(), 1);
    EXPECT_EQ(common->ReferenceCount(), 2);
}

// Common starts at 2. The first unload takes its own reference, and the second changes nothing
// because dress still lists it. Unloading dress brings dress to 0, which releases common from 1 to
// 0, so both go.
TEST_F(Bundles, UnloadingReleasesDependenciesOnlyWithTheBundleItself) {
    Configure();
    LoadBundle("dress");
    // Both pointers are taken now because Holder() gives null once the bundles are unloaded. The
    // holders themselves outlive the unload, so their state can still be read.
    AssetBundleHolder* dress = Holder("dress");
    AssetBundleHolder* common = Holder("common");
    int unloads = 0;
    dress->OnUnload.Subscribe([&] { ++unloads; });
    // Keeps the bundle reachable after its holder lets go, to show that the bundle itself was
    // unloaded and not merely forgotten.
    const auto dressBundle = dress->Entity();

    // common is listed by the loaded dress: its own reference goes, dress's stays.
    ResourceManager::UnloadAssetBundle("common");
    EXPECT_EQ(common->ReferenceCount(), 1);
    ResourceManager::UnloadAssetBundle("common");
    EXPECT_EQ(common->ReferenceCount(), 1);
    EXPECT_TRUE(common->IsLoaded());

    ResourceManager::UnloadAssetBundle("dress");
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(dress->IsLoaded());
    EXPECT_EQ(dress->Entity(), nullptr);
    EXPECT_FALSE(dressBundle->IsLoaded());
    EXPECT_FALSE(common->IsLoaded()) << "its last reference went with dress";

    // Both load again, counts as at first.
    Finish(ResourceManager::LoadAssetBundleAsync("dress"));
    EXPECT_EQ(Holder("dress")->ReferenceCount(), 1);
    EXPECT_EQ(Holder("common")->ReferenceCount(), 2);
}

// Unlike the test above, common keeps its own reference here, so losing the one from dress leaves
// it loaded with a count of 1.
TEST_F(Bundles, UnloadingTheDependentDropsTheDependencyFromTwoToOne) {
    Configure();
    LoadBundle("dress");
    ResourceManager::UnloadAssetBundle("dress");
    ASSERT_NE(Holder("common"), nullptr);
    EXPECT_EQ(Holder("common")->ReferenceCount(), 1);
    EXPECT_EQ(Holder("dress"), nullptr);
}

TEST_F(Bundles, ReferencesChangeOnlyWhileTheBundleIsLoaded) {
    Configure();
    ASSERT_NE(ResourceManager::LoadLocation("streaming"), nullptr);
    // Unloading a bundle that was never loaded is harmless, and the load that follows still works.
    ResourceManager::UnloadAssetBundle("common");  // never loaded: only its holder is made
    EXPECT_EQ(console.Count("GetOrCreateHolder"), 0);
    AssetBundleHolder* common = ResourceManager::LoadAssetBundle("common");
    ResourceManager::UnloadAssetBundle("common");
    ASSERT_FALSE(common->IsLoaded());
    // Drops the messages of the load and unload above, so the count below covers just the two
    // calls that follow.
    console.Clear();
    common->Reference();
    common->UnReference();
    // The count would also end on 0 if both calls had taken effect, so the console check below is
    // needed to tell the difference.
    EXPECT_EQ(common->ReferenceCount(), 0);
    EXPECT_EQ(console.Count("->Reference:"), 0);
}

// No bundle named gone exists on disk, but its dependency does. The failed load still adds its
// reference to common, which goes from 1 to 2.
TEST_F(Bundles, ABundleThatCannotBeReadFailsAndStaysUnloaded) {
    Configure(R"({"LocationDatas": [{"Id": "streaming", "AssetBundleDatas": [
        {"Id": "gone", "Dependencies": ["common"]}, {"Id": "common"}]}]})");
    LoadBundle("common");
    const auto gone = ResourceManager::LoadAssetBundleAsync("gone");
    Finish(gone);
    EXPECT_EQ(gone->Error(), "load finish [failed].");
    EXPECT_EQ(Holder("gone"), nullptr);
    EXPECT_EQ(Holder("common")->ReferenceCount(), 2) << "referenced even though gone failed";
}

// Two refusals that both return null but are told apart by their message: dress is configured but
// its location is not loaded, while nowhere is not configured at all.
TEST_F(Bundles, NoHolderIsMadeWhileTheLocationIsNotLoaded) {
    Configure();
    EXPECT_EQ(ResourceManager::LoadAssetBundleAsync("dress"), nullptr);
    EXPECT_EQ(console.Count("AssetBundleUnit->CreateHolder: can NOT create asset bundle holder "
                            "because location [streaming] not be loaded."),
              1);
    EXPECT_EQ(ResourceManager::LoadAssetBundle("nowhere"), nullptr);
    EXPECT_EQ(console.Count("ResourceManager->LoadAssetBundle: assetBundle data [nowhere] NOT be "
                            "configured."),
              1);
}

// Location 2 is the on-demand kind and 7 is no known kind. The first still gives a request, which
// ends with an error, and a holder that stays unloaded. The second gives null from both calls.
TEST_F(Bundles, AnOnDemandLocationNeverLoadsAndAnUnknownKindHasNoHolder) {
    Configure(R"({"LocationDatas": [
        {"Id": "odr1", "Location": 2, "AssetBundleDatas": [{"Id": "extra"}]},
        {"Id": "strange", "Location": 7}]})");
    ResourceDebug::SetForcedOn(false);
    const auto odr = ResourceManager::LoadLocationAsync("odr1");
    ASSERT_NE(odr, nullptr);
    Finish(odr);
    EXPECT_EQ(odr->Error(), "this platform NOT be supported.");
    // Compares the whole list, so a second error message would fail the test too.
    EXPECT_EQ(console.Texts(eng::LogKind::Error),
              std::vector<std::string>{"ResourceODRRequest->New: tags [odr1], isVirtual [False], "
                                       "error [this platform NOT be supported.]"});
    EXPECT_EQ(ResourceManager::GetLoadedLocationHolder("odr1"), nullptr);
    // The bundle is configured, but its location failed to load, so no request is made for it.
    EXPECT_EQ(ResourceManager::LoadAssetBundleAsync("extra"), nullptr);
    EXPECT_EQ(ResourceManager::LoadLocation("odr1")->IsLoaded(), false);

    EXPECT_EQ(ResourceManager::LoadLocationAsync("strange"), nullptr);
    EXPECT_EQ(ResourceManager::LoadLocation("strange"), nullptr);
}

TEST_F(Bundles, AnOnDemandBundleWhoseFetchFailsEndsWithThatError) {
    // Never made through the manager here (its location cannot load), so built by hand.
    ODRLocationHolder location("videos");
    AssetBundleHolder holder("clips", std::nullopt, location);
    const auto request = holder.LoadAsync();
    Finish(request);
    EXPECT_EQ(request->Error(), "this platform NOT be supported.");
    EXPECT_EQ(request->Asset(), nullptr);
    EXPECT_FALSE(holder.IsLoaded());
    // A failed fetch must also clear the loading state, or the holder would look busy for good.
    EXPECT_FALSE(holder.IsLoading());
}

// The address is the server root, then google/assetbundle, then the id. In a URI a bare # starts
// the fragment, so the id has to be escaped for "shop #1" to reach the file of that name.
TEST_F(Bundles, AServerBundleComesPackedFromItsAddressWithTheIdAsOneSegment) {
    const std::filesystem::path server = content.Path() / "server";
    // Pack gives no value on failure, which becomes an empty string here and stops the test before
    // it serves an empty file.
    const std::string packed =
        eng::PackedBundle::Pack(content.Path() / kBundleRoot / "common").value_or("");
    ASSERT_FALSE(packed.empty());
    content.Write("server/google/assetbundle/shop #1", packed);
    ResourceManager::SetServerRootUri("file://" + server.string());
    // Location 1 is the server kind. ResourceDatas ties the path Texts/note to this bundle, which
    // is how the Load call below finds it.
    Configure(R"({"LocationDatas": [{"Id": "server", "Location": 1, "AssetBundleDatas": [
        {"Id": "shop #1", "ResourceDatas": [{"Path": "Texts/note", "Type": "eng::TextAsset"}]},
        {"Id": "missing"}]}]})");
    Finish(ResourceManager::LoadLocationAsync("server"));

    const auto shop = ResourceManager::LoadAssetBundleAsync("shop #1");
    Finish(shop);
    EXPECT_TRUE(shop->Error().empty()) << shop->Error();
    ASSERT_NE(Holder("shop #1"), nullptr);
    const auto note = ResourceManager::Load<eng::TextAsset>("Texts/note");
    ASSERT_NE(note, nullptr);
    // The shop bundle is common's folder packed under another name, hence this text.
    EXPECT_EQ(note->Text(), "from common");

    const auto missing = ResourceManager::LoadAssetBundleAsync("missing");
    Finish(missing);
    EXPECT_EQ(missing->Error(), "load finish [failed].");
    // The synchronous call still returns a holder, so callers must check IsLoaded() and not just
    // for null.
    EXPECT_FALSE(ResourceManager::LoadAssetBundle("missing")->IsLoaded())
        << "a server location reads no bundle at once";
}

// The address stays the same while its content changes from common to dress. Version 1 is fetched
// once and then comes from the cache, so the new content appears only when version 2 is asked for.
TEST_F(Bundles, ANewerServerBundleAtTheSameAddressIsFetchedAtItsVersion) {
    const std::filesystem::path server = content.Path() / "server";
    // Replaces the file at the one address with the packed form of the given folder.
    const auto serve = [&](const char* folder) {
        const std::string packed =
            eng::PackedBundle::Pack(content.Path() / kBundleRoot / folder).value_or("");
        ASSERT_FALSE(packed.empty());
        content.Write("server/google/assetbundle/shop", packed);
    };
    // Reset clears the manager between rounds, so the platform directory, server root and version
    // are set again before the location is configured and loaded.
    const auto load = [&](int version) {
        ResourceManager::Reset();
        ResourceManager::SetPlatformDirectory("google");
        ResourceManager::SetServerRootUri("file://" + server.string());
        ResourceManager::SetServerBundleVersion(version);
        Configure(R"({"LocationDatas": [{"Id": "server", "Location": 1, "AssetBundleDatas": [
            {"Id": "shop", "ResourceDatas": [{"Path": "Texts/note", "Type": "eng::TextAsset"},
                                             {"Path": "Dress", "Type": "eng::ObjectTemplate"}]}]}]})");
        Finish(ResourceManager::LoadLocationAsync("server"));
        Finish(ResourceManager::LoadAssetBundleAsync("shop"));
    };
    serve("common");
    load(1);
    EXPECT_NE(ResourceManager::Load<eng::TextAsset>("Texts/note"), nullptr);
    // Dress is configured in each round, so null here means the bundle that was loaded does not
    // contain it.
    EXPECT_EQ(ResourceManager::Load<eng::ObjectTemplate>("Dress"), nullptr);
    // Unloads the bundle while the manager still knows it, before the next round resets the
    // manager.
    ResourceManager::UnloadAssetBundle("shop");
    serve("dress");
    load(1);  // the same version: the cached bundle
    EXPECT_EQ(ResourceManager::Load<eng::ObjectTemplate>("Dress"), nullptr);
    ResourceManager::UnloadAssetBundle("shop");
    load(2);
    EXPECT_NE(ResourceManager::Load<eng::ObjectTemplate>("Dress"), nullptr);
    // The cache entry is found by address and version together, so the new bundle is stored under
    // version 2.
    EXPECT_TRUE(
        eng::BundleCache::IsCached("file://" + (server / "google/assetbundle/shop").string(), 2));
}

}  // namespace
}  // namespace kit::test
