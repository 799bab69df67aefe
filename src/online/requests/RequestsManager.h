#pragma once
// Sends requests of one type to friends that have no open one of that type from this player, and
// lists the senders of received gifts and requests for help. It keeps its own copy of the table,
// read again from the database at the start of every send.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/db/IGameDB.h"
#include "online/connection/PlayerInfoService.h"
#include "online/requests/RequestStateModel.h"
#include "online/social/RelationshipStateModel.h"

namespace online {

class RequestsManager {
public:
    template <class I>
    void Inject(I& in) {
        in(requestStateModel);
        in(_gameDB);
        in(playerInfoService);
        in(relationshipStateModel);
    }

    // The number of requests created.
    int32_t SendRequest(const std::vector<std::string>& friendIds, RequestType requestType);
    int32_t SendAllFriendsRequest(RequestType type);
    [[nodiscard]] bool UpdateRequestStatus(const std::string& friendId, RequestStatus newStatus);
    [[nodiscard]] bool IsPlayerID(const std::string& friendID) const;
    [[nodiscard]] bool CheckStatus(const std::string& id, RequestStatus status) const;
    // Whether this player's request of `type` to `friendId` is still open (Sent or Received),
    // by the stored table: the rule SendRequest applies.
    [[nodiscard]] bool HasOpenRequest(const std::string& friendId, RequestType type);
    std::vector<std::string> RequestsReceivedMessages() const;
    std::vector<std::string> RequestClaimMessages() const;

    std::shared_ptr<RequestStateModel> requestStateModel;
    data::IGameDB* _gameDB = nullptr;
    std::shared_ptr<PlayerInfoService> playerInfoService;
    std::shared_ptr<RelationshipStateModel> relationshipStateModel;

private:
    void Reload();
    std::string MyId() const;
    std::vector<std::string> SendersOf(RequestType type) const;

    std::vector<RequestStateData> _sharedStateItems;
};

}  // namespace online
