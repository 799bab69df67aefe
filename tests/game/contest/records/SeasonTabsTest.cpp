// The season popup's ladder and trophy tabs over their shipped templates: which rows are greyed
// and which one is animated, the scroll to the lower rows, the trophy shelf before and after the
// new trophy flies in, and the season label.
#include <gtest/gtest.h>

#include <string>

#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/TestEngine.h"
#include "game/contest/ContestFixture.h"
#include "game/contest/season/GameSeasonText.h"
#include "game/contest/season/RankControl.h"
#include "game/contest/season/TrophyControl.h"
#include "meta/Json.h"

namespace game::test {
namespace {

// A tab is built from its template, given one frame and then driven by calls such as ShowPopup,
// PlayFadeout or Play, with the role's data set beforehand. Results are read from the widgets,
// from TouchOn, which is off while an animation holds the input, and from the role record in the
// local database. Open connects a tab's finished call to one counter that runs on through the
// test, also when a second tab is opened. The season label at the end needs none of this and uses
// a bare engine.
class SeasonTabsTest : public ContestFixture {
protected:
    // The tab after its first frame, counting its finished calls.
    template <class T>
    T* Open(const char* path) {
        T* tab = Make<T>(path);
        engine.RunFrames(1);
        // The callback is set after the first frame, so it counts what the test starts and nothing
        // from the tab's start-up.
        tab->OnShowFinished = [this] { ++finished; };
        return tab;
    }
    RankControl* Ladder() { return Open<RankControl>("contest/season_rank"); }
    static RankItem& Row(RankControl& tab, int index) {
        // Rows are found by their own index and not by their place among the children, so the
        // order in the template does not matter.
        for (RankItem* row : tab.m_ItemRoot->GetComponentsInChildren<RankItem>(true))
            if (row->index == index) return *row;
        // A reference cannot be null, so a missing row ends the test with an exception.
        throw std::runtime_error("no row");
    }
    static bool Greyed(RankItem& row) { return row.m_Mask->ActiveSelf(); }
    meta::Json SavedLadder() const {
        meta::Json json;
        EXPECT_TRUE(meta::ParseJson(Saved(), json));
        return json;
    }
    // Reads the stored record and not the object in memory, so a check on it passes only if the
    // tab has saved its change.
    std::string Saved() const {
        return dbtest::SqlText(files.Local(),
                               "SELECT state_data FROM state WHERE state_id = 'GameRoleData'");
    }

