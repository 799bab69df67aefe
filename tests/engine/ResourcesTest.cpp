/*
 * Checks how Resources finds, caches, refuses and unloads assets, using real files in a temporary
 * content folder. The fixture writes a common set of files; a test adds its own if needed, then
 * starts an engine on the folder and loads by path, without the "Resources/" prefix or the file's
 * extension. Serials tell a cached object from one read anew, and the console capture shows which
 * failures are reported and how.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AssetKinds.h"
#include "engine/DataAsset.h"
#include "engine/EngineJson.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace {

using eng::Resources;
using eng::TextAsset;

// The defaults differ from what the fixture's file sets, so a test can tell a field that was read
// (level 7) from one left alone (debug true).
struct Settings : eng::DataAsset {
    bool debug = true;
    int level = 3;
    std::string title = "untitled";
    // Written in the file as {"asset": "Texts/hello"}, a resource path that is resolved while the
    // record loads.
    std::shared_ptr<TextAsset> notes;
    template <class V>
    void Fields(V& v) {
        v("debug", debug);
        v("level", level);
        v("title", title);
        v("notes", notes);
    }
};

// A 2x1 RGBA picture: one red pixel, one half-transparent green one.
constexpr char kPng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00"
    "\x01\x08\x06"
    "\x00\x00\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f"
    "\x08\x1b\x00"
    "\x10\x79\x03\x7e\x7d\x63\xce\xd7\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        meta::Registry::Global().Type<Settings>("test::Settings").Base<eng::DataAsset>();
        content.Write("Resources/Config/logger.json", R"({"Default": "Error"})");
        content.Write("Resources/Texts/hello.txt", "hello");
        content.Write("Resources/Texts/table.csv", "a,b\n1,2\n");
        content.Write("Resources/Texts/Deep/more.txt", "more");
        // A sibling whose name merely begins with "Texts": loading the folder "Texts" must not
        // pick it up by prefix.
        content.Write("Resources/Texts-old/stale.txt", "stale");
        content.Write(
            "Resources/Settings.asset.json",
            R"({"type": "test::Settings", "fields": {"level": 7, "notes": {"asset": "Texts/hello"}}})");
        // The length is passed because the picture contains zero bytes, at which a plain C string
        // would end; the - 1 drops the literal's own terminator.
        content.Write("Resources/Pictures/dot.png", std::string_view(kPng, sizeof kPng - 1));
    }
    // Outlives the engines, which are locals of the test bodies, so the files stay in place while
    // an engine runs.
    eng::test::TestContent content;
};

TEST_F(ResourcesTest, LoadsTextAssetsByPathAndKeepsThemCached) {
    eng::test::TestEngine engine(content.Path());
    const auto logger = Resources::Load<TextAsset>("Config/logger");
    ASSERT_TRUE(logger);
    EXPECT_EQ(logger->Text(), R"({"Default": "Error"})");
    EXPECT_EQ(logger->Name(), "logger");
    EXPECT_EQ(logger->Path(), "Config/logger");
    EXPECT_EQ(Resources::Load("Config/logger"), logger);  // any type, same cached object
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/table")->Text(), "a,b\n1,2\n");
    EXPECT_EQ(Resources::Load<eng::Texture2D>("Config/logger"), nullptr);  // another type: none

    // Drops the cache's entry while `logger` still holds the old object.
    Resources::UnloadAsset(*logger);
    const auto again = Resources::Load<TextAsset>("Config/logger");
    EXPECT_NE(again->Serial(), logger->Serial());  // read anew; the old holder keeps its copy
    EXPECT_EQ(logger->Text(), again->Text());
}

TEST_F(ResourcesTest, MissingAndRefusedPathsGiveNone) {
    eng::test::TestEngine engine(content.Path());
    eng::test::ConsoleCapture console;
    EXPECT_TRUE(Resources::Exists("Texts/hello"));
    EXPECT_FALSE(Resources::Exists("Texts/absent"));  // a quiet probe
    EXPECT_EQ(Resources::Load("Texts/absent"), nullptr);
    // The count of one belongs to Load; had Exists warned about the same path, it would be two.
    EXPECT_EQ(console.Count(eng::LogKind::Warning), 1);
    EXPECT_TRUE(console.Contains("'Texts/absent'"));
    // Refused by their form, with an error where a missing asset gives a warning.
    // "Texts/../Texts/hello" would lead to a file that exists, and still gives none.
    for (const char* path : {"../Resources/Texts/hello", "/etc/passwd", "Texts/../Texts/hello",
                             "Texts\\hello", "Texts//hello", "./Texts/hello", "C:/Texts/hello"}) {
        // Cleared for each path, so the count of one below is that path's own.
        console.Clear();
        EXPECT_EQ(Resources::Load(path), nullptr) << path;
        EXPECT_EQ(console.Count(eng::LogKind::Error), 1) << path;
        EXPECT_TRUE(console.Contains("path refused")) << path;
    }
}

TEST_F(ResourcesTest, LoadAllTakesAFolderAndItsSubfoldersInPathOrder) {
    eng::test::TestEngine engine(content.Path());
    std::vector<std::string> names;
    for (const auto& asset : Resources::LoadAll<TextAsset>("Texts")) names.push_back(asset->Path());
    // Order goes by the whole path, with capitals before small letters: "Texts/Deep/more" precedes
    // "Texts/hello" because 'D' sorts before 'h'.
    EXPECT_EQ(names, (std::vector<std::string>{"Texts/Deep/more", "Texts/hello", "Texts/table"}));
    // The empty path stands for the whole resource folder, where dot.png is the one picture.
    EXPECT_EQ(Resources::LoadAll<eng::Texture2D>("").size(), 1u);
    EXPECT_TRUE(Resources::LoadAll("Nothing").empty());
}

TEST_F(ResourcesTest, DataAssetsReadTheirRecordAndMayNameAssets) {
    eng::test::TestEngine engine(content.Path());
    const auto settings = Resources::Load<Settings>("Settings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->level, 7);
    EXPECT_TRUE(settings->debug);  // absent fields keep their defaults
    ASSERT_TRUE(settings->notes);
    // Compares pointers: the reference and a direct load share one cached object.
    EXPECT_EQ(settings->notes, Resources::Load<TextAsset>("Texts/hello"));
}

TEST_F(ResourcesTest, BrokenDataAssetsAndPicturesDoNotLoad) {
    struct Case {
        const char* file;
        const char* text;
        const char* error;
    };
    // Each `error` is a fragment of the expected message. A misspelt field or a reference to a
    // missing asset fails the whole record, unlike a field left out. In Bad3 the second line has
    // two spaces, 16 characters of quoted name and a comma in column 19, so the stray comma is at
    // 2:20.
    const Case cases[] = {
        {"Bad1.asset.json", R"({"type": "test::Settings", "fields": {"levl": 7}})",
         "Resources/Bad1.asset.json: fields.levl: unknown field"},
        {"Bad2.asset.json", R"({"type": "test::Nothing"})",
         "'test::Nothing' is not a registered data asset type"},
        {"Bad3.asset.json", "{\"type\":\n  \"test::Settings\",,}",
         "Resources/Bad3.asset.json:2:20: not valid JSON"},
        {"Bad4.asset.json",
         R"({"type": "test::Settings", "fields": {"notes": {"asset": "Texts/none"}}})",
         "fields.notes: no "},
        {"Bad5.png", "not a picture", "Resources/Bad5.png: not a readable PNG"},
    };
    for (const Case& c : cases) content.Write(std::string("Resources/") + c.file, c.text);
    eng::test::TestEngine engine(content.Path());
    for (const Case& c : cases) {
        eng::test::ConsoleCapture console;
        std::string path = c.file;
        // Cuts at the first dot, turning "Bad1.asset.json" into the load path "Bad1"; each file
        // name in the table must contain one.
        path.resize(path.find('.'));
        EXPECT_EQ(Resources::Load(path), nullptr) << c.file;
        EXPECT_TRUE(console.Contains(c.error))
            << c.file << ": " << (console.Entries().empty() ? "" : console.Entries().front().text);
    }
}

TEST_F(ResourcesTest, PngFilesAreTextures) {
    eng::test::TestEngine engine(content.Path());
    const auto dot = Resources::Load<eng::Texture2D>("Pictures/dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->Width(), 2);
    EXPECT_EQ(dot->Height(), 1);
    EXPECT_EQ(dot->GetPixels32(), (std::vector<eng::Color32>{{255, 0, 0, 255}, {0, 255, 0, 128}}));
}

TEST_F(ResourcesTest, AsynchronousLoadsAndUnloadingUnusedAssetsFinishInTheNextFrame) {
    eng::test::TestEngine engine(content.Path());
    const auto request = Resources::LoadAsync<TextAsset>("Texts/hello");
    // Still pending even for a small file: the request completes when the next frame runs.
    EXPECT_FALSE(request->IsDone());
    engine.RunFrames(1);
    ASSERT_TRUE(request->IsDone());
    ASSERT_TRUE(request->ResultAs<TextAsset>());
    EXPECT_EQ(request->ResultAs<TextAsset>()->Text(), "hello");

    auto held = Resources::Load<TextAsset>("Texts/table");
    const auto heldSerial = held->Serial();
    // The pointer is a temporary that dies with this statement, so no one but the cache keeps the
    // asset. Its serial is kept for the check below, as a new object might reuse the old address.
    const auto freeSerial = Resources::Load<TextAsset>("Texts/Deep/more")->Serial();
    const auto helloSerial = request->Result()->Serial();
    // Unloading waits for a frame as well, so the loads that show what survived must come after
    // RunFrames.
    const auto unload = Resources::UnloadUnusedAssets();
    EXPECT_FALSE(unload->IsDone());
    engine.RunFrames(1);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(Resources::Load("Texts/table")->Serial(), heldSerial);   // still held: still cached
    EXPECT_EQ(Resources::Load("Texts/hello")->Serial(), helloSerial);  // the request holds it
    EXPECT_NE(Resources::Load("Texts/Deep/more")->Serial(),
              freeSerial);  // nobody held it: read anew
}

TEST_F(ResourcesTest, LaterSubsystemsAddFileKinds) {
    // A kind of its own: the kinds the engine registers stay as they are for the other tests.
    struct Probe : eng::Asset {
        std::string source;
    };
    // The suffix also ends in ".json", which loads as text elsewhere in these tests; the longer,
    // more specific one has to win for Load<Probe> to give a Probe.
    eng::AssetKinds::Add(".probe.json", [](const eng::AssetSource& source) {
        auto probe = std::make_shared<Probe>();
        // Keeps the name the loader was given, so the test can check that it is the path with
        // folder and extension, not the short load path.
        probe->source = source.displayName;
        return probe;
    });
    content.Write("Resources/Anim/jump.probe.json", "{}");
    eng::test::TestEngine engine(content.Path());
    const auto probe = Resources::Load<Probe>("Anim/jump");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->source, "Resources/Anim/jump.probe.json");
}

}  // namespace
