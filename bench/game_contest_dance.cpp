// A frame of the contest's dance at its busiest: the stage with its judges, the gymnast dancing a
// move with the type's prop and camera rig, a prompt of two shapes open in slow motion and a
// stroke of 40 points drawn on the screen. The game's own logic in that frame should stay within
// 1 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "BenchWorld.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/RegisterGame.h"
#include "game/contest/dance/DanceControl.h"
#include "game/contest/dance/DrawSignals.h"
#include "game/contest/dance/DrawTest.h"
#include "game/contest/moves/ContestStepConfigData.h"
#include "game/contest/show/ContestData.h"
#include "game/core/GameRoleModule.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDStateModel.h"
#include "kit/core/KitSignals.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibAssetControl.h"
#include "kit/role/QuibAssetSignals.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/touch/GestureSignals.h"

namespace {

constexpr int kStrokePoints = 40;

class DanceFrame {
public:
    DanceFrame() {
        ioc::InjectionBinder& in = world_.Injection();
        in.Bind<game::GLDStateModel>().ToSingleton();
        in.Bind<game::GameRoleModule>().ToSingleton();
        in.Bind<kit::DragGestureSignal>().ToSingleton();
        in.Bind<kit::QuibUIButtonClickSignal>().ToSingleton();
        in.Bind<kit::QuibPopupClosedSignal>().ToSingleton();
        in.Bind<role::QuibAssetLoadConfigHolderSignal>().ToSingleton();
        in.Bind<role::QuibAssetLoadConfigHolderFinishSignal>().ToSingleton();
        in.Bind<role::QuibAssetRequestDressItemHolderSignal>().ToSingleton();
        in.Bind<role::QuibAssetRequestDressItemHolderFinishSignal>().ToSingleton();
        auto show = std::make_shared<game::ContestData>();
        show->contestType = game::ContestType::Cyrwheel;
        const game::ContestStepConfigData table;
        for (const int move : {1, 2, 3})
            show->stepDataList.push_back(*table.GetStepData(show->contestType, move));
        in.Bind<game::ContestData>().ToValue(show);

        eng::SceneObject* root = world_.Root();
        auto* rules = eng::SceneObject::Create("Rules", root)->AddComponent<game::GLDControl>();
        in.Bind<game::GLDControl>().ToValue(rules);
        in.Bind<role::QuibAssetControl>().ToValue(
            eng::SceneObject::Create("Assets", root)->AddComponent<role::QuibAssetControl>());
        auto* roles =
            eng::SceneObject::Create("Roles", root)->AddComponent<role::QuibRoleControl>();
        in.Bind<role::QuibRoleControl>().ToValue(roles);
        eng::SceneObject* gymnast = eng::SceneObject::Create("Gymnast", root);
        gymnast->AddComponent<eng::Animator>();
        roles->SetCurRole(gymnast->AddComponent<role::QuibRoleEntity>());

        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas", root);
        canvas->AddComponent<eng::UiRect>();
        canvas->AddComponent<eng::Canvas>();
        if (!kit::QuibLoad::Instantiate("contest_stage", root, kit::QuibLoad::TransStayOption::Non))
            std::abort();
        dance = eng::World::Current().FindObjectOfType<game::DanceControl>(true);
        if (!dance) std::abort();
        rules->FTUEUnit().CompleteStep(game::GLDFTUEStepId::Contest);
        dance->m_UIParent = canvas;
        dance->Owner()->SetActive(true);
        dance->Init();
        dance->ShotClear();
        dance->AddClipEvent();
        // Every prompt of the show asks for "z" and then "one".
        dance->m_EnableGestures = {307};
        dance->m_RandomPool.emplace(1);
        game::DrawSignals::PlayDrawSingal().AddListener([this](const int32_t&) { ++prompts_; },
                                                        this);
        dance->Play();
        world_.Engine().RunUntil([this] { return prompts_ > 0; }, 300);
        if (prompts_ == 0 || !dance->m_DrawTip || !dance->m_DrawTip->InPlay()) std::abort();
        draw = dance->Owner()->GetComponent<game::DrawTest>();
        StartStroke();
        if (draw->m_PositionList.size() != kStrokePoints) std::abort();
        // The dance goes on, and is taken back to where the prompt opened before its move goes
        // further, so that every measured frame moves the dancer with the prompt open.
        animator_ = dance->role->Animation()->Animator();
        promptAt_ = animator_->CurrentState();
    }
    ~DanceFrame() { game::DrawSignals::PlayDrawSingal().RemoveListeners(this); }
    DanceFrame(const DanceFrame&) = delete;
    DanceFrame& operator=(const DanceFrame&) = delete;

    void Frame() {
        // The window never runs out.
        dance->m_DrawTip->startTime = 0;
        const eng::AnimStateInfo before = animator_->CurrentState();
        if (before.fullPathHash != promptAt_.fullPathHash ||
            before.normalizedTime > promptAt_.normalizedTime + kStretch) {
            animator_->Play(promptAt_.fullPathHash, 0, promptAt_.normalizedTime);
        }
        world_.Engine().RunFrames(1);
        moved_ = moved_ || animator_->CurrentState().normalizedTime != before.normalizedTime;
    }

    // Whether the dance played on in some measured frame.
    bool Moved() const { return moved_; }

    game::DanceControl* dance = nullptr;
    game::DrawTest* draw = nullptr;

private:
    void StartStroke() const {
        for (int i = 0; i < kStrokePoints; ++i) {
            gest::DragGesture gesture;
            gesture.State = i == 0 ? gest::GestureRecognitionState::Started
                                   : gest::GestureRecognitionState::InProgress;
            gesture.Position = {300 + 12.0f * static_cast<float>(i),
                                400 + (i % 2 == 0 ? 40.0f : -40.0f)};
            gesture.DeltaMove = {12, 0};
            draw->OnDragHandler(gesture);
        }
    }

    // How far into its clip the dance plays on before it is taken back.
    static constexpr float kStretch = 0.05f;

    bench::ViewWorld world_{"glimmer-bench-dance", game::RegisterGame};
    int prompts_ = 0;
    eng::Animator* animator_ = nullptr;
    eng::AnimStateInfo promptAt_;
    bool moved_ = false;
};

void BM_DanceFrameWithATwoShapePromptAndAStroke(benchmark::State& state) {
    DanceFrame frame;
    for (auto _ : state) frame.Frame();
    if (!frame.dance->m_DrawTip->InPlay() || frame.dance->m_DrawTip->m_GestureNameDict.size() != 2)
        std::abort();
    if (!frame.Moved()) state.SkipWithError("the dancer stood still");
}
BENCHMARK(BM_DanceFrameWithATwoShapePromptAndAStroke)->Unit(benchmark::kMicrosecond);

}  // namespace
