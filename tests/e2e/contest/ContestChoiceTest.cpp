// The type and move choice of a show in the game: type buttons unlocked by level celebrate once
// and remember it; the slots fill by taps and drags, swap and clear; Go copies the moves into the
// show and reports its variety bonuses against the last saved show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/support/ContestStageFixture.h"
#include "engine/World.h"
#include "game/contest/moves/ContestStepControl.h"
#include "game/contest/moves/ContestTypeControl.h"
#include "game/contest/moves/ContestTypeSelectItem.h"
#include "game/core/ContestReplayItemData.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "meta/Json.h"

namespace game::test {
namespace {

// Path of the move choice under the canvas. It ends in a slash so that a child's path, such as
// Moves/Move2, can be appended as it stands.
constexpr const char* kStep = "Canvas/contest_selectstep/";

// The tests open the type or move choice on a booted contest stage, work it with taps and drags by
// object path, and read the result from three places: the slots, the show's data and the recorded
// scene steps. The variety bonuses are visible through the log, so those tests count lines.
class ContestChoice : public ContestStageFixture {
protected:
    ContestStepControl* OpenMoves(ContestType type, bool tutorial) {
        // Completing the first-time step is what turns the tutorial off, and it has to happen
        // before Create, as does setting the type. With tutorial true the step is left as the boot
        // left it.
        if (!tutorial) Rules().FTUEUnit().CompleteStep(GLDFTUEStepId::Contest);
        Data().contestType = type;
        ContestStepControl* control = ContestStepControl::Create(Canvas());
        engine->RunSeconds(2);
        return control;
    }
    // Gives the slots from left to right by move index, with 0 for an empty one: two taps on move
    // 2 read {2, 2, 0}. Move indexes start at 1, so 0 cannot be mistaken for a move.
    static std::vector<int> SlotMoves(const ContestStepControl& control) {
        std::vector<int> moves;
        for (const auto& slot : control.m_SelectedList)
            moves.push_back(slot->m_StepData ? slot->m_StepData->index : 0);
        return moves;
    }
    bool Tap(const std::string& child) { return engine->TapObject(kStep + child); }
    // Counts the report lines of one bonus. A bonus reached twice is logged twice, so the number
    // of lines is the size of the bonus.
    int Bonus(const char* name) const {
        return Lines(eng::LogKind::Log, std::string("ReachBonusFlag : ") + name);
    }
};

TEST_F(ContestChoice, ATypeUnlockedByLevelCelebratesOnceAndTheUnlockIsSaved) {
    ASSERT_TRUE(BootIntoContest());
    ContestTypeControl* control = ContestTypeControl::Create(Canvas());
    ASSERT_NE(control, nullptr);
    engine->RunSeconds(2);
    const ContestSaveData& progress = Role().ContestSaveData();
    // Only a type that has to be unlocked is celebrated and remembered; one that is open from the
    // start leaves no mark.
    EXPECT_FALSE(progress.IsStepPlayed("contest_type_Flexibility")) << "free from level 1";
    EXPECT_TRUE(progress.IsStepPlayed("contest_type_Cyrwheel"));
    EXPECT_TRUE(progress.IsStepPlayed("contest_type_Trapze"));
    EXPECT_TRUE(progress.IsStepPlayed(4));
    EXPECT_TRUE(progress.IsStepPlayed(8));
    EXPECT_EQ(control->m_TextTittle->text, "Choose your event!");

    // Saved at once, not with the show: a reload still has them.
    Role().ContestSaveData().stepPlayedList.clear();
    // The list was emptied in memory just before, so an id found after Load can only have come
    // from the saved data.
    ASSERT_TRUE(Role().Load());
    EXPECT_TRUE(Role().ContestSaveData().IsStepPlayed("contest_type_Cyrwheel"));

    // The next choice shows no effect: nothing is armed.
    eng::SceneObject::Destroy(control->Owner());
    // Set before the second choice is created, since the title checked below depends on it.
    Data().SetEliminationMode(true);
    ContestTypeControl* again = ContestTypeControl::Create(Canvas());
    engine->RunSeconds(2);
    for (ContestTypeSelectItem* item :
         again->Owner()->GetComponentsInChildren<ContestTypeSelectItem>(true))
        EXPECT_FALSE(item->m_PlayReleaseEnable)
            << ContestTypeSelectItem::ItemId(item->m_ContestType);
    EXPECT_EQ(again->m_TextTittle->text, "Elimination show! Choose your event!");

    ASSERT_TRUE(engine->TapObject("Canvas/contest_selecttype/Types/Cyrwheel/Button"));
    EXPECT_EQ(Data().contestType, ContestType::Cyrwheel);
    EXPECT_EQ(steps, std::vector<ContestSceneStep>{ContestSceneStep::SelectType});
    // The choice is still found until a frame has passed after the tap; the check for its absence
    // needs that frame.
    engine->RunFrames(1);
    EXPECT_EQ(eng::World::Current().FindObjectOfType<ContestTypeControl>(), nullptr);
}

TEST_F(ContestChoice, TapsAndDragsFillSwapAndClearTheSlots) {
    ASSERT_TRUE(BootIntoContest());
    ContestStepControl* control = OpenMoves(ContestType::Cyrwheel, false);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(Tap("Moves/Move2"));
    ASSERT_TRUE(Tap("Moves/Move2"));
    EXPECT_EQ(SlotMoves(*control), (std::vector<int>{2, 2, 0})) << "the first empty slot, twice";
    // Two of three slots are filled, which is not enough outside the tutorial.
    EXPECT_FALSE(control->m_GoButton->m_ButtonEnable);

    // A drop on a filled slot overwrites it and does not push the old move along. The next drop
    // puts move 1 in the last slot, giving {3, 2, 1}.
    ASSERT_TRUE(DragOnto(std::string(kStep) + "Moves/Move3", std::string(kStep) + "Slots/Slot1"));
    EXPECT_EQ(SlotMoves(*control), (std::vector<int>{3, 2, 0})) << "a drop replaces";
    ASSERT_TRUE(DragOnto(std::string(kStep) + "Moves/Move1", std::string(kStep) + "Slots/Slot3"));
    EXPECT_TRUE(control->m_GoButton->m_ButtonEnable) << "all three filled";

    // Dragging from a slot is not the same as dragging from the move list: slots 1 and 3 exchange
    // their moves, so {3, 2, 1} becomes {1, 2, 3} and nothing is lost.
    ASSERT_TRUE(DragOnto(std::string(kStep) + "Slots/Slot1", std::string(kStep) + "Slots/Slot3"));
    EXPECT_EQ(SlotMoves(*control), (std::vector<int>{1, 2, 3})) << "two filled slots swap";
    // The drag ends away from the slots, which clears the one it started from. The others keep
    // their places, so a gap can stand in the middle.
    ASSERT_TRUE(engine->Drag(std::string(kStep) + "Slots/Slot2", {0, 300}, 6));
    EXPECT_EQ(SlotMoves(*control), (std::vector<int>{1, 0, 3})) << "dragged off every slot";
    EXPECT_FALSE(control->m_GoButton->m_ButtonEnable);
    ASSERT_TRUE(Tap("Slots/Slot1"));
    EXPECT_EQ(SlotMoves(*control), (std::vector<int>{0, 0, 3})) << "a tap empties a slot";
    EXPECT_TRUE(steps.empty()) << "Go does nothing while disabled";
}

TEST_F(ContestChoice, TheTutorialGoesWithTwoMovesAndItsHandFollows) {
    ASSERT_TRUE(BootIntoContest());
    ContestStepControl* control = OpenMoves(ContestType::Flexibility, true);
    ASSERT_TRUE(control->m_InFTUE);
    ASSERT_NE(control->m_Guide, nullptr);
    const auto hand = [&] { return control->m_Guide->m_HandClick.Get(); };
    // The hand counts as being at a target when it is active and shares its x position; the height
    // is left out of the comparison.
    const auto at = [&](eng::SceneObject* target) {
        return hand()->ActiveSelf() &&
               hand()->GetTransform().Position().x == target->GetTransform().Position().x;
    };
    EXPECT_TRUE(at(control->m_OriginList[0]->Owner()));
    ASSERT_TRUE(Tap("Moves/Move1"));
    EXPECT_TRUE(at(control->m_OriginList[1]->Owner()));
    ASSERT_TRUE(Tap("Moves/Move2"));
    // Two moves are enough in the tutorial, where the usual choice needs three.
    EXPECT_TRUE(control->m_GoButton->m_ButtonEnable);
    EXPECT_TRUE(at(control->m_GoButton->Owner()));
    // Emptying a slot takes the hand back from Go to the move that is now lacking, so the guide
    // follows the slots and not a fixed sequence of taps.
    ASSERT_TRUE(Tap("Slots/Slot2"));
    EXPECT_TRUE(at(control->m_OriginList[1]->Owner())) << "back to the move left out";
    ASSERT_TRUE(Tap("Moves/Move2"));
    ASSERT_TRUE(Tap("Go"));
    EXPECT_EQ(Data().stepDataList.size(), 2u);
    EXPECT_EQ(steps, std::vector<ContestSceneStep>{ContestSceneStep::SelectStep});
}

TEST_F(ContestChoice, GoCountsTheVarietyBonusesAgainstTheLastSavedShow) {
    struct Case {
        const char* what;
        // No saved show and a saved show without moves both give nothing to differ from, so both
        // expect 0 from the previous show.
        const char* lastShow;  // the saved show's JSON, or null for none
        ContestType type;
        std::vector<int> taps;
        // 1 when the chosen moves are all different and 0 when one is repeated, as in {1, 1, 2}.
        int inShow;
        // Ranges from 0 to 2: a changed type counts one and new move numbers count one. Type 1
        // with 1, 2, 3 after type 0 with 5 gives 2; the same numbers after type 0 give 1. Order
        // does not count, so 3, 2, 1 after 1, 2, 3 gives 0.
        int fromPrevious;
    };
    const std::vector<Case> cases = {
        {"a first show", nullptr, ContestType::Cyrwheel, {1, 2, 3}, 1, 0},
        {"the same three moves",
         R"({"stepDataList": [{"type": 1, "index": 1}, {"type": 1, "index": 2},
            {"type": 1, "index": 3}]})",
         ContestType::Cyrwheel,
         {3, 2, 1},
         1,
         0},
        {"three new move numbers",
         R"({"stepDataList": [{"type": 1, "index": 5}, {"type": 1, "index": 6},
            {"type": 1, "index": 4}]})",
         ContestType::Cyrwheel,
         {1, 2, 3},
         1,
         1},
        {"another type, the same numbers",
         R"({"stepDataList": [{"type": 0, "index": 1},
            {"type": 0, "index": 2}, {"type": 0, "index": 3}]})",
         ContestType::Cyrwheel,
         {1, 2, 3},
         1,
         1},
        {"another type and new numbers",
         R"({"stepDataList": [{"type": 0, "index": 5}]})",
         ContestType::Cyrwheel,
         {1, 2, 3},
         1,
         2},
        {"a saved show without moves", R"({"type": 1})", ContestType::Cyrwheel, {1, 2, 3}, 1, 0},
        {"one move twice", nullptr, ContestType::Cyrwheel, {1, 1, 2}, 0, 0},
    };
    ASSERT_TRUE(BootIntoContest());
    for (const Case& c : cases) {
        // One boot serves all the cases, so the saved shows, the log and the recorded steps are
        // emptied for each; otherwise a case would count the lines of the one before.
        Role().ReplayData().replayData.clear();
        if (c.lastShow) {
            ContestReplayItemData show;
            std::string error;
            ASSERT_TRUE(meta::FromJson(meta::Json::parse(c.lastShow), show, &error))
                << c.what << ": " << error;
            Role().ReplayData().replayData.push_back(show);
        }
        console.Clear();
        steps.clear();
        ContestStepControl* control = OpenMoves(c.type, false);
        ASSERT_NE(control, nullptr) << c.what;
        for (int move : c.taps) ASSERT_TRUE(Tap("Moves/Move" + std::to_string(move))) << c.what;
        ASSERT_TRUE(Tap("Go")) << c.what;
        engine->RunFrames(1);
        EXPECT_EQ(steps, std::vector<ContestSceneStep>{ContestSceneStep::SelectStep}) << c.what;
        // Nothing here empties the show's move list between cases, so the size also proves that Go
        // replaces the earlier moves and does not add to them.
        ASSERT_EQ(Data().stepDataList.size(), c.taps.size()) << c.what;
        for (std::size_t i = 0; i < c.taps.size(); ++i)
            EXPECT_EQ(Data().stepDataList[i].index, c.taps[i]) << c.what;
        EXPECT_EQ(Bonus("DifferentMovesInCurrShow"), c.inShow) << c.what;
        EXPECT_EQ(Bonus("DifferentMovesFromPrevShow"), c.fromPrevious) << c.what;
        // The old control has to be gone before the next case, which opens a new one under the
        // same path.
        EXPECT_EQ(eng::World::Current().FindObjectOfType<ContestStepControl>(), nullptr) << c.what;
    }
}

