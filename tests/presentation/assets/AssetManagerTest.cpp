// The bundle asset manager against a stand-in asset and bundle server on loopback: the catalogue,
// loads from bundles with their fallbacks to the packed resources, eviction, cachers and hostile
// input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/BundleCache.h"
#include "engine/ObjectTemplate.h"
#include "engine/PackedBundle.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "engine/Time.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "foundation/test/LogCapture.h"
#include "kernel/managers/EngineAssetManager.h"
#include "kernel/tasks/RoutineTask.h"
#include "presentation/assets/AssetManager.h"
#include "support/StandInGameServer.h"

namespace presentation {
namespace {

using kernel::TaskEnding;
using kernel::TaskState;
using testsupport::Answer;
using testsupport::StandInGameServer;
using Asset = std::shared_ptr<eng::Asset>;
using Files = std::vector<std::pair<std::string, std::string>>;

// Matched as log text by two tests: one expects it to be absent after a good catalogue, the other
// counts it for each unusable reply.
constexpr const char* kNotAnArray = "response is not a json array - no catalog will be available";

std::string Text(const Asset& asset) {
    const auto text = std::dynamic_pointer_cast<eng::TextAsset>(asset);
    return text ? text->Text() : "<none>";
}

// {bundle: [(asset path, name in the bundle)]} as the catalogue reply writes it.
std::string Catalog(const std::vector<std::pair<std::string, Files>>& bundles) {
    nlohmann::json sets = nlohmann::json::array();
    for (const auto& [bundle, assets] : bundles) {
        nlohmann::json assetSet = nlohmann::json::array();
        for (const auto& [path, name] : assets)
            assetSet.push_back({{"path", path}, {"name", name}});
        sets.push_back({{"path", bundle}, {"asset_set", assetSet}, {"id", 7}});
    }
    // The outer array call makes a list with one element. The inner pairs each begin with a
    // string, which nlohmann::json turns into an object with the members assetbundle_set and
    // version.
    return nlohmann::json::array({{{"assetbundle_set", sets}, {"version", 1}}}).dump();
}

class AssetManagerTest : public ::testing::Test {
protected:
    // Texts/title exists both packed and in the bundle with different texts, Texts/logo is only
    // packed and Texts/other is only in the bundle, so the text of a result shows where it came
    // from.
    AssetManagerTest() {
        content.Write("Resources/Texts/title.txt", "packed title");
        content.Write("Resources/Texts/logo.txt", "packed logo");
        ServeBundle("ui", "ui",
                    {{"Texts/title.txt", "bundle title"}, {"Texts/other.txt", "other"}});
    }
    // The limit is static in BundleCache, so a test that lowers it would otherwise pass the low
    // limit on to the tests after it.
    ~AssetManagerTest() override {
        eng::BundleCache::SetMaxReplyBytes(eng::BundleCache::kDefaultMaxReplyBytes);
    }

    // Packs a bundle folder and serves it at "/<served>.engine3d".
    void ServeBundle(const std::string& name, const std::string& served, const Files& files) {
        // The name gives the folder and the entry in bundle.json, while `served` is spelt as in
        // the request path. The bundle in folder "slash" can so be served as "a%2Fb" for the
        // catalogue name "a/b".
        const std::string folder = "bundles/" + name;
        content.Write(folder + "/bundle.json", R"({"name": ")" + name + R"("})");
        for (const auto& [path, text] : files) content.Write(folder + "/" + path, text);
        const auto packed = eng::PackedBundle::Pack(content.Path() / folder);
        // A failed ASSERT_TRUE leaves this function only; the calling test carries on with the
        // failure recorded and the bundle unserved.
        ASSERT_TRUE(packed);
        server.Script("GET", "/" + served + ".engine3d", Answer(200, *packed));
    }
    void ServeCatalog(const std::string& body) {
        server.Script("GET", "/api/assetcatalogs", Answer(200, body));
    }

