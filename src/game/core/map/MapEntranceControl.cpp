/*
 * Leads the player into one entrance at a time and back to the map. At start it indexes the
 * entrances by id, trigger collider and styling type, then restores the one in progress. A startup
 * request makes an entrance current and asks for a camera switch; only when that switch ends is
 * the entrance entered. Leaving mirrors this: the camera goes back to the main one, and its
 * arrival clears the current entrance and announces the exit.
 */
#include "game/core/map/MapEntranceControl.h"

#include <string>

#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "game/core/map/MapEntranceControlModule.h"
#include "game/core/map/MapStylingEntranceBase.h"
#include "game/core/rules/GLDMapUnit.h"
#include "kit/audio/QuibAudio.h"
#include "kit/base/QuibEnumNames.h"

namespace game {

namespace {

template <class K>
MapEntranceBase* Lookup(const std::map<K, eng::Ref<MapEntranceBase>>& map, const K& key) {
    // Gives null both for an unknown key and for an entrance that has since been destroyed.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.Get();
}

}  // namespace

void MapEntranceControl::OnRegister() {
    GameView::OnRegister();
    if (ControlModule) ControlModule->RegisterControl(this);
}

void MapEntranceControl::OnStarted() {
    GameView::OnStarted();
    // A scene's objects register as they are made, before their children exist; the entrances
    // are gathered once the whole scene is there, before its first frame is drawn.
    InitEntrances();
    // Needs the index built by InitEntrances, and the camera step after it needs the entrance
    // found here.
    RestoreCurrEntrance();
    RestoreCurrEntranceCamera();
}

void MapEntranceControl::OnUnRegister() {
    if (ControlModule) ControlModule->UnRegisterControl(this);
    GameView::OnUnRegister();
}

void MapEntranceControl::AddListeners() {
    GameView::AddListeners();
    MapSceneEnteredSignal->AddListener(this, &MapEntranceControl::OnMapSceneEntered);
    HitSceneElementSignal->AddListener(this, &MapEntranceControl::OnHitSceneElement);
    EntranceStartupSignal->AddListener(this, &MapEntranceControl::OnEntranceStartup);
    EntranceShowNPCSignal->AddListener(this, &MapEntranceControl::OnEntranceShowNPC);
    EntranceHideNPCSignal->AddListener(this, &MapEntranceControl::OnEntranceHideNPC);
    SwitchCameraEndedSignal->AddListener(this, &MapEntranceControl::OnSwitchCameraEnded);
}

void MapEntranceControl::RemoveListeners() {
    MapSceneEnteredSignal->RemoveListeners(this);
    HitSceneElementSignal->RemoveListeners(this);
    EntranceStartupSignal->RemoveListeners(this);
    EntranceShowNPCSignal->RemoveListeners(this);
    EntranceHideNPCSignal->RemoveListeners(this);
    SwitchCameraEndedSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void MapEntranceControl::InitEntrances() {
    // The children are searched only when the list is empty; a list that already has entries is
    // used as it stands.
    if (_entrances.empty()) {
        for (MapEntranceBase* entrance : Owner()->GetComponentsInChildren<MapEntranceBase>())
            _entrances.emplace_back(entrance);
    }
    for (const eng::Ref<MapEntranceBase>& entrance : _entrances)
        if (entrance) RegisterEntrance(entrance.Get());
}

void MapEntranceControl::RegisterEntrance(MapEntranceBase* entrance) {
    // The first registered wins every key.
    _entranceDic.try_emplace(entrance->EntranceId(), entrance);
    if (MapEntranceNPC* npc = entrance->NPC()) {
        // Each trigger becomes its own key, so a figure with several colliders can be hit on any
        // of them.
        for (const eng::Ref<eng::Collider>& trigger : npc->Triggers())
            if (trigger) _entranceColliders.try_emplace(trigger.Get(), entrance);
    }
    if (auto* styling = dynamic_cast<MapStylingEntranceBase*>(entrance))
        _stylingEntrances.try_emplace(styling->StylingType(), entrance);
}

MapEntranceBase* MapEntranceControl::GetEntrance(MapEntranceId id) const {
    return Lookup(_entranceDic, id);
}

MapEntranceBase* MapEntranceControl::GetEntrance(const eng::Collider* collider) const {
    return Lookup(_entranceColliders, collider);
}

MapEntranceBase* MapEntranceControl::GetStylingEntrance(GLDStylingType type) const {
    return Lookup(_stylingEntrances, type);
}

void MapEntranceControl::RestoreCurrEntrance() {
    const MapEntranceId id =
        GLDControl ? GLDControl->MapUnit().InProgressEntranceId() : MapEntranceId::None;
    // Stays null when nothing is in progress or when the recorded id has no entrance in this
    // scene.
    _currEntrance = id == MapEntranceId::None ? nullptr : GetEntrance(id);
}

void MapEntranceControl::RestoreCurrEntranceCamera() {
    vcam::VirtualCamera* point = _currEntrance ? _currEntrance->CameraPoint() : nullptr;
    if (!point || !_mainVirtualCamera) return;
    // Hands the main camera's rank to the entrance's camera: if the main one had 10, the entrance
    // gets 10 and the main one drops to 0. No switch is requested, so this does not lead to Enter.
    point->priority = _mainVirtualCamera->priority;
    _mainVirtualCamera->priority = 0;
}

void MapEntranceControl::OnHitSceneElement(eng::Collider* collider) {
    // Colliders that belong to no entrance are ignored.
    if (MapEntranceBase* entrance = GetEntrance(collider)) OnEntranceHitted(entrance->EntranceId());
}

void MapEntranceControl::OnEntranceHitted(MapEntranceId id) {
    kit::QuibAudio::PlaySound("button_click_02");
    // A hit is only announced; the entrance starts when EntranceStartupSignal arrives.
    EntranceHittedSignal->Dispatch(id);
}

void MapEntranceControl::OnEntranceShowNPC() {
    // Goes through the colliders, so a figure with two triggers is shown twice and one without
    // triggers is not reached.
    for (const auto& [collider, entrance] : _entranceColliders)
        if (entrance && entrance->NPC()) entrance->NPC()->Show();
}

void MapEntranceControl::OnEntranceHideNPC(MapEntranceId id) {
    // Every other figure reached through a trigger is hidden; the one with the given id keeps its
    // state.
    for (const auto& [collider, entrance] : _entranceColliders)
        if (entrance && entrance->NPC() && entrance->EntranceId() != id) entrance->NPC()->Hide();
}

void MapEntranceControl::OnEntranceStartup(MapEntranceId id) {
    // A second request is dropped while an entrance is current, and that lasts until the camera is
    // back on the map.
    if (_currEntrance) return;
    MapEntranceBase* entrance = GetEntrance(id);
    if (!entrance) return;
    _currEntrance = entrance;
    StartupCurrEntrance();
}

void MapEntranceControl::StartupCurrEntrance() {
    // Held as a reference because listeners of the signal below may destroy the entrance; it is
    // tested again before further use.
    const eng::Ref<MapEntranceBase> entrance = _currEntrance;
    // Recorded before the camera moves, so that RestoreCurrEntrance can find the entrance again
    // when the map is next started.
    if (GLDControl) GLDControl->MapUnit().RegisterInProgressEntrance(entrance->EntranceId());
    EntranceWillEnterSignal->Dispatch(entrance->EntranceId());
    if (!entrance) return;
    if (MapEntranceNPC* npc = entrance->NPC()) npc->EnableIdlePose(false);
    SwitchCamera(entrance->CameraPoint());
}

void MapEntranceControl::ExitCurrEntrance() {
    if (GroupItemStateModel) {
        GroupItemStateModel->ClearAllGroupTempUnlockInfos();
        GroupItemStateModel->SwitchGroup(MAP_GROUP, -1);
    }
    // The current entrance stays set during the way back; OnCurrEntranceExited clears it once the
    // main camera has arrived.
    SwitchCamera(_mainVirtualCamera.Get());
}

void MapEntranceControl::OnEntranceExited(MapEntranceBase* entrance) {
    // Only the current entrance can end the visit; a late or foreign report changes nothing.
    if (entrance && entrance == _currEntrance.Get()) ExitCurrEntrance();
}

void MapEntranceControl::SwitchCamera(vcam::VirtualCamera* camera) {
    // Remembered for a failed switch that reports no camera, so its end can still be matched to a
    // target.
    switchingCamera_ = camera;
    SwitchCameraSignal->Dispatch(camera, _cinemaBlend);
}

void MapEntranceControl::OnSwitchCameraEnded(vcam::VirtualCamera* camera,
                                             CinemaSwitchEndStatus status) {
    // An interrupted switch has not arrived anywhere, so it neither enters nor leaves an entrance.
    if (status == CinemaSwitchEndStatus::Interrupted) return;
    if (status != CinemaSwitchEndStatus::Normal) {
        // A switch that cannot run still ends, so that the map never keeps the player's control.
        eng::Console::LogWarning(
            "MapEntranceControl->OnSwitchCameraEnded: the camera switch failed [" +
            std::to_string(static_cast<int>(status)) + "], taken as ended.");
        if (!camera) camera = switchingCamera_.Get();
    }
    SwitchCameraEnd(camera);
}

void MapEntranceControl::SwitchCameraEnd(vcam::VirtualCamera* camera) {
    // Without this test, a null camera would match an entrance that has no camera point and enter
    // it.
    if (!camera) return;
    // The camera reached tells the direction: the entrance's own means entering, the main one
    // means leaving, and any other is ignored.
    if (_currEntrance && camera == _currEntrance->CameraPoint()) {
        EnterCurrEntrance();
    } else if (camera == _mainVirtualCamera.Get()) {
        OnCurrEntranceExited();
    }
}

void MapEntranceControl::EnterCurrEntrance() {
    const eng::Ref<MapEntranceBase> entrance = _currEntrance;
    if (GroupItemStateModel)
        GroupItemStateModel->SwitchGroup(std::string(kit::EnumMemberName(entrance->EntranceId())),
                                         -1);
    if (entrance) entrance->Enter();
}

void MapEntranceControl::OnCurrEntranceExited() {
    // Taken before the entrance is cleared, since the signal and the unregistering below still
    // need it. It is None if the main camera arrives with no entrance current.
    const MapEntranceId id = _currEntrance ? _currEntrance->EntranceId() : MapEntranceId::None;
    if (_currEntrance) {
        // Undoes the idle stop made at startup.
        if (MapEntranceNPC* npc = _currEntrance->NPC()) npc->EnableIdlePose(true);
        // Run as a routine so that the exit does not wait for the unloading.
        StartRoutine(UnloadUnusedAssets());
        // Cleared before the signal, so a listener that starts another entrance right away is not
        // turned down by OnEntranceStartup.
        _currEntrance = nullptr;
    }
    EntranceExitedSignal->Dispatch(id);
    if (GLDControl) GLDControl->MapUnit().UnRegisterInProgressEntrance(id);
}

eng::Routine MapEntranceControl::UnloadUnusedAssets() {
    co_yield eng::Resources::UnloadUnusedAssets();
}

}  // namespace game
