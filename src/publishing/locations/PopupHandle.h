#pragma once
// A one-shot handle on a location: opened once, it raises `Result` exactly once and after it
// `Closed` exactly once, at once after a failure, or when the location's view closes after a
// success. A location not ready may be waited for, up to a time-out in real seconds (a paused
// game still times out).
#include <functional>
#include <memory>
#include <string>

#include "kernel/interfaces/ILocationManager.h"
#include "kernel/tasks/IRoutineRunner.h"

namespace publishing {

class PopupHandle : public kernel::IPopupHandle {
public:
    using ResultSignal = ioc::Signal<kernel::LocationResult>;

    std::shared_ptr<kernel::ILocationManager> locationManager;
    std::shared_ptr<kernel::IRoutineRunner> routineRunner;

    template <class I>
    void Inject(I& in) {
        in(locationManager);
        in(routineRunner);
    }

    PopupHandle();
    ~PopupHandle() override;

    std::shared_ptr<ResultSignal> Closed() override { return closed_; }
    const std::shared_ptr<ResultSignal>& Result() const { return result_; }
    const kernel::ApplicationLocation* Location() const override { return location_; }
    void SetLocation(const kernel::ApplicationLocation* location) override { location_ = location; }
    std::string Name() const override { return "YOXAPopup"; }
    void Open(float timeout) override;
    void Open(std::function<void(const kernel::LocationResult&)> resultCallback,
              float timeout) override;
    bool IsReady() override;
    void PopupFailed();

    bool locationLoaded = false;
    bool locationClosed = true;

private:
    eng::Routine WaitForLocation(float timeout);
    void OnLocationLoaded(const kernel::LocationResult& result);
    void OnLocationShown(const kernel::LocationResult& result);
    void OnLocationClosed(const kernel::LocationResult& result);
    kernel::LocationResult Failed() const;
    std::string LocationName() const;

    const kernel::ApplicationLocation* location_ = nullptr;
    std::shared_ptr<ResultSignal> result_, closed_;
    // Expires with the handle: late promise answers and the waiting routine then stop.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace publishing
