/*
 * Offers two ways to show a publisher location and learn its LocationResult. Get hands out a popup
 * handle that the caller opens itself, with the result arriving through a callback or the Closed
 * signal, while Show returns a promise of the result. The loaded and closed signals are set on the
 * manager from outside and shared with it.
 */
#pragma once
// Publisher locations: whether one is ready, its one-shot popup handle, and showing it.
#include <functional>
#include <memory>
#include <string>

#include "kernel/interfaces/ApplicationLocation.h"
#include "platform/ioc/Promise.h"
#include "platform/ioc/Signal.h"

namespace kernel {

// Three kinds, so each is bound on its own.
class LocationLoadedSignal : public ioc::Signal<LocationResult> {};
// Same payload as LocationLoadedSignal but an unrelated type, so a pointer to one cannot be passed
// for the other.
class LocationClosedSignal : public ioc::Signal<LocationResult> {};
// Bound and injected; nothing raises it.
class LocationShownSignal : public ioc::Signal<LocationResult> {};

class IPopupHandle {
public:
    virtual ~IPopupHandle() = default;
    virtual std::shared_ptr<ioc::Signal<LocationResult>> Closed() = 0;
    virtual const ApplicationLocation* Location() const = 0;
    virtual void SetLocation(const ApplicationLocation* location) = 0;
    virtual std::string Name() const = 0;
    virtual void Open(float timeout) = 0;
    // Chosen by the leading callback: Open(5.0f) takes the overload above, Open(callback, 5.0f)
    // this one.
    virtual void Open(std::function<void(const LocationResult&)> resultCallback, float timeout) = 0;
    virtual bool IsReady() = 0;
};

class ILocationManager {
public:
    virtual ~ILocationManager() = default;
    virtual std::shared_ptr<LocationLoadedSignal> locationLoadedSignal() const = 0;
    virtual void SetLocationLoadedSignal(std::shared_ptr<LocationLoadedSignal> signal) = 0;
    virtual std::shared_ptr<LocationClosedSignal> locationClosedSignal() const = 0;
    virtual void SetLocationClosedSignal(std::shared_ptr<LocationClosedSignal> signal) = 0;
    virtual bool IsReady(const ApplicationLocation* location) = 0;
    virtual bool IsViewVisible() = 0;
    virtual std::shared_ptr<IPopupHandle> Get(const ApplicationLocation* location) = 0;
    virtual ioc::Promise<LocationResult> Show(const ApplicationLocation* location) = 0;
};

}  // namespace kernel
