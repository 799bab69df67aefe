#include "AdsFixture.h"

#include "engine/Logger.h"
#include "kernel/app/GameStateModel.h"
#include "kernel/signals/KernelSignals.h"
#include "kernel/tasks/IRoutineRunner.h"
#include "kit/core/KitSignals.h"
#include "meta/Registry.h"
#include "publishing/ads/ShowInterstitialCommand.h"
#include "publishing/yoxa/YOXAMgr.h"

namespace adstest {

namespace {
eng::EngineOptions Android(const std::filesystem::path& content) {
    eng::EngineOptions options;
    options.contentPath = content;
    options.platform = "Android";
    return options;
}

// Runs injected routines on the host component. It keeps a plain pointer, so the host must outlive
// every use of the runner.
class HostRunner : public kernel::IRoutineRunner {
public:
    explicit HostRunner(eng::Behaviour& host) : host_(&host) {}
    eng::RoutineHandle StartRoutine(eng::Routine routine) override {
        return host_->StartRoutine(std::move(routine));
    }
    void StopRoutine(const eng::RoutineHandle& handle) override { host_->StopRoutine(handle); }

private:
    eng::Behaviour* host_;
};

// The fold expression binds each listed type as a singleton, so dispatcher and listener share one
// signal.
template <class... S>
void BindSignals(ioc::InjectionBinder& in) {
    (in.Bind<S>().ToSingleton(), ...);
}
}  // namespace

kernel::LocationResult ScriptedHandle::Result(bool success) const {
    kernel::LocationResult result;
    result.location = location_;
    result.success = success;
    return result;
}

void ScriptedHandle::Answer(bool success) {
    // The callback is empty when the handle was never opened or was opened with a timeout only.
    if (callback_) callback_(Result(success));
    if (!success) closed_->Dispatch(Result(false));
}

void ScriptedHandle::Close() { closed_->Dispatch(Result(true)); }

std::shared_ptr<kernel::IPopupHandle> ScriptedLocations::Get(
    const kernel::ApplicationLocation* location) {
    auto handle = std::make_shared<ScriptedHandle>();
    handle->SetLocation(location);
    // The list shares ownership with the caller, so a test can still script a handle the command
    // has let go. Each request adds a new one, even for the same location.
    handles.push_back(handle);
    return handle;
}

AdsFixture::AdsFixture(const std::filesystem::path& content) : engine(Android(content)) {
    context.emplace(meta::Registry::Global());
    host_ = eng::SceneObject::Create("Host");
    auto* hostView = host_->AddComponent<ContextHost>();
    // Must be set before views are placed under the host, since they find their context through
    // this component.
    hostView->context = &*context;
    auto& in = Injection();
    in.Bind<eng::Logger>().ToValue(std::make_shared<eng::Logger>());
    in.Bind<kernel::StartSignal>().ToSingleton();
    in.Bind<kernel::StartSceneSignal>().ToSingleton();
    in.Bind<kernel::GameStateModel>().ToSingleton();
    in.Bind<kernel::ILocationManager>().ToValue(
        std::static_pointer_cast<kernel::ILocationManager>(locations));
    in.Bind<kernel::IAudience>().ToValue(std::static_pointer_cast<kernel::IAudience>(audience));
    in.Bind<kernel::IRoutineRunner>().ToValue(
        std::static_pointer_cast<kernel::IRoutineRunner>(std::make_shared<HostRunner>(*hostView)));
    in.Bind<kit::UpdateRvStatusSignal>().ToSingleton();
    using namespace publishing;
    BindSignals<RequestInterstitialSignal, InterstitialShownSignal, InterstitialDoneSignal,
                RequestBannersSignal, RequestAppShelfSignal, RequestRewardedAdsSignal,
                RewardedAdResultSignal, RewardedAdReadySignal, RewardedAdWillShowSignal,
                RewardedAdClosedSignal>(in);
    context->Commands()
        .Bind<publishing::RequestInterstitialSignal>()
        .To<publishing::ShowInterstitialCommand>();
    Get<publishing::InterstitialShownSignal>()->AddListener(
        [this](const kernel::LocationResult& r) { shown.push_back(r); });
    Get<publishing::InterstitialDoneSignal>()->AddListener(
        [this](const kernel::LocationResult& r) { done.push_back(r); });
    publishing::YOXAMgr::Instance().Setup({}, {});
    engine.RunFrames(2);
}

// The listeners write to shown and done, which are declared after the context and would be
// destroyed before it. Resetting the context here ends it while they still exist.
AdsFixture::~AdsFixture() { context.reset(); }

bool AdsFixture::Logged(const std::string& fragment) const {
    for (const auto& entry : console.Entries()) {
        if (entry.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace adstest
