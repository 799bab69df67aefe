/*
 * Takes the pictures with two temporary objects, a camera and a copy of the current role, which
 * are destroyed before the update signal goes out. The start and each request signal run the same
 * Snapshot.
 */
#include "game/core/map/MapAvatarSnapshoter.h"

#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "kit/role/QuibRoleEntity.h"

namespace game {

void MapAvatarSnapshoter::OnStarted() {
    GameView::OnStarted();
    Snapshot();
}

void MapAvatarSnapshoter::AddListeners() {
    GameView::AddListeners();
    AvatarSnapshotSignal->AddListener(this, &MapAvatarSnapshoter::Snapshot);
}

void MapAvatarSnapshoter::RemoveListeners() {
    AvatarSnapshotSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void MapAvatarSnapshoter::Snapshot() {
    role::QuibRoleEntity* role = RoleControl ? RoleControl->CurRole() : nullptr;
    // Without a role the pictures stay as they are and no update is announced.
    if (!role) {
        eng::Console::LogWarning("MapAvatarSnapshoter->Snapshot: there is no current role.");
        return;
    }
    eng::SceneObject* cameraObject =
        _cameraPrefab ? eng::Instantiate(*_cameraPrefab->Owner(), nullptr, eng::StayOption::None)
                      : nullptr;
    // With no prefab, or a failed copy of it, a bare object stands in and gets its camera below.
    if (!cameraObject) cameraObject = eng::SceneObject::Create("SnapshotCamera");
    eng::Camera* camera = cameraObject->GetComponent<eng::Camera>();
    if (!camera) camera = cameraObject->AddComponent<eng::Camera>();
    eng::SceneObject* roleCopy = eng::Instantiate(*role->Owner(), nullptr, eng::StayOption::None);
    if (roleCopy) {
        // Switched on explicitly, so the shot does not depend on whether the role itself is active
        // just now.
        roleCopy->SetActive(true);
        for (const RoleSnapshotId id : _snapshotIds)
            RoleSnapshoter::Instance().SaveSnapshot(id, *camera, *roleCopy);
        eng::SceneObject::Destroy(roleCopy);
    }
    eng::SceneObject::Destroy(cameraObject);
    AvatarUpdatedSignal->Dispatch();
}

}  // namespace game
