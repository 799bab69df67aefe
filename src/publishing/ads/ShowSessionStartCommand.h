#pragma once
// The session-start ad (the publisher's cross promotion at "sessionStart"), tried when play
// begins: skipped on the first launch when "ShowSessionStartOnFirstSession" is false, otherwise
// the location is waited for up to "SessionStartTimeOut" real seconds, and whatever the outcome
// banners are requested once the attempt ends. A handle that never answers (no location provider)
// still ends the attempt, 5 s after its time-out, so the command is not held for ever.
#include <memory>

#include "data/models/GeneralParameterConfigModel.h"
#include "engine/Routine.h"
#include "kernel/interfaces/IAudience.h"
#include "kernel/interfaces/ILocationManager.h"
#include "kernel/tasks/IRoutineRunner.h"
#include "platform/ioc/Command.h"
#include "publishing/ads/AdSignals.h"

namespace publishing {

class ShowSessionStartCommand : public ioc::Command {
public:
    static constexpr const char* kShowOnFirstSession = "ShowSessionStartOnFirstSession";
    static constexpr const char* kTimeOut = "SessionStartTimeOut";
    static constexpr float kDefaultTimeOut = 10;
    // How long past its time-out a handle may stay silent before the attempt is given up.
    static constexpr float kSilentHandleGrace = 5;

    std::shared_ptr<kernel::ILocationManager> locationManager;
    std::shared_ptr<data::GeneralParameterConfigModel> generalParameters;
    std::shared_ptr<RequestBannersSignal> requestBannersSignal;
    std::shared_ptr<kernel::IRoutineRunner> routineRunner;
    std::shared_ptr<kernel::IAudience> audience;

    template <class I>
    void Inject(I& in) {
        in(locationManager);
        in(generalParameters);
        in(requestBannersSignal);
        in(routineRunner);
        in.Optional(audience);
    }

    void Execute() override;
    void OnLocationResult(const kernel::LocationResult& result);
    void OnLocationClosed(const kernel::LocationResult& result);
    void ShowBanners();

private:
    eng::Routine GiveUpAfter(float seconds);

    std::shared_ptr<kernel::IPopupHandle> handle_;
    bool ended_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace publishing