    // A manager on its own object with both servers on the stand-in; its catalogue is asked for
    // at once and installed when `wait`.
    AssetManager& Start(bool wait = true) {
        // The counter gives each manager an object name of its own, as a test may start several.
        auto* object = eng::SceneObject::Create("Assets" + std::to_string(++made_));
        AssetManager* manager = object->AddComponent<AssetManager>();
        // Both addresses have to be set before Init runs, since its catalogue request goes to
        // them.
        manager->assetServerAddress = {"127.0.0.1", server.Port()};
        manager->bundleServerAddress = {"127.0.0.1", server.Port()};
        // Init runs as a routine over later frames, so with `wait` false the caller gets a manager
        // whose catalogue may still be missing.
        manager->StartRoutine([manager] { return manager->Init(); });
        if (wait) {
            EXPECT_TRUE(RunUntil([&] { return manager->CatalogReady(); }));
        }
        return *manager;
    }
    // Returns false when the limit runs out. The condition is checked before the sleep, so one
    // that already holds costs no wait; the sleep gives the server real time to answer between
    // virtual frames.
    bool RunUntil(const std::function<bool()>& done) {
        return engine.RunUntil(
            [&] {
                if (done()) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return false;
            },
            5000);
    }
    // Starts the manager's task for the path and runs frames until it ends; its result.
    Asset Load(AssetManager& manager, const std::string& path) {
        auto task = manager.LoadResource(path);
        task->Start(kernel::kNoTimeout);
        // This has to be EXPECT, since a GoogleTest ASSERT cannot be used in a function that
        // returns a value. The path in the message tells which load got stuck.
        EXPECT_TRUE(RunUntil([&] { return task->State() == TaskState::Done; })) << path;
        return task->Result();
    }
    // Compares the path alone, because the server logs the query string apart from it.
    int Requests(const std::string& path) const {
        const auto log = server.Requests();
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [&](const auto& r) { return r.path == path; }));
    }

    eng::test::ConsoleCapture console;
    foundation::test::LoggerSandbox sandbox;
    foundation::test::LogCapture log;
    eng::test::TestContent content;
    // Its initialiser calls content.Path(), so it has to stay declared after the content.
    eng::test::TestEngine engine{content.Path()};
    StandInGameServer server;
    int made_ = 0;
};

TEST_F(AssetManagerTest, TheCatalogueNamesEachPathsBundleAndTheLaterEntryWins) {
    // Both bundles list Texts/title, the second under another asset name, so the bundle and the
    // asset name have to change together. Texts/logo is listed once and stays with "first".
    ServeCatalog(Catalog({{"first", {{"Texts/title", "title"}, {"Texts/logo", "logo"}}},
                          {"second", {{"Texts/title", "renamed"}}}}));
    AssetManager& manager = Start();
    EXPECT_EQ(manager.GetBundleName("Texts/title"), "second");
    EXPECT_EQ(manager.GetAssetName("Texts/title"), "renamed");
    EXPECT_EQ(manager.GetBundleName("Texts/logo"), "first");
    EXPECT_EQ(manager.GetBundleName("Texts/unknown"), "");
    EXPECT_EQ(manager.GetAssetName("Texts/unknown"), "");
    EXPECT_FALSE(log.Contains(kNotAnArray));
}

