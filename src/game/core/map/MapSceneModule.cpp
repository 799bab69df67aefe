/*
 * Sets up what the map scene's objects share and takes it down again in matching steps. The init
 * methods call the base class first and the clean methods call it last, so the base's own set-up
 * is there for as long as this module's bindings are. A signal bound here needs its Unbind in
 * CleanSignals, and a sub-module needs its UnbindSubModule in CleanSubModules.
 */
#include "game/core/map/MapSceneModule.h"

#include <string_view>
#include <vector>

#include "game/core/StylingProgressModule.h"
#include "game/core/common/CinemaSwitchModule.h"
#include "game/core/common/FTUESceneFlowModule.h"
#include "game/core/map/MapEndShowModule.h"
#include "game/core/map/MapEntranceControlModule.h"
#include "game/core/map/MapSceneSignals.h"
#include "game/core/map/MapSignals.h"
#include "game/core/map/MapStylingControlModule.h"
#include "kit/core/QuibModuleContainer.h"
#include "kit/resources/QuibLoad.h"
#include "kit/touch/TouchPriorityControl.h"

namespace game {

void MapSceneModule::InitSignals() {
    QuibSceneModuleBase::InitSignals();
    Bind<MapHitSceneElementSignal>();
    Bind<MapSceneEnteredSignal>();
    Bind<MapSceneReturnedFromReplaySignal>();
    Bind<MapRecordCameraInfoSignal>();
}

void MapSceneModule::CleanSignals() {
    Unbind<MapHitSceneElementSignal>();
    Unbind<MapSceneEnteredSignal>();
    Unbind<MapSceneReturnedFromReplaySignal>();
    Unbind<MapRecordCameraInfoSignal>();
    QuibSceneModuleBase::CleanSignals();
}

void MapSceneModule::InitObjects() {
    QuibSceneModuleBase::InitObjects();
    using T = kit::PriorityTouchType;
    // An existing control on the owner is reused, so a second one is not added beside it.
    auto* touch = kit::QuibLoad::GetOrAddComponent<kit::TouchPriorityControl>(Owner());
    // Both lists are needed: the first puts pinch over drag and tap, the second settles drag
    // against tap.
    touch->SetTouchPriorities(T::Pinch, std::vector<T>{T::Drag, T::Tap});
    touch->SetTouchPriorities(T::Drag, std::vector<T>{T::Tap});
    BindValue<kit::TouchPriorityControl>(touch);
}

void MapSceneModule::CleanObjects() {
    // Only the binding is removed; the component itself is left on the owner.
    Unbind<kit::TouchPriorityControl>();
    QuibSceneModuleBase::CleanObjects();
}

void MapSceneModule::InitSubModules() {
    QuibSceneModuleBase::InitSubModules();
    BindSubModule<CinemaSwitchModule>(std::string_view());
    BindSubModule<MapEntranceControlModule>(std::string_view());
    BindSubModule<MapStylingControlModule>(std::string_view());
    BindSubModule<StylingProgressModule>(std::string_view());
    BindSubModule<FTUESceneFlowModule>(std::string_view());
    BindSubModule<MapEndShowModule>(std::string_view());
}

void MapSceneModule::CleanSubModules() {
    UnbindSubModule<FTUESceneFlowModule>();
    UnbindSubModule<MapEndShowModule>();
    UnbindSubModule<MapEntranceControlModule>();
    UnbindSubModule<MapStylingControlModule>();
    UnbindSubModule<StylingProgressModule>();
    // The camera switch is bound first and unbound last, so it outlasts the other sub-modules.
    UnbindSubModule<CinemaSwitchModule>();
    QuibSceneModuleBase::CleanSubModules();
}

}  // namespace game
