// The competitors board over its shipped template: how it is built for two to four contestants,
// the star and vote results it decides (reported before its animations), the votes count-up, the
// introduction with its skip and back key, and the device frame-rate check.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "game/contest/ContestFixture.h"
#include "game/contest/show/ContestSignals.h"
#include "kernel/interfaces/IDebugLog.h"
#include "kit/core/TouchOffHold.h"

namespace game::test {
namespace {

// Records what the board announces through the contest signals, since a board may destroy itself
// before a test can question it. The listeners are registered under this fixture's address, and
// the tests build boards through Board and run result routines through Play.
class ContestCompetitorTest : public ContestFixture {
protected:
    void SetUp() override {
        ContestFixture::SetUp();
        ContestSignals::ContestSaveSingal().AddListener(
            [this](const bool& failed) {
                saved.push_back(failed);
                // Counting inside the callback captures the stars at the moment of the report,
                // which is how the tests prove that the decision comes before the animation.
                litAtSave = LitStars();
            },
            this);
        ContestSignals::ContestStepSingal().AddListener(
            [this](const ContestSceneStep& step) { steps.push_back(step); }, this);
    }
    // The signals are reached without an instance and the listeners capture this fixture, so they
    // have to go before it does.
    void TearDown() override {
        ContestSignals::ContestSaveSingal().RemoveListeners(this);
        ContestSignals::ContestStepSingal().RemoveListeners(this);
        ContestFixture::TearDown();
    }

    // The rivals must be in the rank data before the board is made, because the board is built
    // from them. The returned pointer is for short use; the board member is the one that shows
    // whether the board still exists.
    ContestCompetitor* Board(std::vector<int32_t> rivals, bool eliminationMode = false) {
        Role().RankData().competitorList = std::move(rivals);
        board = MakeBoard(eliminationMode);
        return board.Get();
    }
    // Counts the selected stars over all cards, and gives 0 when the board is already gone.
    int LitStars() const {
        int lit = 0;
        if (!board) return lit;
        for (const auto& card : board->ShowList())
            for (const auto& star : card->Stars()->starArray)
                lit += star->m_StarSelected->ActiveSelf() ? 1 : 0;
        return lit;
    }
    // Plays the routine until the board is gone or shows its complete button, noting the
    // cards (by show position) that greyed out and whether the medal came up on the way.
    void Play(eng::Routine routine) {
        // Cards and medal are taken as references up front, because a losing result destroys the
        // board while the routine runs and its lists could not be read after that.
        const std::vector<eng::Ref<CompetitorItem>> cards = board->ShowList();
        const eng::Ref<eng::SceneObject> medal = board->m_Medal;
        faded.clear();
        medalShown = false;
        board->StartRoutine(std::move(routine));
        // A failed ASSERT in a helper returns from the helper only, so after a timeout the calling
        // test still runs its own checks.
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                // A card counts as greyed once it has a background material. Looking at every step
                // catches cards that are destroyed soon afterwards, and the reference is tested
                // first for the same reason.
                for (std::size_t k = 0; k < cards.size(); ++k)
                    if (cards[k] && cards[k]->m_MatBg) faded.insert(static_cast<int>(k));
                // The flag stays set once the medal has been seen, even if the medal is hidden or
                // destroyed later.
                medalShown = medalShown || (medal && medal->ActiveSelf());
                // The board must be tested first, since the button can be reached only through a
                // living board.
                return !board || board->m_ButtonComplete->Owner()->ActiveSelf();
            },
            900));
    }
    // There is no bounds check: the board must be alive and the position below its show count.
    std::string Name(std::size_t position) const {
        return board->ShowList()[position]->m_RoleName->m_RoleName->text;
    }

    eng::Ref<ContestCompetitor> board;
    // A list instead of a flag, so that a second report of the same result would show up.
    std::vector<bool> saved;
    std::vector<ContestSceneStep> steps;
    // The start value of -1 cannot come from LitStars, so it tells "never saved" from "saved with
    // no star lit".
    int litAtSave = -1;
    std::set<int> faded;
    bool medalShown = false;
};

