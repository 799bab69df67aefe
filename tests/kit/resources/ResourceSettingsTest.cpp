// Where the resources are read from: the configuration's address below the engine's streaming
// assets, the bundle roots of the streaming and server locations, and the two joins.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/App.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "kit/resources/ResourceDebug.h"
#include "kit/resources/ResourceManager.h"
#include "kit/resources/ResourceSettings.h"

namespace kit::test {
namespace {

class Paths : public ::testing::Test {
protected:
    Paths() {
        // The manager is used through static calls, so a directory or address set by one test
        // would still be there for the next. Resetting on both sides keeps the tests independent
        // of their order. The destructor's body runs before the members are destroyed, so the
        // engine still exists during that second reset.
        ResourceManager::Reset();
        ResourceDebug::SetForcedOn(true);
    }
    ~Paths() override {
        ResourceDebug::SetForcedOn(false);
        ResourceManager::Reset();
    }
    // Declared before the engine, so it is constructed first and destroyed last, and is in place
    // while the engine starts and stops.
    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
};

TEST_F(Paths, TheStreamingLocationLiesBelowTheStreamingAssetsAndThePlatformFolder) {
    const std::string streaming = eng::App::StreamingAssetsPath().string();
    ResourceManager::SetPlatformDirectory("google");
    EXPECT_EQ(ResourceStreamingLocation::RuntimeConfigFullFileUri(),
              "file://" + std::filesystem::absolute(streaming).string() +
                  "/_resources/google/config/resource_config.json");
    EXPECT_EQ(ResourceStreamingLocation::RuntimeAssetBundleFullRootPath(),
              streaming + "/_resources/google/assetbundle");
    // The platform is an argument here, so ios appears in the path although google is the one set.
    EXPECT_EQ(ResourceStreamingLocation::GetConfigFullFilePath("ios"),
              streaming + "/_resources/ios/config/resource_config.json");

    // An empty directory is not refused. Both separators are still written, which gives the double
    // slash below, and the missing setting is logged.
    ResourceManager::SetPlatformDirectory("");
    console.Clear();
    EXPECT_EQ(ResourceStreamingLocation::RuntimeAssetBundleFullRootPath(),
              streaming + "/_resources//assetbundle");
    EXPECT_EQ(console.Count("ResourceManager->PlatformDirectory: platform directory NOT be set !"),
              1);
}

TEST_F(Paths, TheServerLocationLiesBelowItsRootAddress) {
    ResourceManager::SetPlatformDirectory("google");
    // No root address is set yet, so the result starts with a bare slash and the gap is logged
    // once.
    EXPECT_EQ(ResourceServerLocation::AssetBundleFullRootUri(), "/google/assetbundle");
    EXPECT_EQ(console.Count("ResourceWebLocation->RootUri: uri NOT be set !"), 1);
    ResourceManager::SetServerRootUri("http://127.0.0.1:8080/bundles");
    EXPECT_EQ(ResourceServerLocation::AssetBundleFullRootUri(),
              "http://127.0.0.1:8080/bundles/google/assetbundle");
}

TEST_F(Paths, CombinePathAlwaysInsertsASeparatorCombineOnlyWhereNeeded) {
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        const char* combined;
    };
    const Case cases[] = {
        {"plain", "root", "name", "root/name"},
        {"ending in a separator", "root/", "name", "root/name"},
        {"a rooted second part", "root", "/etc", "/etc"},
        {"an empty first part", "", "name", "name"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResourceSettings::Combine(c.first, c.second), c.combined) << c.what;
    // Each part gets a separator in front of it whatever came before: root/ and a give root//a,
    // the empty part adds one more slash, and b then makes root//a//b.
    EXPECT_EQ(ResourceSettings::CombinePath("root/", {"a", "", "b"}), "root//a//b");
}

}  // namespace
}  // namespace kit::test
