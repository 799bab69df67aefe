/*
 * Filters friends against a private copy of the request table and hands the rest to
 * requestStateModel, which creates the requests. The send and the open-request query both refresh
 * that copy first, so they judge by what the database holds at that moment. The sender lists and
 * the status calls skip the copy and ask the model directly.
 */
#include "online/requests/RequestsManager.h"

#include "engine/Console.h"

namespace online {

void RequestsManager::Reload() {
    // Replaces the whole copy, so rows gone from the database go from here too; without a database
    // the copy becomes empty instead of keeping old rows.
    _sharedStateItems =
        _gameDB ? _gameDB->LoadSharedState<RequestStateData>() : std::vector<RequestStateData>{};
}

std::string RequestsManager::MyId() const {
    return playerInfoService ? playerInfoService->PlayerId() : std::string();
}

int32_t RequestsManager::SendRequest(const std::vector<std::string>& friendIds,
                                     RequestType requestType) {
    Reload();
    if (friendIds.empty()) return 0;
    const std::string me = MyId();
    std::vector<std::string> receivers;
    for (const auto& friendId : friendIds) {
        // The copy is not changed inside the loop, so each id is judged on its own. With three
        // friends, one of them holding an open request of this type, two ids reach the model and 2
        // is returned.
        if (!RequestStateModel::IsOpen(_sharedStateItems, me, friendId, requestType)) {
            receivers.push_back(friendId);
        }
    }
    if (!receivers.empty()) (void)requestStateModel->CreateAppRequest(receivers, requestType);
    return static_cast<int32_t>(receivers.size());
}

// Without a relationship model the list stays empty, which SendRequest answers with 0.
int32_t RequestsManager::SendAllFriendsRequest(RequestType type) {
    std::vector<std::string> ids;
    if (relationshipStateModel) {
        for (const auto& row : relationshipStateModel->GetAllSharedState()) ids.push_back(row.id);
    }
    return SendRequest(ids, type);
}

bool RequestsManager::UpdateRequestStatus(const std::string& friendId, RequestStatus newStatus) {
    return requestStateModel->UpdateAppRequestStatus(friendId, newStatus);
}

bool RequestsManager::IsPlayerID(const std::string& friendID) const {
    const bool isPlayer = requestStateModel->IsPlayerID(friendID);
    eng::Console::Log(isPlayer ? "RequestManagerServiceView: This is player id."
                               : "RequestManagerServiceView: This is NOT player id.");
    return isPlayer;
}

bool RequestsManager::CheckStatus(const std::string& id, RequestStatus status) const {
    return requestStateModel->CheckRequestStatus(id, status);
}

// Not const because it refreshes the copy, so each call costs a database load.
bool RequestsManager::HasOpenRequest(const std::string& friendId, RequestType type) {
    Reload();
    return RequestStateModel::IsOpen(_sharedStateItems, MyId(), friendId, type);
}

// Gives one entry per matching row: a sender with two received gifts is listed twice.
std::vector<std::string> RequestsManager::SendersOf(RequestType type) const {
    std::vector<std::string> senders;
    for (const auto& item : requestStateModel->GetAllSharedState()) {
        if (item.status == RequestStatus::Received && item.type == type) {
            senders.push_back(item.sender);
        }
    }
    return senders;
}

std::vector<std::string> RequestsManager::RequestsReceivedMessages() const {
    return SendersOf(RequestType::askFor);
}

std::vector<std::string> RequestsManager::RequestClaimMessages() const {
    return SendersOf(RequestType::gift);
}

}  // namespace online
