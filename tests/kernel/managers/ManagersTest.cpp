#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "engine/TextAsset.h"
#include "engine/test/TestContent.h"
#include "kernel/KernelFixture.h"
#include "kernel/managers/EngineAssetManager.h"
#include "kernel/managers/EngineSceneManager.h"
#include "kernel/services/ServiceResolver.h"
#include "kernel/tasks/EnumerableAction.h"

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
    EngineAssetManager assets(host);
    auto text = [](const std::shared_ptr<eng::Asset>& a) { return static_cast<eng::TextAsset&>(*a).Text(); };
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
    EXPECT_EQ(assets.GetBundleCacher({"a"}).target_type(), assets.GetResourceCacher({"b"}).target_type());
}

TEST_F(ManagersTest, SceneManagerAnnouncesRequestAndLoadButNeverLoaded) {
    eng::SceneManager::LoadScene("First");
    engine.RunFrames(1);
    EngineSceneManager scenes;
    ServiceResolver resolver(*host, 0);
    scenes.GetInitializer(resolver)->Start(kNoTimeout);
    std::vector<std::string> events;
    scenes.AddHandler(SceneEvent::SceneRequested, [&](const std::string& s) { events.push_back("requested " + s); });
    scenes.AddHandler(SceneEvent::SceneLoadStarted, [&](const std::string& s) { events.push_back("load " + s); });
    scenes.AddHandler(SceneEvent::SceneLoaded, [&](const std::string& s) { events.push_back("loaded " + s); });
    int preloads = 0;
    scenes.SwitchScene("Second", {EnumerableAction::Create([&] { ++preloads; })});
    engine.RunFrames(3);
    EXPECT_EQ(preloads, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"requested Second", "load Second"}));
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->Name(), "Second");
    EXPECT_TRUE(log.Contains("switching to scene Second"));
    EXPECT_FALSE(scenes.PendingLoad().has_value());
}

}  // namespace
}  // namespace kernel::test
