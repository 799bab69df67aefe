#pragma once
// Whether the internet is reachable, as the network check last found it (the online services
// provide it).
namespace kernel {

class INetworkStatus {
public:
    virtual ~INetworkStatus() = default;
    [[nodiscard]] virtual bool HasInternetConnection() = 0;
};

}  // namespace kernel
