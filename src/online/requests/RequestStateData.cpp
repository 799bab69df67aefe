/*
 * Gives request types and statuses their log and id text, and tells whether a stored number
 * belongs to a declared value. The log line of a record is built from these names.
 */
#include "online/requests/RequestStateData.h"

namespace online {

std::string RequestTypeName(RequestType type) {
    switch (type) {
        case RequestType::invite:
            return "invite";
        case RequestType::gift:
            return "gift";
        case RequestType::askFor:
            return "askFor";
        case RequestType::failed:
            return "failed";
    }
    // Reached by a number outside the enum, which a stored row can hold: 7 gives "7".
    return std::to_string(static_cast<int32_t>(type));
}

std::string RequestStatusName(RequestStatus status) {
    switch (status) {
        case RequestStatus::Sent:
            return "Sent";
        case RequestStatus::Received:
            return "Received";
        case RequestStatus::Claimed:
            return "Claimed";
        case RequestStatus::Expired:
            return "Expired";
    }
    return std::to_string(static_cast<int32_t>(status));
}

bool IsKnown(RequestType type) {
    // Works because the values run without a gap from 0 to 3; a type added after failed is unknown
    // until this bound moves.
    return type >= RequestType::invite && type <= RequestType::failed;
}

bool IsKnown(RequestStatus status) {
    return status >= RequestStatus::Sent && status <= RequestStatus::Expired;
}

std::string RequestStateData::ToLogString() const {
    // Of the properties only their number is logged, not their content.
    return "[RequestStateData: id=" + id +
           ", sender=***, receiver=***, requestNetworkId=***, type=" + RequestTypeName(type) +
           ", status=" + RequestStatusName(status) + ", data=" + std::to_string(data.size()) +
           " properties, createDate=" + createDate + "]";
}

}  // namespace online