TEST_F(AssetManagerTest, AnUnusableCatalogueLeavesAnEmptyOneAndLoadsFromThePackedResources) {
    struct Case {
        const char* what;
        std::string body;  // empty: the server is gone
        const char* also;
    };
    const Case cases[] = {
        {"an empty array", "[]", nullptr},
        {"an object", "{}", nullptr},
        {"no JSON", "<html>", nullptr},
        {"an array of the wrong things", R"([{"assetbundle_set": {"path": "ui"}}, 3])", nullptr},
        {"entries of the wrong shape", R"([{"assetbundle_set": [3, {"path": "ui",
            "asset_set": [{"name": "title"}, {"path": "", "name": "x"}, 2]}]}])",
         nullptr},
        {"a refused connection", "", "failed to retrieve url - "},
    };
    for (const Case& c : cases) {
        log.Clear();
        // The stopped server is not started again, so the case with the empty body has to stay
        // last.
        if (c.body.empty()) {
            server.Stop();
        } else {
            ServeCatalog(c.body);
        }
        // Each pass gets a new manager, so no catalogue is carried over from the case before.
        AssetManager& manager = Start();
        EXPECT_TRUE(manager.CatalogReady()) << c.what;
        // The wording of `what` decides the expectation: the two cases with "wrong" in it are
        // arrays with entries, whose bad entries are passed over without this message. The others
        // log it once, and that includes the empty array.
        const bool shaped = std::string(c.what).find("wrong") != std::string::npos;
        EXPECT_EQ(log.Count(kNotAnArray), shaped ? 0 : 1) << c.what;
        if (c.also) {
            EXPECT_TRUE(log.Contains(c.also)) << c.what;
        }
        EXPECT_EQ(manager.GetBundleName("Texts/title"), "") << c.what;
        EXPECT_EQ(Text(Load(manager, "Texts/title")), "packed title") << c.what;
        EXPECT_EQ(Text(manager.GetResource<eng::TextAsset>("Texts/title")), "packed title")
            << c.what;
    }
    // Two of the replies mention "ui", which the fixture does serve, yet none of the passes asked
    // for it.
    EXPECT_EQ(Requests("/ui.engine3d"), 0);
}

TEST_F(AssetManagerTest, ATaskStartedBeforeTheCatalogueArrivesWaitsForIt) {
    ServeCatalog(Catalog({{"ui", {{"Texts/title", "title"}}}}));
    // With the catalogue reply held back, Init cannot finish, and the task is started while the
    // manager does not yet know its bundle.
    server.SetMode(StandInGameServer::Mode::Hang);
    AssetManager& manager = Start(false);
    auto task = manager.LoadResource("Texts/title");
    EXPECT_EQ(task->State(), TaskState::Ready) << "a load task is made unstarted";
    task->Start(kernel::kNoTimeout);
    engine.RunFrames(10);
    EXPECT_FALSE(manager.CatalogReady());
    EXPECT_NE(task->State(), TaskState::Done);

    // The mode changes before the release, so that the bundle request that follows the catalogue
    // is answered and not held back in turn.
    server.SetMode(StandInGameServer::Mode::Answer);
    server.Release();
    ASSERT_TRUE(RunUntil([&] { return task->State() == TaskState::Done; }));
    EXPECT_EQ(Text(task->Result()), "bundle title");
    EXPECT_EQ(Requests("/ui.engine3d"), 1);
}

