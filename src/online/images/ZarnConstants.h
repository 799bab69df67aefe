#pragma once
// Deployment settings of the online services that no configuration document carries.
#include <string>

namespace online {

struct ZarnConstants {
    // The cloud storage service for pictures, an HTTPS address without a trailing "/"; empty
    // until the deployment sets it.
    static inline std::string StorageServer;
};

}  // namespace online
