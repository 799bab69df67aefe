// The dance's development scene in the booted game: the demo dances the moves set on it, in
// order and repeats included, without the show's steps; the draw-mode switch keeps its mode for
// the run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e/support/GameBoot.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"
#include "foundation/test/LogCapture.h"
#include "game/contest/dance/DanceControl.h"
#include "game/contest/dance/DrawEdit.h"
#include "game/contest/show/ContestData.h"
#include "game/contest/show/ContestSignals.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "kernel/app/GameApplication.h"
#include "kernel/interfaces/IGcGpgsService.h"
#include "kit/core/QuibRoot.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/tools/QBCharacterAnimation.h"

namespace {

class DrawDemoScene : public ::testing::Test {
protected:
    DrawDemoScene() {
        // No age popup over the demo.
        kernel::IGcGpgsService::Install(&noGamesService);
        kernel::GameApplication::ResetStatics();
        game::DrawEdit::InitStatics();
        game::ContestSignals::ContestStepSingal().AddListener(
            [this](const game::ContestSceneStep& step) { steps.push_back(step); }, this);
    }
    ~DrawDemoScene() override {
        game::ContestSignals::ContestStepSingal().RemoveListeners(this);
        engine.reset();
        kernel::IGcGpgsService::Install(nullptr);
        kernel::GameApplication::ResetStatics();
    }

    // Boots to the title, binds the show's data as the contest scene's module would, and loads
    // the demo scene past the first show (so that a prompt's window runs out).
    void OpenDemo() {
        ASSERT_TRUE(e2e::BootGame(engine, e2e::BootOptions(GLIMMER_CONTENT_DIR, data.Path())));
        kit::QuibRoot::GetInstance<game::GLDControl>()->FTUEUnit().CompleteStep(
            game::GLDFTUEStepId::Contest);
        show = std::make_shared<game::ContestData>();
        kit::QuibRoot::Context()->Injection().Bind<game::ContestData>().ToValue(show);
        LoadDemo();
    }
    void LoadDemo() {
        eng::SceneManager::LoadScene("DrawDemo");
        ASSERT_TRUE(engine->RunUntil([] { return Find<game::DrawEdit>(); }, 30));
    }
    template <class T>
    static T* Find() {
        return eng::World::Current().FindObjectOfType<T>();
    }
    static eng::Color ButtonColor(const eng::Ref<eng::Button>& button) {
        return button->Owner()->GetComponent<eng::Image>()->color;
    }

    kernel::NullGcGpgsService noGamesService;
    foundation::test::LoggerSandbox sandbox;
    eng::test::ConsoleCapture console;
    eng::test::TempFolder data;
    std::unique_ptr<eng::test::TestEngine> engine;
    std::shared_ptr<game::ContestData> show;
    std::vector<game::ContestSceneStep> steps;
};

TEST_F(DrawDemoScene, TheDemoDancesItsMovesInOrderRepeatsIncluded) {
    ASSERT_NO_FATAL_FAILURE(OpenDemo());
    // The gymnast has an animation once the demo has shown her.
    role::QuibRoleEntity* gymnast = kit::QuibRoot::GetInstance<role::QuibRoleControl>()->CurRole();
    ASSERT_TRUE(engine->RunUntil([gymnast] { return gymnast->Animation() != nullptr; }, 30));
    kit::QBCharacterAnimation* animation = gymnast->Animation();
    std::vector<std::string> moves;
    animation->m_OnPlayAnimation = [&moves](const kit::QBCharacterAnimation::Request& request) {
        // A move replayed after a miss is the same move.
        const std::string& name = request->AnimName;
        if (name.find("dance") != std::string::npos && (moves.empty() || moves.back() != name))
            moves.push_back(name);
    };
    ASSERT_TRUE(engine->RunUntil([this] { return !steps.empty(); }, 4000));
    EXPECT_EQ(steps, std::vector<game::ContestSceneStep>{game::ContestSceneStep::Dance});
    EXPECT_EQ(moves, (std::vector<std::string>{"swing_dance02", "swing_dance01", "swing_dance02"}));
    EXPECT_EQ(show->contestType, game::ContestType::Trapze);
    ASSERT_EQ(show->stepDataList.size(), 3u);
    EXPECT_EQ(show->stepDataList[1].index, 1);
    EXPECT_FALSE(Find<game::DanceControl>()) << "put away once danced";
}

TEST_F(DrawDemoScene, TheDrawModeSwitchKeepsItsModeForTheRun) {
    ASSERT_NO_FATAL_FAILURE(OpenDemo());
    game::DrawEdit* edit = Find<game::DrawEdit>();
    const eng::Color red{1, 0, 0, 1};
    EXPECT_TRUE(game::DrawEdit::DrawEnable) << "a run starts in draw mode";
    EXPECT_EQ(ButtonColor(edit->m_ButtonDraw), red);
    EXPECT_EQ(ButtonColor(edit->m_ButtonClick), eng::Color::White());

    edit->m_ButtonClick->onClick.Invoke();
    EXPECT_FALSE(game::DrawEdit::DrawEnable);
    EXPECT_EQ(ButtonColor(edit->m_ButtonClick), red);
    EXPECT_EQ(ButtonColor(edit->m_ButtonDraw), eng::Color::White());

    // A new load of the scene shows the mode of the run.
    const eng::Ref<game::DrawEdit> first = edit;
    LoadDemo();
    ASSERT_TRUE(engine->RunUntil([&first] { return !first && Find<game::DrawEdit>(); }, 30));
    edit = Find<game::DrawEdit>();
    EXPECT_FALSE(game::DrawEdit::DrawEnable);
    EXPECT_EQ(ButtonColor(edit->m_ButtonClick), red);
    edit->m_ButtonDraw->onClick.Invoke();
    EXPECT_TRUE(game::DrawEdit::DrawEnable);
    EXPECT_EQ(ButtonColor(edit->m_ButtonDraw), red);
}

}  // namespace