TEST_F(AssetManagerTest, WhatABundleCannotGiveComesFromThePackedResources) {
    // The bundle ui is served but has no asset called "no such asset", while nothing is served for
    // gone and mixed.
    ServeCatalog(Catalog({{"ui", {{"Texts/title", "title"}, {"Texts/logo", "no such asset"}}},
                          {"gone", {{"Texts/gone", "x"}}},
                          {"mixed", {{"Texts/packed", "x"}}}}));
    // This packed copy is what sets Texts/gone apart from Texts/packed: both bundles fail to load,
    // but only the first path has something to fall back to.
    content.Write("Resources/Texts/gone.txt", "packed gone");
    AssetManager& manager = Start();
    struct Case {
        const char* what;
        const char* path;
        const char* expected;
        const char* warning;
    };
    // Texts/other is in the ui bundle, but the catalogue does not list it, so the manager has no
    // bundle to ask and there is no packed copy either.
    const Case cases[] = {
        {"from its bundle", "Texts/title", "bundle title", nullptr},
        {"the asset is not in its bundle", "Texts/logo", "packed logo",
         "failed to retrieve asset Texts/logo from bundle ui - will try to load locally"},
        {"the bundle cannot be had", "Texts/gone", "packed gone",
         "unable to load bundle gone for asset Texts/gone - will try to load locally"},
        {"no bundle names it", "Texts/other", "<none>",
         "unable to find asset bundle for asset Texts/other"},
        {"found nowhere", "Texts/packed", "<none>", "unable to load bundle mixed"},
    };
    for (const Case& c : cases) {
        log.Clear();
        auto task = manager.LoadResource(c.path);
        std::vector<TaskEnding> endings;
        int results = 0;
        // Subscribed before Start, so that a result set during the start is counted too.
        task->SubscribeResultSet([&](const Asset&) { ++results; });
        task->Start([&](TaskEnding ending) { endings.push_back(ending); }, kernel::kNoTimeout);
        ASSERT_TRUE(RunUntil([&] { return task->State() == TaskState::Done; })) << c.what;
        // A load that finds nothing still ends as Done, with a null result, so callers have to
        // test the result and not the ending.
        EXPECT_EQ(endings, (std::vector<TaskEnding>{TaskEnding::Done})) << c.what;
        EXPECT_EQ(Text(task->Result()), c.expected) << c.what;
        EXPECT_EQ(results, task->Result() ? 1 : 0) << c.what << ": the result is announced once";
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning)) << c.what;
        }
    }
    // The log was last cleared for the final case, so this message comes from the download of the
    // bundle mixed.
    EXPECT_TRUE(log.Contains("unable to retrieve bundle")) << "the failed download is logged";
}

TEST_F(AssetManagerTest, ImmediateLoadsUseOnlyBundlesThatAreHeld) {
    ServeCatalog(Catalog({{"ui", {{"Texts/title", "title"}}}}));
    AssetManager& manager = Start();
    // The catalogue names ui for this path, but the bundle is not held yet, so the packed copy is
    // given.
    EXPECT_EQ(Text(manager.GetResource<eng::TextAsset>("Texts/title")), "packed title");
    EXPECT_EQ(Requests("/ui.engine3d"), 0) << "an immediate load downloads nothing";

    EXPECT_EQ(Text(Load(manager, "Texts/title")), "bundle title");
    EXPECT_EQ(Text(manager.GetResource<eng::TextAsset>("Texts/title")), "bundle title");
    // The bundle holds a text asset under this path, and asking for it as a template gives null.
    EXPECT_EQ(manager.GetResource<eng::ObjectTemplate>("Texts/title"), nullptr)
        << "another type gives nothing";
    // The load and the two immediate requests after it make 3. The request of the wrong type
    // counts, the one made before the bundle was held does not.
    EXPECT_EQ(manager.Bundles().at("ui").numRequests, 3);
}

TEST_F(AssetManagerTest, PastTheLimitTheLeastRequestedBundleIsDroppedAndComesBackFromDisk) {
    std::vector<std::pair<std::string, Files>> catalog;
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        ServeBundle("b" + n, "b" + n, {{"Texts/t" + n + ".txt", "bundle " + n}});
        catalog.push_back({"b" + n, {{"Texts/t" + n, "t" + n}}});
    }
    ServeCatalog(Catalog(catalog));
    AssetManager& manager = Start();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Text(Load(manager, "Texts/t" + std::to_string(i))),
                  "bundle " + std::to_string(i));
        // The frames between the loads give the bundles different ages, which the requests per
        // second depend on.
        engine.RunFrames(5);
    }
    // The oldest is asked for often; the second has the fewest requests per second.
    for (int hit = 0; hit < 5; ++hit) EXPECT_TRUE(manager.GetBundle("b1", 0));
    EXPECT_EQ(manager.Bundles().size(), 4u);

    // A fifth bundle goes over the limit of four, which drops b2.
    EXPECT_EQ(Text(Load(manager, "Texts/t5")), "bundle 5");
    std::vector<std::string> held;
    for (const auto& [name, entry] : manager.Bundles()) held.push_back(name);
    // The comparison relies on Bundles() iterating in name order.
    EXPECT_EQ(held, (std::vector<std::string>{"b1", "b3", "b4", "b5"}));
    EXPECT_EQ(manager.GetResource<eng::TextAsset>("Texts/t2"), nullptr)
        << "a dropped bundle serves no immediate load (and it has no packed copy)";

    EXPECT_EQ(Text(Load(manager, "Texts/t2")), "bundle 2");
    // The count of 1 is the first download; the second load of b2 added no request.
    EXPECT_EQ(Requests("/b2.engine3d"), 1) << "the dropped bundle came back from disk";
    // Bringing b2 back pushes another bundle out, so the number held stays at the limit.
    EXPECT_EQ(manager.Bundles().size(), 4u);
}

