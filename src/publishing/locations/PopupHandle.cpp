/*
 * Opens one location through the location manager and turns the outcome into a dispatch on the
 * result signal, then one on the closed signal. Open() shows a ready location at once, fails, or
 * starts a routine that waits for the loaded signal and calls Open() again. Both paths end in
 * OnLocationShown(), which goes on to OnLocationClosed() for a failure; after a success the
 * manager's closed signal leads there. The promise callbacks and the routine can outlast the
 * handle, so they test alive_ before they touch it.
 */
#include "publishing/locations/PopupHandle.h"

#include <exception>

#include "engine/Console.h"
#include "engine/Time.h"
#include "kernel/tasks/ExceptionText.h"

namespace publishing {

PopupHandle::PopupHandle()
    : result_(std::make_shared<ResultSignal>()), closed_(std::make_shared<ResultSignal>()) {}

// The manager's signals hold listeners that capture this, so both must drop them before the handle
// goes.
PopupHandle::~PopupHandle() {
    if (!locationManager) return;
    if (auto loaded = locationManager->locationLoadedSignal()) loaded->RemoveListeners(this);
    if (auto closed = locationManager->locationClosedSignal()) closed->RemoveListeners(this);
}

std::string PopupHandle::LocationName() const { return location_ ? location_->Name() : ""; }

kernel::LocationResult PopupHandle::Failed() const {
    kernel::LocationResult failed;
    failed.location = location_;
    return failed;
}

bool PopupHandle::IsReady() { return locationManager && locationManager->IsReady(location_); }

void PopupHandle::Open(std::function<void(const kernel::LocationResult&)> resultCallback,
                       float timeout) {
    // Added before opening, because a location that is not ready, with a time-out of 0, dispatches
    // its result inside Open().
    if (resultCallback) result_->AddOnce(std::move(resultCallback));
    Open(timeout);
}

void PopupHandle::Open(float timeout) {
    if (IsReady()) {
        locationClosed = false;
        // Listening starts before Show(), so a close raised during that call is not missed.
        if (auto closed = locationManager->locationClosedSignal())
            closed->AddListener([this](const kernel::LocationResult& r) { OnLocationClosed(r); },
                                this);
        std::weak_ptr<bool> self = alive_;
        locationManager->Show(location_).Then(
            [self, this](const kernel::LocationResult& r) {
                if (self.lock()) OnLocationShown(r);
            },
            [self, this](std::exception_ptr error) {
                if (!self.lock()) return;
                std::string text;
                try {
                    std::rethrow_exception(error);
                } catch (...) {
                    text = kernel::CurrentExceptionMessage();
                }
                eng::Console::Log("PopupHandle for location: " + LocationName() +
                                  " - open failed because exception: " + text);
                OnLocationShown(Failed());
            });
        return;
    }
    eng::Console::Log("PopupHandle for location: " + LocationName() +
                      " - not ready for immediate request: " + (timeout <= 0 ? "True" : "False"));
    if (timeout <= 0) {
        eng::Console::Log("PopupHandle for location: " + LocationName() +
                          " - open failed because location not ready");
        OnLocationShown(Failed());
        return;
    }
    if (!routineRunner) {
        OnLocationShown(Failed());
        return;
    }
    routineRunner->StartRoutine(WaitForLocation(timeout));
}

eng::Routine PopupHandle::WaitForLocation(float timeout) {
    const std::weak_ptr<bool> alive = alive_;
    auto loaded = locationManager->locationLoadedSignal();
    if (loaded)
        loaded->AddListener([this](const kernel::LocationResult& r) { OnLocationLoaded(r); }, this);
    // Clears what an earlier wait left. With a start at 10 s and a time-out of 5 s, the loop gives
    // up on the first resume at or after 15 s.
    locationLoaded = false;
    const float start = eng::Time::RealTimeSinceStartup();
    while (eng::Time::RealTimeSinceStartup() < start + timeout && !locationLoaded) {
        co_yield nullptr;
        // The handle may have died during the yield; leave before reading any member, the loop
        // condition included.
        if (alive.expired()) co_return;
    }
    if (loaded) loaded->RemoveListeners(this);
    if (locationLoaded) {
        eng::Console::Log("PopupHandle for location: " + LocationName() +
                          " - Attempting to show loaded location");
        // -1 rules out a second wait: if the location is no longer ready, this Open() fails at
        // once.
        Open(-1);
    } else {
        OnLocationShown(Failed());
    }
}

void PopupHandle::OnLocationLoaded(const kernel::LocationResult& result) {
    if (result.location != location_) return;
    eng::Console::Log("PopupHandle for location: " + LocationName() + " - location was loaded");
    locationLoaded = true;
}

void PopupHandle::OnLocationShown(const kernel::LocationResult& result) {
    result_->Dispatch(result);
    if (!result.success) OnLocationClosed(result);
}

void PopupHandle::OnLocationClosed(const kernel::LocationResult& result) {
    if (result.location != location_) return;
    // Still true when Open() never found the location ready, which includes having no manager, so
    // locationManager is not dereferenced then.
    if (!locationClosed) {
        if (auto closed = locationManager->locationClosedSignal()) closed->RemoveListeners(this);
        locationClosed = true;
    }
    closed_->Dispatch(result);
}

void PopupHandle::PopupFailed() { OnLocationShown(Failed()); }

}  // namespace publishing
