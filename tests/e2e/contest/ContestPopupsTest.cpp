// The popups that close a show, in the game: the elimination choice saves the player's choice only
// when it changes; the trophy popup cannot be closed while it grows in, closes itself after 4 s
// and leads to exactly one new-season popup; the season popups show the current season.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "e2e/support/ContestStageFixture.h"
#include "engine/TapPoint.h"
#include "engine/World.h"
#include "game/contest/judging/ContestEliminationTip.h"
#include "game/contest/judging/ContestResultPopup.h"
#include "game/contest/judging/ContestTrophyPopup.h"
#include "game/core/rules/GLDLevelUnit.h"

namespace game::test {
namespace {

// Opens the show-ending popups in a booted contest scene, taps their buttons and checks what is
// left on screen and in the saved role data. Popups are looked up in the world afresh after taps
// and waits, because closing one may destroy it or open another. Waits are given in game seconds
// and sit on either side of the popups' grow-in and self-closing times, so changing those times
// means changing the waits too.
class ContestPopups : public ContestStageFixture {
protected:
    // Finds the child relative to the popup, then taps it by its full scene path. True means that
    // the tap was delivered, not that the popup reacted to it; a missing child gives false.
    bool TapChild(const eng::Component& popup, const char* child) {
        eng::Transform* node = popup.Owner()->GetTransform().Find(child);
        return node && engine->TapObject(eng::PathOf(*node->Owner()));
    }
    static std::size_t NewSeasonPopups() {
        std::size_t open = 0;
        // The game-over popup is of the same class, so the key tells them apart; each match adds 1
        // to the count.
        for (auto* popup : eng::World::Current().FindObjectsOfType<ContestResultPopup>())
            open += popup->m_PopupKey == ContestResultPopup::kNewSeasonPopup && !popup->IsClosed();
        return open;
    }
    static bool TrophyOpen() {
        auto* popup = eng::World::Current().FindObjectOfType<ContestTrophyPopup>();
        return popup && !popup->IsClosed();
    }
};

TEST_F(ContestPopups, TheEliminationChoiceIsSavedOnlyWhenItChanges) {
    struct Case {
        const char* what;
        ContestMode stored;
        bool photo;
        // Whether the tap is expected to write the role data to storage.
        bool saves;
    };
    const Case cases[] = {
        {"the photo contest over an open choice", ContestMode::None, true, true},
        {"the photo contest again", ContestMode::Photo, true, false},
        {"another try after the photo contest", ContestMode::Photo, false, true},
        {"another try again", ContestMode::Contest, false, false},
    };
    ASSERT_TRUE(BootIntoContest());
    for (const Case& c : cases) {
        Role().ContestSaveData().contestMode = c.stored;
        // Stores a state without the marker. The marker is then added in memory only, so finding
        // it after the load below proves that the popup saved in between.
        ASSERT_TRUE(Role().SaveState());
        Role().ContestSaveData().stepPlayedList.push_back("unsaved");  // kept only by a save
        // Starts at the opposite of the expected value, so the later check passes only if the tap
        // sets it, even in the rows that save nothing.
        Role().ContestGoPhoto = !c.photo;
        // Stays empty until the callback runs, which tells "not called" from a choice of false.
        std::optional<bool> finished;
        ContestEliminationTip* tip =
            ContestEliminationTip::Create(Canvas(), [&finished](bool photo) { finished = photo; });
        ASSERT_NE(tip, nullptr) << c.what;
        engine->RunSeconds(1.2f);
        ASSERT_TRUE(engine->TapObject(c.photo ? "Canvas/contest_elimination/Photo/ButtonPhoto"
                                              : "Canvas/contest_elimination/Contest/ButtonContest"))
            << c.what;
        EXPECT_EQ(finished, std::optional<bool>(c.photo)) << c.what;
        EXPECT_EQ(Role().ContestGoPhoto, c.photo) << c.what;
        EXPECT_EQ(Role().ContestSaveData().contestMode,
                  c.photo ? ContestMode::Photo : ContestMode::Contest)
            << c.what;
        engine->RunFrames(1);
        EXPECT_EQ(eng::World::Current().FindObjectOfType<ContestEliminationTip>(), nullptr)
            << c.what;
        ASSERT_TRUE(Role().Load());
        EXPECT_EQ(Role().ContestSaveData().IsStepPlayed("unsaved"), c.saves) << c.what;
        // Without this the marker of a saving row would be stored by the next row's first save,
        // and that row would look saved even if its popup wrote nothing.
        Role().ContestSaveData().stepPlayedList.clear();
    }
}

TEST_F(ContestPopups, TheTrophyIgnoresAnEarlyTapAndLeadsToOneNewSeasonPopup) {
    ASSERT_TRUE(BootIntoContest());
    // The trophy has to be in the data before the popup is created, as its picture is checked
    // below.
    Role().TrophyData().Add();
    ContestTrophyPopup* trophy = ContestTrophyPopup::Create();
    ASSERT_NE(trophy, nullptr);
    engine->RunFrames(2);
    ASSERT_NE(trophy->m_ImageIcon->sprite, nullptr) << "trophy/trophy_01_big";
    ASSERT_TRUE(TapChild(*trophy, "Panel/Close"));
    EXPECT_TRUE(TrophyOpen()) << "not closable while it grows in";
    EXPECT_EQ(NewSeasonPopups(), 0u);
    engine->RunSeconds(0.5f);
    ASSERT_TRUE(TapChild(*trophy, "Panel/Close"));
    EXPECT_FALSE(TrophyOpen());
    // Runs past the 4 s self-closing time, so a timer that was still alive would have opened a
    // second popup by now.
    engine->RunSeconds(5);
    EXPECT_EQ(NewSeasonPopups(), 1u) << "the timer is cancelled by the tap";
}

TEST_F(ContestPopups, TheTrophyClosesItselfAfterFourSeconds) {
    ASSERT_TRUE(BootIntoContest());
    Role().TrophyData().Add();
    ASSERT_NE(ContestTrophyPopup::Create(), nullptr);
    // 3.8 s and then 0.4 s more check the popup at 3.8 s and 4.2 s, on both sides of the 4 s
    // limit.
    engine->RunSeconds(3.8f);
    EXPECT_TRUE(TrophyOpen());
    engine->RunSeconds(0.4f);
    EXPECT_FALSE(TrophyOpen());
    EXPECT_EQ(NewSeasonPopups(), 1u);
}

TEST_F(ContestPopups, TheSeasonPopupsShowTheSeasonOfTheirStart) {
    ASSERT_TRUE(BootIntoContest());
    // Both creators share one signature, so the same steps run for the game-over and the
    // new-season popup.
    for (auto* open : {&ContestResultPopup::CreateGameOver, &ContestResultPopup::CreateNewSeason}) {
        const eng::Ref<ContestResultPopup> popup = open();
        ASSERT_TRUE(popup);
        engine->RunSeconds(0.6f);  // grown in
        EXPECT_EQ(popup->m_TextSeason->text, std::to_string(Rules().LevelUnit().CurrSeason()));
        ASSERT_TRUE(TapChild(*popup, "Panel/Close"));
        EXPECT_TRUE(popup->IsClosing());
        engine->RunSeconds(1);
        // The reference turns empty once the popup is destroyed, so a destroyed popup and one that
        // is merely closed both pass.
        EXPECT_TRUE(!popup || popup->IsClosed());
    }
}

}  // namespace
}  // namespace game::test
