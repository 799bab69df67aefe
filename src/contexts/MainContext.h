#pragma once
// The main injection context: every framework binding, made group by group in its constructor.
// Each group reads as its table: one row per key, in binding order; a row whose class belongs to
// a subsystem that is not part of the build yet is added by that subsystem.
#include <memory>

#include "contexts/BaseContext.h"
#include "engine/Logger.h"
#include "kernel/app/IGameApplication.h"

namespace kernel {

class MainContext : public BaseContext {
public:
    explicit MainContext(eng::Behaviour& view);

    IGameApplication* _container = nullptr;

private:
    void StartContext();
    void BindLifeCycle();
    void BindSceneManager();
    void BindFramework();
    void BindMatch();
    void BindServices();
    void BindPublishingInterface();
    void BindSettings();
    void BindStore();
    void BindModels();
    void BindModelEvents();
    void BindModelSync();
    void BindConfigsModels();
    void BindStateModels();
    void BindRestrictions();
    void BindSounds();
    void BindAnalytics();
    void BindExamples();
    void BindEnergySystem();
    void BindTickerService();
    void BindEventSystem();
    void BindTeams();
    void BindClosing();

    // The engine's console logger that commands and services inject.
    std::shared_ptr<eng::Logger> logger_ = std::make_shared<eng::Logger>();
};

}  // namespace kernel
