// One frame of the styling scene's own logic at its busiest: eight collectible stars alive (status
// countdowns, shakes), the step bar tweening towards a new value, and the dress-up's role view
// turning the gymnast on a drag update. The whole frame should stay well under 1 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchWorld.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/RegisterGame.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDStateModel.h"
#include "game/styling/dressup/DressupConfigData.h"
#include "game/styling/dressup/DressupRoleUnit.h"
#include "game/styling/dressup/DressupSignals.h"
#include "game/styling/scene/StylingStepUnit.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibAssetControl.h"
#include "kit/role/QuibAssetSignals.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"
#include "platform/ioc/Context.h"

namespace {

constexpr int kStars = 8;
constexpr float kForever = 1e9f;

class StylingFrame {
public:
    StylingFrame() {
        ioc::InjectionBinder& in = world_.Injection();
        in.Bind<game::GLDStateModel>().ToSingleton();
        in.Bind<role::QuibAssetLoadConfigHolderSignal>().ToSingleton();
        in.Bind<role::QuibAssetLoadConfigHolderFinishSignal>().ToSingleton();
        in.Bind<role::QuibAssetRequestDressItemHolderSignal>().ToSingleton();
        in.Bind<role::QuibAssetRequestDressItemHolderFinishSignal>().ToSingleton();
        in.Bind<game::DressupChangeRoleDressSignal>().ToSingleton();
        in.Bind<game::DressupRoleDressChangedSignal>().ToSingleton();
        in.Bind<game::DressupDressCategoryChangedSignal>().ToSingleton();
        in.Bind<game::DressupConfigData>().ToValue(game::DressupConfigData::Load());

        eng::SceneObject* root = world_.Root();
        in.Bind<game::GLDControl>().ToValue(
            eng::SceneObject::Create("Rules", root)->AddComponent<game::GLDControl>());
        in.Bind<role::QuibAssetControl>().ToValue(
            eng::SceneObject::Create("Assets", root)->AddComponent<role::QuibAssetControl>());
        in.Bind<role::QuibRoleControl>().ToValue(
            eng::SceneObject::Create("Roles", root)->AddComponent<role::QuibRoleControl>());
        role::QuibRoleEntity* gymnast =
            eng::SceneObject::Create("Gymnast", root)->AddComponent<role::QuibRoleEntity>();
        view_ = eng::SceneObject::Create("RoleView", root)->AddComponent<game::DressupRoleUnit>();
        view_->Role = gymnast;
        view_->roleRotateRatio = 0.25f;
        gest::DragGesture start;
        start.State = gest::GestureRecognitionState::Started;
        start.DeltaMove = {6, 0};
        view_->OnSceneDrag(start);  // a sideways drag: it turns her

        eng::SceneObject* canvas = eng::SceneObject::Create("UICanvas", root);
        canvas->AddComponent<eng::UiRect>();
        canvas->AddComponent<eng::Canvas>();
        steps_ = kit::QuibLoad::Instantiate<game::StylingStepUnit>(
            "styling/styling_step_unit", canvas, kit::QuibLoad::TransStayOption::Local);
        if (!steps_) std::abort();
        steps_->generateIntervalRange = {0, 0};
        steps_->Init(1000);
        steps_->GenerateStars(kStars, 8 * kStars);
        world_.Engine().RunUntil([this] { return steps_->stars.size() == kStars; }, 30);
        if (steps_->stars.size() != kStars) std::abort();
        // They stay on the screen, shaking, for the whole measurement.
        for (const auto& star : steps_->stars) {
            star->fallTime = kForever;
            star->idleTime = kForever;
        }
        world_.Engine().RunFrames(2);
    }

    void Frame() {
        // A new target every few frames keeps the bar's tween running: it climbs halfway and
        // comes back down, again and again, so it never fills and never stops.
        if (++frame_ % 8 == 0) steps_->UpdateBar((frame_ / 8) % 100 < 50 ? 10 : -10);
        gest::DragGesture drag;
        drag.State = gest::GestureRecognitionState::InProgress;
        drag.DeltaMove = {6, 0};
        view_->OnSceneDrag(drag);
        world_.Engine().RunFrames(1);
    }

private:
    bench::ViewWorld world_{"glimmer-bench-styling", game::RegisterGame};
    game::StylingStepUnit* steps_ = nullptr;
    game::DressupRoleUnit* view_ = nullptr;
    int frame_ = 0;
};

void BM_StylingSceneFrame(benchmark::State& state) {
    StylingFrame frame;
    for (auto _ : state) frame.Frame();
}
BENCHMARK(BM_StylingSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