TEST_F(ContestChoice, AMoveWithoutALockEntryIsFreeAndWarned) {
    // Written before the boot so that the game reads it. The type has four lock entries, which
    // cover moves 1 to 4; moves 5 and 6 are left without one and are warned about once each, yet
    // move 6 can still be chosen.
    content.Write("Resources/gld/contest_move_config.json", R"({
      "MovesPerShow": 3, "TutorialMoves": 1,
      "ContestConfigDatas": [{"ContestType": 1, "UnlockLevel": 1, "LockConfigDatas": [
        {"LockType": 0, "UnlockLevel": -1}, {"LockType": 0, "UnlockLevel": -1},
        {"LockType": 0, "UnlockLevel": -1}, {"LockType": 0, "UnlockLevel": -1}]}]})");
    ASSERT_TRUE(BootIntoContest());
    ContestStepControl* control = OpenMoves(ContestType::Cyrwheel, false);
    EXPECT_EQ(Lines(eng::LogKind::Warning, "no lock entry for move cyrwheel_005"), 1);
    EXPECT_EQ(Lines(eng::LogKind::Warning, "no lock entry for move cyrwheel_006"), 1);
    ASSERT_TRUE(Tap("Moves/Move6"));
    EXPECT_EQ(SlotMoves(*control), (std::vector<int>{6, 0, 0}));
}

}  // namespace
}  // namespace game::test