TEST_F(AssetManagerTest, WithoutTheDiskCacheADroppedBundleIsFetchedAgain) {
    ServeBundle("b1", "b1", {{"Texts/t1.txt", "bundle 1"}});
    ServeBundle("b2", "b2", {{"Texts/t2.txt", "bundle 2"}});
    ServeCatalog(Catalog({{"b1", {{"Texts/t1", "t1"}}}, {"b2", {{"Texts/t2", "t2"}}}}));
    AssetManager& manager = Start();
    // Both settings are changed after the start, before the first bundle load, which is when they
    // begin to matter.
    manager.maintainBundleCache = false;
    // Even a limit of 0 leaves room for the bundle being loaded; what it drops is the one held
    // from before.
    manager.memoryCachedBundles = 0;
    EXPECT_EQ(Text(Load(manager, "Texts/t1")), "bundle 1");
    // The frames give b1 an age above zero and so a finite request rate, which makes it the one to
    // drop when b2 arrives.
    engine.RunFrames(3);
    EXPECT_EQ(Text(Load(manager, "Texts/t2")), "bundle 2");
    EXPECT_FALSE(manager.Bundles().contains("b1"));
    EXPECT_EQ(Text(Load(manager, "Texts/t1")), "bundle 1");
    // The bundle is neither in memory nor on disk at the second load, so each of the two loads of
    // b1 makes a request.
    EXPECT_EQ(Requests("/b1.engine3d"), 2);
}

TEST_F(AssetManagerTest, ABundleJustAddedHasAnInfiniteFrequencyAndIsNotDropped) {
    const float now = eng::Time::GameTime();
    // Both times are the current game time and there is one request, as for a bundle that has just
    // been loaded.
    const BundleManager::LoadedBundle fresh{nullptr, 0, now, now, 1};
    EXPECT_EQ(fresh.Age(), 0.0f);
    // The rate is requests divided by age, and at age 0 that is infinite. The newest bundle
    // therefore ranks last for dropping, and a load cannot push out its own bundle.
    EXPECT_TRUE(std::isinf(fresh.RequestFrequency()));
    engine.RunFrames(3);
    // The entry itself was not touched: its age follows the game clock, so the rate falls as
    // frames pass.
    EXPECT_FLOAT_EQ(fresh.RequestFrequency(), 1.0f / fresh.Age());
}

