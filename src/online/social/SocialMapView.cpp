/*
 * Places photos on the map by starting one routine per picture, each of which waits for its own
 * request and then calls the displayer. The displayer is looked up at registration, before the
 * first routine starts. A friends update repeats only the friends' pass; the player's photo is
 * placed through ShowImagesOnMap.
 */
#include "online/social/SocialMapView.h"

#include <vector>

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "online/social/IMapImagesDisplayer.h"

namespace online {

void SocialMapView::OnRegister() {
    GameView::OnRegister();
    // Borrowed from the scene object, not owned. When it is null the routines still run and fetch
    // their pictures, but PlaceImage shows nothing.
    displayer_ = Owner()->GetComponent<IMapImagesDisplayer>();
    if (!displayer_)
        eng::Console::LogError(
            "Cannot find a behaviour implementing the map images displayer interface");
    ShowImagesOnMap();
}

void SocialMapView::AddListeners() {
    GameView::AddListeners();
    relationshipsUpdateSignal->AddListener(this, &SocialMapView::OnRelationshipsUpdated);
    socialImageReadySignal->AddListener(this, &SocialMapView::OnSocialImageReady);
}

void SocialMapView::RemoveListeners() {
    GameView::RemoveListeners();
    // Mirrors AddListeners: a signal joined there needs its removal here as well.
    relationshipsUpdateSignal->RemoveListeners(this);
    socialImageReadySignal->RemoveListeners(this);
}

void SocialMapView::ShowImagesOnMap() {
    ShowPlayerImage();
    ShowFriendsImages();
}

void SocialMapView::ShowPlayerImage() {
    const int32_t level = syncService->GetMaxProgress();
    if (socialStateModel->HasProfileImage())
        StartRoutine(PlaceImage(socialStateModel->GetProfileImage().value, level));
}

void SocialMapView::ShowFriendsImages() {
    eng::Console::LogWarning("MapPlayerView: Getting list of friends. Friend count " +
                             std::to_string(relationshipStateModel->GetFriendCount()));
    StartRoutine(ShowFriendsImagesRoutine());
}

// The ids are gathered first, so no routine is started while the model's rows are being walked.
// Picture and level are then looked up by id. Nothing here waits; the co_return is what makes the
// function a coroutine.
eng::Routine SocialMapView::ShowFriendsImagesRoutine() {
    std::vector<std::string> ids;
    for (const RelationshipStateData& friendRow : relationshipStateModel->GetAllSharedState())
        ids.push_back(friendRow.id);
    eng::Console::LogWarning("MapPlayerView: Showing image thumbnails of friends per level");
    for (const std::string& id : ids) {
        StartRoutine(PlaceImage(relationshipStateModel->GetFriendImage(id),
                                relationshipStateModel->GetFriendMaxLevel(id)));
    }
    co_return;
}

// The address is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the wait.
eng::Routine SocialMapView::PlaceImage(std::string url, int32_t level) {
    if (url.empty()) co_return;
    const std::shared_ptr<RemoteImageRequest> request = remoteImageService->getCachedWWW(url);
    if (!request) co_return;
    // Suspends until the request is done. The picture is read only afterwards and may still be
    // null, which the next check covers.
    co_yield eng::AsyncOperationPtr(request);
    const std::shared_ptr<eng::Texture2D> picture = request->Picture();
    if (picture && level > 0 && displayer_) displayer_->DisplayImageForLevel(level, picture);
}

void SocialMapView::OnRelationshipsUpdated() {
    eng::Console::Log(
        "MapView.OnRelationshipsUpdated triggered - Attempt to display friends images");
    ShowFriendsImages();
}

}  // namespace online
