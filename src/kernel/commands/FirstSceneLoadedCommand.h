#pragma once
// Notes the first loaded scene and, on devices, how long the application took to get there.
#include <memory>
#include <string>

#include "kernel/commands/GameCommand.h"
#include "kernel/interfaces/IAnalyticsService.h"
#include "kernel/interfaces/IPublisherServices.h"

namespace kernel {

class FirstSceneLoadedCommand : public GameCommand {
public:
    enum class PlatformType { IOS_MOBILE, IOS_TABLET, ANDROID, ANDROID_MOBILE, ANDROID_TABLET };

    std::string sceneName;  // the signal's payload
    std::shared_ptr<IAppInfo> appInfoService;
    std::shared_ptr<IAnalyticsService> analyticsService;

    FirstSceneLoadedCommand() : GameCommand("FirstSceneLoadedCommand") {}
    template <class I>
    void Inject(I& in) {
        GameCommand::Inject(in);
        in(sceneName);
        in.Optional(appInfoService);
        in.Optional(analyticsService);
    }
    void Execute() override;

private:
    void ReportLoadingTime();
};

}  // namespace kernel
