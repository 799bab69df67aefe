/*
 * Writes JSON documents and resource files to a test content folder and checks how GameApplication
 * finds, merges and caches them. A name is looked up in Framework and LocalFramework and in the
 * same two folders below the platform's name. For a configuration the parts are merged key by key
 * into one tree, which is then kept. The logger document goes the same way and ends up as
 * thresholds in CoreLogger.
 */
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/test/TestContent.h"
#include "foundation/json/DataElement.h"
#include "kernel/KernelFixture.h"
#include "kernel/app/GameApplication.h"

namespace kernel::test {
namespace {

// A base class and not a member, because bases are built in the order they are listed: the folder
// must exist before KernelFixture is given its path, and it must outlive the engine.
struct Content {
    eng::test::TestContent content;
};

class ConfigurationTest : public Content, public KernelFixture {
protected:
    ConfigurationTest() : KernelFixture(content.Path()) {}
    // Doc("Framework", "logger", ...) writes Resources/Framework/Config/logger.json.
    void Doc(const std::string& folder, const std::string& id, const std::string& json) {
        content.Write("Resources/" + folder + "/Config/" + id + ".json", json);
    }
};

TEST_F(ConfigurationTest, DocumentsMergeAcrossTheFourFoldersMostSpecificFirst) {
    // Set before the first lookup, since the platform's name is part of two of the folder paths.
    eng::App::SetPlatform("Android");
    Doc("Framework", "gameConfig",
        R"({"a": "framework", "b": "framework", "c": "framework", "deep": {"x": 1}})");
    Doc("Android/Framework", "gameConfig", R"({"b": "android", "deep": {"y": 2}})");
    Doc("LocalFramework", "gameConfig", R"({"c": "local"})");
    Doc("Android/LocalFramework", "gameConfig", R"({"a": "android-local"})");
    // An empty id stands for "gameConfig", as the second call below shows by returning the same
    // tree.
    const foundation::json::DataElementPtr config = GameApplication::GetConfiguration("");
    using foundation::json::DataElement;
    EXPECT_EQ(DataElement::ToText(config->Item("a")), "android-local");
    EXPECT_EQ(DataElement::ToText(config->Item("b")), "android");
    EXPECT_EQ(DataElement::ToText(config->Item("c")), "local");
    EXPECT_TRUE(config->Item("deep")->ContainsKey("y"));
    EXPECT_FALSE(config->Item("deep")->ContainsKey("x"));  // merged at the top level only

    // One cached tree: a caller's edit is seen by the next caller.
    config->SetItem("a", DataElement::ToDataPrimitive(std::string("changed")));
    const foundation::json::DataElementPtr again = GameApplication::GetConfiguration("gameConfig");
    EXPECT_EQ(again, config);
    EXPECT_EQ(DataElement::ToText(again->Item("a")), "changed");
}

TEST_F(ConfigurationTest, MissingDocumentIsNullEachTimeAndMalformedOneThrows) {
    Doc("Framework", "broken", "{\"a\": ");
    // A missing document gives a null element and not a null pointer, so callers can go on to ask
    // it for items.
    EXPECT_TRUE(GameApplication::GetConfiguration("nothing")->IsNull());
    EXPECT_TRUE(GameApplication::GetConfiguration("nothing")->Item("key")->IsNull());
    EXPECT_ANY_THROW(GameApplication::GetConfiguration("broken"));
    EXPECT_ANY_THROW(GameApplication::GetConfiguration("broken"));  // nothing was cached
}

TEST_F(ConfigurationTest, FrameworkResourceLookupLogsEachFolderTried) {
    content.Write("Resources/Framework/Thing.txt", "here");
    EXPECT_NE(GameApplication::LoadFrameworkResource("Thing"), nullptr);
    // Framework is the last folder tried, so the three others are logged as misses before the file
    // is found.
    EXPECT_EQ(log.Count("resource Thing not found in"), 3);
    EXPECT_FALSE(log.Contains("resource Thing not found in framework paths!"));
    EXPECT_EQ(GameApplication::LoadFrameworkResource("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("resource Nowhere not found in framework paths!"));
    EXPECT_EQ(console.Count(eng::LogKind::Warning),
              0);  // the engine's own missing-file warning stays quiet
}

TEST_F(ConfigurationTest, LoggerDocumentSetsThresholds) {
    using foundation::CoreLogger;
    const int tasks = CoreLogger::RegisterModule("Tasks");
    // A starting value that the document has to replace.
    CoreLogger::SetThreshold(tasks, 250);
    Doc("LocalFramework", "logger", R"({"Default": "Error"})");
    Doc("Framework", "logger", R"({"Default": "Trace", "Tasks": "Debug", "NewModule": "Warning"})");
    GameApplication* kernel = eng::SceneObject::Create("k")->AddComponent<GameApplication>();
    kernel->LoadLoggerConfig();
    // The more specific LocalFramework document decides "Default", and "Trace" from Framework is
    // dropped.
    EXPECT_EQ(CoreLogger::GetThreshold("Default"), CoreLogger::Severity::Error);
    EXPECT_EQ(CoreLogger::GetThreshold("Tasks"), CoreLogger::Severity::Debug);
    // Not named in either document, so it takes the merged default; "Tasks" and "NewModule" keep
    // their own levels.
    EXPECT_EQ(CoreLogger::GetThreshold("SceneManager"), CoreLogger::Severity::Error);
    EXPECT_EQ(CoreLogger::GetThreshold("NewModule"), CoreLogger::Severity::Warning);
}

TEST_F(ConfigurationTest, LoggerDocumentWithoutDefaultStartsEveryModuleFromZero) {
    using foundation::CoreLogger;
    Doc("Framework", "logger", R"({"Tasks": "Notice"})");
    GameApplication* kernel = eng::SceneObject::Create("k")->AddComponent<GameApplication>();
    // Both levels start above zero, so the zeros below can only come from loading the document.
    CoreLogger::SetThreshold("SceneManager", 450);
    CoreLogger::SetThreshold(650);
    kernel->LoadLoggerConfig();
    EXPECT_EQ(CoreLogger::GetThreshold("SceneManager"), 0);
    EXPECT_EQ(CoreLogger::GetThreshold("Default"), 0);
    EXPECT_EQ(CoreLogger::GetThreshold("Tasks"), CoreLogger::Severity::Notice);
}

}  // namespace
}  // namespace kernel::test
