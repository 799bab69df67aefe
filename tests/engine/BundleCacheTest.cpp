// Packed bundles and the bundle cache in the data folder, against the stand-in server on loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "engine/App.h"
#include "engine/BundleCache.h"
#include "engine/ContentFiles.h"
#include "engine/PackedBundle.h"
#include "engine/TextAsset.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "support/StandInGameServer.h"

namespace {

using eng::BundleCache;
using eng::BundleDownload;
using eng::PackedBundle;
using testsupport::Answer;
using testsupport::StandInGameServer;

// A packed text written by hand: each entry as it would travel.
std::string Packed(const std::vector<std::pair<std::string, std::string>>& files,
                   std::string end = "end\n") {
    // The size counts bytes, so an entry may hold line breaks itself: a.txt with the text 1
    // becomes "file 1 a.txt", then "1" on its own line. Passing another end lets a case cut the
    // text short or add lines after the entries.
    std::string text = "glimmer-bundle 1\n";
    for (const auto& [path, bytes] : files) {
        text += "file " + std::to_string(bytes.size()) + " " + path + "\n" + bytes + "\n";
    }
    return text + end;
}

// Gives each test its own content folder, engine and server. The members are built in the order
// they are declared, and engine takes its path from content, so content has to stay first. The
// constructor body runs after all three exist.
class BundleCacheTest : public ::testing::Test {
protected:
    BundleCacheTest() {
        content.Write("ui/bundle.json", R"({"name": "ui"})");
        content.Write("ui/Texts/title.txt", "from the server");
        content.Write("ui/Lobby.scene.json", R"({"objects": []})");
    }
    ~BundleCacheTest() override {
        // The cap is static and one test lowers it. Restoring it in the destructor also covers a
        // test that ends early on a failed ASSERT.
        BundleCache::SetMaxReplyBytes(BundleCache::kDefaultMaxReplyBytes);
    }

    std::string PackUi() {
        std::string error;
        const auto packed = PackedBundle::Pack(content.Path() / "ui", &error);
        EXPECT_TRUE(packed) << error;
        return packed.value_or("");
    }
    std::shared_ptr<BundleDownload> Load(const std::string& path) {
        auto download = BundleCache::LoadFromCacheOrDownload(server.BaseUrl() + path, 0);
        // The engine has to be stepped for the download to finish. Each check that finds it
        // unfinished sleeps 1 ms, which gives the loopback reply real time to arrive instead of
        // spinning through the steps. A timeout is reported here, but the unfinished download is
        // still returned.
        EXPECT_TRUE(engine.RunUntil(
            [&] {
                if (!download->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return download->IsDone();
            },
            5000));
        return download;
    }
    int Requests(const std::string& path) const {
        // One local copy of the log, so that begin and end belong to the same list. Paths in the
        // log start with a slash, while Load takes them without one because the base address
        // already ends in it.
        const auto log = server.Requests();
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [&](const auto& r) { return r.path == path; }));
    }

    eng::test::TestContent content;
    eng::test::TestEngine engine{content.Path()};
    StandInGameServer server;
};

TEST_F(BundleCacheTest, APackedFolderUnpacksToTheSameFiles) {
    const std::string packed = PackUi();
    // The scene text {"objects": []} is 15 bytes long. Its entry comes before bundle.json, so a
    // reader cannot count on the manifest being first.
    EXPECT_TRUE(packed.starts_with("glimmer-bundle 1\nfile 15 Lobby.scene.json\n")) << packed;
    const auto target = engine.DataPath() / "unpacked";
    ASSERT_EQ(PackedBundle::Unpack(packed, target), "");
    EXPECT_EQ(eng::ContentFiles::ReadText(target / "Texts/title.txt"), "from the server");
    EXPECT_EQ(eng::ContentFiles::ReadText(target / "bundle.json"), R"({"name": "ui"})");
    // Unpacking over an existing folder is an error, even when the files would be identical.
    EXPECT_NE(PackedBundle::Unpack(packed, target), "") << "the target must be new";

    std::string error;
    // A folder without a manifest gives no value, and the reason comes back through the error
    // pointer.
    EXPECT_FALSE(PackedBundle::Pack(content.Path() / "none", &error));
    EXPECT_NE(error.find("has no bundle.json"), std::string::npos) << error;
}

