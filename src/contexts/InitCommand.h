#pragma once
// The third start command: counts the launch, shows the debug canvas when due, binds the back-key
// service (the kernel object's, else a new one on "GameRoot"), starts the notifications, then
// holds the sequence until the model sync has connected, starts the social network and reports
// InitDoneSignal.
#include <memory>
#include <string>

#include "data/db/IGameDB.h"
#include "data/models/GeneralParameterConfigModel.h"
#include "kernel/commands/GameCommand.h"
#include "kernel/interfaces/INotificationService.h"
#include "kernel/interfaces/ISocialServices.h"
#include "kernel/signals/KernelSignals.h"
#include "online/connection/ConfigurationService.h"
#include "online/sync/ModelSyncService.h"
#include "platform/ioc/Promise.h"
#include "presentation/scenes/SceneManagerEvents.h"

namespace kernel {

class InitCommand : public GameCommand {
public:
    static constexpr const char* kTimesLaunched = "TimesLaunched";
    static constexpr const char* kDebugCanvas = "Debug/DebugCanvas";

    std::shared_ptr<InitDoneSignal> initDoneSignal;
    std::shared_ptr<data::IGameDB> gameDB;
    std::shared_ptr<online::ModelSyncService> modelSync;  // optional
    std::shared_ptr<ISocialService> socialService;
    std::shared_ptr<presentation::SceneManagerEvents> sceneManagerEvents;
    std::shared_ptr<ISocialNetworkService> socialNetworkService;
    std::shared_ptr<INotificationService> notificationService;
    std::shared_ptr<data::GeneralParameterConfigModel> generalParamsConfigModel;
    std::shared_ptr<online::ConfigurationService> configurationService;

    InitCommand() : GameCommand("InitCommand") {}
    template <class I>
    void Inject(I& in) {
        GameCommand::Inject(in);
        in(initDoneSignal);
        in(gameDB);
        in.Optional(modelSync);
        in(socialService);
        in(sceneManagerEvents);
        in(socialNetworkService);
        in(notificationService);
        in(generalParamsConfigModel);
        in(configurationService);
    }
    void Execute() override;

    // The debug canvas is due in a debug build with the settings' debug switch, or when "server"
    // and "serverDev" are both set and name the same server.
    [[nodiscard]] static bool DebugCanvasDue(bool debugBuild, bool debugEnabled,
                                             const std::string& server,
                                             const std::string& serverDev);

private:
    void UpdateLaunchCount();
    void InstantiateDebug();
    void InitBackButtonService();
    void InitServicesAsync();
    // The model sync's connect promise; resolved at once when no sync service is bound, as with
    // sync type Off.
    ioc::Promise<> TryConnectToServer();
    void EndInitSequence();
};

}  // namespace kernel
