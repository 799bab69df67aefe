/*
 * Runs one step of the start sequence and holds the sequence open until the server connection
 * promise resolves. Execute does the immediate work, calls Retain and leaves the rest to the
 * promise's continuation, which ends in EndInitSequence and its Release.
 */
#include "contexts/InitCommand.h"

#include "contexts/ContextRoot.h"
#include "contexts/StartFailure.h"
#include "engine/App.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "foundation/log/CoreLogger.h"
#include "kernel/app/GameApplication.h"
#include "kernel/app/ZarnSettingsData.h"
#include "presentation/backkey/BackButtonService.h"

namespace kernel {

namespace {
// A parameter with this text counts as unset, just like an empty one.
constexpr const char* kMissing = "N/A";
}

bool InitCommand::DebugCanvasDue(bool debugBuild, bool debugEnabled, const std::string& server,
                                 const std::string& serverDev) {
    const auto set = [](const std::string& value) { return !value.empty() && value != kMissing; };
    // Two unset values do not match: "N/A" and "N/A" are equal strings, yet sameServer stays
    // false.
    const bool sameServer = set(server) && set(serverDev) && server == serverDev;
    // A matching server pair is enough on its own, even in a release build; the settings switch
    // counts only in a debug build.
    return sameServer || (debugBuild && debugEnabled);
}

void InitCommand::Execute() {
    GuardStartStep(*this, Tag, [this] {
        Log("Execute");
        UpdateLaunchCount();
        InstantiateDebug();
        InitBackButtonService();
        InitServicesAsync();
        // Comes before the connect call because the promise may be resolved already, as it is when
        // modelSync is null, and the continuation could then reach Release at once.
        Retain();
        TryConnectToServer().Then([this] {
            // Needs a guard of its own: the continuation can run after Execute has returned, when
            // the outer guard no longer covers it.
            GuardStartStep(*this, Tag, [this] {
                socialNetworkService->Init();
                EndInitSequence();
            });
        });
    });
}

void InitCommand::UpdateLaunchCount() {
    // A missing key reads as 0, so the first launch stores 1.
    eng::Prefs::SetInt(kTimesLaunched, eng::Prefs::GetInt(kTimesLaunched, 0) + 1);
    eng::Prefs::Save();
}

void InitCommand::InstantiateDebug() {
    if (!DebugCanvasDue(eng::App::IsDebugBuild(), ZarnSettingsData::Instance().IsDebugEnabled(),
                        configurationService->GetServerUrl(),
                        configurationService->GetConfigParam("serverDev"))) {
        return;
    }
    const auto canvas = eng::Resources::Load<eng::ObjectTemplate>(kDebugCanvas);
    // A missing canvas costs a warning and the start goes on.
    if (!canvas) {
        Log(std::string("the debug canvas \"") + kDebugCanvas + "\" is missing",
            eng::LogKind::Warning);
        return;
    }
    eng::Instantiate(*canvas)->DontDestroyOnLoad();
}

void InitCommand::InitBackButtonService() {
    // The kernel's own service, when its template holds one, is the one the scene controllers
    // listen to; a second service would deliver each press twice.
    IGameApplication* kernel = GameApplication::Instance();
    auto* backButton =
        dynamic_cast<eng::Component&>(*kernel).GetComponent<presentation::BackButtonService>();
    if (backButton) {
        // Made with the kernel, before any context could inject it.
        GetInjectionBinder().Inject(*backButton);
    } else {
        // Relies on ContextRoot::StartModule, which makes the "GameRoot" object before the start
        // signal goes out.
        auto* contextRoot = kernel->ModuleContainer().Get<ContextRoot>();
        backButton =
            contextRoot->GameRoot()->Owner()->AddComponent<presentation::BackButtonService>();
    }
    GetInjectionBinder()
        .Bind<IBackButtonService>()
        .ToValue(static_cast<IBackButtonService*>(backButton))
        .CrossContext();
}

// The result of Initialize is dropped, so the sequence does not wait for the notifications.
void InitCommand::InitServicesAsync() { (void)notificationService->Initialize(); }

ioc::Promise<> InitCommand::TryConnectToServer() {
    if (modelSync) return modelSync->TryConnectToServer();
    ioc::Promise<> connected;
    connected.Resolve();
    return connected;
}

void InitCommand::EndInitSequence() {
    eng::Console::Log("InitCommand: ZARN Initialisation is done");
    // Dispatched before Release, so InitDoneCommand is triggered before the sequence moves on to
    // StartCommand.
    initDoneSignal->Dispatch();
    Release();
}

}  // namespace kernel
