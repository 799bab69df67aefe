/*
 * These tests cover the game-wide settings: role ids, starting looks, the standard width and the
 * clearing of expired video unlocks. Most of them are lookups whose edge cases are ids outside the
 * table. The fixture supplies the console that records warnings and the injection context in which
 * the dress state is bound.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Screen.h"
#include "game/core/GameGlobalData.h"
#include "game/core/RecordFixture.h"
#include "kit/lockable/ButtonStateData.h"
#include "kit/role/QuibDressStateModel.h"

namespace game::test {
namespace {

using GameGlobalDataTest = RecordFixture;

TEST_F(GameGlobalDataTest, RolesHaveConfigIdsAndOneMainRole) {
    const GameGlobalData global;
    EXPECT_EQ(global.GetRoleConfigID(GameRoleID::Quib), "quib");
    EXPECT_EQ(global.GetRoleConfigID(GameRoleID::Clinic), "clinic");
    ASSERT_EQ(global.MainRoleNames().size(), 1u);
    EXPECT_EQ(global.MainRoleNames()[0], (GameGlobalData::MainRoleName{GameRoleID::Quib, "Quib"}));
    EXPECT_EQ(global.CurSceneID(), kit::QuibSceneID::None);

    // An id without an entry gives no value and a console line, so callers can tell it from a role
    // whose id is empty.
    EXPECT_EQ(global.GetRoleConfigID(static_cast<GameRoleID>(7)), std::nullopt);
    EXPECT_TRUE(console.Contains("GameGlobalData->GetRoleConfigID: role id [7] NOT configured! "));
}

// Looks run from 0 to 3. For 4 and -1 there is no dress entry, and the hair and hair colour both
// fall back to 1.
TEST_F(GameGlobalDataTest, EachStartingLookHasItsDressHairAndHairColour) {
    struct Case {
        int look;
        std::vector<std::string> dress;
        int hair;
        int hairColour;
    };
    const Case cases[] = {
        {0, {"hair_001", "leotards_002_001"}, 1, 1},
        {1, {"hair_005", "leotards_001_003"}, 5, 9},
        {2, {"hair_009", "leotards_003_002"}, 9, 3},
        {3, {"hair_010", "leotards_007_004"}, 10, 20},
        {4, {}, 1, 1},
        {-1, {}, 1, 1},
    };
    const GameGlobalData global;
    EXPECT_EQ(global.MultiRoleDressDic().size(), 4u);
    for (const Case& c : cases) {
        const auto it = global.MultiRoleDressDic().find(c.look);
        // The dictionary is read through find, and a missing look is compared as an empty list, so
        // one table covers both known and unknown looks.
        EXPECT_EQ(it == global.MultiRoleDressDic().end() ? std::vector<std::string>{} : it->second,
                  c.dress)
            << c.look;
        EXPECT_EQ(GameGlobalData::GetMultiRoleHiarIndex(c.look), c.hair) << c.look;
        EXPECT_EQ(GameGlobalData::GetMultiRoleHiarColorIndex(c.look), c.hairColour) << c.look;
    }
}

// The width is 768 times the screen's aspect: 1920 / 1080 gives about 1365.3. After the change to
// 800 by 600 a fresh calculation would give 1024, so the unchanged result shows that the first
// value is kept. That makes the first read, before any resize, matter.
TEST_F(GameGlobalDataTest, TheStandardWidthKeepsTheScreensAspectAsFirstSeen) {
    EXPECT_FLOAT_EQ(GameGlobalData::SCREEN_STANDARD_WIDTH(), 1920.0f * 768 / 1080);
    eng::Screen::SetSize(800, 600);
    EXPECT_FLOAT_EQ(GameGlobalData::SCREEN_STANDARD_WIDTH(), 1920.0f * 768 / 1080);
    eng::Screen::SetSize(1920, 1080);
    EXPECT_FALSE(GameGlobalData::IsSafeArea());
}

// An unlock is remembered in two places, the dress state and the button state, and one call must
// clear both. The early call shows that an unbound dress state is no obstacle.
TEST_F(GameGlobalDataTest, ExpiredVideoUnlocksAreForgottenByTheDressStateAndTheButtons) {
    GameGlobalData global;
    global.ClearRvRelease();  // before the dress state is bound: the buttons only

    Game().Injection().Bind<role::QuibDressStateModel>().ToSingleton();
    auto* dressState = Game().Injection().GetInstance<role::QuibDressStateModel>();
    dressState->TempUnlockItem("hair_005");
    kit::ButtonStateData::Instance().AddRelease("hair_005");

    global.ClearRvRelease();
    EXPECT_FALSE(dressState->IsTempUnlocked("hair_005"));
    EXPECT_FALSE(kit::ButtonStateData::Instance().IsReleased("hair_005"));
}

}  // namespace
}  // namespace game::test
