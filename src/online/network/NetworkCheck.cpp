/*
 * Keeps a ready answer to whether the internet can be reached. An endless routine pings an
 * address, signals when the result differs from the last one, stores it and sleeps;
 * HasInternetConnection reads the stored flag and starts the loop if none is marked as running.
 * CheckInternetConnectionAsync sends a single request of its own and leaves the flag alone. Init
 * has to supply the routine factory before the loop can start, and the ping address is static, so
 * all instances share it.
 */
#include "online/network/NetworkCheck.h"

#include <chrono>
#include <random>

#include "data/models/GeneralParameterConfigModel.h"
#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Time.h"
#include "engine/net/WebRequest.h"
#include "kernel/app/GameApplication.h"
#include "kernel/interfaces/IGeneralDialogService.h"
#include "kernel/tasks/IRoutineFactory.h"
#include "kernel/tasks/IRoutineRunner.h"

namespace online {

std::string NetworkCheck::_networkCheckUrl = NetworkCheck::kDefaultNetworkCheckUrl;

namespace {
constexpr const char* kBundleQuery = "?bundleId=";
}

void NetworkCheck::Init() { Init(kernel::GameApplication::Instance()->RoutineFactory()); }

void NetworkCheck::Init(kernel::IRoutineFactory& routineFactory) {
    const std::string url = generalParameterConfigModel
                                ? generalParameterConfigModel->GetString("NetworkCheckUrl", "")
                                : "";
    // An address from the settings is used as it stands, without the bundle query. The default one
    // gets the query only if it is not there yet: being static, it outlives this object, and a
    // second Init would otherwise append it twice.
    if (!url.empty()) {
        if (eng::App::IsDebugBuild())
            eng::Console::Log("Overriding default network check url with url: " + url);
        _networkCheckUrl = url;
    } else if (_networkCheckUrl.find(kBundleQuery) == std::string::npos) {
        _networkCheckUrl += kBundleQuery + eng::App::Identifier();
    }
    routineFactory_ = &routineFactory;
    StartLoop();
}

void NetworkCheck::StartLoop() {
    // Without a factory the running flag is not set, so a later HasInternetConnection tries again.
    if (!routineFactory_) return;
    _isRunningNetworkCheck = true;
    // The loop works on this object's fields, so the object must live as long as the loop runs.
    routineFactory_->StartRoutine([this] { return PingLoop(); });
}

eng::Routine NetworkCheck::PingLoop() {
    // The number only keeps caches from answering a ping. It has a source of its own: the loop
    // runs whenever something first asks for the connection, and a draw from the game's seeded
    // source would shift every draw the game makes after it.
    std::minstd_rand numbers(eng::Time::IsVirtual() ? 1u : std::random_device{}());
    std::uniform_int_distribution<int> pick(1, 99999999);
    for (;;) {
        const int n = pick(numbers);
        // A second "?" would make the address malformed once it carries the bundle query.
        const char* separator = _networkCheckUrl.find('?') == std::string::npos ? "?p=" : "&p=";
        auto ping = eng::WebRequest::Get(_networkCheckUrl + separator + std::to_string(n));
        ping->SetTimeout(std::chrono::milliseconds(static_cast<int64_t>(requestTimeout_ * 1000)));
        ping->Send();
        co_yield std::static_pointer_cast<eng::AsyncOperation>(ping);
        // A single byte is enough, whatever the HTTP status; an answer with an empty body counts
        // as no connection.
        const bool reachable = ping->IsDone() && ping->DownloadedBytes() > 0;
        if (reachable != _isConnected && networkConnectionChangedSignal) {
            // Stored before the dispatch, so a listener that calls HasInternetConnection sees the
            // new state and not the old one.
            _isConnected = reachable;
            networkConnectionChangedSignal->Dispatch(reachable);
        }
        // Needed when no signal is set, since the block above is then skipped.
        _isConnected = reachable;
        // The pause starts after the answer, so two pings lie the delay plus the request's own
        // duration apart.
        co_yield eng::Seconds{_checkDelayTime};
    }
}

bool NetworkCheck::HasInternetConnection() {
    // Starting the loop does not wait for its first ping: this call returns the flag as it stands.
    if (!_isRunningNetworkCheck) StartLoop();
    // Only this answer is faked. The loop keeps pinging, and its signal still reports the real
    // state.
    if (eng::App::IsDebugBuild() && _fakeNoNetworkConnection) return false;
    return _isConnected;
}

void NetworkCheck::CheckInternetConnectionAsync(std::function<void(bool)> callback) {
    // The callback is dropped uncalled when there is no runner.
    if (routineRunner) routineRunner->StartRoutine(CheckOnce(std::move(callback)));
}

eng::Routine NetworkCheck::CheckOnce(std::function<void(bool)> callback) {
    auto request = eng::WebRequest::Get(_networkCheckUrl);
    request->SetTimeout(std::chrono::milliseconds(static_cast<int64_t>(requestTimeout_ * 1000)));
    request->Send();
    co_yield std::static_pointer_cast<eng::AsyncOperation>(request);
    // Judged by the error text and not by the bytes received, so an empty answer without an error
    // counts as connected here, unlike in PingLoop.
    if (callback) callback(request->Error().empty());
}

void NetworkCheck::ShowNoConnectionPopup() { ShowNoConnectionPopup("", "No internet Connection"); }

void NetworkCheck::ShowNoConnectionPopup(const std::string& title, const std::string& message) {
    if (!genericDialog) return;
    kernel::GeneralDialogData dialog;
    dialog.title = title;
    dialog.message = message;
    dialog.hasCloseButton = false;
    dialog.buttons.push_back(std::make_shared<kernel::BasicDialogButtonData>("OK"));
    (void)genericDialog->Show(dialog, true, false, false);
}

void NetworkCheck::ShowNoSocialServicePopup() {
    // Every platform other than Android gets the Game Center text.
    if (eng::App::Platform() == "Android") {
        ShowNoConnectionPopup("Not Connected to Google Play",
                              "Login to Google Play through device settings");
    } else {
        ShowNoConnectionPopup("Not connected to Game Center",
                              "Login to Game Center through device settings");
    }
}

void NetworkCheck::SetFakeNoConnection(bool flag) {
    const std::string tag = std::string(Tag) + ": ";
    eng::Console::Log(tag + "SetFakeNoConnection : " + (flag ? "True" : "False"));
    if (eng::App::IsDebugBuild()) {
        _fakeNoNetworkConnection = flag;
    } else {
        eng::Console::LogError(tag + "Faking no connection is only allowed in development builds");
    }
}

}  // namespace online
