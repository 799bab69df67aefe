#pragma once
// The model synchronisation's handling of a failed game-server exchange (expired token, client
// update, unknown player, connection lost), for the callers outside the online services that
// send their own requests (the online services provide it).
#include <cstdint>
#include <string>

namespace kernel {

class IServerErrorHandler {
public:
    virtual ~IServerErrorHandler() = default;
    // `result` is the server client's outcome number, `response` the answer text.
    virtual void HandleServerError(int32_t result, const std::string& response) = 0;
};

}  // namespace kernel
