#pragma once
// Warms the picture cache with every friend's photo whenever the friends list arrives; nobody
// waits on the requests.
#include <memory>

#include "online/images/RemoteImageService.h"
#include "online/social/RelationshipStateModel.h"
#include "platform/ioc/Command.h"

namespace online {

class HandleRelationshipsUpdateCommand : public ioc::Command {
public:
    template <class I>
    void Inject(I& in) {
        in(relationshipStateModel);
        in(remoteImageService);
    }
    void Execute() override;

    std::shared_ptr<RelationshipStateModel> relationshipStateModel;
    std::shared_ptr<RemoteImageService> remoteImageService;
};

}  // namespace online
