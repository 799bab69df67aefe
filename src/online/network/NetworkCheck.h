#pragma once
// Whether the internet is reachable: a small page fetched from the ping address every 5 s of game
// time; the last answer is kept and each change is signalled once. An answer with any body counts
// as reachable, a failed or empty exchange as not. Each ping has a time-out, so a silent ping
// service counts as no connection instead of holding the loop. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "data/models/GeneralParameterConfigModel.h"
#include "engine/Routine.h"
#include "kernel/interfaces/IGeneralDialogService.h"
#include "kernel/interfaces/INetworkStatus.h"
#include "kernel/services/ServiceRef.h"
#include "kernel/tasks/IRoutineRunner.h"
#include "platform/ioc/Signal.h"

namespace kernel {
class IRoutineFactory;
}

namespace online {

// The new reachability.
class NetworkConnectionChangedSignal : public ioc::Signal<bool> {};

class NetworkCheck : public kernel::INetworkStatus {
public:
    static constexpr const char* Tag = "NetworkCheck";
    // The built-in ping address; the general parameter "NetworkCheckUrl" replaces it.
    static constexpr const char* kDefaultNetworkCheckUrl = "https://ping.glimmerfall.invalid/ping";

    template <class I>
    void Inject(I& in) {
        in(genericDialog);
        in(generalParameterConfigModel);
        in(routineRunner);
        in(networkConnectionChangedSignal);
    }
    void PostConstruct() { Init(); }
    // After injection: on the application's routine factory.
    void Init();
    // Reads the ping address and starts the ping loop on `routineFactory`.
    void Init(kernel::IRoutineFactory& routineFactory);

    // The last known reachability (not a fresh check); starts the loop if it is not running.
    bool HasInternetConnection() override;
    // One fresh check of the plain ping address; true when it reports no transport error.
    void CheckInternetConnectionAsync(std::function<void(bool)> callback);
    void ShowNoConnectionPopup() override;
    void ShowNoConnectionPopup(const std::string& title, const std::string& message);
    void ShowNoSocialServicePopup() override;
    // Development builds only; elsewhere logged as an error and ignored.
    void SetFakeNoConnection(bool flag);
    bool IsFakingNoConnection() const { return _fakeNoNetworkConnection; }

    static const std::string& NetworkCheckUrl() { return _networkCheckUrl; }

    kernel::ServiceRef<kernel::IGeneralDialogService> genericDialog;
    std::shared_ptr<data::GeneralParameterConfigModel> generalParameterConfigModel;
    std::shared_ptr<kernel::IRoutineRunner> routineRunner;
    std::shared_ptr<NetworkConnectionChangedSignal> networkConnectionChangedSignal;

    float _checkDelayTime = 5;   // game seconds between pings
    float requestTimeout_ = 10;  // real seconds a ping may take

protected:
    // What Init does with the general parameter.
    static void SetNetworkCheckUrl(std::string url) { _networkCheckUrl = std::move(url); }

private:
    eng::Routine PingLoop();
    eng::Routine CheckOnce(std::function<void(bool)> callback);
    void StartLoop();

    kernel::IRoutineFactory* routineFactory_ = nullptr;
    bool _isConnected = false;
    bool _isRunningNetworkCheck = false;
    bool _fakeNoNetworkConnection = false;
    static std::string _networkCheckUrl;
};

}  // namespace online
