/*
 * Plays a contest show from the board to the rating through the UI. A listener records each
 * gesture prompt in prompts_ as it is signalled, and PlayTheShow traces them between frames while
 * it waits for the rating step. The show must already be at the board, and the player has to live
 * as long as prompts are wanted.
 */
#include "ContestShowPlayer.h"

#include <gtest/gtest.h>

#include "ContestPrompts.h"
#include "ContestSceneFixture.h"
#include "engine/TapPoint.h"
#include "engine/World.h"
#include "game/contest/dance/DrawSignals.h"
#include "game/contest/scene/ContestSceneManager.h"
#include "game/contest/show/ContestData.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"

namespace e2e {

namespace {

using Step = game::ContestSceneStep;
constexpr const char* kUI = "UICanvas/UIRoot/";

game::ContestSceneManager* Manager() {
    return eng::World::Current().FindObjectOfType<game::ContestSceneManager>();
}

// The manager is looked up on every check, so a missing one counts as not there yet. Touch must be
// on as well, or the next tap could be ignored.
bool UntilStep(eng::test::TestEngine& engine, Step step, int frames) {
    return engine.RunUntil(
        [step] {
            return Manager() && Manager()->m_CurStep == step &&
                   kit::QuibMainController::TouchEnable();
        },
        frames);
}

}  // namespace

// `stars` is pasted in as raw JSON, so it must be a valid value: "3" gives {"Level": 1,
// "JudgeStars": 3} and the same for levels 2 to 15.
std::string RivalStars(const char* stars) {
    std::string levels;
    for (int level = 1; level <= 15; ++level) {
        levels += std::string(level > 1 ? ", " : "") + R"({"Level": )" + std::to_string(level) +
                  R"(, "JudgeStars": )" + stars + "}";
    }
    return R"({"LevelConfigDatas": [)" + levels + "]}";
}

ContestShowPlayer::ContestShowPlayer() {
    // The listener captures this object and is registered under it, so the destructor can remove
    // it before the pointer goes stale.
    game::DrawSignals::PlayDrawSingal().AddListener(
        [this](const int32_t& id) { prompts_.push_back(id); }, this);
}

ContestShowPlayer::~ContestShowPlayer() {
    game::DrawSignals::PlayDrawSingal().RemoveListeners(this);
}

bool ContestShowPlayer::AtTheBoard() {
    return Manager() && Manager()->m_CurStep == Step::Competitor &&
           kit::QuibMainController::TouchEnable();
}

void ContestShowPlayer::ChooseTheShow(eng::test::TestEngine& engine) {
    ASSERT_TRUE(AtTheBoard());
    ASSERT_TRUE(
        engine.TapObject(eng::PathOf(*Manager()->m_ContestCompetitor->m_ButtonNext->Owner())));
    ASSERT_TRUE(UntilStep(engine, Step::SelectType, 900));
    engine.RunSeconds(1.5f);
    ASSERT_TRUE(engine.TapObject(std::string(kUI) + "contest_selecttype/Types/Flexibility/Button"));
    ASSERT_TRUE(UntilStep(engine, Step::SelectStep, 300));
    engine.RunSeconds(1.5f);
    // A first show chooses its moves in the guided view.
    const bool guided =
        eng::World::Current().FindByName(std::string(kUI) + "contest_selectstep_guide") != nullptr;
    // Both views use the same child names, so only the prefix differs for the drags and the final
    // tap.
    const std::string moves =
        std::string(kUI) + (guided ? "contest_selectstep_guide/" : "contest_selectstep/");
    for (const char* slot : {"1", "2", "3"}) {
        ASSERT_TRUE(DragOnto(engine, moves + "Moves/Move" + slot, moves + "Slots/Slot" + slot))
            << slot;
    }
    ASSERT_TRUE(engine.TapObject(moves + "Go"));
}

void ContestShowPlayer::PlayTheShow(eng::test::TestEngine& engine) {
    kit::QuibRoot::GetInstance<game::GLDControl>()->FTUEUnit().CompleteStep(
        game::GLDFTUEStepId::Contest);
    ASSERT_NO_FATAL_FAILURE(ChooseTheShow(engine));
    // Prompts of an earlier show stay in the list; with 4 recorded, tracing starts at index 4.
    const std::size_t before = prompts_.size();
    std::size_t traced = before;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            // Takes one prompt per check, in order of arrival; later ones wait in the list for the
            // next check.
            if (prompts_.size() > traced) TracePromptShapes(engine, prompts_[traced++]);
            return Manager()->m_CurStep == Step::Rater;
        },
        6000));
    // One entry is expected for each of the three slots filled while choosing.
    EXPECT_EQ(kit::QuibRoot::GetInstance<game::ContestData>()->stepDataList.size(), 3u);
    EXPECT_GT(prompts_.size(), before) << "the dance prompted";
}

}  // namespace e2e
