// The resource manager's routing: configured assets and scenes from their loaded bundles,
// everything else from the resources folder and the build's scenes, and nothing from a bundle
// that is not loaded.
#include <gtest/gtest.h>

#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TextAsset.h"
#include "engine/World.h"
#include "kit/resources/BundleFixture.h"
#include "kit/resources/QuibLoad.h"
#include "kit/resources/ResourceLoadRequest.h"

namespace kit::test {
namespace {

using Manager = BundleFixture;

// With no configuration set, the manager must hand back the very object the resources folder
// gives, so the checks compare pointers and not just contents. The untyped overload has to agree
// as well, and a path that exists nowhere gives null.
TEST_F(Manager, WithoutConfigurationEveryLoadIsTheResourcesFolders) {
    const auto star = ResourceManager::Load<eng::ObjectTemplate>("UI/Star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star, eng::Resources::Load<eng::ObjectTemplate>("UI/Star"));
    EXPECT_EQ(ResourceManager::Load("UI/Star", ResourceType::Of<eng::Asset>()),
              eng::Resources::Load("UI/Star"));
    EXPECT_EQ(ResourceManager::Load<eng::TextAsset>("UI/Missing"), nullptr);
}

TEST_F(Manager, AConfiguredPairComesFromItsBundleAndAnyOtherTypeFromTheResources) {
    Configure();
    LoadBundle("common");
    ResourceManager::SetPlatformDirectory("google");
    const auto star = ResourceManager::Load<eng::ObjectTemplate>("UI/Star");
    ASSERT_NE(star, nullptr);
    // The resources folder has its own asset at this same path, so a non-null result alone would
    // prove nothing. Different pointers, and the name BundleStar on the instance made below, show
    // that the bundle's copy won.
    EXPECT_NE(star, eng::Resources::Load<eng::ObjectTemplate>("UI/Star"));
    eng::SceneObject* made =
        QuibLoad::Instantiate("UI/Star", nullptr, QuibLoad::TransStayOption::Non);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "BundleStar");

    // Only the last component names it in the bundle: two paths, one asset.
    EXPECT_EQ(ResourceManager::Load<eng::TextAsset>("Other/note"),
              ResourceManager::Load<eng::TextAsset>("Texts/note"));
    // Another type of the same path is not configured.
    EXPECT_EQ(ResourceManager::Load<eng::TextAsset>("UI/Star"), nullptr);
    EXPECT_EQ(ResourceManager::Load<eng::TextAsset>("UI/Label")->Text(), "from the resources");
}

TEST_F(Manager, NothingComesFromABundleThatIsNotLoaded) {
    Configure();
    LoadBundle("common");
    ResourceDebug::SetForcedOn(false);
    // Cleared so that the count below covers just the three attempts that follow.
    console.Clear();
    EXPECT_EQ(ResourceManager::Load<eng::ObjectTemplate>("Outfits/Dress"), nullptr);
    // When the bundle is not loaded, the asynchronous call returns null instead of a request that
    // later fails. A caller must check for null before waiting on the result.
    EXPECT_EQ(ResourceManager::LoadAsync<eng::ObjectTemplate>("Outfits/Dress"), nullptr);
    EXPECT_EQ(QuibLoad::Instantiate("Outfits/Dress", nullptr, QuibLoad::TransStayOption::Non),
              nullptr);
    const auto errors = console.Texts(eng::LogKind::Error);
    ASSERT_EQ(errors.size(), 1u) << "one engine error per bundle";
    EXPECT_NE(errors[0].find("asset bundle [dress] is not loaded"), std::string::npos);

    ResourceDebug::SetForcedOn(true);
    EXPECT_EQ(ResourceManager::Load<eng::ObjectTemplate>("Outfits/Dress"), nullptr);
    EXPECT_EQ(console.Count("ResourceManager->Load: can NOT load because the asset bundle [dress] "
                            "not loaded."),
              1);
}

TEST_F(Manager, AsynchronousLoadsFinishWithTheAssetOrFail) {
    Configure();
    LoadBundle("common");
    const auto fromBundle = ResourceManager::LoadAsync<eng::TextAsset>("Texts/note");
    Finish(fromBundle);
    ASSERT_NE(fromBundle->Asset(), nullptr);
    EXPECT_EQ(std::static_pointer_cast<eng::TextAsset>(fromBundle->Asset())->Text(), "from common");

    const auto fromResources = ResourceManager::LoadAsync<eng::TextAsset>("UI/Label");
    Finish(fromResources);
    EXPECT_NE(fromResources->Asset(), nullptr);

    // Unlike a path configured to an unloaded bundle, a path that is missing from the resources
    // still gives a request. It runs to its end, then carries a null asset and an error text.
    const auto missing = ResourceManager::LoadAsync<eng::TextAsset>("UI/Nothing");
    Finish(missing);
    EXPECT_EQ(missing->Asset(), nullptr);
    EXPECT_EQ(missing->Error(), "load finish [failed].");
}

TEST_F(Manager, ABundlesSceneLoadsOnlyOnceItsBundleIs) {
    Configure();
    Finish(ResourceManager::LoadLocationAsync("streaming"));
    // The streaming location has finished loading here, but that does not bring in the bundles it
    // describes, so the scene is still refused.
    EXPECT_EQ(ResourceManager::LoadSceneAsync("Stage"), nullptr);
    ResourceManager::LoadScene("Stage", eng::LoadSceneMode::Additive);
    // Two frames pass so that a scene load started by mistake would have time to show up.
    engine->RunFrames(2);
    EXPECT_EQ(eng::SceneManager::GetSceneByName("Stage"), nullptr);
    // Two attempts were made, one through each call, yet this text appears once.
    EXPECT_EQ(console.Count("ResourceManager->LoadSceneAsync: can NOT load because the asset "
                            "bundle [dress] not loaded."),
              1);

    Finish(ResourceManager::LoadAssetBundleAsync("dress"));
    const auto operation = ResourceManager::LoadSceneAsync("Stage", eng::LoadSceneMode::Additive);
    ASSERT_NE(operation, nullptr);
    ASSERT_TRUE(engine->RunUntil([&] { return operation->IsDone(); }, 20));
    EXPECT_NE(eng::SceneManager::GetSceneByName("Stage"), nullptr);
    // Finding an object of the scene shows that its contents reached the world, not just that the
    // scene was registered.
    EXPECT_NE(engine->GetWorld().FindByName("StageRoot"), nullptr);
}

}  // namespace
}  // namespace kit::test
