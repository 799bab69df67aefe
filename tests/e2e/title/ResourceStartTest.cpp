// The resource start as the game runs it before the kernel: the packed configuration read over
// file://, every configured location and asset bundle loaded while the bar fills, and bundle
// content reachable afterwards through the kit's loaders; the shipped configuration too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineJson.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"
#include "kit/resources/AssetBundleHolder.h"
#include "kit/resources/GameAssetHelperSample.h"
#include "kit/resources/GameAssetPreInitSample.h"
#include "kit/resources/QuibLoad.h"
#include "kit/resources/ResourceManager.h"
#include "meta/TypeBuilder.h"

namespace {

// Runs the resource start over a content folder and checks what it leaves loaded. Start builds an
// engine, adds the start component with a bar and an info text, and steps frames until the done
// callback has put a result into reports. The test bodies then read the recorded bar values, the
// info text and the static resource manager. RecordingStart notes each progress value before
// handing it to the base, so the base still handles the progress. The helper and the manager are
// static and outlive an engine, so the fixture resets both before and after each test.
class RecordingStart : public kit::GameAssetPreInitSample {
public:
    std::vector<float> bar;
    void UpdateLoadingProgress(float progress) override {
        bar.push_back(progress);
        GameAssetPreInitSample::UpdateLoadingProgress(progress);
    }
};

class ResourceStartE2E : public ::testing::Test {
protected:
    ResourceStartE2E() {
        // Registered before any engine exists, because Start adds RecordingStart as a component.
        meta::Registry::Global()
            .Type<RecordingStart>("e2e::RecordingStart")
            .Base<kit::GameAssetPreInitSample>();
        Forget();
    }
    // The destructor body runs before the members are destroyed, so the statics are reset while
    // the engine still lives.
    ~ResourceStartE2E() override { Forget(); }
    static void Forget() {
        kit::GameAssetHelperSample::Instance().Reset();
        kit::ResourceManager::Reset();
    }

    // Runs the start on an object of its own until it reports.
    void Start(const std::filesystem::path& content) {
        // Any engine already held is destroyed first, which would leave start and info pointing
        // into the old one. Start is therefore for one call per test.
        engine.emplace(content);
        eng::SceneObject* object = eng::SceneObject::Create("ResourceStart");
        start = object->AddComponent<RecordingStart>();
        start->_loadingBar = eng::SceneObject::Create("Bar", object)->AddComponent<eng::Image>();
        info = eng::SceneObject::Create("Info", object)->AddComponent<eng::Text>();
        start->_loadingInfo = info;
        // Subscribed before Init, so that a report made during Init itself would still be counted.
        start->SubscribeDone([this](bool success) { reports.push_back(success); });
        start->Init();
        ASSERT_TRUE(engine->RunUntil([this] { return !reports.empty(); }, 300));
        // Two frames more, so that a second report coming late would show up as an extra entry in
        // reports.
        engine->RunFrames(2);
    }

