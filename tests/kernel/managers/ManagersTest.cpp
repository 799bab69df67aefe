#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "engine/TextAsset.h"
#include "engine/test/TestContent.h"
#include "kernel/KernelFixture.h"
#include "kernel/interfaces/AssetData.h"
#include "kernel/managers/EngineAssetManager.h"
#include "kernel/managers/EngineSceneManager.h"
#include "kernel/services/ServiceResolver.h"
#include "kernel/tasks/EnumerableAction.h"
#include "meta/Json.h"

namespace kernel::test {
namespace {

struct Content {
    Content() {
        content.Write("build.json", R"({"scenes": ["First", "Second"]})");
        content.Write("Scenes/First.scene.json", R"({"objects": []})");
        content.Write("Scenes/Second.scene.json", R"({"objects": []})");
        content.Write("Resources/Framework/Shared.txt", "framework");
        content.Write("Resources/Shared.txt", "plain");
        content.Write("Resources/Note.txt", "note");
    }
    eng::test::TestContent content;
};

class ManagersTest : public Content, public KernelFixture {
protected:
    ManagersTest() : KernelFixture(content.Path()) {}
};

TEST_F(ManagersTest, AssetManagerLookupsAndCollector) {
    EngineAssetManager assets(host, GameApplication::FrameworkLookup());
    auto text = [](const std::shared_ptr<eng::Asset>& a) {
        return static_cast<eng::TextAsset&>(*a).Text();
    };
    EXPECT_EQ(text(assets.GetResource<eng::TextAsset>("Shared", true)), "framework");
    EXPECT_EQ(text(assets.GetResource<eng::TextAsset>("Shared")), "plain");
    EXPECT_EQ(assets.GetResource<eng::TextAsset>("Missing"), nullptr);
    EXPECT_TRUE(log.Contains("resource Missing not found in framework paths!"));

    int calls = 0;
    assets.LoadResources({}, [&](const ResourceMap& map) {
        ++calls;
        EXPECT_EQ(map.Count(), 0u);
    });
    EXPECT_EQ(calls, 1);
    assets.LoadResources({"Note", "Note"}, [&](const ResourceMap& map) {
        ++calls;
        EXPECT_EQ(map.Count(), 1u);
        EXPECT_NE(map.Item("Note"), nullptr);
    });
    engine.RunFrames(2);  // the loaders start again a frame later; the handler runs once
    EXPECT_EQ(calls, 2);
}

TEST_F(ManagersTest, AssetManagerCachersEndAtTheirFirstStepWhateverTheNames) {
    EngineAssetManager assets(host, GameApplication::FrameworkLookup());
    struct Case {
        const char* what;
        std::vector<std::string> names;
    };
    for (const Case& c : {Case{"no names", {}}, Case{"a packed resource", {"Note"}},
                          Case{"a missing name", {"Missing", "Missing"}}}) {
        for (const RoutineMaker& cacher :
             {assets.GetBundleCacher(c.names), assets.GetResourceCacher(c.names)}) {
            eng::Routine routine = cacher();
            EXPECT_FALSE(routine.MoveNext()) << c.what;
        }
        EXPECT_TRUE(log.Lines().empty()) << c.what << ": a cacher looks nothing up";
    }
}

TEST_F(ManagersTest, AssetManagerReportsAMissingResourceInOneLineNamingIt) {
    EngineAssetManager assets(host, GameApplication::FrameworkLookup());
    auto loader = assets.LoadResource("Missing");
    std::vector<TaskEnding> endings;
    loader->SubscribeDone([&](TaskEnding ending) { endings.push_back(ending); });
    engine.RunFrames(1);
    EXPECT_EQ(endings, (std::vector<TaskEnding>{TaskEnding::Done}));
    EXPECT_EQ(loader->Result(), nullptr);

    int calls = 0;
    assets.LoadResources({"Missing", "Note"}, [&](const ResourceMap& map) {
        ++calls;
        EXPECT_NE(map.Item("Note"), nullptr);
        EXPECT_EQ(map.Item("Missing"), nullptr);
    });
    engine.RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count("not found"), 2) << "one line for each of the two lookups";
    EXPECT_EQ(log.Count("resource Missing not found in framework paths!"), 2);
    EXPECT_EQ(log.Count("resource  not found"), 0);
}

TEST(AssetManagerValueLoads, HandOverNoDocumentAtTheFirstStepWhateverTheUrl) {
    std::vector<foundation::json::DataElementPtr> handed;
    eng::Routine load = EngineAssetManager::LoadValue(
        "https://example.invalid/value.json",
        [&](const foundation::json::DataElementPtr& value) { handed.push_back(value); });
    EXPECT_TRUE(handed.empty()) << "nothing before the first step";
    EXPECT_FALSE(load.MoveNext());
    EXPECT_EQ(handed, (std::vector<foundation::json::DataElementPtr>{nullptr}));

    eng::Routine unhandled = EngineAssetManager::LoadValue("", nullptr);
    EXPECT_FALSE(unhandled.MoveNext()) << "without a handler it only ends";
}

TEST(AssetData, ClonesPrintsAndMapsToJsonByFieldName) {
    const AssetData entry{"a", AssetType::Image, "b"};
    AssetData copy = entry.Clone();
    EXPECT_EQ(copy, entry);
    copy.value = "changed";
    EXPECT_EQ(entry.value, "b") << "the clone is a separate record";
    EXPECT_EQ(entry.ToString(), "[AssetData: Id=a, Type=Image, Value=b]");

    struct Case {
        AssetType type;
        const char* name;
    };
    for (const Case& c :
         {Case{AssetType::Image, "Image"}, Case{AssetType::Prefab, "Prefab"},
          Case{AssetType::String, "String"}, Case{AssetType::ServerImage, "ServerImage"},
          Case{static_cast<AssetType>(7), "7"}}) {
        EXPECT_EQ(AssetTypeName(c.type), c.name);
    }

    const std::string text =
        meta::ToJsonText(AssetData{"avatar", AssetType::ServerImage, "http://host/a.png"});
    EXPECT_EQ(text, R"({"id":"avatar","assetType":3,"value":"http://host/a.png"})");
    AssetData read;
    ASSERT_TRUE(meta::FromJsonText(text, read));
    EXPECT_EQ(read.ToString(), "[AssetData: Id=avatar, Type=ServerImage, Value=http://host/a.png]");
}

TEST_F(ManagersTest, SceneManagerAnnouncesRequestAndLoadButNeverLoaded) {
    eng::SceneManager::LoadScene("First");
    engine.RunFrames(1);
    EngineSceneManager scenes;
    ServiceResolver resolver(*host, 0);
    scenes.GetInitializer(resolver)->Start(kNoTimeout);
    std::vector<std::string> events;
    scenes.AddHandler(SceneEvent::SceneRequested,
                      [&](const std::string& s) { events.push_back("requested " + s); });
    scenes.AddHandler(SceneEvent::SceneLoadStarted,
                      [&](const std::string& s) { events.push_back("load " + s); });
    scenes.AddHandler(SceneEvent::SceneLoaded,
                      [&](const std::string& s) { events.push_back("loaded " + s); });
    int preloads = 0;
    scenes.SwitchScene("Second", {EnumerableAction::Create([&] { ++preloads; })});
    engine.RunFrames(3);
    EXPECT_EQ(preloads, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"requested Second", "load Second"}));
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->Name(), "Second");
    EXPECT_TRUE(log.Contains("switching to scene Second"));
    EXPECT_FALSE(scenes.PendingLoad().has_value());
}

