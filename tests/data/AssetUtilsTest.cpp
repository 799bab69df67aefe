// Copying shipped files out of the streaming-assets folder.
#include <gtest/gtest.h>

#include <fstream>

#include "GameDbFixture.h"
#include "data/db/AssetUtils.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"

namespace dbtest {
namespace {

TEST(AssetUtilsTest, CopiesAShippedFileOverAnyOldOne) {
    DbFixture fx;
    eng::EngineOptions options;
    options.contentPath = fx.content;
    options.dataPath = fx.persistent;
    eng::test::TestEngine engine(options);
    eng::test::ConsoleCapture console;
    const auto target = fx.persistent / "copy.db";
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

}  // namespace
}  // namespace dbtest