TEST_F(ContestCompetitorTest, TheBoardSeatsOneCardPerRivalAndThePlayerOnCardTwo) {
    struct Case {
        const char* what;
        std::vector<int32_t> rivals;
        int count;
        // These are prefixes of the seat objects' names. The last two of the four-card board are
        // just "Move", because the player may sit on either Move2 or Move3 there.
        std::vector<const char*> seats;
    };
    const Case cases[] = {
        {"one rival", {5}, 2, {"Move1", "Move2"}},
        {"two rivals", {5, 9}, 3, {"SpecialMove0", "SpecialMove1", "SpecialMove2"}},
        {"three rivals", {5, 9, 1}, 4, {"Move0", "Move1", "Move", "Move"}},
    };
    for (const Case& c : cases) {
        ContestCompetitor* built = Board(c.rivals);
        ASSERT_NE(built, nullptr) << c.what;
        ASSERT_EQ(built->ShowCount(), c.count) << c.what;
        ASSERT_EQ(built->ShowList().size(), static_cast<std::size_t>(c.count)) << c.what;
        // The player's card closes the list on boards of two and three, but not on a board of
        // four, where a rival comes after it.
        EXPECT_EQ(built->ShowList().back().Get() == built->MainItem(), c.count != 4) << c.what;
        EXPECT_EQ(built->MainItem()->m_RoleName->m_RoleName->text, "You") << c.what;
        ASSERT_TRUE(built->MainItem()->m_RoleSprite) << c.what << ": the saved poster";
        EXPECT_EQ(built->MainItem()->m_RoleIcon->sprite, built->MainItem()->m_RoleSprite);
        EXPECT_TRUE(built->MainItem()->m_RoleShadow->Owner()->ActiveSelf()) << c.what;
        std::size_t rival = 0;
        for (std::size_t k = 0; k < built->ShowList().size(); ++k) {
            CompetitorItem& card = *built->ShowList()[k];
            EXPECT_FALSE(card.Owner()->ActiveSelf()) << c.what << " cards start hidden";
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(card.m_MoveItem->Owner()->Name().rfind(c.seats[k], 0), 0u) << c.what;
            EXPECT_EQ(card.Owner()->GetTransform().LocalPosition().y,
                      card.m_MoveItem->HidePosition().y)
                << c.what;
            // The counter moves on only at rival cards, so rivals must keep their given order
            // around the player: with {5, 9, 1}, the 1 follows the player's card.
            if (&card != built->MainItem()) {
                EXPECT_EQ(card.roleIndex, c.rivals[rival++]) << c.what;
            }
        }
        if (c.count == 4) {
            const std::string seat = built->MainItem()->m_MoveItem->Owner()->Name();
            EXPECT_TRUE(seat == "Move2" || seat == "Move3") << seat;
        }
        // The board is destroyed and a frame is run before the next one is built, so that two
        // boards do not stand in the scene together.
        eng::SceneObject::Destroy(built->Owner());
        engine.RunFrames(1);
    }
}

TEST_F(ContestCompetitorTest, AnEliminationBoardShowsTheSavedRivalOrTheFirstOfTheList) {
    // Rival 7 is not in the list given to the board, which shows that the saved index is used
    // without looking it up there.
    Role().ContestSaveData().eliminationIndex = 7;
    ContestCompetitor* built = Board({5, 9, 1}, true);
    // Elimination is a duel, so three listed rivals still give two cards.
    ASSERT_EQ(built->ShowCount(), 2);
    EXPECT_EQ(built->ShowList()[0]->roleIndex, 7);
    EXPECT_EQ(Name(0), "Rachel");
    ASSERT_TRUE(built->ShowList()[0]->m_RoleIcon->sprite);
    EXPECT_EQ(built->ShowList()[0]->m_RoleIcon->sprite->Texture()->Name(), "competitors_07");
    eng::SceneObject::Destroy(built->Owner());
    engine.RunFrames(1);

    // With -1 no rival is saved, and the board falls back to the first in the list, 5.
    Role().ContestSaveData().eliminationIndex = -1;
    EXPECT_EQ(Board({5, 9, 1}, true)->ShowList()[0]->roleIndex, 5);
    EXPECT_EQ(Name(0), "Mindy");
}