eng::Routine Yields(int count, std::shared_ptr<int> steps) {
    for (int i = 0; i < count; ++i) {
        ++*steps;
        co_yield eng::Seconds{1};
    }
    ++*steps;
}

TEST_F(ManagersTest, SceneManagerWithoutAsynchronousLoadingSwitchesWithinTheRequest) {
    eng::SceneManager::LoadScene("First");
    engine.RunFrames(1);
    EngineSceneManager scenes;
    scenes.asyncLoading = false;
    std::vector<std::string> events;
    for (SceneEvent event :
         {SceneEvent::SceneRequested, SceneEvent::SceneLoadStarted, SceneEvent::SceneLoaded}) {
        scenes.AddHandler(event, [&events, event](const std::string& s) {
            events.push_back(std::to_string(static_cast<int>(event)) + " " + s);
        });
    }
    auto steps = std::make_shared<int>(0);
    scenes.SwitchScene(
        "Second", {EnumerableAction::Create([steps] { return Yields(3, steps); }, 1, "preload")});
    EXPECT_EQ(*steps, 4)
        << "the preload action is stepped to its end at once, its waits not honoured";
    EXPECT_EQ(events, (std::vector<std::string>{"0 Second", "1 Second"}));
    EXPECT_TRUE(log.Contains("switching to scene Second"));
    engine.RunFrames(1);
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->Name(), "Second");
    engine.RunFrames(3);
    EXPECT_EQ(events.size(), 2u) << "never SceneLoaded";
}

TEST_F(ManagersTest, SceneManagerAdditiveLoaderEndsOnlyByItsTimeOutAndKeepsNoLoadActions) {
    eng::SceneManager::LoadScene("First");
    engine.RunFrames(1);
    EngineSceneManager scenes;
    ServiceResolver resolver(*host, 0);
    scenes.GetInitializer(resolver)->Start(kNoTimeout);
    struct Case {
        const char* what;
        float timeout;
        std::vector<TaskEnding> endings;
    };
    for (const Case& c : {Case{"no time-out", kNoTimeout, {}},
                          Case{"half a second", 0.5f, {TaskEnding::Timeout}}}) {
        auto loader = scenes.GetAdditiveLoader("Second", nullptr, {});
        EXPECT_EQ(loader->Name(), "load scene Second") << c.what;
        std::vector<TaskEnding> endings;
        loader->Start([&](TaskEnding ending) { endings.push_back(ending); }, c.timeout);
        engine.RunSeconds(2);
        EXPECT_EQ(endings, c.endings) << c.what;
        EXPECT_EQ(eng::SceneManager::GetActiveScene()->Name(), "First")
            << c.what << ": the added scene is never shown";
    }

    scenes.QueueLoadAction(host->NullTask());
    EXPECT_TRUE(scenes.LoadActions().empty());
    EXPECT_TRUE(scenes.Transitions().empty());
    EXPECT_FALSE(scenes.PendingLoad().has_value());
}

}  // namespace
}  // namespace kernel::test