    eng::test::ConsoleCapture console;
    std::optional<eng::test::TestEngine> engine;
    RecordingStart* start = nullptr;
    eng::Text* info = nullptr;
    // One entry per done callback: comparing with {true} checks the success and that it was
    // reported exactly once.
    std::vector<bool> reports;
};

TEST_F(ResourceStartE2E, EveryConfiguredLocationAndBundleLoadsWhileTheBarFills) {
    eng::test::TestContent content;
    const std::string root = "StreamingAssets/_resources/google/";
    // The dress bundle stands before the common bundle it depends on, so list order alone is not
    // enough to load it. The videos bundle gets no files below, and the start is still expected to
    // report success.
    content.Write(root + "config/resource_config.json", R"({"LocationDatas": [
        {"Id": "streaming", "Location": 0, "AssetBundleDatas": [
            {"Id": "dress", "Dependencies": ["common"],
             "ResourceDatas": [{"Path": "Outfits/Dress", "Type": "eng::ObjectTemplate"}],
             "SceneDatas": [{"SceneName": "Stage"}]},
            {"Id": "common",
             "ResourceDatas": [{"Path": "UI/Star", "Type": "eng::ObjectTemplate"}]}]},
        {"Id": "odr", "Location": 2, "AssetBundleDatas": [{"Id": "videos"}]},
        {"Id": "extras", "Location": 0, "AssetBundleDatas": [{"Id": "hair"}]}]})");
    content.Write(root + "assetbundle/common/bundle.json", R"({"name": "common"})");
    content.Write(root + "assetbundle/common/UI/Star.tmpl.json", R"({"name": "BundleStar"})");
    content.Write(root + "assetbundle/dress/bundle.json",
                  R"({"name": "dress", "dependencies": ["common"]})");
    content.Write(root + "assetbundle/dress/Dress.tmpl.json", R"({"name": "Dress"})");
    content.Write(root + "assetbundle/dress/Stage.scene.json",
                  R"({"objects": [{"name": "StageRoot"}]})");
    content.Write(root + "assetbundle/hair/bundle.json", R"({"name": "hair"})");
    // The same path with another name: the name of the instance tells whether the bundle or the
    // Resources folder answered.
    content.Write("Resources/UI/Star.tmpl.json", R"({"name": "ResourcesStar"})");

    Start(content.Path());
    EXPECT_EQ(reports, std::vector<bool>{true});
    ASSERT_FALSE(start->bar.empty());
    EXPECT_FLOAT_EQ(start->bar.front(), 0.1f) << "after the configuration";
    for (std::size_t i = 1; i < start->bar.size(); ++i)
        EXPECT_GE(start->bar[i], start->bar[i - 1]) << "the bar never falls, at " << i;
    // Compared with a tolerance, as a progress value computed in floats need not hit 0.7f to the
    // last bit.
    EXPECT_TRUE(std::any_of(start->bar.begin(), start->bar.end(), [](float v) {
        return std::abs(v - 0.7f) < 1e-6f;
    })) << "the end of the locations";
    EXPECT_FLOAT_EQ(start->bar.back(), 1.0f);
    EXPECT_EQ(info->text, "1: error [this platform NOT be supported.].\n\n");

    for (const char* id : {"common", "dress", "hair"})
        EXPECT_NE(kit::ResourceManager::GetLoadedAssetBundleHolder(id), nullptr) << id;
    // The common bundle is configured itself and is also a dependency of dress, which makes two
    // references.
    EXPECT_EQ(kit::ResourceManager::GetLoadedAssetBundleHolder("common")->ReferenceCount(), 2);

    using Stay = kit::QuibLoad::TransStayOption;
    // The template lies at the bundle's root, not in an Outfits folder, so the configured path has
    // to lead to the file.
    eng::SceneObject* dress = kit::QuibLoad::Instantiate("Outfits/Dress", nullptr, Stay::Non);
    ASSERT_NE(dress, nullptr);
    EXPECT_EQ(dress->Name(), "Dress");
    eng::SceneObject* star = kit::QuibLoad::Instantiate("UI/Star", nullptr, Stay::Non);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Name(), "BundleStar");

    // Additive, so the scene that is already loaded stays beside the new one.
    const auto stage = kit::ResourceManager::LoadSceneAsync("Stage", eng::LoadSceneMode::Additive);
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(engine->RunUntil([&] { return stage->IsDone(); }, 20));
    EXPECT_TRUE(stage->Error().empty()) << stage->Error();
    EXPECT_NE(engine->GetWorld().FindByName("StageRoot"), nullptr);
}

TEST_F(ResourceStartE2E, TheShippedConfigurationStartsCleanly) {
    Start(GLIMMER_CONTENT_DIR);
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(kit::ResourceManager::GetAllLocationIds(), std::vector<std::string>{"streaming"});
    EXPECT_NE(kit::ResourceManager::GetLoadedLocationHolder("streaming"), nullptr);
    EXPECT_FLOAT_EQ(start->bar.back(), 1.0f);
    EXPECT_TRUE(info->text.empty()) << info->text;
    // The capture is a fixture member, built before the engine, so errors logged while the engine
    // starts count too.
    EXPECT_EQ(console.Count(eng::LogKind::Error), 0);
}

}  // namespace
