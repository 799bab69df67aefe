// One clinic frame while the spray is dragged over its wound: the drag step with its ray cast
// from the UI, the wound's fade (the spray's speed is 0 here, so the wound never clears and every
// frame does the same work), the item routine restarted by the touch, and the spots' hints
// running while they follow their wounds through the main camera. The game's own logic of
// the frame should stay well under 1 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchWorld.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/RegisterGame.h"
#include "game/core/StylingProgressSignals.h"
#include "game/styling/clinic/ClinicConfigData.h"
#include "game/styling/clinic/ClinicControl.h"
#include "game/styling/clinic/ClinicData.h"
#include "game/styling/clinic/ClinicItemView.h"
#include "game/styling/clinic/ClinicSickItemView.h"
#include "game/styling/clinic/ClinicSignals.h"
#include "game/styling/clinic/ClinicToolUnit.h"
#include "kit/core/KitSignals.h"
#include "kit/resources/QuibLoad.h"

namespace {

using game::clinic::ClinicItemId;

class ClinicDrag {
public:
    ClinicDrag() {
        ioc::InjectionBinder& in = world_.Injection();
        in.Bind<kit::QuibUIButtonClickSignal>().ToSingleton();
        in.Bind<kit::QuibUIButtonTriggerClickSignal>().ToSingleton();
        in.Bind<game::StylingProgressAddStepSignal>().ToSingleton();
        in.Bind<game::clinic::ClinicResetAnimSignal>().ToSingleton();
        in.Bind<game::clinic::ClinicPlayItemAnimSignal>().ToSingleton();
        in.Bind<game::clinic::ClinicPlayWinAnimSignal>().ToSingleton();
        in.Bind<game::clinic::ClinicItemDragSignal>().ToSingleton();
        in.Bind<game::clinic::ClinicItemCompleteSignal>().ToSingleton();
        in.Bind<game::clinic::ClinicTipsSignal>().ToSingleton();
        in.Bind<game::clinic::ClinicHandSignal>().ToSingleton();
        in.Bind<game::clinic::ClinicData>().ToSingleton();
        auto config = game::clinic::ClinicConfigData::Load();
        std::erase_if(config->ItemDatas,
                      [](const auto& item) { return item.ItemId != ClinicItemId::Spray; });
        in.Bind<game::clinic::ClinicConfigData>().ToValue(config);

        eng::SceneObject* root = world_.Root();
        eng::SceneObject* camera = eng::SceneObject::Create("MainCamera", root);
        camera->SetTag("MainCamera");
        camera->AddComponent<eng::Camera>();
        camera->GetTransform().SetPosition({0, 1.2f, 3.5f});
        camera->GetTransform().SetEulerAngles({0, 180, 0});
        eng::SceneObject* canvas = eng::SceneObject::Create("UICanvas", root);
        canvas->AddComponent<eng::UiRect>();
        canvas->AddComponent<eng::Canvas>();
        auto* tools = kit::QuibLoad::Instantiate<game::clinic::ClinicToolUnit>(
            "clinic/clinic_tool_unit", canvas, kit::QuibLoad::TransStayOption::Local);
        if (!tools) std::abort();
        in.Bind<game::clinic::ClinicToolUnit>().ToValue(tools);
        control_ =
            eng::SceneObject::Create("Control", root)->AddComponent<game::clinic::ClinicControl>();
        in.Bind<game::clinic::ClinicControl>().ToValue(control_);
        world_.Engine().RunFrames(3);
        tools->Show();
        world_.Engine().RunFrames(10);
        const auto* entity = control_->FindEntity(ClinicItemId::Spray);
        if (!entity || !entity->Item) std::abort();
        spray_ = entity->Item.Get();
        spray_->speed = 0;
        for (auto* spot :
             eng::World::Current().FindObjectsOfType<game::clinic::ClinicSickItemView>())
            if (spot->Wound) spot_ = spot;
        if (!spot_) std::abort();
        in.GetInstance<game::clinic::ClinicPlayItemAnimSignal>()->AddListener(
            [this](const ClinicItemId&) { ++touches_; });
        // Pressed (hints on) and dragged onto the spot.
        spray_->OnButtonPress(true);
        eng::PointerEvent event;
        spray_->OnQBDragStart(event);
        world_.Engine().RunFrames(2);
    }
    void Frame() {
        // The trigger over the spot, which keeps following its wound.
        const eng::Vector3 at = spot_->GetTransform().Position();
        const eng::Vector3 trigger = spray_->trigger->GetTransform().Position();
        const eng::Vector3 drag = spray_->DragTrans()->GetTransform().Position();
        eng::PointerEvent event;
        event.position = {at.x + drag.x - trigger.x, at.y + drag.y - trigger.y};
        spray_->OnQBDragMove(event);
        world_.Engine().RunFrames(1);
    }
    // Every frame touched the spot.
    bool Touching(int64_t frames) const { return touches_ >= frames && !spray_->IsCompleted(); }

private:
    bench::ViewWorld world_{"glimmer-bench-clinic", game::RegisterGame};
    game::clinic::ClinicControl* control_ = nullptr;
    game::clinic::ClinicItemView* spray_ = nullptr;
    game::clinic::ClinicSickItemView* spot_ = nullptr;
    int64_t touches_ = 0;
};

void BM_ClinicDragFrame(benchmark::State& state) {
    ClinicDrag frame;
    for (auto _ : state) frame.Frame();
    if (!frame.Touching(state.iterations())) state.SkipWithError("the spray left its spot");
}
BENCHMARK(BM_ClinicDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
