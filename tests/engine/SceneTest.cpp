/*
 * Checks how scenes are loaded, replaced, added and unloaded. The fixture registers the component
 * types and writes a build list and small scene files to a content folder; a test then builds an
 * engine on that folder, requests loads and runs frames, since accepted requests are carried out
 * in a frame and not in the call. Components made from the files write their life-cycle hooks to a
 * shared journal, which the tests compare along with the active scene, the scene count and the
 * state of the load operations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/EngineJson.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "engine/World.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace {

using eng::LoadSceneMode;
using eng::SceneManager;

// Global because the scene loader makes the components, so a test has no chance to hand them a
// log. The fixture clears it, which also drops what the previous test's engine wrote while it was
// torn down.
std::vector<std::string> journal;

class Noted : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> buddy;
    // The name given here is the key under "fields" in the scene files and shows up in load errors
    // as Noted.buddy.
    template <class V>
    void Fields(V& v) {
        v("buddy", buddy);
    }
    // The buddy's name is noted to show that references are resolved before this hook runs, even
    // one to a child that comes later in the file.
    void OnCreated() override {
        journal.push_back(Owner()->Name() + " created" + (buddy ? " with " + buddy->Name() : ""));
    }
    void OnDestroyed() override { journal.push_back(Owner()->Name() + " destroyed"); }
    void OnLevelLoaded(int index) override {
        journal.push_back(Owner()->Name() + " level " + std::to_string(index));
    }
};

// Marks its object to survive scene loads as soon as it is made.
class Keeper : public Noted {
public:
    void OnCreated() override {
        Noted::OnCreated();
        Owner()->DontDestroyOnLoad();
    }
};

// Reads a text resource when it is made.
class Reader : public Noted {
public:
    // Does not call the hook of Noted, so the journal gets the read entry without a "created" one;
    // a failed load is written as "nothing".
    void OnCreated() override {
        const auto text = eng::Resources::Load<eng::TextAsset>("Texts/greeting");
        journal.push_back("read " + (text ? text->Text() : std::string("nothing")));
    }
};

class SceneTest : public ::testing::Test {
protected:
    // Types go into the registry before a scene names them, the base before those derived from it.
    // This runs for each test of the fixture, so the same names are registered again in the global
    // registry.
    SceneTest() {
        meta::Registry::Global().Type<Noted>("test::Noted").Base<eng::Behaviour>();
        meta::Registry::Global().Type<Keeper>("test::Keeper").Base<Noted>();
        meta::Registry::Global().Type<Reader>("test::Reader").Base<Noted>();
        journal.clear();
        // The position in the list is the build index: Boot 0, Map 1, Empty 2. A test that needs
        // other files or another list writes them before it builds its engine.
        content.Write("build.json", R"({"scenes": ["Boot", "Map", "Empty", "Broken", "BadType"]})");
        content.Write("Scenes/Boot.scene.json", R"({"objects": [
            {"name": "Kernel", "components": [{"type": "test::Keeper"}]},
            {"name": "Splash", "components": [{"type": "test::Noted"}]}]})");
        content.Write("Scenes/Map.scene.json", R"({"objects": [
            {"name": "MapRoot", "components": [{"type": "test::Noted", "fields": {"buddy": {"ref": "avatar"}}}],
             "children": [{"id": "avatar", "name": "Avatar"}]}]})");
        content.Write("Scenes/Empty.scene.json", R"({"objects": []})");
        content.Write("Scenes/Broken.scene.json",
                      "{\"objects\": [\n  {\"name\": \"A\"},\n  {\"name\" \"B\"}]}");
        content.Write("Scenes/BadType.scene.json",
                      R"({"objects": [{"name": "A", "components": [{"type": "test::None"}]}]})");
    }
    static std::string Active() { return SceneManager::GetActiveScene()->Name(); }
    eng::test::TestContent content;
};

TEST_F(SceneTest, SingleLoadReplacesEverythingButTheSurvivors) {
    eng::test::TestEngine engine(content.Path());
    EXPECT_EQ(SceneManager::SceneCountInBuildSettings(), 5);
    EXPECT_EQ(SceneManager::SceneNameByBuildIndex(1), "Map");
    EXPECT_EQ(SceneManager::BuildIndexByName("Empty"), 2);
    SceneManager::LoadScene(0);
    EXPECT_TRUE(journal.empty());  // takes effect at the end of the frame
    engine.RunFrames(1);
    EXPECT_EQ(Active(), "Boot");
    EXPECT_EQ(SceneManager::GetActiveScene()->BuildIndex(), 0);
    EXPECT_EQ(SceneManager::SceneCount(), 1);  // the start-up scene is gone

    journal.clear();
    SceneManager::LoadScene("Map");
    engine.RunFrames(1);
    // The old scene goes first, then the new objects are made, and then the survivor is told the
    // build index of Map. MapRoot gets no level call for its own scene.
    EXPECT_EQ(journal, (std::vector<std::string>{"Splash destroyed", "MapRoot created with Avatar",
                                                 "Kernel level 1"}));
    EXPECT_EQ(Active(), "Map");
    EXPECT_EQ(SceneManager::GetActiveScene()->BuildIndex(), 1);
    EXPECT_NE(engine.GetWorld().FindByName("Kernel"), nullptr);
    EXPECT_EQ(engine.GetWorld().FindByName("Splash"), nullptr);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
}

// The resources are first used (and set up) from inside the scene loads of the frame.
TEST_F(SceneTest, HooksOfANewSceneMayUseTheResourcesFirst) {
    content.Write("Scenes/Empty.scene.json",
                  R"({"objects": [{"name": "R", "components": [{"type": "test::Reader"}]}]})");
    // Found as "Texts/greeting": relative to the Resources folder and without the extension.
    content.Write("Resources/Texts/greeting.txt", "hi");
    eng::test::TestEngine engine(content.Path());
    SceneManager::LoadScene("Empty");
    engine.RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"read hi"}));
}

TEST_F(SceneTest, AdditiveLoadKeepsBothAndUnloadRemovesOne) {
    eng::test::TestEngine engine(content.Path());
    SceneManager::LoadScene("Boot");
    SceneManager::LoadScene("Map", LoadSceneMode::Additive);
    // Both requests are carried out in this one frame, in the order they were made; the additive
    // one leaves Boot active.
    engine.RunFrames(1);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(Active(), "Boot");
    EXPECT_NE(engine.GetWorld().FindByName("Splash"), nullptr);
    EXPECT_NE(engine.GetWorld().FindByName("MapRoot/Avatar"), nullptr);

    const auto unload = SceneManager::UnloadSceneAsync("Map");
    ASSERT_TRUE(unload);
    EXPECT_FALSE(unload->IsDone());
    engine.RunFrames(1);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_TRUE(unload->Error().empty());
    EXPECT_EQ(engine.GetWorld().FindByName("MapRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Map"), nullptr);

    eng::test::ConsoleCapture console;
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Map"), nullptr);   // not loaded
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Boot"), nullptr);  // the last loaded scene
    EXPECT_TRUE(console.Contains("is the last loaded scene"));
}

TEST_F(SceneTest, AsynchronousLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    eng::test::TestEngine engine(content.Path());
    SceneManager::LoadScene("Boot");
    engine.RunFrames(1);
    const auto load = SceneManager::LoadSceneAsync("Map");
    ASSERT_TRUE(load);
    load->SetAllowSceneActivation(false);
    EXPECT_EQ(load->Progress(), 0.0f);
    SceneManager::LoadScene("Empty");  // waits behind the held load
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    engine.RunFrames(10);
    EXPECT_FALSE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(Active(), "Boot");
    EXPECT_EQ(engine.GetWorld().FindByName("MapRoot"), nullptr);

    load->SetAllowSceneActivation(true);
    engine.RunFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(Active(), "Empty");  // the waiting load went right after
    // Empty replaced Map within the same frame, so the journal is what still shows that Map was
    // loaded. It holds entries of Boot as well, hence a search and not a comparison of the whole
    // list.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "MapRoot created with Avatar"),
              journal.end());

    // Without a hold: 0.9 after the first frame, done after the second.
    const auto again = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(again->Progress(), 0.9f);
    EXPECT_FALSE(again->IsDone());
    engine.RunFrames(1);
    EXPECT_TRUE(again->IsDone());
    EXPECT_EQ(SceneManager::SceneCount(), 2);
}

TEST_F(SceneTest, AnAbandonedHeldLoadLoadsNothingAndNoLongerHoldsTheQueue) {
    eng::test::TestEngine engine(content.Path());
    SceneManager::LoadScene("Boot");
    engine.RunFrames(1);
    const auto load = SceneManager::LoadSceneAsync("Map", LoadSceneMode::Additive);
    ASSERT_TRUE(load);
    load->SetAllowSceneActivation(false);
    SceneManager::LoadScene("Empty");  // waits behind the held load
    engine.RunFrames(3);
    // Makes sure the load is really held and blocks the queue; otherwise the checks after Abandon
    // would prove nothing.
    ASSERT_FLOAT_EQ(load->Progress(), 0.9f);
    ASSERT_EQ(Active(), "Boot");

    load->Abandon();
    engine.RunFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Abandoned());
    EXPECT_EQ(engine.GetWorld().FindByName("MapRoot"), nullptr);
    EXPECT_EQ(Active(), "Empty");  // the waiting load is no longer held
    EXPECT_EQ(SceneManager::SceneCount(), 1);

    // Allowing activation afterwards changes nothing, and a done load cannot be abandoned.
    load->SetAllowSceneActivation(true);
    engine.RunFrames(2);
    EXPECT_EQ(engine.GetWorld().FindByName("MapRoot"), nullptr);
    const auto done = SceneManager::LoadSceneAsync("Boot");
    engine.RunFrames(2);
    ASSERT_TRUE(done->IsDone());
    done->Abandon();
    EXPECT_FALSE(done->Abandoned());
}

TEST_F(SceneTest, BadScenesLoadNothingAndThePreviousSceneStays) {
    content.Write(
        "Scenes/Unresolved.scene.json",
        R"({"objects": [{"name": "A", "components": [{"type": "test::Noted", "fields": {"buddy": {"ref": "x"}}}]}]})");
    // Missing is listed but has no file, so its request is accepted and fails on reading. With
    // seven entries the last index is 6, which makes the 7 further down the first one out of
    // range.
    content.Write(
        "build.json",
        R"({"scenes": ["Boot", "Map", "Empty", "Broken", "BadType", "Unresolved", "Missing"]})");
    eng::test::TestEngine engine(content.Path());
    SceneManager::LoadScene("Boot");
    engine.RunFrames(1);
    // Compared after each failure, to show that objects of a partly usable scene, such as the
    // valid A in Broken, do not stay behind.
    const size_t objects = engine.GetWorld().Objects().size();
    struct Case {
        const char* scene;
        const char* error;
    };
    const Case cases[] = {
        {"Broken", "Scenes/Broken.scene.json:3:13: not valid JSON"},
        {"BadType", "Scenes/BadType.scene.json: A: unknown component type 'test::None'"},
        {"Unresolved", "Scenes/Unresolved.scene.json: A: Noted.buddy: no object with the id 'x'"},
        {"Missing", "Scenes/Missing.scene.json: cannot be read"},
    };
    for (const Case& c : cases) {
        eng::test::ConsoleCapture console;
        const auto load = SceneManager::LoadSceneAsync(c.scene);
        engine.RunFrames(2);
        EXPECT_TRUE(load->IsDone()) << c.scene;
        EXPECT_NE(load->Error().find(c.error), std::string::npos)
            << c.scene << ": " << load->Error();
        EXPECT_TRUE(console.Contains(c.error)) << c.scene;
        EXPECT_EQ(Active(), "Boot") << c.scene;
        EXPECT_EQ(SceneManager::SceneCount(), 1) << c.scene;
        EXPECT_EQ(engine.GetWorld().Objects().size(), objects) << c.scene;
    }
    eng::test::ConsoleCapture console;
    // Scenes outside the build list are refused in the call: null instead of an operation, and one
    // error each. The last one spells a path to an existing file, which does not count as a name.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync("../Scenes/Boot"), nullptr);
    EXPECT_EQ(console.Count(eng::LogKind::Error), 3);
}

TEST_F(SceneTest, AnUnreadableOrTooDeepSceneFailsOnceAndTheQueueGoesOn) {
    using eng::test::TestContent;
    // 1e999 is beyond the largest double, about 1.8e308, so the parser reports column 37, where
    // the number starts.
    content.Write("Scenes/Huge.scene.json", R"({"objects": [{"name": "A", "layer": 1e999}]})");
    content.Write("Scenes/Deep.scene.json",
                  R"({"objects": [)" + TestContent::NestedObjects(20000) + "]}");
    // An object level takes two JSON levels, the object and its children array, so 257 levels need
    // a little over 500 and stay within the parser's limit of 1000. They fail at the separate
    // limit for objects, which 256 still meets.
    content.Write("Scenes/Tall.scene.json",
                  R"({"objects": [)" + TestContent::NestedObjects(257) + "]}");
    content.Write("Scenes/AtLimit.scene.json",
                  R"({"objects": [)" + TestContent::NestedObjects(256) + "]}");
    content.Write("build.json",
                  R"({"scenes": ["Boot", "Map", "Huge", "Deep", "Tall", "AtLimit"]})");
    eng::test::TestEngine engine(content.Path());
    struct Case {
        const char* scene;
        const char* error;
    };
    const Case cases[] = {
        {"Huge", "Scenes/Huge.scene.json:1:37: not valid JSON: number overflow parsing '1e999'"},
        {"Deep", "Scenes/Deep.scene.json:1:13487: not valid JSON: nesting deeper than 1000 levels"},
        {"Tall", ": objects nested deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        SceneManager::LoadScene("Boot");
        engine.RunFrames(1);
        eng::test::ConsoleCapture console;
        const auto load = SceneManager::LoadSceneAsync(c.scene);
        const auto next = SceneManager::LoadSceneAsync("Map");
        engine.RunFrames(5);
        EXPECT_TRUE(load->IsDone()) << c.scene;
        EXPECT_NE(load->Error().find(c.error), std::string::npos)
            << c.scene << ": " << load->Error();
        // The failure is logged once, as an error and not also as an exception, and the Map load
        // queued behind it still goes through.
        EXPECT_EQ(console.Count(eng::LogKind::Error), 1) << c.scene;
        EXPECT_EQ(console.Count(eng::LogKind::Exception), 0) << c.scene;
        EXPECT_TRUE(next->IsDone()) << c.scene;
        EXPECT_EQ(Active(), "Map") << c.scene;
    }
    SceneManager::LoadScene("AtLimit");
    engine.RunFrames(1);
    EXPECT_EQ(Active(), "AtLimit");
    // Replacing the scene also takes down a tree of objects 256 levels deep.
    SceneManager::LoadScene("Boot");
    engine.RunFrames(1);
    EXPECT_EQ(Active(), "Boot");
}

}  // namespace
