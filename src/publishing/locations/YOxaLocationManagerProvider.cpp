/*
 * Connects the SDK's location service and the hub's events to the framework's signals and
 * promises. Init() subscribes to the hub; loaded, closed and music events then go straight out as
 * signals, while shown and shown-failed events settle a promise that Show() left in pending_. That
 * map is keyed by the location's address, so the location found by name must be the same object
 * the caller passed. Entries leave the map before their promise is resolved, since a callback may
 * call Show() again.
 */
#include "publishing/locations/YOxaLocationManagerProvider.h"

#include "engine/Console.h"
#include "foundation/text/Format.h"
#include "publishing/locations/PopupHandle.h"
#include "publishing/yoxa/YOXAMgr.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace publishing {

namespace {
// The undo closure keeps a reference to the event, so it may run only while the event's owner
// lives; RemoveListeners() checks that.
template <class E, class H>
void Listen(E& event, H handler, std::vector<std::function<void()>>& unsubscribe) {
    const auto id = event.Subscribe(std::move(handler));
    unsubscribe.push_back([&event, id] { event.Unsubscribe(id); });
}

void LogUnknown(const std::string& name) {
    eng::Console::LogWarning(
        "YOxaLocationManagerProvider : event for an unknown location dropped: " + name);
}
}  // namespace

void YOxaLocationManagerProvider::Init() {
    (void)YOXAMgr::Instance();
    AddListeners();
}

YOxaLocationManagerProvider::~YOxaLocationManagerProvider() { RemoveListeners(); }

void YOxaLocationManagerProvider::AddListeners() {
    YoxaEventSystem* hub = YoxaEventSystem::Instance();
    if (!hub) return;
    hub_ = eng::Ref<YoxaEventSystem>(hub);
    Listen(
        hub->pauseGameMusicEvent,
        [this](bool pause) {
            if (pauseGameMusicSignal) pauseGameMusicSignal->Dispatch(pause);
        },
        unsubscribe_);
    Listen(
        hub->onLocationLoadedEvent,
        [this](const std::string& name, int64_t attributes) {
            auto result = ParseYoxaAttributes(name, true, attributes);
            if (!result) return LogUnknown(name);
            if (loadedSignal) loadedSignal->Dispatch(*result);
        },
        unsubscribe_);
    Listen(
        hub->onClosedEvent,
        [this](const std::string& name, int64_t attributes) {
            auto result = ParseYoxaAttributes(name, true, attributes);
            if (!result) return LogUnknown(name);
            if (closedSignal) closedSignal->Dispatch(*result);
        },
        unsubscribe_);
    Listen(
        hub->onShownEvent,
        [this](const std::string& name, int64_t attributes) { OnShown(name, true, attributes); },
        unsubscribe_);
    Listen(
        hub->onShownFailedEvent,
        [this](const std::string& name, int64_t attributes) { OnShown(name, false, attributes); },
        unsubscribe_);
    // Failed loads and the configuration change nothing here.
    Listen(
        hub->onLocationFailedEvent, [](const std::string&, const std::string&) {}, unsubscribe_);
    Listen(
        hub->onConfigurationLoadedEvent, [] {}, unsubscribe_);
}

void YOxaLocationManagerProvider::RemoveListeners() {
    // The hub goes with the world; a provider outliving it has nothing to leave.
    if (hub_.Get()) {
        for (auto& unsubscribe : unsubscribe_) unsubscribe();
    }
    // Cleared in both cases, so a further call cannot run an undo twice.
    unsubscribe_.clear();
}

// Asked anew on each use rather than stored; callers must handle null, which comes back whenever
// the SDK is not valid.
IYoxaLocationManagerService* YOxaLocationManagerProvider::Service() {
    YOXAMgr& manager = YOXAMgr::Instance();
    if (!manager.IsYoxaValid()) return nullptr;
    return manager.GetLocationManagerService().get();
}

// Bit 0 of attributes becomes sourceAssigned and bit 1 playsMusic: 1 gives true and false, 2 gives
// false and true, 3 sets both. Success comes from the caller, because the mask does not carry it.
std::optional<kernel::LocationResult> YOxaLocationManagerProvider::ParseYoxaAttributes(
    const std::string& name, bool success, int64_t attributes) {
    const kernel::ApplicationLocation* location = kernel::ApplicationLocation::Find(name);
    if (!location) return std::nullopt;
    kernel::LocationResult result;
    result.location = location;
    result.sourceAssigned = (attributes & 1) != 0;
    result.success = success;
    result.playsMusic = ((attributes >> 1) & 1) != 0;
    return result;
}

