/*
 * Writes small asset bundles into a content folder and loads them through AssetBundle, checking
 * names, lookups, unloading and refused folders. The fixture writes the files first and each test
 * then starts its engine on that folder. A bundle's assets and scenes can be reached while it is
 * loaded; assets already handed out live on or are unloaded depending on the flag given to Unload.
 * Failed loads give null and a console message, which is why the tests capture the console.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/AssetBundle.h"
#include "engine/Behaviour.h"
#include "engine/EngineJson.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace {

using eng::AssetBundle;
using eng::TextAsset;

// Holds two asset references that the Alert template fills in. The names in Fields have to match
// the keys under "fields" in that template.
class Label : public eng::Behaviour {
public:
    std::shared_ptr<TextAsset> text;
    std::shared_ptr<TextAsset> logo;
    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("logo", logo);
    }
};

// Relative to the streaming assets folder, which LoadFromFile puts in front; a full path into that
// folder works as well.
constexpr const char* kUi = "_resources/google/assetbundle/ui";

class BundleTest : public ::testing::Test {
protected:
    BundleTest() {
        // The fixture is built anew for each test, so this registration can run several times in
        // one process and must bear being repeated.
        meta::Registry::Global().Type<Label>("test::Label").Base<eng::Behaviour>();
        const std::string ui = std::string("StreamingAssets/") + kUi;
        // Nothing named common is written. The dependency is only listed by the bundle: loading
        // neither needs it nor loads it.
        content.Write(ui + "/bundle.json", R"({"name": "ui", "dependencies": ["common"]})");
        content.Write(ui + "/Texts/title.txt", "Glimmerfall");
        content.Write(ui + "/Popups/Alert.tmpl.json", R"({"components": [{"type": "test::Label",
            "fields": {"text": {"asset": "Texts/title"}, "logo": {"asset": "Logo"}}}]})");
        content.Write(ui + "/Lobby.scene.json", R"({"objects": [{"name": "LobbyRoot"}]})");
        // Lives outside the bundle, so the template's "Logo" can only be resolved by falling back
        // to the resources.
        content.Write("Resources/Logo.txt", "logo");
        content.Write("StreamingAssets/loose/readme.txt", "no manifest here");
        content.Write("StreamingAssets/odd/bundle.json", R"({"name": "odd", "version": 2})");
    }
    eng::test::TestContent content;
};

TEST_F(BundleTest, AssetsByNameOrPathTemplatesAndScenes) {
    eng::test::TestEngine engine(content.Path());
    const auto bundle = AssetBundle::LoadFromFile(kUi);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Name(), "ui");
    EXPECT_EQ(bundle->Dependencies(), (std::vector<std::string>{"common"}));
    // Names are paths within the bundle without their endings, so Popups/Alert.tmpl.json becomes
    // Popups/Alert. The manifest is left out, and scenes have a list of their own.
    EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Popups/Alert", "Texts/title"}));
    EXPECT_EQ(bundle->SceneNames(), (std::vector<std::string>{"Lobby"}));
    EXPECT_EQ(AssetBundle::AllLoaded().size(), 1u);

    const auto title =
        bundle->LoadAsset<TextAsset>("title");  // by the last component, as the kit asks
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Text(), "Glimmerfall");
    EXPECT_EQ(title->Name(), "title");
    // The short name and the full path give the same object, not two copies.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Texts/title"), title);
    EXPECT_EQ(bundle->LoadAsset<eng::ObjectTemplate>("title"), nullptr);  // another type

    // A template of the bundle finds the bundle's assets first, then the resources.
    eng::SceneObject* alert = eng::Instantiate(*bundle->LoadAsset<eng::ObjectTemplate>("Alert"));
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->GetComponent<Label>()->text, title);
    EXPECT_EQ(alert->GetComponent<Label>()->logo->Text(), "logo");

    eng::SceneManager::LoadScene("Lobby");
    // The new scene is checked after a frame has run, since the load is not relied on to be
    // complete when LoadScene returns.
    engine.RunFrames(1);
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->Name(), "Lobby");
    // A scene from a bundle is not in the build list, hence -1.
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->BuildIndex(), -1);
    EXPECT_NE(engine.GetWorld().FindByName("LobbyRoot"), nullptr);

    eng::test::ConsoleCapture console;
    EXPECT_EQ(bundle->LoadAsset("missing"), nullptr);
    EXPECT_TRUE(console.Contains("asset 'missing' not found in the asset bundle 'ui'"));
    // The bundle is still held, so a second load of the same folder is refused instead of
    // returning the loaded one.
    EXPECT_EQ(AssetBundle::LoadFromFile(kUi), nullptr);
    EXPECT_TRUE(console.Contains("it is loaded already"));
}

TEST_F(BundleTest, UnloadWithOrWithoutItsAssetsAndLoadAsynchronously) {
    eng::test::TestEngine engine(content.Path());
    auto bundle =
        AssetBundle::LoadFromFile(eng::App::StreamingAssetsPath() / kUi);  // a full path serves too
    ASSERT_TRUE(bundle);
    const auto title = bundle->LoadAsset<TextAsset>("title");
    bundle->Unload(false);
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_TRUE(AssetBundle::AllLoaded().empty());
    EXPECT_FALSE(title->IsUnloaded());  // loaded assets stay
    EXPECT_EQ(title->Text(), "Glimmerfall");
    {
        eng::test::ConsoleCapture console;
        EXPECT_EQ(bundle->LoadAsset("title"), nullptr);
        EXPECT_EQ(eng::SceneManager::LoadSceneAsync("Lobby"), nullptr);  // its scenes went with it
    }

    const auto request = AssetBundle::LoadFromFileAsync(kUi);
    // An asynchronous load is not done on return, even for a small bundle; a frame has to run
    // first.
    EXPECT_FALSE(request->IsDone());
    engine.RunFrames(1);
    ASSERT_TRUE(request->IsDone());
    bundle = request->Bundle();
    ASSERT_TRUE(bundle);
    const auto asyncTitle = bundle->LoadAssetAsync<TextAsset>("title");
    engine.RunFrames(1);
    ASSERT_TRUE(asyncTitle->IsDone());
    const auto again = asyncTitle->ResultAs<TextAsset>();
    ASSERT_TRUE(again);
    // The reloaded bundle makes a new asset. The old title is still held here, so the two pointers
    // cannot be equal by reuse of memory.
    EXPECT_NE(again, title);
    bundle->Unload(true);
    // The shared pointer stays valid after Unload(true), but the asset it points to is marked as
    // unloaded.
    EXPECT_TRUE(again->IsUnloaded());
}

TEST_F(BundleTest, OnlyManifestedFoldersInsideTheStreamingAssetsAreBundles) {
    eng::test::TestEngine engine(content.Path());
    struct Case {
        std::filesystem::path folder;
        const char* error;
    };
    // The Resources folder exists, so "../Resources" is refused for where it lies and not for
    // being absent. The folder "loose" exists too but has no manifest, and "odd" has one with a
    // key that is not known.
    const Case cases[] = {
        {"../Resources", "asset bundle path refused"},
        {"/etc", "asset bundle path refused"},
        {"loose", "no asset bundle at 'StreamingAssets/loose'"},
        {"odd", "StreamingAssets/odd/bundle.json: version: unknown key"},
        {"", "no asset bundle at"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message from an earlier folder cannot satisfy the
        // check.
        eng::test::ConsoleCapture console;
        EXPECT_EQ(AssetBundle::LoadFromFile(c.folder), nullptr) << c.folder;
        EXPECT_TRUE(console.Contains(c.error))
            << c.folder << ": "
            << (console.Entries().empty() ? "" : console.Entries().front().text);
    }
}

}  // namespace