    int finished = 0;
};

TEST_F(SeasonTabsTest, RowsNameTheirContestantsAndThePlayersRowShowsHerPoster) {
    RankControl& tab = *Ladder();
    tab.ShowPopup();
    EXPECT_EQ(tab.FadeoutItem(), nullptr);
    EXPECT_EQ(Row(tab, 7).m_RoleName->text, "Rachel");
    // The player holds rank 4, which splits the ladder into three rows above her and twelve below.
    RankItem& player = Row(tab, 4);
    EXPECT_EQ(player.m_RoleName->text, "You");
    ASSERT_TRUE(player.m_RoleSprite);
    EXPECT_EQ(player.m_RoleIcon->sprite, player.m_RoleSprite);
    EXPECT_TRUE(player.m_RoleShadow->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(player.m_RoleIcon->Owner()->GetTransform().LocalScale().x, 0.3f);
    for (int index = 1; index <= 16; ++index) EXPECT_FALSE(Greyed(Row(tab, index))) << index;
}

TEST_F(SeasonTabsTest, EachRowShowsItsPointsAndThePlayersRowHerLikes) {
    Role().SetLikes(215);
    RankControl& tab = *Ladder();
    tab.ShowPopup();
    const auto shown = [&](int index) { return Row(tab, index).m_Fans->m_Text->text; };
    // Her own row shows her likes unchanged. They are the base for the rows above: rank 1 gets 215
    // + (960 - 710) = 465.
    EXPECT_EQ(shown(4), "215");
    // Above her the authored gaps (960 at rank 1, 710 at hers) sit on her likes; below her the
    // authored figures are scaled to them (640 of 710 at rank 5, 130 at rank 16).
    EXPECT_EQ(shown(1), "465");
    // The fraction is dropped, not rounded: 215 × 640 / 710 = 193.8 gives 193, and at rank 16, 215
    // × 130 / 710 = 39.4 gives 39.
    EXPECT_EQ(shown(5), "193");
    EXPECT_EQ(shown(16), "39");
    for (int index = 1; index <= 16; ++index) {
        RankFansView& fans = *Row(tab, index).m_Fans;
        EXPECT_GT(fans.fans, 0) << index;
        EXPECT_EQ(shown(index), std::to_string(fans.fans)) << index;
        // Right-aligned: the label's right edge is the same on every row, whatever its width.
        const float right =
            fans.Owner()->GetTransform().LocalPosition().x + fans.m_Text->PreferredWidth();
        // A wider figure must start further left for position plus width to stay at the same
        // 91.68.
        EXPECT_NEAR(right, 82 + 9.680672f, 0.01f) << index;
    }
}

TEST_F(SeasonTabsTest, TheRowsPointsStayInRankOrderAroundHersWhateverHerLikes) {
    // The last value is near the int32_t limit of 2147483647. Rank 1 at 2000000250 still fits, but
    // a product such as 2000000000 × 640 does not, so scaling the lower rows needs more than
    // 32-bit arithmetic.
    for (const int32_t likes : {0, 1, 217, 5000, 2000000000}) {
        Role().SetLikes(likes);
        RankControl& tab = *Ladder();
        tab.ShowPopup();
        const auto figure = [&](int index) { return Row(tab, index).m_Fans->fans; };
        EXPECT_EQ(figure(4), likes);
        // Strictly greater even at 0 likes, because the rows above add a fixed gap to her figure
        // and do not scale it.
        for (int index = 1; index < 4; ++index)
            EXPECT_GT(figure(index), figure(index + 1)) << likes;
        // Ties are allowed below her: with 1 like, 640 / 710 already drops to 0, so rows 5 to 16
        // all show 0.
        for (int index = 5; index <= 16; ++index) {
            EXPECT_GE(figure(index), 0) << likes << " at " << index;
            EXPECT_LE(figure(index), figure(index - 1)) << likes << " at " << index;
            // At 0 likes a smaller figure would have to be negative, so the strict comparison
            // applies from 1 like on.
            if (likes > 0) {
                EXPECT_LT(figure(index), likes) << likes << " at " << index;
            }
        }
        eng::SceneObject::Destroy(tab.Owner());
        engine.RunFrames(1);
    }
}

TEST_F(SeasonTabsTest, OnlyTheLaterOfTwoNewEliminationsIsAnimatedAndBothAreMarkedShown) {
    // SetFailed takes the row number counted from 1; row 3 is element 2 of the saved list, row 8
    // element 7.
    Role().RankData().SetFailed(3);
    Role().RankData().SetFailed(8);
    Role().ContestSaveData().showRank = true;
    RankControl& tab = *Ladder();
    tab.ShowPopup();
    ASSERT_NE(tab.FadeoutItem(), nullptr);
    EXPECT_EQ(tab.FadeoutItem()->index, 8);
    EXPECT_FALSE(Greyed(Row(tab, 3))) << "passed over this time";
    const meta::Json saved = SavedLadder();
    // Both marks are in the database before PlayFadeout is called, so leaving the popup during the
    // animation does not bring it back next time.
    EXPECT_EQ(saved["rankData"]["m_ListData"][2]["failedShow"], true);
    EXPECT_EQ(saved["rankData"]["m_ListData"][7]["failedShow"], true);
    EXPECT_EQ(saved["contestSaveData"]["showRank"], false);

    tab.PlayFadeout();
    EXPECT_FALSE(TouchOn());
    engine.RunSeconds(1);
    EXPECT_TRUE(TouchOn()) << "the animation is over";
    EXPECT_FLOAT_EQ(Row(tab, 8).m_RoleIcon->material->GetFloat("_Saturation"), -1);
    EXPECT_EQ(Row(tab, 8).m_RoleIcon->color, Row(tab, 8).m_FadeColor);
    // Input comes back before the finished call: after 1 s touch is on again while the counter is
    // still 0.
    EXPECT_EQ(finished, 0);
    // 1 s + 1.9 s = 2.9 s, just past the moment the finished call is due.
    engine.RunSeconds(1.9f);
    EXPECT_EQ(finished, 1) << "2.8 s after the animation started";

    // The next opening with no show in between greys both at once and animates nothing.
    eng::SceneObject::Destroy(tab.Owner());
    engine.RunFrames(1);
    RankControl& again = *Ladder();
    again.ShowPopup();
    // The second call checks that showing the same tab again changes nothing: still no row to
    // animate, and both rows stay grey.
    again.ShowPopup();
    EXPECT_EQ(again.FadeoutItem(), nullptr);
    EXPECT_TRUE(Greyed(Row(again, 3)));
    EXPECT_TRUE(Greyed(Row(again, 8)));
    EXPECT_FLOAT_EQ(Row(again, 3).m_RoleIcon->material->GetFloat("_Saturation"), -1);
    // Without a row to animate this must do nothing. If it turned touch off here, no animation
    // would follow to turn it on again.
    again.PlayFadeout();
    EXPECT_TRUE(TouchOn());
}

TEST_F(SeasonTabsTest, ANewEliminationBelowRowTwelveScrollsTheListFirst) {
    struct Case {
        const char* what;
        int index;
        float listY;
    };
    // The two rows sit on either side of the limit: row 12 leaves the list at 0, row 13 moves it
    // by 124.
    const Case cases[] = {{"row 12", 12, 0}, {"row 13", 13, 124}};
    for (const Case& c : cases) {
        // Clears the ladder, so that the elimination of the previous case is not still there in
        // the next one.
        Role().RankData().Init();
        Role().RankData().SetFailed(c.index);
        RankControl& tab = *Ladder();
        tab.ShowPopup();
        EXPECT_FLOAT_EQ(tab.m_ItemRoot->Parent()->GetTransform().LocalPosition().y, c.listY)
            << c.what;
        EXPECT_TRUE(tab.m_ScrollView->Enabled()) << c.what;
        eng::SceneObject::Destroy(tab.Owner());
        engine.RunFrames(1);
    }
}

// The shelf opens through the same Open as the ladder, so `finished` counts the end of the
// trophy's flight. An item's icon and its count label are switched separately, hence the two
// helpers.
class TrophyTabTest : public SeasonTabsTest {
protected:
    TrophyControl* Shelf() { return Open<TrophyControl>("contest/season_trophy"); }
    static bool IconShown(const TrophyItem& item) { return item.Icon()->Owner()->ActiveSelf(); }
    static bool LabelShown(const TrophyItem& item) {
        // The object switched on and off is the parent of the count text, and ActiveSelf tells
        // only about the object it is asked on.
        return item.m_TextCount->Owner()->Parent()->ActiveSelf();
    }
};

TEST_F(TrophyTabTest, TheTenthTrophyFliesToDesignOneWhoseLabelThenReadsTwo) {
    // Nine trophies fill the nine designs once, and the tenth starts over at design one. PlayIndex
    // counts from 1, so design one is element 0 of the array.
    for (int i = 0; i < 10; ++i) Role().TrophyData().Add();
    TrophyControl& tab = *Shelf();
    ASSERT_EQ(tab.PlayIndex(), 1);
    ASSERT_TRUE(tab.PlayEnable());
    const TrophyItem& one = *tab.m_TrophyArray[0];
    EXPECT_TRUE(IconShown(one));
    EXPECT_FALSE(LabelShown(one)) << "the shelf shows the count before the new trophy";
    EXPECT_TRUE(IconShown(*tab.m_TrophyArray[8]));
    // The icon was just found shown, so this holds only if the label is hidden: the ninth design
    // has one trophy.
    EXPECT_FALSE(IconShown(*tab.m_TrophyArray[8]) && LabelShown(*tab.m_TrophyArray[8]));
    EXPECT_TRUE(tab.m_FlyItem->Owner()->ActiveSelf());
    EXPECT_EQ(tab.m_FlyItem->sprite->Texture()->Name(), "trophy_01_big");

    tab.Play();
    EXPECT_FALSE(TouchOn());
    // The flag is cleared and saved as soon as the flight starts, so a popup closed halfway does
    // not present the same trophy again.
    EXPECT_FALSE(Role().TrophyData().needPlay);
    EXPECT_EQ(SavedLadder()["trophyData"]["needPlay"], false);
    // Waits for the finished call instead of a fixed time; the limit makes a flight that never
    // ends fail the test.
    ASSERT_TRUE(engine.RunUntil([this] { return finished == 1; }, 300));
    EXPECT_TRUE(TouchOn());
    EXPECT_TRUE(LabelShown(one));
    EXPECT_EQ(one.m_TextCount->text, "X 2");
    EXPECT_EQ(one.Owner()->Parent(), tab.m_TrophyRoot.Get()) << "back on the shelf";
    EXPECT_FALSE(tab.m_FlyItem->Owner()->ActiveSelf());
    EXPECT_FALSE(tab.m_Mask->Owner()->ActiveSelf());
}

TEST_F(TrophyTabTest, TheFirstTrophyArrivesOnAnEmptyPlaceAndNothingWaitsWithoutOne) {
    Role().TrophyData().Add();
    TrophyControl& tab = *Shelf();
    EXPECT_FALSE(IconShown(*tab.m_TrophyArray[0])) << "0 before the new one hides the icon";
    tab.Play();
    ASSERT_TRUE(engine.RunUntil([this] { return finished == 1; }, 300));
    EXPECT_TRUE(IconShown(*tab.m_TrophyArray[0]));
    EXPECT_FALSE(LabelShown(*tab.m_TrophyArray[0])) << "one shows no label";
    eng::SceneObject::Destroy(tab.Owner());
    engine.RunFrames(1);

    TrophyControl& quiet = *Shelf();
    // -1 stands for no trophy waiting, since the first tab's Play has used up the only one.
    EXPECT_EQ(quiet.PlayIndex(), -1);
    quiet.Play();
    engine.RunSeconds(2);
    // The 1 is still the first tab's call; Play without a trophy adds none.
    EXPECT_EQ(finished, 1) << "no presentation without a new trophy";
    EXPECT_FALSE(quiet.m_FlyItem->Owner()->ActiveSelf());
}

TEST(GameSeasonTextTest, EachTextShowsTheSeasonPlusItsPosition) {
    // The engine has to exist before the first scene object is created.
    eng::test::TestEngine engine;
    eng::SceneObject* label = eng::SceneObject::Create("Season");
    auto* season = label->AddComponent<GameSeasonText>();
    for (int i = 0; i < 3; ++i)
        season->m_TextArray.push_back(
            eng::SceneObject::Create("Text", label)->AddComponent<eng::Text>());
    // The position in the array is added to the season: 4 + 0, 4 + 1 and 4 + 2.
    season->SetSeason(4);
    EXPECT_EQ(season->m_TextArray[0]->text, "4");
    EXPECT_EQ(season->m_TextArray[1]->text, "5");
    EXPECT_EQ(season->m_TextArray[2]->text, "6");
}

}  // namespace
}  // namespace game::test