TEST_F(AssetManagerTest, OneBundleIsDownloadedOnceForCachersAndOverlappingLoads) {
    ServeBundle("pair", "pair", {{"Texts/a.txt", "a"}, {"Texts/b.txt", "b"}});
    ServeBundle("solo", "solo", {{"Texts/s.txt", "s"}});
    ServeCatalog(
        Catalog({{"pair", {{"Texts/a", "a"}, {"Texts/b", "b"}}}, {"solo", {{"Texts/s", "s"}}}}));
    AssetManager& manager = Start();

    // Texts/a and Texts/b share one bundle, and Texts/title is not in this catalogue, so the three
    // paths lead to a single download.
    eng::RoutineHandle cacher =
        manager.StartRoutine(manager.GetResourceCacher({"Texts/a", "Texts/b", "Texts/title"}));
    ASSERT_TRUE(RunUntil([&] { return cacher.IsDone(); }));
    EXPECT_EQ(Requests("/pair.engine3d"), 1);
    EXPECT_EQ(server.RequestCount(), 2) << "the catalogue and one bundle";
    EXPECT_TRUE(manager.Bundles().contains("pair"));
    // The empty name stands for no bundle and is passed over, and pair is already held.
    eng::RoutineHandle again = manager.StartRoutine(manager.GetBundleCacher({"", "pair"}));
    ASSERT_TRUE(RunUntil([&] { return again.IsDone(); }));
    EXPECT_EQ(server.RequestCount(), 2) << "a held bundle is not fetched again";

    // Two loads of a bundle that is not held yet, started in the same frame.
    ASSERT_TRUE(eng::BundleCache::ClearCache());
    std::vector<std::shared_ptr<kernel::ITask<Asset>>> tasks = {manager.LoadResource("Texts/s"),
                                                                manager.LoadResource("Texts/s")};
    int handled = 0;
    std::vector<std::string> results;
    // The path is given twice, yet the handler is called once, after both loads are finished.
    // These loads overlap with the two tasks started just below.
    manager.LoadResources({"Texts/s", "Texts/s"}, [&](const kernel::ResourceMap& map) {
        ++handled;
        results.push_back(Text(map.Item("Texts/s")));
    });
    for (auto& task : tasks) task->Start(kernel::kNoTimeout);
    // Waits for the handler as well as both tasks, since either may finish in a later frame than
    // the other.
    ASSERT_TRUE(RunUntil([&] {
        return handled == 1 && std::all_of(tasks.begin(), tasks.end(), [](const auto& t) {
                   return t->State() == TaskState::Done;
               });
    }));
    EXPECT_EQ(Requests("/solo.engine3d"), 1);
    EXPECT_EQ(results, (std::vector<std::string>{"s"}));
    for (auto& task : tasks) EXPECT_EQ(Text(task->Result()), "s");
    // Two single tasks and the two entries given to LoadResources make 4 requests, although they
    // shared one download.
    EXPECT_EQ(manager.Bundles().at("solo").numRequests, 4) << "the shared loads count as requests";
    // The overlapping loads use one open bundle, so the console has no message about loading it
    // again.
    EXPECT_EQ(console.Count("loaded already"), 0);
}

