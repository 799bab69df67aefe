/*
 * Pairs each binding made at start with its removal at shutdown, and lets one entrance control at
 * a time stand in the context. RegisterControl replaces the control before it, UnRegisterControl
 * takes it out, and CleanDatas does so for one still registered. Both go through UnbindControl,
 * which keeps the reference, the flag and the binding in step.
 */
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
    UnbindControl();
    Unbind<MapEntranceNPCAudioConfigData>();
    QuibModuleBase::CleanDatas();
}

void MapEntranceControlModule::RegisterControl(MapEntranceControl* control) {
    // Registering the same control again changes nothing, and null leaves the present binding
    // alone.
    if (!control || _control.Get() == control) return;
    // The binding of a control already gone (its reference reads empty) goes with it.
    UnbindControl();
    _control = control;
    BindValue<MapEntranceControl>(control);
    controlBound_ = true;
}

void MapEntranceControlModule::UnRegisterControl(MapEntranceControl* control) {
    // A late call from a replaced control is ignored: if B has registered after A, A's call finds
    // B here and B stays bound. An empty reference lets the call through, so the binding of a
    // control already gone can still be removed.
    if (!control || (_control && _control.Get() != control)) return;
    UnbindControl();
}

void MapEntranceControlModule::UnbindControl() {
    // The flag decides, not the reference, because the reference reads empty once the control is
    // gone while its binding still stands.
    if (controlBound_) Unbind<MapEntranceControl>();
    controlBound_ = false;
    _control = nullptr;
}

}  // namespace game
