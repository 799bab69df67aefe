#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/test/TestContent.h"

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A test's content laid out over the shipped folder shares its files until the test changes
// one: a write or a removal leaves the shipped file as it was, and the packed database, which
// tests change in place, is a copy from the start.
TEST(TestContent, AMirrorLinksTheFilesCopiesThePackedDatabaseAndNeverWritesThrough) {
    const eng::test::TestContent shipped;
    shipped.Write("Scenes/Map.scene.json", "shipped map");
    shipped.Write("Resources/Popup.tmpl.json", "shipped popup");
    shipped.Write("StreamingAssets/DB/game.db", "packed");
    const eng::test::TestContent mirror;
    EXPECT_EQ(mirror.Mirror(shipped.Path()), 1u) << "only the packed database is copied";
    EXPECT_EQ(Read(mirror.Path() / "Resources/Popup.tmpl.json"), "shipped popup");
    EXPECT_EQ(std::filesystem::hard_link_count(mirror.Path() / "Scenes/Map.scene.json"), 2u);
    EXPECT_EQ(std::filesystem::hard_link_count(mirror.Path() / "StreamingAssets/DB/game.db"), 1u);

    mirror.Write("Scenes/Map.scene.json", "the test's map");
    std::filesystem::remove(mirror.Path() / "Resources/Popup.tmpl.json");
    std::ofstream(mirror.Path() / "StreamingAssets/DB/game.db", std::ios::app) << " changed";
    EXPECT_EQ(Read(mirror.Path() / "Scenes/Map.scene.json"), "the test's map");
    EXPECT_EQ(Read(shipped.Path() / "Scenes/Map.scene.json"), "shipped map");
    EXPECT_EQ(Read(shipped.Path() / "Resources/Popup.tmpl.json"), "shipped popup");
    EXPECT_EQ(Read(shipped.Path() / "StreamingAssets/DB/game.db"), "packed");
}

}  // namespace
