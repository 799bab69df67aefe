#pragma once
// The map's photos: the player's at the highest level reached and each friend's at theirs, shown
// through the IMapImagesDisplayer on the view's object. They are placed at registration and the
// friends' again when the friends change; each photo comes through the picture cache and a level
// of 0 or below shows none. The placing routines run on the view's object and stop with it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "online/images/RemoteImageService.h"
#include "online/social/RelationshipStateModel.h"
#include "online/social/SocialSignals.h"
#include "online/social/SocialStateModel.h"
#include "online/sync/ISyncService.h"
#include "presentation/views/GameView.h"

namespace online {

class IMapImagesDisplayer;

class SocialMapView : public presentation::GameView {
public:
    std::shared_ptr<ISyncService> syncService;
    std::shared_ptr<SocialStateModel> socialStateModel;
    std::shared_ptr<RelationshipStateModel> relationshipStateModel;
    std::shared_ptr<RemoteImageService> remoteImageService;
    std::shared_ptr<RelationshipsUpdateSignal> relationshipsUpdateSignal;
    std::shared_ptr<SocialImageReadySignal> socialImageReadySignal;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(syncService);
        in(socialStateModel);
        in(relationshipStateModel);
        in(remoteImageService);
        in(relationshipsUpdateSignal);
        in(socialImageReadySignal);
    }

    void ShowImagesOnMap();

protected:
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void ShowPlayerImage();
    void ShowFriendsImages();
    eng::Routine ShowFriendsImagesRoutine();
    eng::Routine PlaceImage(std::string url, int32_t level);
    void OnRelationshipsUpdated();
    void OnSocialImageReady(const std::string& /*id*/) {}

    IMapImagesDisplayer* displayer_ = nullptr;
};

}  // namespace online