TEST_F(ContestCompetitorTest, TheStarResultDecidesBeforeItsAnimationsAndPlaysTheOutcome) {
    struct Case {
        const char* what;
        std::vector<int32_t> rivals;
        // Stars are listed in the order of the rivals, not of the cards; the player's own count is
        // kept apart.
        std::optional<std::vector<int32_t>> aiStars;  // none: no judge result
        int32_t playerStars;
        bool failed;
        // This and the two positions below count cards from the left of the show list, not role
        // indexes, and are translated further down.
        int fadedPosition;  // -1: no card fades
        bool medal;
        int struckPosition;       // -1: no rival struck off
        int eliminationPosition;  // -1: eliminationIndex -1
    };
    // In the first case rivals 5 and 1 both have 2 stars and the later one, on card 3, is out;
    // rival 9 has 4 against the player's 3, so no medal. In the third case the player ties rival 5
    // at 2, so nobody fades and 5 is saved as the elimination opponent. In the last case 7, -1 and
    // 9 become 4, 0 and 4, which gives the player the medal and strikes off the rival on card 1.
    const Case cases[] = {
        {"a lower rival loses, a higher one keeps the medal",
         {5, 9, 1},
         {{2, 4, 2}},
         3,
         false,
         3,
         false,
         3,
         -1},
        {"the player wins the tie for the most", {5, 9}, {{4, 1}}, 4, false, 1, true, 1, -1},
        {"the player ties the lowest rival", {5, 9}, {{2, 3}}, 2, true, -1, false, -1, 0},
        {"all equal: against the last rival", {5, 9}, {{0, 0}}, 0, true, -1, false, -1, 1},
        {"the player alone the lowest", {5, 9, 1}, {{2, 3, 4}}, 1, true, 2, false, -1, -1},
        {"no judge result: rivals 1, 2, 3, the player 0",
         {5, 9, 1},
         std::nullopt,
         0,
         true,
         2,
         false,
         -1,
         -1},
        {"counts outside 0..4 are clamped", {5, 9}, {{7, -1}}, 9, false, 1, true, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Struck-off rivals and the elimination index live in the role's data and not on the
        // board, so they would carry over from one case to the next.
        Role().RankData().Init();
        Role().ContestSaveData().eliminationIndex = -1;
        saved.clear();
        ContestCompetitor* built = Board(c.rivals);
        // Without this call the board has no judge result at all, which is different from a result
        // full of zeros.
        if (c.aiStars) built->SetJudgeResult({1, c.playerStars, *c.aiStars});
        std::vector<int32_t> indexes;
        std::vector<eng::Ref<CompetitorItem>> cards = built->ShowList();
        // Role indexes are copied now because a failed result takes the cards away before they are
        // compared.
        for (const auto& card : cards) indexes.push_back(card->roleIndex);
        CompetitorItem* main = built->MainItem();

        // The routine writes its verdict here by reference, so the variable must outlive it. An
        // empty optional equals neither true nor false, so a routine that never decides fails the
        // check below.
        std::optional<bool> failed;
        Play(built->PlayResultStar(failed));
        EXPECT_EQ(failed, c.failed) << "left for the caller";
        ASSERT_EQ(saved, std::vector<bool>{c.failed});
        EXPECT_EQ(litAtSave, 0) << "decided before the stars are shown";
        EXPECT_EQ(static_cast<bool>(board), !c.failed) << "a failed result destroys the board";
        EXPECT_EQ(faded, c.fadedPosition < 0 ? std::set<int>{} : std::set<int>{c.fadedPosition});
        EXPECT_EQ(medalShown, c.medal);
        for (std::size_t k = 0; k < indexes.size(); ++k) {
            if (cards[k].Get() == main) continue;
            EXPECT_EQ(Role().RankData().IsFailed(indexes[k]),
                      static_cast<int>(k) == c.struckPosition)
                << k;
        }
        // The saved value is a role index, so the expected card position is looked up in the
        // copied list: position 0 with rivals {5, 9} means 5.
        const int32_t expected = c.eliminationPosition < 0
                                     ? -1
                                     : indexes[static_cast<std::size_t>(c.eliminationPosition)];
        EXPECT_EQ(Role().ContestSaveData().eliminationIndex, expected);
        // Only a passed result leaves the board standing, and then it has to be cleared away here.
        if (board) {
            eng::SceneObject::Destroy(board->Owner());
            engine.RunFrames(1);
        }
    }
    EXPECT_TRUE(console.Contains("judgeResult == null; m_EliminationMode = False"));
    EXPECT_TRUE(console.Contains("a star count of 7 is outside 0..4"));
    EXPECT_TRUE(console.Contains("a star count of -1 is outside 0..4"));
}

TEST_F(ContestCompetitorTest, AStarResultWithoutJudgesAlsoReachesTheDebugLog) {
    struct Recorder : kernel::IDebugLog {
        std::vector<std::string> lines;
        void Log(std::string_view text) override { lines.emplace_back(text); }
    } recorder;
    kernel::IDebugLog::Install(&recorder);
    std::optional<bool> failed;
    Play(Board({5, 9, 1})->PlayResultStar(failed));
    // The recorder is a local object, so it is uninstalled before it goes out of scope.
    kernel::IDebugLog::Install(nullptr);
    // Comparing the whole list also proves that the line is logged just once.
    EXPECT_EQ(recorder.lines,
              std::vector<std::string>{"judgeResult == null; m_EliminationMode = False"});
}

TEST_F(ContestCompetitorTest, TheVoteResultFavoursThePlayerOnATie) {
    struct Case {
        const char* what;
        int32_t rivalVotes;
        int32_t playerVotes;
        bool failed;
    };
    const Case cases[] = {{"500 against 500", 500, 500, false},
                          {"501 against 500", 501, 500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Role().RankData().Init();
        saved.clear();
        ContestCompetitor* built = Board({6}, true);
        // The player's votes come before the rival's in this call, the reverse of the order in the
        // case table.
        built->SetVoteResult({1, c.playerVotes, c.rivalVotes});
        std::optional<bool> failed;
        Play(built->PlayResultScore(failed));
        EXPECT_EQ(failed, c.failed) << "left for the caller";
        EXPECT_FALSE(board) << "a vote result always ends the board";
        EXPECT_EQ(saved, std::vector<bool>{c.failed});
        // The rival is on card 0 and the player on card 1, and the loser greys out: 501 against
        // 500 fades card 1.
        EXPECT_EQ(faded, std::set<int>{c.failed ? 1 : 0});
        EXPECT_EQ(medalShown, !c.failed);
        // The rival is struck off only when the player stays in, so this is the opposite of the
        // verdict.
        EXPECT_EQ(Role().RankData().IsFailed(6), !c.failed);
    }
}

TEST_F(ContestCompetitorTest, TheVotesCountUpFromFourFifthsAtLeastPointEightSeconds) {
    struct Case {
        const char* what;
        int number;
        int start;
        float time;
        float speed;
    };
    // The count starts at four fifths and covers the rest at the given speed. For 100000 that is
    // 20000 / 8000 = 2.5 s; for 1000 it would be 200 / 3000, about 0.07 s, so the minimum of 0.8 s
    // applies, as it does for 0.
    const Case cases[] = {{"1000", 1000, 800, 0.8f, 3000},
                          {"100000", 100000, 80000, 2.5f, 8000},
                          {"0", 0, 0, 0.8f, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompetitorFans* fans = Board({5})->MainItem()->Fans();
        fans->Owner()->SetActive(true);
        fans->Play(c.number);
        EXPECT_EQ(fans->m_TextFans->text, std::to_string(c.start));
        EXPECT_FLOAT_EQ(fans->time, c.time);
        EXPECT_FLOAT_EQ(fans->speed, c.speed);
        // The extra 0.2 s lets the count finish, after which the text must show the exact number
        // and the scale must be back at 1.
        engine.RunSeconds(c.time + 0.2f);
        EXPECT_EQ(fans->m_TextFans->text, std::to_string(c.number));
        EXPECT_FLOAT_EQ(fans->m_TextFans->Owner()->GetTransform().LocalScale().x, 1);
        eng::SceneObject::Destroy(board->Owner());
        engine.RunFrames(1);
    }
}

TEST_F(ContestCompetitorTest, TheSkipButtonEndsTheIntroductionBeforeTheDeviceCheck) {
    ContestCompetitor* built = Board({5, 9, 1});
    built->StartShow();
    EXPECT_TRUE(built->InShow());
    built->m_ButtonNext->OnButtonClick();
    // No frame runs between the click and these checks, so the step must be reported and the board
    // hidden within the click itself.
    EXPECT_EQ(steps, std::vector<ContestSceneStep>{ContestSceneStep::Competitor});
    EXPECT_FALSE(built->InShow());
    EXPECT_FALSE(built->Owner()->ActiveSelf());
    bool checked = false;
    ContestSignals::DeviceCheckFPSSingal().AddListener([&](const bool&) { checked = true; }, this);
    // The wait gives a routine that was not really stopped time to report a second step or start
    // the device check.
    engine.RunSeconds(5);
    ContestSignals::DeviceCheckFPSSingal().RemoveListeners(this);
    EXPECT_EQ(steps.size(), 1u) << "the stopped introduction reports nothing more";
    EXPECT_FALSE(checked) << "skipped before the device check started";
}

TEST_F(ContestCompetitorTest, TheIntroductionTakesTheBackKeyOnlyWhileItRuns) {
    ContestCompetitor* built = Board({5, 9});
    built->StartShow();
    {
        // Touch stays off while this object lives, and the end of the block turns it back on for
        // the key presses that follow.
        const kit::TouchOffHold off = kit::TouchOffHold::Take();
        EXPECT_TRUE(built->HandleBackButtonPress()) << "touch off: consumed";
        EXPECT_TRUE(built->InShow()) << "and ignored";
    }
    bool checked = false;
    ContestSignals::DeviceCheckFPSSingal().AddListener([&](const bool&) { checked = true; }, this);
    EXPECT_TRUE(built->HandleBackButtonPress());
    EXPECT_EQ(steps, std::vector<ContestSceneStep>{ContestSceneStep::Competitor});
    EXPECT_FALSE(built->HandleBackButtonPress()) << "over: the key passes on";

    steps.clear();
    // Ending the introduction deactivated the board's object, so it has to be active again before
    // a second start.
    built->Owner()->SetActive(true);
    built->StartShow();
    // This time nothing is pressed, so the step comes from the introduction running to its own
    // end.
    ASSERT_TRUE(engine.RunUntil([&] { return !steps.empty(); }, 200));
    EXPECT_FALSE(built->InShow());
    EXPECT_FALSE(built->Owner()->ActiveSelf());
    EXPECT_FALSE(built->HandleBackButtonPress());
    // The board's object is inactive by now, so the check must not depend on it to deliver its
    // answer.
    ASSERT_TRUE(engine.RunUntil([&] { return checked; }, 200))
        << "the device check outlives the introduction";
    ContestSignals::DeviceCheckFPSSingal().RemoveListeners(this);
}

TEST(ContestCompetitorDeviceCheck, AnswersWhetherTheDeviceDrawsMoreThanFifteenFrames) {
    struct Case {
        const char* what;
        float step;
        bool high;
    };
    const Case cases[] = {{"30 frames a second", 1.0f / 30, true},
                          {"10 frames a second", 1.0f / 10, false}};
    for (const Case& c : cases) {
        eng::EngineOptions options;
        // A fixed step sets the simulated frame rate, 30 or 10 a second, one on each side of the
        // limit of 15, whatever the speed of the machine running the test.
        options.fixedStep = c.step;
        eng::test::TestEngine engine(options);
        eng::SceneObject* host = eng::SceneObject::Create("Host");
        // The check needs some behaviour to run its routine on but no board, so any simple
        // component on an empty object will do.
        auto* behaviour = host->AddComponent<CompetitorMove>();
        std::vector<bool> answers;
        ContestSignals::DeviceCheckFPSSingal().AddListener(
            [&](const bool& high) { answers.push_back(high); }, &answers);
        behaviour->StartRoutine(ContestCompetitor::CheckDevice());
        engine.RunSeconds(1.9f);
        // The answer must come after 1.9 s and by 2.9 s, so the rate is measured over a period and
        // not guessed from the first frames.
        EXPECT_TRUE(answers.empty()) << c.what;
        engine.RunSeconds(1);
        ContestSignals::DeviceCheckFPSSingal().RemoveListeners(&answers);
        // Comparing the whole list demands exactly one answer as well as the right one.
        EXPECT_EQ(answers, std::vector<bool>{c.high}) << c.what;
    }
}

}  // namespace
}  // namespace game::test