kernel::LocationResult YOxaLocationManagerProvider::FailedResult(
    const kernel::ApplicationLocation* location, std::string message) {
    kernel::LocationResult result;
    result.location = location;
    result.message = std::move(message);
    return result;
}

bool YOxaLocationManagerProvider::IsReady(const kernel::ApplicationLocation* location) {
    IYoxaLocationManagerService* service = Service();
    return service && location && service->IsLocationReady(location->Name());
}

bool YOxaLocationManagerProvider::IsViewVisible() {
    IYoxaLocationManagerService* service = Service();
    return service && service->IsViewVisible();
}

// The location is set after injection; a handle given null reports not ready, as IsReady() rejects
// a null location.
std::shared_ptr<kernel::IPopupHandle> YOxaLocationManagerProvider::Get(
    const kernel::ApplicationLocation* location) {
    std::shared_ptr<PopupHandle> handle = injector->GetShared<PopupHandle>();
    handle->SetLocation(location);
    return handle;
}

ioc::Promise<kernel::LocationResult> YOxaLocationManagerProvider::Show(
    const kernel::ApplicationLocation* location) {
    const std::string name = location ? location->Name() : std::string();
    eng::Console::Log("YoxaLocationManagerProvider.Show for location " + name);
    ioc::Promise<kernel::LocationResult> promise;
    // A second request while the first still waits fails both and shows nothing. With A pending,
    // another Show(A) resolves the old and the new promise as failed and removes the entry, so a
    // third Show(A) goes on to the readiness check.
    if (auto earlier = pending_.find(location); earlier != pending_.end()) {
        ioc::Promise<kernel::LocationResult> last = earlier->second;
        pending_.erase(earlier);
        last.Resolve(FailedResult(
            location, foundation::Format("YOxaLocationManagerProvider.Show : Terminate last "
                                         "location [{0}] that was already requested without "
                                         "result",
                                         name)));
        promise.Resolve(FailedResult(
            location, foundation::Format("YOxaLocationManagerProvider.Show : Terminate location "
                                         "[{0}] because last one was already requested without "
                                         "result",
                                         name)));
        return promise;
    }
    if (!IsReady(location)) {
        promise.Resolve(FailedResult(
            location, foundation::Format(
                          "YOxaLocationManagerProvider.Show : location [{0}] not ready", name)));
        return promise;
    }
    eng::Console::Log("YoxaLocationManagerProvider : attempting to show " + name);
    // Used without a null test because IsReady() above needed both a service and a location to
    // succeed.
    IYoxaLocationManagerService* service = Service();
    service->ReportLocation(name);
    if (crashTools) crashTools->AddBreadCrumb("YOXA.LocationManager.ShowLocation: " + name);
    // Stored before the service is called, because the service sends its OnShown message to the
    // hub before it returns, and OnShown() must find the promise if that arrives at once.
    pending_.emplace(location, promise);
    // 0 means that no ad was put up and no shown event was sent, so the promise is settled here as
    // failed; otherwise it would wait until the next Show() for this location.
    if (service->Show(name) == 0) {
        eng::Console::Log("YoxaLocationManagerProvider - no source for location:" + name);
        OnShown(name, false, 0);
    }
    return promise;
}

void YOxaLocationManagerProvider::OnShown(const std::string& name, bool success,
                                          int64_t attributes) {
    const auto result = ParseYoxaAttributes(name, success, attributes);
    if (!result) return LogUnknown(name);
    // Nothing is found when a second Show() has already ended the request, or when an event came
    // without one; that is logged and no promise is touched.
    const auto waiting = pending_.find(result->location);
    if (waiting == pending_.end()) {
        eng::Console::LogError(foundation::Format(
            "YOxaLocationManagerProvider.OnShown : location {0} already ended with other reason.",
            name));
        return;
    }
    ioc::Promise<kernel::LocationResult> promise = waiting->second;
    pending_.erase(waiting);
    promise.Resolve(*result);
}

}  // namespace publishing
