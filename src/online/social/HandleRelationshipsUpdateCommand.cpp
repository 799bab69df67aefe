/*
 * Walks the friends' rows and asks the image service for each picture, dropping the returned
 * request.
 */
#include "online/social/HandleRelationshipsUpdateCommand.h"

#include "engine/Console.h"

namespace online {

void HandleRelationshipsUpdateCommand::Execute() {
    eng::Console::Log("HandleRelationshipsUpdageCommand.Execute - Updating all images");
    for (const auto& row : relationshipStateModel->GetAllSharedState()) {
        const std::string image = relationshipStateModel->GetFriendImage(row.id);
        // A friend without a picture gives an empty address, and no request is started for it.
        if (image.empty()) continue;
        eng::Console::Log("HandleRelationshipsUpdateCommand - Adding image to cache...");
        (void)remoteImageService->getCachedWWW(image);
    }
}

}  // namespace online
