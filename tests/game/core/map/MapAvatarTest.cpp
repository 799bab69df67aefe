// The map's avatar views: the level bar's texts, and the portrait owning the pictures it loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/WriteFile.h"
#include "engine/gfx/PictureCodec.h"
#include "game/core/RoleSnapshoter.h"
#include "game/core/map/MapAvatarDisplayer.h"
#include "game/core/map/MapAvatarLevelBar.h"
#include "game/core/map/MapFixture.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "kit/localisation/QuibLocalization.h"

namespace game::test {
namespace {

class MapAvatar : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        // The snapshoter is a single shared instance. It is dropped before and after each test, so
        // that no avatar picked up by one test reaches another.
        RoleSnapshoter::ResetInstance();
    }
    void TearDown() override {
        MapFixture::TearDown();
        RoleSnapshoter::ResetInstance();
        // The text tables are global too, and the level bar test replaces them.
        kit::QuibLocalization::Clear();
    }
    void StoreAvatar() {
        // A 2 x 2 picture at four bytes a pixel, 16 bytes in all. It is encoded as a real PNG,
        // because the portrait has to decode what it finds in the snapshot folder.
        const eng::picture::Pixels pixels{2, 2, std::vector<std::uint8_t>(2 * 2 * 4, 90)};
        const std::filesystem::path folder = engine.DataPath() / "snapshot";
        std::filesystem::create_directories(folder);
        const auto png = eng::picture::EncodePng(pixels, nullptr);
        ASSERT_TRUE(png);
        ASSERT_TRUE(eng::WriteFileAtomically(folder / "avatar.png", *png));
    }
    eng::TextureImage* Portrait() const { return Find<eng::TextureImage>("UI/Avatar"); }
};

// The season text comes from a translation, so a bad pattern must not break the bar. One argument
// is passed, the season: {0} becomes 2 and doubled braces become single ones. An index past it, as
// {1}, or an unclosed brace leaves the text as written and logs a warning.
TEST_F(MapAvatar, TheLevelBarShowsTheLevelAndFormatsTheSeasonTextSafely) {
    struct Case {
        const char* text;  // "txt_avatar_season"; null: no such key
        const char* shown;
        bool warned;
    };
    GLDLevelUnit& level = Rules().LevelUnit();
    // Brings the career to level 3 of season 2 before the map is made, which gives the E3 and the
    // 2 expected below.
    level.ResetSeason();
    level.CompleteEndShowFlow(GLDLevelEndShowFlowType::All);
    level.SetCurrLevel(3);
    ASSERT_NE(MakeMap(), nullptr);
    auto* bar = Find<MapAvatarLevelBar>("UI/LevelBar");
    for (const Case& c :
         {Case{"Season {0}", "Season 2", false}, Case{"{{Season}} {0}", "{Season} 2", false},
          Case{"Season {1} of {0}", "Season {1} of {0}", true},
          Case{"Season {0", "Season {0", true}, Case{nullptr, "txt_avatar_season", true}}) {
        SCOPED_TRACE(c.shown);
        // The table is never empty, so the case without a text tests a missing key in a loaded
        // language. The key itself is then shown, with a warning.
        std::unordered_map<std::string, std::string> table{{"txt_other", "x"}};
        if (c.text) table["txt_avatar_season"] = c.text;
        kit::QuibLocalization::Set("language_en", table);
        kit::QuibLocalization::SetLanguage("language_en");
        // The console keeps the warnings of earlier cases, so only a growing count tells whether
        // this case warned.
        const int warnings = console.Count("MapAvatarLevelBar->UpdateLevel");
        Signal<MapAvatarRefreshLevelBarSignal>().Dispatch();
        EXPECT_EQ(Find<eng::Text>("UI/LevelBar/Level")->text, "E3");
        EXPECT_EQ(Find<eng::Text>("UI/LevelBar/Season")->text, c.shown);
        EXPECT_EQ(console.Count("MapAvatarLevelBar->UpdateLevel") > warnings, c.warned);
    }
    (void)bar;
}

// Weak pointers watch the loaded pictures without keeping them alive, so an expired one proves
// that the portrait let go of the last reference.
TEST_F(MapAvatar, ThePortraitFreesEachPictureItLoadedAndKeepsItsOwnWithoutPicture) {
    ASSERT_NE(MakeMap(), nullptr);
    // The test holds its own reference to this picture, so it outlives its replacement and can
    // still be compared with the loaded one.
    auto ownPicture = std::make_shared<eng::Texture2D>(2, 2);
    Portrait()->texture = ownPicture;
    Signal<MapAvatarUpdatedSignal>().Dispatch();
    EXPECT_EQ(Portrait()->texture, ownPicture) << "no stored avatar: the portrait keeps its own";
    EXPECT_FALSE(Find<MapAvatarDisplayer>("UI/Avatar")->IsIconUpdated());

    StoreAvatar();
    Signal<MapAvatarUpdatedSignal>().Dispatch();
    const std::weak_ptr<eng::Texture2D> first = Portrait()->texture;
    ASSERT_FALSE(first.expired());
    EXPECT_NE(first.lock(), ownPicture);
    // The same file is loaded again, and the new picture must push out the first one rather than
    // pile up beside it.
    Signal<MapAvatarUpdatedSignal>().Dispatch();
    EXPECT_TRUE(first.expired()) << "the next picture replaces it";
    const std::weak_ptr<eng::Texture2D> second = Portrait()->texture;

    eng::SceneObject::Destroy(map.Get());
    // Lets the destruction of the map finish; the portrait must release its last picture along
    // with it.
    engine.RunFrames(1);
    EXPECT_TRUE(second.expired());
}

}  // namespace
}  // namespace game::test
