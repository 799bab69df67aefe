#include "game/core/map/MapEntranceControlModule.h"

#include "game/core/map/MapEntranceControl.h"
#include "game/core/map/MapEntranceNPCAudioConfigData.h"
#include "game/core/map/MapEntranceSignals.h"

namespace game {

void MapEntranceControlModule::InitSignals() {
    QuibModuleBase::InitSignals();
    Bind<MapEntranceStartupSignal>();
    Bind<MapEntranceWillEnterSignal>();
    Bind<MapEntranceExitedSignal>();
    Bind<MapEntranceShowNPCSignal>();
    Bind<MapEntranceHideNPCSignal>();
    Bind<MapEntranceHittedSignal>();
    Bind<MapContestStarFillFullSignal>();
    Bind<MapEntranceShowNPCBubbleSignal>();
    Bind<MapEntranceHideNPCBubbleSignal>();
}

void MapEntranceControlModule::CleanSignals() {
    Unbind<MapEntranceStartupSignal>();
    Unbind<MapEntranceWillEnterSignal>();
    Unbind<MapEntranceExitedSignal>();
    Unbind<MapEntranceShowNPCSignal>();
    Unbind<MapEntranceHideNPCSignal>();
    Unbind<MapEntranceHittedSignal>();
    Unbind<MapContestStarFillFullSignal>();
    Unbind<MapEntranceShowNPCBubbleSignal>();
    Unbind<MapEntranceHideNPCBubbleSignal>();
    QuibModuleBase::CleanSignals();
}

void MapEntranceControlModule::InitDatas() {
    QuibModuleBase::InitDatas();
    Bind<MapEntranceNPCAudioConfigData>();
}

void MapEntranceControlModule::CleanDatas() {
    Unbind<MapEntranceNPCAudioConfigData>();
    QuibModuleBase::CleanDatas();
}

void MapEntranceControlModule::RegisterControl(MapEntranceControl* control) {
    if (!control) return;
    if (_control && _control.Get() != control) UnRegisterControl(_control.Get());
    if (_control.Get() == control) return;
    _control = control;
    BindValue<MapEntranceControl>(control);
}

void MapEntranceControlModule::UnRegisterControl(MapEntranceControl* control) {
    if (!control || _control.Get() != control) return;
    Unbind<MapEntranceControl>();
    _control = nullptr;
}

}  // namespace game
