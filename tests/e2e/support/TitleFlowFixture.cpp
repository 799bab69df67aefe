/*
 * Boots the game to its title, answers the age gate and drives the guided dance and role select.
 * Restart boots again over the same data folder, so what one run saved is there for the next;
 * Replay depends on this. The waits run the engine for a limited number of frames, and the finders
 * return null when nothing came in time. Steps that assert return early on failure, so callers
 * wrap them in ASSERT_NO_FATAL_FAILURE where later steps need them.
 */
#include "TitleFlowFixture.h"

#include "GameBoot.h"
#include "engine/Time.h"
#include "game/core/rules/GLDControl.h"
#include "kernel/app/GameApplication.h"
#include "kit/agegate/GameAgeGateManagerView.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/ui/QuibUINormalButton.h"
#include "support/PlayerStrokes.h"
#include "support/ShippedShapes.h"

namespace e2e {

TitleFlow::TitleFlow() {
    kernel::GameApplication::ResetStatics();
    content.Mirror(GLIMMER_CONTENT_DIR);
}

TitleFlow::~TitleFlow() {
    engine.reset();
    // The installed service may be this fixture's own games member, so the pointer is replaced
    // before that member is destroyed, and after the engine that could still call it has gone.
    kernel::IGcGpgsService::Install(nullptr);
    kernel::GameApplication::ResetStatics();
}

void TitleFlow::TraceTheMove() {
    // Held as a Ref because the dance may be destroyed while the engine runs: the last wait takes
    // an empty Ref, like an inactive owner, as the end of the move.
    const eng::Ref<game::IntroDanceControl> dance = WaitForDance();
    ASSERT_TRUE(dance);
    for (const char* shape : {"l", "z"}) {
        ASSERT_TRUE(RunUntilFrozen()) << shape;
        Trace(shape);
        // Time must run again before the next prompt is awaited, or RunUntilFrozen would return at
        // once on the freeze of the shape just traced.
        ASSERT_EQ(eng::Time::TimeScale(), 1) << shape << " traced";
    }
    ASSERT_TRUE(engine->RunUntil([&dance] { return !dance || !dance->Owner()->ActiveSelf(); }, 300))
        << "the move plays to its end";
}

game::IntroDanceControl* TitleFlow::WaitForDance() {
    game::IntroDanceControl* dance = nullptr;
    engine->RunUntil([&dance] { return (dance = Find<game::IntroDanceControl>()) != nullptr; },
                     120);
    return dance;
}

bool TitleFlow::RunUntilFrozen() {
    return engine->RunUntil([] { return eng::Time::TimeScale() == 0; }, 600);
}

void TitleFlow::Trace(const char* shape) {
    shape::test::TraceStroke(
        *engine,
        shape::test::Faster(shape::test::PlayerStroke(shape::test::DrawnPoints(shape),
                                                      shape::test::kPlayerVariants[1], {900, 560}),
                            3));
}

void TitleFlow::Replay() {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // Completed in a first run only to be saved: the restart then boots to a title that finds both
    // steps done.
    Steps().CompleteStep(game::GLDFTUEStepId::RoleSelect);
    Steps().CompleteStep(game::GLDFTUEStepId::Intro);
    ASSERT_NO_FATAL_FAILURE(Restart());
    Click(kit::QuibUIButtonID::CoverPage_Intro);
}

void TitleFlow::ReplayToTheCinematic() {
    ASSERT_NO_FATAL_FAILURE(Replay());
    TraceTheMove();
}

void TitleFlow::Boot() {
    // The flag is static, so a restart inside one process would keep the value of the run before.
    kit::QuibGlobalData::m_GamePlayIsStarted = false;  // a new run
    BootGame(engine, BootOptions(content.Path(), data.Path()));
    ASSERT_TRUE(engine->RunUntil([this] { return Title() && Title()->IsInited(); }, 600));
    AnswerAgeGate();
}

void TitleFlow::AnswerAgeGate() {
    gateAnswered = false;
    const kernel::IGcGpgsService& service = kernel::IGcGpgsService::Current();
    if (&service == &games || service.AgeGateAgeSelected()) return;
    ASSERT_TRUE(engine->RunUntil([] { return Find<kit::GameAgeGateManagerView>(); }, 60))
        << "a fresh run shows the age gate";
    engine->RunSeconds(1);  // shown
    Click(kit::GameAgeGateManagerView::kSkipKey);
    ASSERT_TRUE(engine->RunUntil([] { return !Find<kit::GameAgeGateManagerView>(); }, 60));
    gateAnswered = true;
}

void TitleFlow::Restart() {
    engine.reset();
    kernel::GameApplication::ResetStatics();
    Boot();
}

void TitleFlow::Click(kit::QuibUIButtonIDProperty id) {
    // Dispatches the click signal itself, without looking for the button, so a test that passes
    // through here does not show that the button is visible or within reach.
    kit::QuibRoot::GetInstance<kit::QuibUIButtonTriggerClickSignal>()->Dispatch(id);
}

game::GLDFTUEUnit& TitleFlow::Steps() {
    return kit::QuibRoot::GetInstance<game::GLDControl>()->FTUEUnit();
}

role::QuibRoleEntity* TitleFlow::Gymnast() {
    return kit::QuibRoot::GetInstance<role::QuibRoleControl>()->CurRole();
}

game::GameRoleModule& TitleFlow::RoleRecord() {
    return *kit::QuibRoot::GetInstance<game::GameRoleModule>();
}

game::RoleSelectPopupControl* TitleFlow::OpenRoleSelect() {
    kit::QuibMainController::ShowPopup("RoleSelectPopup", kernel::IModalMaskType::NonMasked,
                                       kit::QuibAudioID::None);
    return WaitForRoleSelect();
}

game::RoleSelectPopupControl* TitleFlow::WaitForRoleSelect() {
    game::RoleSelectPopupControl* popup = nullptr;
    const bool shown = engine->RunUntil(
        [&popup] {
            popup = Find<game::RoleSelectPopupControl>();
            return popup && popup->Characters().size() == 4 &&
                   popup->m_ScaleParent->GetTransform().LocalScale().x == 1;
        },
        200);
    // After a timeout popup may still point to a popup that has too few characters or is not at
    // full scale, so shown decides and not the pointer.
    return shown ? popup : nullptr;
}

bool TitleFlow::RunUntilMapEntered(int frames) {
    // Searches the whole captured console: a map entry logged earlier, even before a Restart,
    // meets the condition at once.
    return engine->RunUntil([this] { return console.Contains("EnterScene is Map"); }, frames);
}

}  // namespace e2e
