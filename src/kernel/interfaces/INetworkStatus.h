#pragma once
// Whether the internet is reachable, as the network check last found it, and the check's two
// dialogs (the online services provide it).
namespace kernel {

class INetworkStatus {
public:
    virtual ~INetworkStatus() = default;
    [[nodiscard]] virtual bool HasInternetConnection() = 0;
    virtual void ShowNoConnectionPopup() = 0;
    // For a platform games service that cannot be reached.
    virtual void ShowNoSocialServicePopup() = 0;
};

}  // namespace kernel
