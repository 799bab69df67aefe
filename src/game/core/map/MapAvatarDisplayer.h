#pragma once
// The map's portrait of the player: shows the stored avatar snapshot on start and whenever new
// snapshots are reported. It owns each picture it loaded until the next one or its end; a picture
// the image had from its template stays the template's.
#include <memory>

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/map/MapSignals.h"
#include "presentation/views/GameView.h"

namespace game {

class MapAvatarDisplayer : public presentation::GameView {
public:
    std::shared_ptr<MapAvatarUpdatedSignal> AvatarUpdatedSignal;

    template <class V>
    void Fields(V& v) {
        v("_iconImage", _iconImage);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(AvatarUpdatedSignal);
    }

    bool IsIconUpdated() const { return _isIconUpdated; }
    void UpdateAvatar();

    void OnStarted() override;
    void OnDestroyed() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void UpdateIcon(std::shared_ptr<eng::Texture2D> texture);
    void CleanIcon();

    eng::Ref<eng::TextureImage> _iconImage;
    bool _isIconUpdated = false;
};

}  // namespace game
