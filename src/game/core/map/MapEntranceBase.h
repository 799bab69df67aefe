#pragma once
// Base of the map's entrances: an id, a figure and the virtual camera that frames it. The
// entrance control blends to the camera and calls Enter; an entrance whose activity is over
// calls OnExited, and the control blends back.
#include "engine/Ref.h"
#include "game/core/GameTypes.h"
#include "game/core/map/MapEntranceNPC.h"
#include "platform/vcam/VirtualCamera.h"
#include "presentation/views/GameView.h"

namespace game {

class MapEntranceControlModule;

class MapEntranceBase : public presentation::GameView {
public:
    eng::Ref<MapEntranceControlModule> ControlModule;

    template <class V>
    void Fields(V& v) {
        v("_entranceId", _entranceId);
        v("_npc", _npc);
        v("_cameraPoint", _cameraPoint);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in.Optional(ControlModule);
    }

    MapEntranceId EntranceId() const { return _entranceId; }
    // These are owned by the world; null once gone.
    MapEntranceNPC* NPC() const { return _npc.Get(); }
    vcam::VirtualCamera* CameraPoint() const { return _cameraPoint.Get(); }

    virtual void Enter();
    virtual void OnExited();
    void PlayInvitationPose();
    void StopInvitationPose();

private:
    MapEntranceId _entranceId = MapEntranceId::None;
    eng::Ref<MapEntranceNPC> _npc;
    eng::Ref<vcam::VirtualCamera> _cameraPoint;
};

}  // namespace game
