// The resource configuration: what the tables hold after Init, the first of a duplicate winning,
// the dependency links, and the documents and bundle ids that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TextAsset.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "kit/resources/ResourceConfigData.h"
#include "kit/resources/ResourceDebug.h"
#include "kit/resources/ResourceManager.h"
#include "meta/Json.h"

namespace kit::test {
namespace {

// Checks the tables built from a resource configuration: which entry a lookup finds, how bundles
// link to their dependencies, and what is refused. Most tests parse a text into the fixture's own
// ConfigData through Read, which also calls Init to build the tables, and then query it directly.
// Others go through ResourceManager::Init to see the same rules from outside, so the manager is
// reset after each test. The log lines count as part of the behaviour and are captured throughout.
class Config : public ::testing::Test {
protected:
    // Several tests count lines of the resource log. Those about engine errors turn it off again
    // to show that their messages do not depend on it.
    Config() { ResourceDebug::SetForcedOn(true); }
    ~Config() override {
        ResourceDebug::SetForcedOn(false);
        ResourceManager::Reset();
    }

    // The document read and initialised; fails the test when it does not read.
    ConfigData& Read(const std::string& text) {
        std::string error;
        // A failed read is recorded but does not stop the test, because ASSERT macros cannot be
        // used in a function that returns a value; Init still runs after it.
        EXPECT_TRUE(meta::FromJsonText(text, config, &error)) << error;
        // Reading alone fills only the fields of the document. Tests that read more than once
        // assign a fresh ConfigData first, so nothing of the earlier document is left.
        config.Init();
        return config;
    }
    // The ids a bundle's dependency links lead to, or {"<none>"} without a list.
    std::vector<std::string> Links(const std::string& bundleId) const {
        const AssetBundleData* bundle = config.GetAssetBundleData(bundleId);
        // The markers in angle brackets keep three outcomes apart that would otherwise look alike:
        // no such bundle, a bundle without a list, and a list with nothing in it.
        if (!bundle) return {"<no bundle>"};
        if (!bundle->DependencyDatas) return {"<none>"};
        std::vector<std::string> ids;
        for (const AssetBundleData* dependency : *bundle->DependencyDatas)
            ids.push_back(dependency->Id);
        return ids;
    }

    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;  // the debug settings the resource log reads
    ConfigData config;
};

TEST_F(Config, TheKeyIsTheFullTypeNameABarAndThePathUnchanged) {
    EXPECT_EQ(ConfigData::GetResourceKey<eng::TextAsset>("UI/Button"), "eng::TextAsset|UI/Button");
    // Neither the backslash nor the extension is normalised, so two spellings of one path are two
    // different keys.
    EXPECT_EQ(ConfigData::GetResourceKey("ui\\Button.txt", "X"), "X|ui\\Button.txt");
}

TEST_F(Config, LookupsFollowTheDocumentWithTheFirstOfADuplicateWinning) {
    // Each kind of duplicate occurs once: a location, a bundle within a location, a resource key
    // across two bundles and a scene name across two bundles. The repeated path in the first
    // common is no duplicate, since its types differ.
    Read(R"({"LocationDatas": [
        {"Id": "streaming", "AssetBundleDatas": [
            {"Id": "common", "ResourceDatas": [
                {"Path": "UI/Star", "Type": "eng::ObjectTemplate"},
                {"Path": "UI/Star", "Type": "eng::TextAsset"}],
             "SceneDatas": [{"SceneName": "Stage"}]},
            {"Id": "dress", "ResourceDatas": [{"Path": "UI/Star", "Type": "eng::TextAsset"}],
             "SceneDatas": [{"SceneName": "Stage"}]},
            {"Id": "common", "ResourceDatas": [{"Path": "Only/InTheSecond", "Type": "T"}]}]},
        {"Id": "streaming", "Location": 1, "AssetBundleDatas": [{"Id": "late"}]}]})");

    const LocationData* streaming = config.GetLocationData("streaming");
    ASSERT_NE(streaming, nullptr);
    // The first location names no "Location" and the second has 1, so Streaming is both the
    // default and the proof that the first one won.
    EXPECT_EQ(streaming->Location, LocationType::Streaming);
    // Losing as a duplicate drops the whole entry: what is nested in it is not merged into the
    // winner.
    EXPECT_EQ(config.GetAssetBundleData("late"), nullptr) << "the second location's bundles";
    EXPECT_EQ(config.GetResourceData("Only/InTheSecond", "T"), nullptr) << "the second common";

