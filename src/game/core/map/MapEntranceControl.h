#pragma once
// The map's entrances: finds the entrance of a tapped figure, starts one entrance at a time (the
// camera blends 2 s to its camera, then the entrance is entered) and, when the map is entered
// again or the entrance's activity is over, blends back to the main view and reports the exit.
// The entrance in progress survives scene changes in the rules engine's map unit, so that the
// map opens framed on it. While an entrance is in progress the control holds the back key.
#include <map>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/phys/Collider.h"
#include "game/core/GameTypes.h"
#include "game/core/common/CinemaSwitchSignals.h"
#include "game/core/common/GroupItemStateModel.h"
#include "game/core/common/IBackButtonOwner.h"
#include "game/core/map/MapEntranceBase.h"
#include "game/core/map/MapEntranceSignals.h"
#include "game/core/map/MapSceneSignals.h"
#include "game/core/rules/GLDControl.h"
#include "platform/vcam/Brain.h"
#include "presentation/views/GameView.h"

namespace game {

class MapEntranceControlModule;

class MapEntranceControl : public presentation::GameView, public IBackButtonOwner {
public:
    static constexpr const char* MAP_GROUP = "map";

    eng::Ref<MapEntranceControlModule> ControlModule;
    std::shared_ptr<MapHitSceneElementSignal> HitSceneElementSignal;
    std::shared_ptr<MapEntranceHittedSignal> EntranceHittedSignal;
    std::shared_ptr<MapEntranceStartupSignal> EntranceStartupSignal;
    std::shared_ptr<MapEntranceExitedSignal> EntranceExitedSignal;
    std::shared_ptr<MapEntranceWillEnterSignal> EntranceWillEnterSignal;
    std::shared_ptr<game::MapSceneEnteredSignal> MapSceneEnteredSignal;
    std::shared_ptr<MapEntranceShowNPCSignal> EntranceShowNPCSignal;
    std::shared_ptr<MapEntranceHideNPCSignal> EntranceHideNPCSignal;
    eng::Ref<game::GLDControl> GLDControl;
    std::shared_ptr<game::GroupItemStateModel> GroupItemStateModel;
    std::shared_ptr<CinemaSwitchCameraSignal> SwitchCameraSignal;
    std::shared_ptr<CinemaSwitchCameraEndedSignal> SwitchCameraEndedSignal;

    template <class V>
    void Fields(V& v) {
        v("_entrances", _entrances);
        v("_mainVirtualCamera", _mainVirtualCamera);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(ControlModule);
        in(HitSceneElementSignal);
        in(EntranceHittedSignal);
        in(EntranceStartupSignal);
        in(EntranceExitedSignal);
        in(EntranceWillEnterSignal);
        in(MapSceneEnteredSignal);
        in(EntranceShowNPCSignal);
        in(EntranceHideNPCSignal);
        in(GLDControl);
        in(GroupItemStateModel);
        in(SwitchCameraSignal);
        in(SwitchCameraEndedSignal);
    }

    // These are owned by the world and kept as Refs; null once gone or when none matches.
    MapEntranceBase* GetEntrance(MapEntranceId id) const;
    MapEntranceBase* GetEntrance(const eng::Collider* collider) const;
    MapEntranceBase* GetStylingEntrance(GLDStylingType type) const;
    MapEntranceBase* CurrEntrance() const { return _currEntrance.Get(); }
    vcam::VirtualCamera* MainVirtualCamera() const { return _mainVirtualCamera.Get(); }
    // An entrance reports that its activity is over; only the current one is heard.
    void OnEntranceExited(MapEntranceBase* entrance);

    void OnStarted() override;
    bool IsShowed() override { return static_cast<bool>(_currEntrance); }
    bool IsBackButtonHolded() override { return IsShowed(); }
    // The map has no close button of its own.
    kit::QuibUINormalButton* CloseButton() override { return nullptr; }

protected:
    void OnRegister() override;
    void OnUnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void InitEntrances();
    void RegisterEntrance(MapEntranceBase* entrance);
    void RestoreCurrEntrance();
    void RestoreCurrEntranceCamera();
    void OnMapSceneEntered() { ExitCurrEntrance(); }
    void OnHitSceneElement(eng::Collider* collider);
    void OnEntranceHitted(MapEntranceId id);
    void OnEntranceStartup(MapEntranceId id);
    void OnEntranceShowNPC();
    void OnEntranceHideNPC(MapEntranceId id);
    void OnSwitchCameraEnded(vcam::VirtualCamera* camera, CinemaSwitchEndStatus status);
    void StartupCurrEntrance();
    void EnterCurrEntrance();
    void ExitCurrEntrance();
    void OnCurrEntranceExited();
    void SwitchCamera(vcam::VirtualCamera* camera);
    void SwitchCameraEnd(vcam::VirtualCamera* camera);
    eng::Routine UnloadUnusedAssets();

    std::vector<eng::Ref<MapEntranceBase>> _entrances;
    std::map<MapEntranceId, eng::Ref<MapEntranceBase>> _entranceDic;
    // Keyed by the figures' trigger colliders, which the world owns; the keys are never read.
    std::map<const eng::Collider*, eng::Ref<MapEntranceBase>> _entranceColliders;
    std::map<GLDStylingType, eng::Ref<MapEntranceBase>> _stylingEntrances;
    eng::Ref<MapEntranceBase> _currEntrance;
    vcam::BlendDefinition _cinemaBlend{vcam::BlendStyle::EaseInOut, 2};
    eng::Ref<vcam::VirtualCamera> _mainVirtualCamera;
    // The camera of the last switch asked for, to tell which switch a failed report ends.
    eng::Ref<vcam::VirtualCamera> switchingCamera_;
};

}  // namespace game