TEST_F(BundleCacheTest, HostilePackedTextsAreRefusedAndLeaveNothing) {
    // A valid manifest goes ahead of most of the bad entries, so the refusal is due to the bad
    // entry and not to a missing manifest.
    const std::pair<std::string, std::string> manifest{"bundle.json", R"({"name": "x"})"};
    struct Case {
        const char* what;
        std::string packed;
        const char* error;
    };
    // The sizes probe different limits. With 99, only the 7 bytes of "{}", "end" and their line
    // breaks are left, so the text is cut short. 18446744073709551615 is the largest 64-bit value:
    // it still parses, yet adding a position to it would wrap round, and it must be reported as
    // cut short too. 99999999999999999999 does not fit in 64 bits, so the file line itself is bad.
    const Case cases[] = {
        {"a step up", Packed({manifest, {"../escaped.txt", "x"}}), "would leave the bundle folder"},
        {"a step up inside", Packed({manifest, {"a/../../escaped.txt", "x"}}),
         "would leave the bundle folder"},
        {"an absolute path", Packed({manifest, {"/tmp/escaped.txt", "x"}}),
         "would leave the bundle folder"},
        {"a backslash", Packed({manifest, {"..\\escaped.txt", "x"}}),
         "would leave the bundle folder"},
        {"a drive", Packed({manifest, {"C:/escaped.txt", "x"}}), "would leave the bundle folder"},
        {"an empty path", Packed({manifest, {"", "x"}}), "would leave the bundle folder"},
        {"a path twice", Packed({manifest, {"a.txt", "1"}, {"a.txt", "2"}}), "packed twice"},
        {"a file and a folder", Packed({manifest, {"a", "1"}, {"a/b.txt", "2"}}),
         "both a file and a folder"},
        {"no manifest", Packed({{"a.txt", "1"}}), "has no bundle.json"},
        {"no header", "file 1 a\nx\nend\n", "no header"},
        {"cut short", Packed({manifest}, ""), "cut short"},
        {"a size past the end", "glimmer-bundle 1\nfile 99 bundle.json\n{}\nend\n", "cut short"},
        {"the largest size", "glimmer-bundle 1\nfile 18446744073709551615 bundle.json\n{}\nend\n",
         "cut short"},
        {"a size past 64 bits",
         "glimmer-bundle 1\nfile 99999999999999999999 bundle.json\n{}\nend\n", "bad file line"},
        {"text after the end", Packed({manifest}, "end\nmore"), "text after the end"},
        {"an unknown line", Packed({manifest}, "link a b\nend\n"), "unknown line"},
    };
    for (const Case& c : cases) {
        // Sits one folder below cache, so "../escaped.txt" would land in cache/escaped.txt, which
        // is looked for below. All cases share this target, and Unpack wants a new one, so a
        // refused text that left the folder behind would spoil the cases after it.
        const auto target = engine.DataPath() / "cache" / "bundle";
        const std::string error = PackedBundle::Unpack(c.packed, target);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        EXPECT_FALSE(std::filesystem::exists(target)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(engine.DataPath() / "cache" / "escaped.txt"))
            << c.what;
    }
}