    const ResourceData* asTemplate = config.GetResourceData("UI/Star", "eng::ObjectTemplate");
    const ResourceData* asText = config.GetResourceData("UI/Star", "eng::TextAsset");
    ASSERT_NE(asTemplate, nullptr);
    ASSERT_NE(asText, nullptr);
    EXPECT_NE(asTemplate, asText) << "one path, two types: two keys";
    EXPECT_EQ(asText->InAssetBundle->Id, "common") << "one key, two bundles: the first";
    EXPECT_EQ(asText->InAssetBundle->InLocation, streaming);
    ASSERT_NE(config.GetSceneData("Stage"), nullptr);
    EXPECT_EQ(config.GetSceneData("Stage")->InAssetBundle->Id, "common");
    // A known path with another type finds nothing; there is no fallback to the types that do
    // exist.
    EXPECT_EQ(config.GetResourceData("UI/Star", "eng::Sprite"), nullptr);

    // The name in brackets after a resource or scene is the bundle whose entry was passed over,
    // here dress, not the one that keeps it.
    for (const char* line : {"ConfigData->InitData: location [streaming] duplicated !",
                             "ConfigData->InitData: asset bundle [common] duplicated !",
                             "ConfigData->InitData: resource [eng::TextAsset|UI/Star(dress)] "
                             "duplicated !",
                             "ConfigData->InitData: scene [Stage(dress)] duplicated !"}) {
        EXPECT_EQ(console.Count(line), 1) << line;
    }
}

TEST_F(Config, TheIdListsWalkTheDocumentDuplicatesIncluded) {
    // Unlike the lookups, the id lists are not made unique: the second streaming and the second a
    // are listed, and b is too, although its location is a duplicate.
    ASSERT_TRUE(ResourceManager::Init(R"({"LocationDatas": [
        {"Id": "streaming", "AssetBundleDatas": [{"Id": "a"}, {"Id": "a"}]},
        {"Id": "streaming", "AssetBundleDatas": [{"Id": "b"}]}]})"));
    EXPECT_EQ(ResourceManager::GetAllLocationIds(),
              (std::vector<std::string>{"streaming", "streaming"}));
    EXPECT_EQ(ResourceManager::GetAllAssetBundleIds(), (std::vector<std::string>{"a", "a", "b"}));

    // A second Init replaces the first configuration, so the ids above are gone.
    ASSERT_TRUE(ResourceManager::Init("{}"));
    EXPECT_TRUE(ResourceManager::GetAllLocationIds().empty()) << "no \"LocationDatas\"";
    EXPECT_TRUE(ResourceManager::GetAllAssetBundleIds().empty());
}

TEST_F(Config, DependenciesLinkExistingBundlesAbsentGivesAnEmptyListNullGivesNone) {
    Read(R"({"LocationDatas": [
        {"Id": "streaming", "AssetBundleDatas": [
            {"Id": "dress", "Dependencies": ["common", "missing", "far"]},
            {"Id": "common"},
            {"Id": "bare", "Dependencies": null}]},
        {"Id": "server", "Location": 1, "AssetBundleDatas": [{"Id": "far", "Dependencies": []}]}]})");
    // The unknown id is left out and the ones after it are still linked, in their order. The
    // bundle far belongs to a later location, so links may cross locations and point forward in
    // the document.
    EXPECT_EQ(Links("dress"), (std::vector<std::string>{"common", "far"}));
    EXPECT_EQ(Links("common"), std::vector<std::string>{}) << "absent";
    // An explicit null is kept apart from an absent list: code that walks DependencyDatas has to
    // check for null first.
    EXPECT_EQ(Links("bare"), std::vector<std::string>{"<none>"}) << "null";
    EXPECT_EQ(Links("far"), std::vector<std::string>{});
    EXPECT_EQ(console.Count("ConfigData->GetDependencyDatas: can NOT found dependency data "
                            "[missing] for asset bundle [dress]!"),
              1);
}

