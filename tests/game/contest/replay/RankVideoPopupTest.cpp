// The season popup over its shipped template: the tab it opens on, the tab bar's looks, the map's
// back-button flag while it is open, and the mask's darkness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/TapPoint.h"
#include "engine/Transform.h"
#include "engine/gfx/Screen.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/contest/ContestFixture.h"
#include "game/contest/replay/RankVideoPopup.h"
#include "game/core/rules/GLDMapUnit.h"
#include "kit/localisation/GameLocalization.h"
#include "presentation/sound/SoundManager.h"

namespace game::test {
namespace {

// The popup is built from its template with its three tabs and the tab bar, after a test has set
// the role flags that decide the first tab. Clicks on the bar go straight to OnCategoryClick,
// while the test about taps asks the engine whether a tap could reach each button. Tests that
// depend on real positions first set a screen size and put a canvas on the root, then open the
// popup and let it slide in.
class RankVideoPopupTest : public ContestFixture {
protected:
    void SetUp() override {
        // The base comes first, because the bindings below go into the injector of the Main() it
        // prepares. They are in place before a test can open a popup.
        ContestFixture::SetUp();
        Main()
            .Injection()
            .Bind<presentation::SoundManagerReadySignal>()
            .ToSingleton()
            .CrossContext();
        Main().Injection().Bind<presentation::SoundManager>().ToSingleton().CrossContext();
    }
    // Rules() is called only for its effect, ahead of the popup, because the flag that the popup
    // raises sits in the map unit of these rules.
    RankVideoPopup* Open() {
        (void)Rules();
        RankVideoPopup* popup = Make<RankVideoPopup>(RankVideoPopup::kTemplate);
        engine.RunFrames(1);
        return popup;
    }
    static bool Active(const eng::Behaviour* tab) { return tab->Owner()->ActiveSelf(); }
    // A tab counts as selected when its object for the selected look is on, whatever the state of
    // its content.
    static bool Selected(const GameRankTypeButton& tab) { return tab.m_TextSelcted->ActiveSelf(); }
};

TEST_F(RankVideoPopupTest, ItOpensOnTheTabWithSomethingToPresent) {
    struct Case {
        const char* what;
        bool needPlay;
        bool showRank;
        RankVideoPopup::State first;
    };
    // The last case sets both flags to fix the order: a waiting trophy wins over a ladder to show,
    // and the saved shows come first only when neither waits.
    const Case cases[] = {
        {"nothing pending", false, false, RankVideoPopup::State::Video},
        {"a ladder to show", false, true, RankVideoPopup::State::Rank},
        {"a trophy before the ladder", true, true, RankVideoPopup::State::Trophy},
    };
    for (const Case& c : cases) {
        // The flags are set before Open, since the popup picks its tab while opening.
        Role().TrophyData().needPlay = c.needPlay;
        Role().ContestSaveData().showRank = c.showRank;
        RankVideoPopup& popup = *Open();
        using S = RankVideoPopup::State;
        // Comparing with a condition checks both directions: the expected tab is on and the two
        // others are off.
        EXPECT_EQ(Active(popup.m_Replay.Get()), c.first == S::Video) << c.what;
        EXPECT_EQ(Active(popup.m_Rank.Get()), c.first == S::Rank) << c.what;
        EXPECT_EQ(Active(popup.m_TrophyControl.Get()), c.first == S::Trophy) << c.what;
        const RankVideoCategoryControl& bar = *popup.m_CategoryControl;
        EXPECT_EQ(bar.m_Sate, c.first) << c.what;
        EXPECT_EQ(Selected(*bar.m_ButtonVideo), c.first == S::Video) << c.what;
        EXPECT_EQ(Selected(*bar.m_ButtonRank), c.first == S::Rank) << c.what;
        EXPECT_EQ(Selected(*bar.m_TrophyButton), c.first == S::Trophy) << c.what;
        EXPECT_TRUE(Rules().MapUnit().IsRankVideoPopupInProgress()) << c.what;
        eng::SceneObject::Destroy(popup.Owner());
        engine.RunFrames(1);
        // The flag goes down with the popup's destruction, without a call to close it, so the
        // map's back button is not left blocked.
        EXPECT_FALSE(Rules().MapUnit().IsRankVideoPopupInProgress()) << c.what;
    }
}

TEST_F(RankVideoPopupTest, ATabClickShowsItsTabAndMovesTheMarker) {
    RankVideoPopup& popup = *Open();
    RankVideoCategoryControl& bar = *popup.m_CategoryControl;
    bar.m_ButtonRank->OnCategoryClick(RankVideoPopup::State::Rank);
    EXPECT_TRUE(Active(popup.m_Rank.Get()));
    EXPECT_FALSE(Active(popup.m_Replay.Get()));
    EXPECT_TRUE(Selected(*bar.m_ButtonRank));
    // No frame is run after the click, so the marker has to move within the click itself. World
    // positions are compared because they do not depend on the parents of the marker and the
    // button.
    EXPECT_FLOAT_EQ(bar.m_SelectedSign->GetTransform().Position().x,
                    bar.m_ButtonRank->Owner()->GetTransform().Position().x);
    bar.m_ButtonVideo->OnCategoryClick(RankVideoPopup::State::Video);
    EXPECT_TRUE(Active(popup.m_Replay.Get()));
    EXPECT_FALSE(Active(popup.m_Rank.Get()));
}

// A player leaves any tab by the tab bar or the close button: no tab's content lies over them.
TEST_F(RankVideoPopupTest, EveryTabLeavesTheTabBarAndTheCloseButtonToTaps) {
    // A tap point depends on the laid-out screen, so the size and the root canvas are set up
    // before the popup is opened.
    eng::Screen::SetSize(1920, 1080);
    ui->AddComponent<eng::UiRect>();
    ui->AddComponent<eng::Canvas>();
    RankVideoPopup& popup = *Open();
    engine.RunSeconds(1);  // slid in
    RankVideoCategoryControl& bar = *popup.m_CategoryControl;
    GameRankTypeButton* tabs[] = {bar.m_ButtonVideo.Get(), bar.m_ButtonRank.Get(),
                                  bar.m_TrophyButton.Get()};
    eng::Transform* close = popup.Owner()->GetTransform().Find("Panel/ButtonClose");
    ASSERT_NE(close, nullptr);
    for (GameRankTypeButton* shown : tabs) {
        // The button passes its own state, so this also goes through the value that is set for it
        // in the template.
        shown->OnCategoryClick(shown->m_State);
        engine.RunFrames(1);
        // All pairs are tried, 3 × 3 = 9, because content that covers a button may belong to just
        // one of the tabs.
        for (const GameRankTypeButton* tab : tabs) {
            std::string why;
            // On failure `why` carries the engine's reason into the message, next to the tab
            // looked for and the tab shown.
            EXPECT_TRUE(eng::FindTapPoint(eng::PathOf(*tab->Owner()), why))
                << tab->Owner()->Name() << " under " << shown->Owner()->Name() << ": " << why;
        }
        std::string why;
        EXPECT_TRUE(eng::FindTapPoint(eng::PathOf(*close->Owner()), why))
            << "the close button under " << shown->Owner()->Name() << ": " << why;
    }
}

// What a player reads over the tabs once the popup has opened: the season named in words, and the
// marker under the tab it opened on.
TEST_F(RankVideoPopupTest, TheHeaderNamesTheSeasonAndTheMarkerStandsUnderTheOpeningTab) {
    eng::Screen::SetSize(1920, 1080);
    ui->AddComponent<eng::UiRect>();
    ui->AddComponent<eng::Canvas>();
    struct Case {
        const char* what;
        bool needPlay;
        bool showRank;
    };
    // Neither case opens on the video tab, so a marker that stays under that tab cannot pass by
    // chance.
    for (const Case& c : {Case{"a ladder to show", false, true}, Case{"a trophy", true, false}}) {
        Role().TrophyData().needPlay = c.needPlay;
        Role().ContestSaveData().showRank = c.showRank;
        RankVideoPopup& popup = *Open();
        eng::Transform& header = popup.m_SeasonText_EN->Owner()->GetTransform();
        ASSERT_TRUE(header.Owner()->ActiveInHierarchy()) << c.what;
        const eng::Transform* word = header.Find("Word");
        ASSERT_NE(word, nullptr) << c.what;
        const std::string season = kit::GameLocalization::Get("txt_season_popup_season");
        // Without this check a missing text could go unnoticed: an empty label would equal an
        // empty translation.
        EXPECT_FALSE(season.empty()) << c.what;
        EXPECT_EQ(word->Owner()->GetComponent<eng::Text>()->text, season) << c.what;
        // `at` throws on an empty array, so a template without its texts fails clearly. The first
        // text shows the season itself, 1 for a new role.
        EXPECT_EQ(popup.m_SeasonText_EN->m_TextArray.at(0)->text, "1") << c.what;
        engine.RunSeconds(1);                           // slid in
        // Layout may move the tabs after the popup has opened, so the marker is compared
        // afterwards. A marker placed from earlier positions would stand beside its tab.
        eng::Canvas::RootOf(*popup.Owner())->Layout();  // as a picture of the screen lays it out
        const RankVideoCategoryControl& bar = *popup.m_CategoryControl;
        // Each case sets just one of the two flags, so needPlay alone tells which tab has opened.
        const GameRankTypeButton& opened = c.needPlay ? *bar.m_TrophyButton : *bar.m_ButtonRank;
        EXPECT_NEAR(bar.m_SelectedSign->GetTransform().Position().x,
                    opened.Owner()->GetTransform().Position().x, 0.01f)
            << c.what;
        // The counterpart of the check above: more than 1 unit away from the video tab, so equal
        // positions for all tabs would not pass.
        EXPECT_GT(std::abs(bar.m_SelectedSign->GetTransform().Position().x -
                           bar.m_ButtonVideo->Owner()->GetTransform().Position().x),
                  1.0f)
            << c.what;
        eng::SceneObject::Destroy(popup.Owner());
        engine.RunFrames(1);
    }
}

TEST_F(RankVideoPopupTest, TheMaskNeverGoesDarkerThan150Of255) {
    RankVideoPopup& popup = *Open();
    float darkest = 0;
    // Frames are run one at a time and the highest value kept, so a fade that overshoots for a
    // single frame and settles later is caught.
    for (int frame = 0; frame < 60; ++frame) {
        engine.RunFrames(1);
        darkest = std::max(darkest, popup.m_Mask->color.a);
    }
    // Equality asks for more than a limit: the mask must also reach 150 / 255, about 0.588, within
    // the 60 frames.
    EXPECT_FLOAT_EQ(darkest, 150.0f / 255.0f);
    // The slide has to be over in the same 60 frames, with the panel at its resting place.
    EXPECT_FLOAT_EQ(popup.m_ScaleParent->GetTransform().LocalPosition().y, 0);
}

}  // namespace
}  // namespace game::test
