#pragma once
// The framework's location manager over the SDK's location service: it turns the hub's location
// events into the location signals and each `Show` into a promise settled by the location's
// shown (or shown-failed) event; at most one promise per location waits. Events that name a
// location nobody registered are dropped and logged.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "kernel/interfaces/ILocationManager.h"
#include "kernel/interfaces/IPublisherServices.h"
#include "kernel/signals/KernelSignals.h"
#include "platform/ioc/InjectionBinder.h"
#include "publishing/yoxa/IYoxaServiceManager.h"

namespace publishing {

class YoxaEventSystem;

class YOxaLocationManagerProvider : public kernel::ILocationManager {
public:
    std::shared_ptr<kernel::LocationLoadedSignal> loadedSignal;
    std::shared_ptr<kernel::LocationClosedSignal> closedSignal;
    std::shared_ptr<kernel::LocationShownSignal> shownSignal;
    std::shared_ptr<kernel::PauseGameMusicSignal> pauseGameMusicSignal;
    std::shared_ptr<kernel::ICrashTools> crashTools;
    ioc::InjectionBinder* injector = nullptr;

    template <class I>
    void Inject(I& in) {
        in(loadedSignal);
        in(closedSignal);
        in(shownSignal);
        in(pauseGameMusicSignal);
        in.Optional(crashTools);
        in(injector);
    }
    void PostConstruct() { Init(); }
    void Init();
    ~YOxaLocationManagerProvider() override;

    std::shared_ptr<kernel::LocationLoadedSignal> locationLoadedSignal() const override {
        return loadedSignal;
    }
    void SetLocationLoadedSignal(std::shared_ptr<kernel::LocationLoadedSignal> signal) override {
        loadedSignal = std::move(signal);
    }
    std::shared_ptr<kernel::LocationClosedSignal> locationClosedSignal() const override {
        return closedSignal;
    }
    void SetLocationClosedSignal(std::shared_ptr<kernel::LocationClosedSignal> signal) override {
        closedSignal = std::move(signal);
    }
    bool IsReady(const kernel::ApplicationLocation* location) override;
    bool IsViewVisible() override;
    std::shared_ptr<kernel::IPopupHandle> Get(const kernel::ApplicationLocation* location) override;
    ioc::Promise<kernel::LocationResult> Show(const kernel::ApplicationLocation* location) override;

    // Null when the name is of no registered location.
    static std::optional<kernel::LocationResult> ParseYoxaAttributes(const std::string& name,
                                                                     bool success,
                                                                     int64_t attributes);
    static kernel::LocationResult FailedResult(const kernel::ApplicationLocation* location,
                                               std::string message);

private:
    void AddListeners();
    void RemoveListeners();
    void OnShown(const std::string& name, bool success, int64_t attributes);
    IYoxaLocationManagerService* Service();

    std::map<const kernel::ApplicationLocation*, ioc::Promise<kernel::LocationResult>> pending_;
    std::vector<std::function<void()>> unsubscribe_;
    eng::Ref<YoxaEventSystem> hub_;
};

}  // namespace publishing
