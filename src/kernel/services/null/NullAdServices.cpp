/*
 * Opening a popup only writes a console line: the callback and timeout are dropped, so a caller
 * waiting for a result hears nothing.
 */
#include "kernel/services/null/NullAdServices.h"

#include "engine/Console.h"

namespace kernel {

std::shared_ptr<ioc::Signal<LocationResult>> NullPopupHandle::Closed() {
    return std::make_shared<ioc::Signal<LocationResult>>();
}

void NullPopupHandle::Open(float) { eng::Console::Log("NullPopupHandle.Open"); }

void NullPopupHandle::Open(std::function<void(const LocationResult&)>, float) {
    eng::Console::Log("NullPopupHandle.Open");
}

}  // namespace kernel
