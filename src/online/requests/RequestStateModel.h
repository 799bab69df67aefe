#pragma once
// The friend requests of the table "request_state" and their rules: creation (one record per
// receiver, uploaded with the next sync, the receivers notified through the social network),
// status changes, expiry, the count of new requests and the signal for newly arrived ones.
//
// A request id is the game clock's UTC date and 24-hour time, the type and a random number,
// drawn again while another record has it, so no request overwrites another. The creation date
// is an ISO 8601 UTC text, read back alike on every device. "RequestExpirationTime" (hours)
// missing or not above 0 means requests never expire. Rows that a sync brings with an unknown
// type or status are left out, with a warning. Player ids stay out of the log. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/models/GeneralParameterConfigModel.h"
#include "data/models/SharedStateModel.h"
#include "kernel/interfaces/IFriendRequests.h"
#include "kernel/interfaces/IGameClock.h"
#include "kernel/interfaces/ISocialServices.h"
#include "online/connection/PlayerInfoService.h"
#include "online/requests/RequestStateData.h"
#include "online/social/RelationshipStateModel.h"

namespace online {

class RequestStateModel : public data::SharedStateModel<RequestStateData>,
                          public kernel::IFriendRequests {
public:
    static constexpr const char* InviteMessage = "InviteMessage";
    static constexpr const char* InviteTitle = "InviteTitle";
    static constexpr const char* SendGiftMessage = "SendGiftMessage";
    static constexpr const char* SendGiftTitle = "SendGiftTitle";
    static constexpr const char* AskForHelpMessage = "AskForHelpMessage";
    static constexpr const char* AskForHelpTitle = "AskForHelpTitle";
    static constexpr const char* kExpirationTime = "RequestExpirationTime";

    RequestStateModel() : SharedStateModel("RequestStateModel") {}

    template <class I>
    void Inject(I& in) {
        SharedStateModel::Inject(in);
        in(serverTime);
        in(requestReceivedSignal);
        in(socialNetworkService);
        in(relationshipStateModel);
        in(generalParameterConfigModel);
        in(playerInfoService);
    }

    [[nodiscard]] int32_t NewRequestsCount() const override;
    [[nodiscard]] bool HasNewRequests() const { return NewRequestsCount() > 0; }
    std::optional<RequestStateData> GetAppRequestData(const std::string& id) const;
    std::optional<std::string> GetSender(const std::string& id) const;
    std::optional<std::string> GetReceiver(const std::string& id) const;
    std::optional<std::string> GetType(const std::string& id) const;
    RequestStatus GetStatus(const std::string& id) const;
    std::optional<std::string> GetCreateDate(const std::string& id) const;
    // The type of the first request whose sender is `id`; failed when there is none.
    RequestType GetRequestType(const std::string& id) const;
    // True when no request has the id, or when its status is `status`.
    [[nodiscard]] bool CheckRequestStatus(const std::string& id, RequestStatus status) const;
    // Whether this player has an open (Sent or Received) request of `type` to `receiver`.
    [[nodiscard]] bool HasOpenRequest(const std::string& receiver, RequestType type) const;

    bool CreateAppRequest(const std::vector<std::string>& receiverIds, RequestType type);
    [[nodiscard]] bool UpdateAppRequestStatus(const std::string& id, RequestStatus newStatus);
    void MarkReceivedRequest(const std::string& id);
    void ClaimReceivedRequest(const std::string& id);
    [[nodiscard]] bool HasRequestExpired(const std::string& id);
    [[nodiscard]] bool IsPlayerID(const std::string& friendID) const;
    [[nodiscard]] bool RequestExists(const std::string& id) const;

    // Whether an open request of `type` from `sender` to `receiver` is among `records`.
    static bool IsOpen(const std::vector<RequestStateData>& records, const std::string& sender,
                       const std::string& receiver, RequestType type);

    std::shared_ptr<kernel::IGameClock> serverTime;
    std::shared_ptr<kernel::RequestReceivedSignal> requestReceivedSignal;
    std::shared_ptr<kernel::ISocialNetworkService> socialNetworkService;
    std::shared_ptr<RelationshipStateModel> relationshipStateModel;
    std::shared_ptr<data::GeneralParameterConfigModel> generalParameterConfigModel;
    std::shared_ptr<PlayerInfoService> playerInfoService;

protected:
    bool ValidateInit() override;
    bool ValidateAfterSync() override;

private:
    std::string MyId() const;
    const RequestStateData* Find(const std::string& id) const;
    // Find, logging a missing record.
    const RequestStateData* FindLogged(const std::string& id) const;
    std::string NewRequestId(RequestType type) const;
    bool SaveRecord(const RequestStateData& record);
    void SetStatus(const std::string& id, RequestStatus status);
    void SendFBNotification(RequestType type, const std::string& recepients);
    // Leaves out the rows with an unknown type or status.
    void DropUnknownRows();
};

}  // namespace online
