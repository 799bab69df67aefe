// Copying shipped files out of the streaming-assets folder.
#include <gtest/gtest.h>

#include <fstream>

#include "data/db/AssetUtils.h"
#include "data/db/GameDbFixture.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "support/StandInGameServer.h"

namespace dbtest {
namespace {

// Copies shipped files to a destination from two kinds of content path, a folder on disk and the
// address of a local test server, and compares the target byte by byte. The engine has to exist
// before the copy, since its options carry the content path. A failed copy must leave the earlier
// content of the target untouched.
TEST(AssetUtilsTest, CopiesAShippedFileOverAnyOldOne) {
    DbFixture fx;
    eng::EngineOptions options;
    options.contentPath = fx.content;
    options.dataPath = fx.persistent;
    eng::test::TestEngine engine(options);
    eng::test::ConsoleCapture console;
    const auto target = fx.persistent / "copy.db";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the copy starts.
    std::ofstream(target) << "old";
    EXPECT_TRUE(data::AssetUtils::CopyStreamingAssetsFile("DB/game.db", target));
    EXPECT_EQ(ReadBytes(target), ReadBytes(fx.Shipped()));
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".tmp"));

    // a missing source: false, quietly, and the destination stays
    EXPECT_FALSE(data::AssetUtils::CopyStreamingAssetsFile("DB/none.db", target));
    EXPECT_TRUE(console.Entries().empty());
    EXPECT_EQ(ReadBytes(target), ReadBytes(fx.Shipped()));

    // no folder for the destination: false and logged
    EXPECT_FALSE(data::AssetUtils::CopyStreamingAssetsFile("DB/game.db",
                                                           fx.persistent / "missing" / "copy.db"));
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 1);
}

TEST(AssetUtilsTest, APackedSourceIsReadThroughAWebRequestWithinItsLimit) {
    using Mode = testsupport::StandInGameServer::Mode;
    testsupport::StandInGameServer server;
    // The explicit length keeps the bytes after the embedded null: 6 + 1 + 5 + 1 makes 13. Without
    // it the string would end after "packed".
    const std::string packed("packed\0bytes\xff", 13);
    server.Script("GET", "/app/StreamingAssets/DB/game.db", testsupport::Answer(200, packed));
    server.Script("GET", "/app/StreamingAssets/DB/gone.db", testsupport::Answer(404, "missing"));
    DbFixture fx;
    eng::EngineOptions options;
    // With a web address as content path, the source is fetched by a request instead of being
    // opened as a file.
    options.contentPath = server.BaseUrl() + "app";
    options.dataPath = fx.persistent;
    eng::test::TestEngine engine(options);
    const auto target = fx.persistent / "copy.db";
    struct Case {
        const char* what;
        const char* relativePath;
        Mode mode;
        std::filesystem::path destination;
        bool copied;
        // This is the content of target even in the last case, whose destination is another path.
        std::string contentAfter;
    };
    const Case cases[] = {
        {"a served file overwrites the destination", "DB/game.db", Mode::Answer, target, true,
         packed},
        {"an error page is no copy", "DB/gone.db", Mode::Answer, target, false, "old"},
        {"a silent source is given up at the limit", "DB/game.db", Mode::Hang, target, false,
         "old"},
        {"a dropped connection", "DB/game.db", Mode::Drop, target, false, "old"},
        {"no folder for the destination", "DB/game.db", Mode::Answer,
         fx.persistent / "missing" / "copy.db", false, "old"},
    };
    for (const auto& c : cases) {
        // The first case overwrites the target, so every case starts again from "old".
        std::ofstream(target, std::ios::trunc) << "old";
        server.SetMode(c.mode);
        eng::test::ConsoleCapture console;
        // The short limit keeps the silent server from holding up the test.
        EXPECT_EQ(data::AssetUtils::CopyStreamingAssetsFile(c.relativePath, c.destination,
                                                            std::chrono::milliseconds(300)),
                  c.copied)
            << c.what;
        EXPECT_EQ(ReadBytes(target), c.contentAfter) << c.what;
        // Exactly one line is expected, whether or not the copy succeeds.
        EXPECT_EQ(console.Count("trying to read file: " + server.BaseUrl() +
                                "app/StreamingAssets/" + c.relativePath),
                  1)
            << c.what;
        server.Release();
    }
    data::AssetUtils::UnzipAndroidStreamingAsset();
}

}  // namespace
}  // namespace dbtest
