#pragma once
// Renders the current character into the role snapshots (poster, profile, avatar) on start and
// on request, with a copy of the scene's snapshot camera, then reports the new pictures.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/gfx/Camera.h"
#include "game/core/RoleSnapshoter.h"
#include "game/core/map/MapSignals.h"
#include "kit/role/QuibRoleControl.h"
#include "presentation/views/GameView.h"

namespace game {

class MapAvatarSnapshoter : public presentation::GameView {
public:
    std::shared_ptr<MapAvatarSnapshotSignal> AvatarSnapshotSignal;
    std::shared_ptr<MapAvatarUpdatedSignal> AvatarUpdatedSignal;
    eng::Ref<role::QuibRoleControl> RoleControl;

    template <class V>
    void Fields(V& v) {
        v("_cameraPrefab", _cameraPrefab);
        v("_snapshotIds", _snapshotIds);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(AvatarSnapshotSignal);
        in(AvatarUpdatedSignal);
        in.Optional(RoleControl);
    }

    void OnStarted() override;
    void Snapshot();

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    eng::Ref<eng::Camera> _cameraPrefab;
    std::vector<RoleSnapshotId> _snapshotIds{RoleSnapshotId::Poster, RoleSnapshotId::Profile,
                                             RoleSnapshotId::Avatar};
};

}  // namespace game