TEST_F(BundleCacheTest, ADownloadedBundleIsKeptOnDiskAndLoadsFromThereNextTime) {
    // One scripted answer serves both loads that reach the server, the first and the third.
    server.Script("GET", "/ui.engine3d", Answer(200, PackUi()));
    const std::string url = server.BaseUrl() + "ui.engine3d";
    ASSERT_TRUE(BundleCache::Ready());
    EXPECT_FALSE(BundleCache::IsCached(url, 0));

    auto first = Load("ui.engine3d");
    ASSERT_TRUE(first->Bundle()) << first->Error();
    EXPECT_FALSE(first->FromCache());
    EXPECT_EQ(first->Bundle()->Name(), "ui");
    EXPECT_EQ(first->Bundle()->LoadAsset<eng::TextAsset>("title")->Text(), "from the server");
    EXPECT_EQ(first->Bundle()->SceneNames(), (std::vector<std::string>{"Lobby"}));
    EXPECT_TRUE(BundleCache::IsCached(url, 0));
    EXPECT_FALSE(BundleCache::IsCached(url, 1)) << "versions are kept apart";
    EXPECT_TRUE(eng::ContentFiles::IsInside(BundleCache::Folder(url, 0), engine.DataPath()));
    // Unloading without the assets leaves the cached files in place, so the next load can find
    // them.
    first->Bundle()->Unload(false);

    auto second = Load("ui.engine3d");
    ASSERT_TRUE(second->Bundle()) << second->Error();
    EXPECT_TRUE(second->FromCache());
    EXPECT_EQ(Requests("/ui.engine3d"), 1) << "the second load asks no server";
    // Has to come before ClearCache: the files of a bundle that is still loaded would be kept, as
    // the end of this test shows.
    second->Bundle()->Unload(false);

    ASSERT_TRUE(BundleCache::ClearCache());
    EXPECT_FALSE(BundleCache::IsCached(url, 0));
    auto third = Load("ui.engine3d");
    ASSERT_TRUE(third->Bundle()) << third->Error();
    EXPECT_EQ(Requests("/ui.engine3d"), 2);
    // Clearing succeeds although the third bundle is still loaded and its files stay. The title is
    // read from that bundle only afterwards, so it must still be readable then.
    ASSERT_TRUE(BundleCache::ClearCache());
    EXPECT_TRUE(BundleCache::IsCached(url, 0)) << "a loaded bundle keeps its files";
    EXPECT_EQ(third->Bundle()->LoadAsset<eng::TextAsset>("title")->Text(), "from the server");
}

TEST_F(BundleCacheTest, FailedRepliesAreFailedLoadsAndNothingIsCached) {
    const std::string big(4096, 'x');
    server.Script(
        "GET", "/big.engine3d",
        Answer(200, Packed({{"bundle.json", R"({"name": "big"})"}, {"filler.txt", big}})));
    server.Script(
        "GET", "/evil.engine3d",
        Answer(200, Packed({{"bundle.json", R"({"name": "evil"})"}, {"../../escaped.txt", "x"}})));
    server.Script("GET", "/junk.engine3d", Answer(200, "<html>not a bundle</html>"));
    // The 4096 bytes of filler alone exceed this cap, while the other scripted replies are far
    // below it and fail for their own reasons.
    BundleCache::SetMaxReplyBytes(1024);
    struct Case {
        const char* what;
        std::string path;
        const char* error;
    };
    // No answer is scripted for none.engine3d, so the server replies 404. The other three arrive
    // with status 200 and are turned down for their size or content.
    const Case cases[] = {
        {"a reply over the cap", "big.engine3d", "the reply is larger than 1024 bytes"},
        {"an entry leaving the folder", "evil.engine3d",
         "refused: the entry '../../escaped.txt' would leave the bundle folder"},
        {"a reply that is no bundle", "junk.engine3d", "refused: not a packed bundle"},
        {"a missing bundle", "none.engine3d", "HTTP status 404"},
    };
    for (const Case& c : cases) {
        auto download = Load(c.path);
        EXPECT_EQ(download->Bundle(), nullptr) << c.what;
        EXPECT_NE(download->Error().find(c.error), std::string::npos)
            << c.what << ": " << download->Error();
        EXPECT_FALSE(BundleCache::IsCached(server.BaseUrl() + c.path, 0)) << c.what;
    }
    // Walks the whole data folder, because an entry with two steps up could land outside the
    // bundle's own folder. Names starting with .partial must be gone as well, so a failed load
    // leaves no unfinished work behind.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine.DataPath())) {
        EXPECT_NE(entry.path().filename(), "escaped.txt") << entry.path();
        EXPECT_FALSE(entry.path().filename().string().starts_with(".partial")) << entry.path();
    }

    server.Stop();
    // This bundle was never cached, so the load needs the stopped server. Only the presence of an
    // error is checked, not its wording.
    auto refused = Load("big.engine3d");
    EXPECT_EQ(refused->Bundle(), nullptr);
    EXPECT_FALSE(refused->Error().empty());
}

}  // namespace
