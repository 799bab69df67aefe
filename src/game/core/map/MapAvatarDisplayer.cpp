/*
 * Loads the avatar snapshot at start and on each update signal, and puts it on the icon image.
 * _isIconUpdated marks a texture that was set here, which decides whether CleanIcon may drop it.
 */
#include "game/core/map/MapAvatarDisplayer.h"

#include "game/core/RoleSnapshoter.h"

namespace game {

void MapAvatarDisplayer::OnStarted() {
    GameView::OnStarted();
    UpdateAvatar();
}

void MapAvatarDisplayer::OnDestroyed() {
    CleanIcon();
    GameView::OnDestroyed();
}

void MapAvatarDisplayer::AddListeners() {
    GameView::AddListeners();
    AvatarUpdatedSignal->AddListener(this, &MapAvatarDisplayer::UpdateAvatar);
}

void MapAvatarDisplayer::RemoveListeners() {
    AvatarUpdatedSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void MapAvatarDisplayer::UpdateAvatar() {
    UpdateIcon(RoleSnapshoter::Instance().LoadSnapshot(RoleSnapshotId::Avatar));
}

void MapAvatarDisplayer::UpdateIcon(std::shared_ptr<eng::Texture2D> texture) {
    // Without a snapshot the present picture stays.
    if (!texture || !_iconImage) return;
    CleanIcon();
    _iconImage->texture = std::move(texture);
    _isIconUpdated = true;
}

void MapAvatarDisplayer::CleanIcon() {
    // The flag keeps a picture that came with the template from being cleared.
    if (!_isIconUpdated || !_iconImage || !_iconImage->texture) return;
    _iconImage->texture.reset();
    _isIconUpdated = false;
}

}  // namespace game