TEST_F(AssetManagerTest, HostileNamesStayOneSegmentAndHostileRepliesFallBack) {
    // The served names are the percent-encoded forms of the catalogue names below: "/" becomes
    // %2F, "." %2E, "?" %3F, "=" %3D and "#" %23.
    ServeBundle("slash", "a%2Fb", {{"Texts/s.txt", "slash"}});
    ServeBundle("dots", "%2E%2E", {{"Texts/d.txt", "dots"}});
    ServeBundle("query", "x%3Fy%3D1%23z", {{"Texts/q.txt", "query"}});
    // Written by hand because Pack builds its paths from a real folder. Each file line gives a
    // byte count and a path: {"name": "evil"} is 16 bytes long, and "x" is 1.
    server.Script("GET", "/evil.engine3d",
                  Answer(200,
                         "glimmer-bundle 1\nfile 16 bundle.json\n{\"name\": \"evil\"}\n"
                         "file 1 ../../../escaped.txt\nx\nend\n"));
    server.Script("GET", "/big.engine3d", Answer(200, std::string(4096, 'x')));
    content.Write("Resources/Texts/e.txt", "packed e");
    content.Write("Resources/Texts/g.txt", "packed g");
    ServeCatalog(Catalog({{"a/b", {{"Texts/s", "s"}}},
                          {"..", {{"Texts/d", "d"}}},
                          {"x?y=1#z", {{"Texts/q", "q"}}},
                          {"evil", {{"Texts/e", "e"}}},
                          {"big", {{"Texts/g", "g"}}}}));
    // The 4096 bytes of the big bundle are over this limit, while the packed bundles of this test
    // fit within it.
    eng::BundleCache::SetMaxReplyBytes(1024);
    AssetManager& manager = Start();
    EXPECT_EQ(manager.GetBundleUrl("a/b"),
              "http://127.0.0.1:" + std::to_string(server.Port()) + "/a%2Fb.engine3d");

    EXPECT_EQ(Text(Load(manager, "Texts/s")), "slash");
    EXPECT_EQ(Text(Load(manager, "Texts/d")), "dots");
    EXPECT_EQ(Text(Load(manager, "Texts/q")), "query");
    // An unencoded "/" in "a/b" would give a bundle path two slashes, and an unencoded "?" would
    // move "y=1" into the query. The catalogue path, /api/assetcatalogs, has two slashes of its
    // own.
    for (const auto& request : server.Requests()) {
        EXPECT_EQ(request.query, "") << request.path;
        EXPECT_EQ(std::count(request.path.begin(), request.path.end(), '/'),
                  request.path.starts_with("/api/") ? 2 : 1)
            << request.path;
    }

    EXPECT_EQ(Text(Load(manager, "Texts/e")), "packed e");
    EXPECT_TRUE(log.Contains("would leave the bundle folder"));
    EXPECT_EQ(Text(Load(manager, "Texts/g")), "packed g");
    EXPECT_TRUE(log.Contains("the reply is larger than 1024 bytes"));
    // One warning each for evil and big; the three bundles with odd names loaded without any.
    EXPECT_EQ(log.Count("unable to load bundle"), 2);
    EXPECT_FALSE(manager.Bundles().contains("evil"));
    EXPECT_FALSE(manager.Bundles().contains("big"));
    // The bad path climbs three folders, so the file could end up elsewhere within the data folder
    // or just above it. Both places are searched.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine.DataPath())) {
        EXPECT_NE(entry.path().filename(), "escaped.txt") << entry.path();
    }
    EXPECT_FALSE(std::filesystem::exists(engine.DataPath().parent_path() / "escaped.txt"));
}

// A task that ends Done on request, for the collector.
class ScriptedTask : public kernel::EngineAssetManager::ResourceLoader {
public:
    using ResourceLoader::ResourceLoader;
    // Keeps the handler without running anything, so the collector can start the task and the test
    // decides when it ends.
    ITask<>& Start(ResultHandler handler, float timeout) override {
        SubscribeDone(std::move(handler));
        (void)timeout;
        return *this;
    }
    // The base Start does the real run and ends the task, which reaches the handler stored by
    // Start above. It may be called again to report a second time.
    void Report() {
        ResourceLoader::Start([](TaskEnding) {}, kernel::kNoTimeout);
    }
};

TEST_F(AssetManagerTest, TheCollectorCountsEachTaskOnce) {
    const auto title = eng::Resources::Load("Texts/title");
    const auto logo = eng::Resources::Load("Texts/logo");
    auto first = std::make_shared<ScriptedTask>(title);
    auto second = std::make_shared<ScriptedTask>(logo);
    // Holds one entry for each call of the handler, with the size of the map, so it shows both how
    // often and how full the map was handed over.
    std::vector<size_t> handed;
    kernel::EngineAssetManager::CollectResources(
        {"Texts/title", "Texts/logo"},
        [&](const std::string& name) -> std::shared_ptr<kernel::ITask<Asset>> {
            return name == "Texts/title" ? first : second;
        },
        [&](const kernel::ResourceMap& map) { handed.push_back(map.Count()); });
    // Two tasks are awaited. A collector that counted reports and not tasks would reach 2 here and
    // hand over the map without the logo.
    first->Report();
    first->Report();
    EXPECT_TRUE(handed.empty()) << "a task reporting twice does not stand for another";
    second->Report();
    EXPECT_EQ(handed, (std::vector<size_t>{2}));
    // A late report, after the map has been handed over, must not call the handler a second time.
    second->Report();
    EXPECT_EQ(handed.size(), 1u);
}

}  // namespace
}  // namespace presentation
