// The resource start before the kernel: the packed configuration read over file://, the two
// group loads with the bar's stages, and one report whatever goes wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineJson.h"
#include "engine/SceneObject.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "kit/resources/GameAssetHelperSample.h"
#include "kit/resources/GameAssetPreInitSample.h"
#include "kit/resources/ResourceManager.h"
#include "kit/resources/ResourceSettings.h"
#include "meta/TypeBuilder.h"

namespace kit::test {
namespace {

// Drives a resource start component inside a test engine over content written for each case, then
// checks the progress it set, the results it reported and what the resource manager holds
// afterwards. Run does the whole path: it writes the configuration, builds the object with its bar
// and text, subscribes, calls Init and runs frames until a report arrives. The helper and the
// manager are global state, so Forget clears them before and after every test, and between the
// cases of a test that calls Run more than once.
constexpr const char* kConfig = "StreamingAssets/_resources/google/config/resource_config.json";

class RecordingStart : public GameAssetPreInitSample {
public:
    std::vector<float> bar;
    void UpdateLoadingProgress(float progress) override {
        // Recorded before the base call, which still runs, so the start behaves as usual while
        // every value it sets stays visible to the test.
        bar.push_back(progress);
        GameAssetPreInitSample::UpdateLoadingProgress(progress);
    }
};

class ResourceStart : public ::testing::Test {
protected:
    ResourceStart() {
        meta::Registry::Global()
            .Type<RecordingStart>("test::RecordingStart")
            .Base<GameAssetPreInitSample>();
        Forget();
    }
    ~ResourceStart() override { Forget(); }
    static void Forget() {
        // Both outlive a single test; without this, a helper left inited by one run would still
        // say so in the next.
        GameAssetHelperSample::Instance().Reset();
        ResourceManager::Reset();
    }

    // Runs a start over content holding the configuration text (none: no file).
    void Run(const std::optional<std::string>& config) {
        // Without a text nothing is written, but nothing is deleted either: a file left by an
        // earlier Run has to be removed by the caller.
        if (config) content.Write(kConfig, *config);
        engine.emplace(content.Path());
        eng::SceneObject* object = eng::SceneObject::Create("ResourceStart");
        start = object->AddComponent<RecordingStart>();
        info = eng::SceneObject::Create("Info", object)->AddComponent<eng::Text>();
        start->_loadingBar = eng::SceneObject::Create("Bar", object)->AddComponent<eng::Image>();
        start->_loadingInfo = info;
        // Subscribed before Init, so a report raised during Init itself is caught too.
        start->SubscribeDone([this](bool success) { reports.push_back(success); });
        start->Init();
        ASSERT_TRUE(engine->RunUntil([this] { return !reports.empty(); }, 200));
        // The wait ends at the first report; three more frames give a second one the chance to
        // show up in reports, which the tests compare as a whole.
        engine->RunFrames(3);
    }

    eng::test::ConsoleCapture console;
    eng::test::TestContent content;
    std::optional<eng::test::TestEngine> engine;
    RecordingStart* start = nullptr;
    eng::Text* info = nullptr;
    std::vector<bool> reports;
};

TEST_F(ResourceStart, NoLocationsFillsTheBarInItsThreeStagesAndReportsSuccessOnce) {
    Run(R"({"LocationDatas": []})");
    EXPECT_EQ(reports, std::vector<bool>{true});
    std::vector<float> stages = start->bar;  // the end of the last stage and the finish both set 1
    // Drops equal neighbours only: 0.1, 0.7, 1, 1 becomes 0.1, 0.7, 1, while a value that came
    // back later would remain and fail the size check.
    stages.erase(std::unique(stages.begin(), stages.end()), stages.end());
    const std::vector<float> expected{0.1f, 0.7f, 1.0f};
    ASSERT_EQ(stages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(stages[i], expected[i], 1e-6f);
    EXPECT_EQ(ResourceManager::PlatformDirectory(), "google");
    EXPECT_TRUE(GameAssetHelperSample::Instance().IsInited());

    // A second fetch after success ends at once.
    eng::Routine again = GameAssetHelperSample::Instance().Init();
    EXPECT_FALSE(again.MoveNext());
}

TEST_F(ResourceStart, AConfigurationThatCannotBeSetUpReportsFailureOnceWithoutGroupLoads) {
    struct Case {
        const char* what;
        std::optional<std::string> config;
    };
    const Case cases[] = {
        {"no file", std::nullopt},
        {"not JSON", std::string("{\"LocationDatas\": [")},
        {"no configuration", std::string("null")},
        {"another shape", std::string(R"({"LocationDatas": {"Id": 3}})")},
    };
    for (const Case& c : cases) {
        Forget();
        // Run waits until reports is not empty, so an entry left from the case before would end
        // its wait at once.
        reports.clear();
        engine.reset();
        std::filesystem::remove(content.Path() / kConfig);
        Run(c.config);
        EXPECT_EQ(reports, std::vector<bool>{false}) << c.what;
        // The first stage would set 0.1, so an empty list shows that no stage was reached.
        EXPECT_TRUE(start->bar.empty()) << c.what;
        EXPECT_FALSE(GameAssetHelperSample::Instance().IsInited()) << c.what;
    }
}

TEST_F(ResourceStart, ConfiguredIdsAreListedInOrderAndTheirFailuresGoToTheInfoText) {
    Run(R"({"LocationDatas": [
        {"Id": "streaming", "Location": 0, "AssetBundleDatas": [{"Id": "ui"}, {"Id": "fx"}]},
        {"Id": "server", "Location": 1, "AssetBundleDatas": [{"Id": "shop"}]}]})");
    // Bundles that fail to load do not make the start a failure; they appear in the info text
    // alone, numbered by their place in the id list: 0 is ui, 1 is fx, 2 is shop.
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(ResourceManager::GetAllLocationIds(),
              (std::vector<std::string>{"streaming", "server"}));
    EXPECT_EQ(ResourceManager::GetAllAssetBundleIds(),
              (std::vector<std::string>{"ui", "fx", "shop"}));
    // The locations load; no bundle folder is there, and the server location has no root.
    EXPECT_EQ(info->text,
              "0: error [load finish [failed].].\n1: error [load finish [failed].].\n"
              "2: error [load finish [failed].].\n\n");
    EXPECT_EQ(start->bar.back(), 1.0f);
    // An id the configuration does not name gives no request at all, not one that fails.
    EXPECT_EQ(ResourceManager::LoadLocationAsync("elsewhere"), nullptr);
}

TEST(ResourceStreamingLocation, ARootHoldingASchemeGetsNoFilePrefix) {
    EXPECT_EQ(ResourceStreamingLocation::ConfigFileUri("jar:file:///app.apk!/assets/_resources",
                                                       "google"),
              "jar:file:///app.apk!/assets/_resources/google/config/resource_config.json");
    EXPECT_EQ(ResourceStreamingLocation::ConfigFileUri("/data/_resources", "google"),
              "file:///data/_resources/google/config/resource_config.json");
    // An empty platform keeps its separator, hence the two slashes in a row.
    EXPECT_EQ(ResourceStreamingLocation::ConfigFileUri("/data/_resources", ""),
              "file:///data/_resources//config/resource_config.json");
    // A relative content folder is read from the working folder.
    EXPECT_EQ(ResourceStreamingLocation::ConfigFileUri("content/_resources", "google"),
              "file://" + (std::filesystem::current_path() / "content/_resources").string() +
                  "/google/config/resource_config.json");
}

}  // namespace
}  // namespace kit::test
