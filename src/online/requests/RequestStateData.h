#pragma once
// A friend request: a row of the shared-state table "request_state", made by the sender's device,
// shared with the receiver's by the server. Its status moves from Sent to Received, Claimed or
// Expired. The creation date is an ISO 8601 UTC text ("2024-01-31T15:04:05Z").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/db/ISharedData.h"
#include "data/models/GenericPropertyData.h"

namespace online {

enum class RequestType : int32_t { invite = 0, gift = 1, askFor = 2, failed = 3 };
enum class RequestStatus : int32_t { Sent = 0, Received = 1, Claimed = 2, Expired = 3 };

// "invite", "gift", "askFor", "failed"; the number for a value without a name.
std::string RequestTypeName(RequestType type);
// "Sent", "Received", "Claimed", "Expired"; the number for a value without a name.
std::string RequestStatusName(RequestStatus status);
bool IsKnown(RequestType type);
bool IsKnown(RequestStatus status);

struct RequestStateData : data::ISharedData {
    static constexpr const char* TABLE_NAME = "request_state";

    std::string id;
    std::string sender;
    std::string receiver;
    std::string requestNetworkId;
    RequestType type = RequestType::invite;
    RequestStatus status = RequestStatus::Sent;
    std::vector<data::GenericPropertyData> data;
    std::string createDate;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("sender", sender);
        v("receiver", receiver);
        v("requestNetworkId", requestNetworkId);
        v("type", type);
        v("status", status);
        v("data", data);
        v("createDate", createDate);
    }

    std::string GetTableName() const override { return TABLE_NAME; }
    std::string GetId() const override { return id; }
    // Player ids stay out of the log.
    std::string ToLogString() const override;
    std::unique_ptr<data::ISharedData> Clone() const override {
        return std::make_unique<RequestStateData>(*this);
    }
};

}  // namespace online