TEST_F(Config, ACycleIsLoggedAndItsClosingDependencyDropped) {
    // Logged as engine errors: the resource log may be off.
    ResourceDebug::SetForcedOn(false);
    struct Case {
        const char* what;
        const char* bundles;
        const char* line;
        // The links expected after Init, with the closing dependency gone and the others kept.
        std::vector<std::pair<std::string, std::vector<std::string>>> links;
    };
    // In the second case the walk goes from a to b and meets a again, so b loses a but keeps c. In
    // the third, c is reached from both a and b, yet never from itself, so nothing is dropped or
    // logged.
    const Case cases[] = {
        {"on itself",
         R"([{"Id": "a", "Dependencies": ["a", "b"]}, {"Id": "b"}])",
         "dependency cycle [a -> a], dependency [a -> a] dropped.",
         {{"a", {"b"}}, {"b", {}}}},
        {"through another",
         R"([{"Id": "a", "Dependencies": ["b"]},
                                {"Id": "b", "Dependencies": ["c", "a"]}, {"Id": "c"}])",
         "dependency cycle [a -> b -> a], dependency [b -> a] dropped.",
         {{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}},
        {"a shared dependency is no cycle",
         R"([{"Id": "a", "Dependencies": ["b", "c"]}, {"Id": "b", "Dependencies": ["c"]},
             {"Id": "c"}])",
         nullptr,
         {{"a", {"b", "c"}}, {"b", {"c"}}}},
    };
    for (const Case& c : cases) {
        console.Clear();
        config = ConfigData();
        Read(std::string(R"({"LocationDatas": [{"Id": "streaming", "AssetBundleDatas": )") +
             c.bundles + "}]}");
        const auto errors = console.Texts(eng::LogKind::Error);
        if (c.line) {
            // One error for one cycle, although both a and b lie on it in the second case.
            ASSERT_EQ(errors.size(), 1u) << c.what;
            EXPECT_NE(errors[0].find(c.line), std::string::npos) << c.what << ": " << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << c.what;
        }
        for (const auto& [id, links] : c.links) EXPECT_EQ(Links(id), links) << c.what << " " << id;
    }
}

TEST_F(Config, ABundleIdThatIsNoPlainFileNameIsLeftOutWithAnEngineError) {
    ResourceDebug::SetForcedOn(false);
    // The empty id, the two dot names and every id with a slash or a backslash are refused.
    for (const char* id : {"", "../x", "/etc", "a/b", "a\\b", "..", "."}) {
        console.Clear();
        config = ConfigData();
        // Written as JSON text, so the backslash is escaped and the parser gives back the id as it
        // stands here.
        const std::string quoted = meta::DumpJson(meta::Json(id));
        Read(R"({"LocationDatas": [{"Id": "streaming", "AssetBundleDatas": [{"Id": "dress",
             "Dependencies": [)" +
             quoted + R"(]}, {"Id": )" + quoted +
             R"(, "ResourceDatas": [{"Path": "UI/Star", "Type": "T"}]}]}]})");
        EXPECT_EQ(config.GetAssetBundleData(id), nullptr) << id;
        // The resources of a refused bundle are not entered either, so no lookup can lead to it.
        EXPECT_EQ(config.GetResourceData("UI/Star", "T"), nullptr) << id;
        // The dependency on the refused id is dropped as well, which leaves an empty list, not a
        // missing one.
        EXPECT_EQ(Links("dress"), std::vector<std::string>{}) << id;
        // Logged once, although the document names the id twice: as a dependency and as a bundle.
        EXPECT_EQ(console.Count("asset bundle id [" + std::string(id) + "] refused"), 1) << id;
    }
    config = ConfigData();
    Read(R"({"LocationDatas": [{"Id": "streaming", "AssetBundleDatas": [{"Id": "dress.v2"}]}]})");
    // A dot inside a longer name is allowed.
    EXPECT_NE(config.GetAssetBundleData("dress.v2"), nullptr);
}

TEST_F(Config, ATextThatIsNoConfigurationIsRefusedWithTheReadersMessage) {
    ResourceDebug::SetForcedOn(false);
    struct Case {
        const char* what;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"no JSON", "{\"LocationDatas\": [", "not valid JSON"},
        {"another shape", R"({"LocationDatas": {"Id": 3}})", "LocationDatas"},
        {"a wrong field", R"({"LocationDatas": [{"Id": 3}]})", "Id"},
        {"null", "null", "empty"},
    };
    for (const Case& c : cases) {
        // A good configuration goes in first, so the empty id list at the end shows that a refused
        // text also discards what was there before.
        ASSERT_TRUE(ResourceManager::Init(R"({"LocationDatas": [{"Id": "streaming"}]})"));
        // Cleared after the good Init, so the single error counted below belongs to the refused
        // text.
        console.Clear();
        EXPECT_FALSE(ResourceManager::Init(c.text)) << c.what;
        const auto errors = console.Texts(eng::LogKind::Error);
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].find("ResourceManager->Init"), std::string::npos) << errors[0];
        // Only a fragment is compared: for a wrong shape or type it is the name of the field at
        // fault, otherwise a part of the reason.
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << c.what << ": " << errors[0];
        EXPECT_TRUE(ResourceManager::GetAllLocationIds().empty()) << c.what << ": none kept";
    }
}

}  // namespace
}  // namespace kit::test
